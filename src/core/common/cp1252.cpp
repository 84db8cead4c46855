#include "common/cp1252.h"

#include "common/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace quorvel {
namespace {

// Code points of bytes 0x80..0x9F. The five bytes the code page leaves undefined map to the C1
// control of the same value, so every byte string converts and comes back unchanged.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char32_t codePointOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

char byteOf(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<char>(cp);
    for (std::size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == cp)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Where the run of ASCII bytes starting at `from` ends. Most of a report or a table file is
// ASCII, so eight bytes are tested at once: a word with none of its high bits set is all ASCII.
std::size_t asciiRunEnd(std::string_view text, std::size_t from) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t end = from;
    for (; text.size() - end >= sizeof(std::uint64_t); end += sizeof(std::uint64_t)) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + end, sizeof word);
        if (word & kHighBits)
            break;
    }
    while (end < text.size() && static_cast<unsigned char>(text[end]) < 0x80)
        ++end;
    return end;
}

// ASCII is the same in both encodings: the run of ASCII bytes from `from` on is appended in one
// piece. Returns where the run ends.
std::size_t copyAsciiRun(std::string& out, std::string_view text, std::size_t from) {
    const std::size_t end = asciiRunEnd(text, from);
    out.append(text.substr(from, end - from));
    return end;
}

} // namespace

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t i = copyAsciiRun(out, bytes, 0); i < bytes.size();
         i = copyAsciiRun(out, bytes, i))
        appendUtf8(out, codePointOf(static_cast<unsigned char>(bytes[i++])));
    return out;
}

void appendCp1252(std::string& out, std::string_view utf8) {
    for (std::size_t i = copyAsciiRun(out, utf8, 0); i < utf8.size();
         i = copyAsciiRun(out, utf8, i))
        out += byteOf(decodeUtf8(utf8, i).value_or(0xFFFD));
}

std::string utf8ToCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    appendCp1252(out, utf8);
    return out;
}

} // namespace quorvel
