#pragma once
// Windows-1252 <-> UTF-8. Every persistent file of the system is Windows-1252; text inside
// the program is UTF-8. Conversion happens at the file boundary only, through these two.
#include <string>
#include <string_view>

namespace quorvel {

// Every byte maps to one character; the five undefined bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D)
// map to the C1 control of the same value, so any byte string converts and round-trips.
std::string cp1252ToUtf8(std::string_view bytes);

// Characters the code page cannot hold, and invalid UTF-8 sequences, become "?".
std::string utf8ToCp1252(std::string_view utf8);
// utf8ToCp1252(utf8) appended to out.
void appendCp1252(std::string& out, std::string_view utf8);

} // namespace quorvel
