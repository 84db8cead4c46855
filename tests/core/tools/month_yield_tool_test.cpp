// "Rendimento no mês": the percentage the bank credited, from the balances of the purge month and
// of the following month; and the notice "Fevereiro de 1989".
#include "common/cp1252.h"
#include "common/file_io.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_workspace.h"
#include "tools/february_1989_notice.h"
#include "tools/month_yield_tool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// Ticking CheckBox1 takes half a percent out by division: 1,1055 / 1,005 = 1,10, so 10,55 becomes
// 10,00. Subtracting 0,5 would give 10,05 instead.
TEST(MonthYieldTool, Calcular) {
    struct Case {
        const char* b1;
        const char* b2;
        bool excluir;
        const char* divisor; // nullptr: "Mudança de moeda" unticked
        const char* result;
    };
    // The divisor applies to the first balance alone: 100.000,00 / 1.000 = 100,00, against 110,55
    // as typed. In the rounded case 1,30 / 1,23 gives 5,69...; the unrounded 1,23456 would give
    // about 5,30. A first balance without digits leaves the result empty.
    const std::vector<Case> cases = {
        {"100,00", "110,55", false, nullptr, "10,55"},
        {"100,00", "110,55", true, nullptr, "10,00"},
        {"100.000,00", "110,55", false, "1.000", "10,55"},
        // 1.234,56 / 1000 is rounded to 1,23 before it is used.
        {"1.234,56", "1,30", false, "1.000", "5,6910569105691057"},
        {"300,00", "400,00", false, nullptr, "33,3333333333333333"},
        {"", "110,55", false, nullptr, ""},
        {"abc", "110,55", true, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.b1) + " -> " + c.b2);
        // A new workspace for each case, because the result field keeps its text between presses.
        TempWorkspace<RecordingUi> desk;
        MonthYieldTool& tool = desk.ws.window<MonthYieldTool>();
        tool.Edit1.text = c.b1;
        tool.Edit2.text = c.b2;
        tool.CheckBox1.checked = c.excluir;
        tool.CheckBox2.checked = c.divisor != nullptr;
        if (c.divisor)
            tool.Edit4.text = c.divisor;
        tool.Button1Click();
        EXPECT_EQ(tool.Edit3.text, c.result);
        EXPECT_EQ(tool.Edit1.text, c.b1) << "the input fields never change";
        // The result must be worked out again from the balances. Taking the half percent off the
        // shown 10,00 a second time would give about 9,45.
        tool.Button1Click();
        EXPECT_EQ(tool.Edit3.text, c.result) << "a second press gives the same result";
    }
}

// With no balances to calculate from, the percentage already in Edit3 is the input: 10,55 is read
// back, divided by the same 1,005 and shown as 10,00.
TEST(MonthYieldTool, ExcluirWorksOnTheEarlierResultWhenTheBalancesHoldNoDigit) {
    TempWorkspace<RecordingUi> desk;
    MonthYieldTool& tool = desk.ws.window<MonthYieldTool>();
    tool.Edit3.text = "10,55";
    tool.CheckBox1.checked = true;
    tool.Button1Click();
    EXPECT_EQ(tool.Edit3.text, "10,00");
}

// Two ways to reach a zero divisor: a first balance of zero, and a currency divisor of zero. An
// empty string in the pair means that the currency box stays unticked.
TEST(MonthYieldTool, DivisionByZeroLeavesTheResult) {
    for (const auto& [b1, divisor] :
         std::vector<std::pair<std::string, std::string>>{{"0,00", ""}, {"100,00", "0"}}) {
        TempWorkspace<RecordingUi> desk;
        MonthYieldTool& tool = desk.ws.window<MonthYieldTool>();
        tool.Edit1.text = b1;
        tool.Edit2.text = "110,00";
        tool.Edit3.text = "antes";
        tool.CheckBox2.checked = !divisor.empty();
        tool.Edit4.text = divisor;
        EXPECT_THROW(tool.Button1Click(), DivisionByZero);
        // The exception has to come before the result field is written, so the earlier text
        // survives.
        EXPECT_EQ(tool.Edit3.text, "antes");
    }
}

TEST(MonthYieldTool, ShownLoadsTheComparisonTableWhenThereIsOne) {
    TempWorkspace<RecordingUi> desk;
    MonthYieldTool& tool = desk.ws.window<MonthYieldTool>();
    // A marker in the grid shows whether shown() touched it. Without exp.ini it must stay; once
    // the file exists, the next call replaces it.
    tool.StringAlignGrid1.setCell(0, 0, "kept");
    tool.shown();
    EXPECT_EQ(tool.StringAlignGrid1.cell(0, 0), "kept");
    // Written as Windows-1252 and expected back as UTF-8, so the "Mês" below also checks the
    // conversion on loading.
    writeFileAtomic(desk.ws.dataPath("exp.ini"),
                    utf8ToCp1252("Mês\tIPC\tBTN\t\r\n03/1990\t84,32\t41,28\t\r\n"));
    tool.shown();
    EXPECT_EQ(tool.StringAlignGrid1.cell(0, 0), "Mês");
    EXPECT_EQ(tool.StringAlignGrid1.cell(1, 1), "84,32");
}

TEST(February1989Notice, TheTextAsWritten) {
    TempWorkspace<RecordingUi> desk;
    // The lines are compared exactly, including the empty first one and the trailing space of the
    // third.
    const auto& lines = desk.ws.window<February1989Notice>().Memo1.lines;
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[2], "ATENÇÃO: Em 16 de janeiro de 1989 ocorreu a conversão do Cruzado para ");
    EXPECT_EQ(lines[9], "Só têm direito a correção contas com aniversário até 15.");
    EXPECT_EQ(lines[11], "posterior ao expurgo.");
}

} // namespace
} // namespace quorvel::test
