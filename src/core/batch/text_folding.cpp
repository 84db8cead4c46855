#include "batch/text_folding.h"

#include <array>

namespace quorvel {

namespace {

// The letters of U+00C0 to U+00FF without their accents, in lower case; "" for the two signs.
constexpr std::array<const char*, 64> kLatin1Base = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "ss",
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",
    "d", "n", "o", "o", "o", "o", "o",  "",  "o", "u", "u", "u", "u", "y", "th", "y"};

// One character of UTF-8 text: its ASCII form when it is ASCII or a Latin-1 letter (folded to
// lower case unless keepCase), else nothing; `length` is how many bytes it took.
struct Folded {
    std::string text;
    bool known = false;
};

Folded foldCharacter(std::string_view utf8, std::size_t at, bool keepCase, std::size_t& length) {
    const auto byte = static_cast<unsigned char>(utf8[at]);
    length = 1;
    if (byte < 0x80) {
        char c = static_cast<char>(byte);
        if (!keepCase && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        return {std::string(1, c), true};
    }
    // Skip the continuation bytes of a longer sequence.
    while (at + length < utf8.size() &&
           (static_cast<unsigned char>(utf8[at + length]) & 0xC0) == 0x80)
        ++length;
    if (length != 2 || byte != 0xC3)
        return {std::string(utf8.substr(at, length)), false};
    const unsigned code = 0xC0 + (static_cast<unsigned char>(utf8[at + 1]) & 0x3F);
    std::string base = kLatin1Base[code - 0xC0];
    // U+00C0 to U+00DE are the capitals (U+00D7 is the multiplication sign).
    if (keepCase && code < 0xDF && !base.empty())
        base[0] = static_cast<char>(base[0] - 'a' + 'A');
    return {base, !base.empty()};
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isAsciiAlphanumeric(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

} // namespace

std::string foldedForMatching(std::string_view utf8) {
    std::string folded;
    bool pendingSpace = false;
    for (std::size_t at = 0, length = 0; at < utf8.size(); at += length) {
        const Folded one = foldCharacter(utf8, at, false, length);
        if (one.text.size() == 1 && isBlank(one.text[0])) {
            pendingSpace = !folded.empty();
            continue;
        }
        if (pendingSpace)
            folded += ' ';
        pendingSpace = false;
        folded += one.text;
    }
    return folded;
}

std::string fileNamePart(std::string_view utf8, std::size_t maxLength) {
    std::string part;
    bool pendingSeparator = false;
    for (std::size_t at = 0, length = 0; at < utf8.size() && part.size() < maxLength;
         at += length) {
        const Folded one = foldCharacter(utf8, at, true, length);
        // An apostrophe joins the letters around it ("DAvila"), it does not separate them.
        if (one.text == "'" || one.text == "\u2019")
            continue;
        if (!one.known || !isAsciiAlphanumeric(one.text[0])) {
            pendingSeparator = !part.empty();
            continue;
        }
        if (pendingSeparator)
            part += '_';
        pendingSeparator = false;
        part += one.text;
    }
    if (part.size() > maxLength)
        part.resize(maxLength);
    while (!part.empty() && part.back() == '_')
        part.pop_back();
    return part;
}

} // namespace quorvel
