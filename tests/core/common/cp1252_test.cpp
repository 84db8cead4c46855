#include "common/cp1252.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Cp1252, ConvertsEveryByteBothWays) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {"a", "a"},           {"\xE7\xE3o", "ção"}, {"\x80", "€"}, {"\x9F", "Ÿ"},
        {"\x93x\x94", "“x”"}, {"\x81", "\xC2\x81"}, // undefined byte: the C1 control of the same
                                                    // value
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cp1252ToUtf8(c.bytes), c.utf8);
        EXPECT_EQ(utf8ToCp1252(c.utf8), c.bytes);
    }
}

TEST(Cp1252, EveryByteRoundTrips) {
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

// ASCII runs are scanned a word at a time: an accented letter is found wherever it falls
// against the word boundaries, first, last or alone, in texts shorter and longer than a word.
TEST(Cp1252, AccentedLetterAtEveryPlaceOfAnAsciiText) {
    for (std::size_t length = 1; length <= 20; ++length) {
        for (std::size_t at = 0; at < length; ++at) {
            std::string bytes(length, 'x');
            bytes[at] = '\xE7';
            std::string utf8(length - 1, 'x');
            utf8.insert(at, "ç");
            EXPECT_EQ(cp1252ToUtf8(bytes), utf8) << "length " << length << ", at " << at;
            EXPECT_EQ(utf8ToCp1252(utf8), bytes) << "length " << length << ", at " << at;
        }
        const std::string ascii(length, 'y');
        EXPECT_EQ(cp1252ToUtf8(ascii), ascii);
        EXPECT_EQ(utf8ToCp1252(ascii), ascii);
    }
}

TEST(Cp1252, UnrepresentableAndInvalidBecomeQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("日本"), "??");
    EXPECT_EQ(utf8ToCp1252("a\xFF"
                           "b"),
              "a?b");
    EXPECT_EQ(utf8ToCp1252("\xC3"), "?");      // truncated sequence
    EXPECT_EQ(utf8ToCp1252("\xC0\xAF"), "??"); // overlong encoding
    EXPECT_EQ(utf8ToCp1252("😀"), "?");
}

} // namespace
} // namespace quorvel
