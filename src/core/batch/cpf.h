#pragma once
// The CPF, the taxpayer number of a person: eleven digits, the last two check digits computed
// from the nine before them. Written "123.456.789-09" or as bare digits.
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The CPF in its written form "123.456.789-09", or nothing when the text is not eleven digits
// (dots and the dash where they belong, or none) whose check digits agree. A number of eleven
// equal digits passes the arithmetic but is never issued, and is refused too.
std::optional<std::string> checkedCpf(std::string_view text);

} // namespace quorvel
