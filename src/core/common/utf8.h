#pragma once
// UTF-8, the program's text inside: one encoder and one decoder for every converter and
// comparison that works on code points.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// Appends the UTF-8 form of one code point.
void appendUtf8(std::string& out, char32_t cp);

// Decodes the sequence at text[i] and advances i past it. A byte that starts no valid sequence
// (stray continuation, cut short, overlong, surrogate, beyond U+10FFFF) gives nothing and i
// advances by that one byte, so decoding never stalls.
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& i);

} // namespace quorvel
