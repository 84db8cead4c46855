#include "common/ini.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Ini, ReadsByTheReadingRules) {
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
        EXPECT_EQ(ini.hasKey(c.section, c.key), c.present) << c.section << "/" << c.key;
    }
    EXPECT_TRUE(ini.hasSection("ação"));
    EXPECT_FALSE(ini.hasSection("Missing"));
}

TEST(Ini, ReadIntegerGivesZeroForMissingOrNonNumeric) {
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
    const auto ini = IniFile::parse("[s]\r\nk=" + huge + "\r\n" + std::string(1, '\0') + "[" +
                                    huge + "\r\n[t]\rk2=2");
    EXPECT_EQ(ini.readString("s", "k").size(), huge.size());
    EXPECT_EQ(ini.readInteger("t", "k2"), 2);
    EXPECT_TRUE(IniFile::parse("").readString("a", "b").empty());
    EXPECT_TRUE(IniFile::parse("[").readString("[", "").empty());
}

} // namespace
} // namespace quorvel
