// The statement choice in the snapshot: written only when it says something, read back whole,
// absent meaning off, and a typed line break never opening a section of its own.
#include "common/ini.h"
#include "shell/statement_choice.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel::test {
namespace {

TEST(StatementChoice, ANewCalculationAsksForTheStatementAndAWorkspaceStartsWithout) {
    EXPECT_TRUE(StatementChoice::forNewCalculation().include);
    EXPECT_FALSE(StatementChoice{}.include);
}

TEST(StatementChoice, ComesBackFromItsSection) {
    const StatementChoice cases[] = {
        {true, {}},
        {false, {"Ana Souza", "123.456.789-09", "Banco S.A.", "00.000.000/0001-91", "1234"}},
        {true, {"José Ação", "", "", "", "0001234-56.1990.8.26.0100"}},
    };
    for (const StatementChoice& choice : cases) {
        const std::string text = statementSectionText(choice);
        ASSERT_TRUE(text.starts_with("[Demonstrativo]\r\n")) << text;
        EXPECT_EQ(readStatementSection(IniFile::parse("[Form2]\r\nA=1\r\n" + text)), choice)
            << text;
    }
}

TEST(StatementChoice, OffWithNoPartyWritesNothingAndAFileWithoutTheSectionReadsOff) {
    EXPECT_EQ(statementSectionText(StatementChoice{}), "");
    EXPECT_EQ(readStatementSection(IniFile::parse("[Form2]\r\nIncluir=true\r\n")),
              StatementChoice{});
}

TEST(StatementChoice, ALineBreakInAFieldStaysInsideItsLine) {
    StatementChoice choice{true, {}};
    choice.parties.creditor = "Ana\r\n[Form2]\r\nSPlanos=99";
    const std::string text = statementSectionText(choice);
    const IniFile file = IniFile::parse(text);
    EXPECT_FALSE(file.hasSection("Form2"));
    EXPECT_EQ(readStatementSection(file).parties.creditor, "Ana  [Form2]  SPlanos=99");
}

} // namespace
} // namespace quorvel::test
