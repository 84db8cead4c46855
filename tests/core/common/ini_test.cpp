/*
 * Feeds literal INI texts to IniFile::parse and queries the result by section and key. The tests
 * fix how lines are split and trimmed, which names count as equal, how integers are read and what
 * damaged text does. The first occurrence of a key wins, even across repeated sections, so the
 * order of lines in the text matters. Missing entries are reported by empty text, zero, a null
 * pointer or false, depending on the call.
 */
#include "common/ini.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Ini, ReadsByTheReadingRules) {
    // The text mixes CR LF, lone LF and lone CR on purpose, since each must end a line. If the
    // lone CR after "a=b" did not, the value of SSaldo@0 would swallow the "empty=" line. The last
    // line has no line end and must still be read.
    const auto ini = IniFile::parse("before=ignored\r\n"
                                    "  [ Form2 ]  \r\n"
                                    "; Ehono=comment\r\n"
                                    "\r\n"
                                    "  Ehono =  10,00  \r\n"
                                    "EHONO=second\n"
                                    "SSaldo@0=a=b\r"
                                    "empty=\r\n"
                                    "no equals sign\r\n"
                                    "[Ação]\r\n"
                                    "Chave=ç\r\n"
                                    "[form2]\r\n"
                                    "Ehono=third\r\n"
                                    "late=yes");
    const struct {
        std::string section, key, value;
        bool present;
    } cases[] = {
        {"Form2", "Ehono", "10,00", true},  // trimmed; the first occurrence counts
        {"FORM2", "ehono", "10,00", true},  // names ignore letter case
        {"Form2", "SSaldo@0", "a=b", true}, // the value is everything after the first "="
        {"Form2", "empty", "", true},
        {"Form2", "late", "yes", true}, // a repeated section adds its keys
        {"AÇÃO", "chave", "ç", true},
        {"Form2", "no equals sign", "", false},
        {"Form2", "; Ehono", "", false},
        {"", "before", "", false}, // lines before the first section
        {"Missing", "Ehono", "", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.readString(c.section, c.key), c.value) << c.section << "/" << c.key;
        // readString gives "" both for a key with an empty value and for a missing one; only
        // hasKey tells "empty" from "before".
        EXPECT_EQ(ini.hasKey(c.section, c.key), c.present) << c.section << "/" << c.key;
    }
    EXPECT_TRUE(ini.hasSection("ação"));
    EXPECT_FALSE(ini.hasSection("Missing"));
}

// Names differing only in the bit that folding sets must still differ unless both are letters.
TEST(Ini, NamesMatchIgnoringCaseOfLettersOnly) {
    // The pairs "@" and "`", "[" and "{", and "×" and "÷" differ by 0x20, just as "A" and "a" do,
    // so folding by that bit alone would merge them. With "a@b" and "a`b" holding different
    // values, such a merge would return "at" for both.
    const auto ini = IniFile::parse("[Seção]\n"
                                    "Grade@1=first\n"
                                    "GRADE@1=second spelling\n"
                                    "a@b=at\n"
                                    "a`b=grave\n"
                                    "x[1]=bracket\n"
                                    "Preço×2=times\n"
                                    "ÀÉÎÕÜÇÑÞ=accents\n"
                                    "LongControlName@123itc=long\n"
                                    "\n"
                                    "[SEÇÃO]\n"
                                    "grade@1=second section\n"
                                    "late=yes\n");
    const struct {
        std::string section, key, value;
    } cases[] = {
        {"Seção", "Grade@1", "first"}, // first occurrence, whatever its letter case
        {"SEÇÃO", "gRaDe@1", "first"},
        {"seção", "GRADE@1", "first"},
        {"Seção", "late", "yes"}, // a repeated section in other letters adds its keys
        {"Seção", "a@b", "at"},
        {"Seção", "A@B", "at"},
        {"Seção", "a`b", "grave"},
        {"Seção", "x[1]", "bracket"},
        {"Seção", "x{1}", ""},         // "[" and "{" differ only in the bit letters fold
        {"Seção", "x[1", ""},          // a shorter name
        {"Seção", "preço×2", "times"}, // the multiplication sign is no capital
        {"Seção", "PREÇO×2", "times"},
        {"Seção", "preço÷2", ""},
        {"Seção", "àéîõüçñþ", "accents"},
        {"Seção", "ÀÉÎÕÜÇÑÞ", "accents"},
        {"Seção", "longcontrolname@123ITC", "long"},
        {"Seção", "LongControlName@123it", ""},
        {"Seção", "LongControlName@124itc", ""},
        {"Seçã", "o\nGrade@1", ""}, // a line end never joins section and key differently
        {"Outra", "Grade@1", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ini.readString(c.section, c.key), c.value) << c.section << "/" << c.key;
        // Works because no key in this text has an empty value, so an empty expectation means a
        // missing key. A case with an empty value would need its own presence flag, as in the test
        // above.
        EXPECT_EQ(ini.hasKey(c.section, c.key), !c.value.empty()) << c.section << "/" << c.key;
        // findValue returns a pointer, null when the key is missing; it must agree with readString
        // and hasKey on every case.
        const std::string* found = ini.findValue(c.section, c.key);
        EXPECT_EQ(found ? *found : std::string("(missing)"),
                  c.value.empty() ? std::string("(missing)") : c.value);
    }
    EXPECT_TRUE(ini.hasSection("SEÇÃO"));
    EXPECT_TRUE(ini.hasSection("seção"));
    // A section name must match over its full length, so a prefix of "Seção" is not found.
    EXPECT_FALSE(ini.hasSection("Seçã"));
    // The section and a key joined by a line end must not pass for a section name either.
    EXPECT_FALSE(ini.hasSection("Seção\nGrade@1"));
}

TEST(Ini, ReadIntegerGivesZeroForMissingOrNonNumeric) {
    // The whole value must be an optional single sign followed by digits. "4x" is not read as 4,
    // "+-1" and "1 2" are rejected, and the twenty-digit number, too large for long long, gives 0
    // instead of the largest value. A stored 0 therefore looks the same as a missing key here, and
    // hasKey is needed to tell them apart.
    const auto ini = IniFile::parse("[s]\nn=42\nneg=-7\nplus=+3\nx=4x\nblank=\nbig="
                                    "99999999999999999999\nsigns=+-1\nspace=1 2\n");
    const struct {
        std::string key;
        long long value;
    } cases[] = {{"n", 42},  {"neg", -7},  {"plus", 3},  {"x", 0},      {"blank", 0},
                 {"big", 0}, {"signs", 0}, {"space", 0}, {"missing", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ini.readInteger("s", c.key), c.value) << c.key;
}

TEST(Ini, BadTextParsesInFullWithoutHanging) {
    const std::string huge(10 * 1024 * 1024, 'v');
    // After the ten-megabyte value comes a line of equal size that starts with a NUL and opens a
    // bracket it never closes. The parser must get past it and still find [t]. The NUL is added as
    // a std::string because inside a literal it would end the text being joined.
    const auto ini = IniFile::parse("[s]\r\nk=" + huge + "\r\n" + std::string(1, '\0') + "[" +
                                    huge + "\r\n[t]\rk2=2");
    EXPECT_EQ(ini.readString("s", "k").size(), huge.size());
    EXPECT_EQ(ini.readInteger("t", "k2"), 2);
    EXPECT_TRUE(IniFile::parse("").readString("a", "b").empty());
    // A lone "[" with nothing after it must not make the parser read beyond the end.
    EXPECT_TRUE(IniFile::parse("[").readString("[", "").empty());
}

} // namespace
} // namespace quorvel
