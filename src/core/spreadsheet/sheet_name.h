#pragma once
// Sheet names as spreadsheets accept them.
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// The longest sheet name a spreadsheet keeps.
inline constexpr std::size_t kSheetNameMaxLength = 31;

// `wanted` made a valid sheet name that none of `taken` already is: the characters
// [ ] : * ? / \ dropped, blanks squeezed and trimmed (a name cannot start or end with an
// apostrophe either), cut to 31 characters (counted as characters, never splitting one),
// "Planilha" when nothing is left, and " (2)", " (3)"... added when the name is taken (compared
// without regard to case, as spreadsheets do, for ASCII and the accented Latin letters).
std::string uniqueSheetName(std::string_view wanted, const std::vector<std::string>& taken);

} // namespace quorvel
