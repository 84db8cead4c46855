// Plan selection: ticked plans become the rows of SPlanos and SBase.
#include "purge/plan_selection.h"

#include "common/grid_file.h"
#include "core/shell/shell_fixture.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/plan_table_editor.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

// Four plans, as the plan editor saves them; the third has lost its month.
Grid fourPlans() {
    // The text is in the form of a saved file: cells end in a tab, lines in CR LF, and the byte e3
    // is the single-byte code for "ã", which comes out as "Plano Verão" in the expected rows. The
    // grid starts with two rows and grows as the plans are loaded.
    Grid plans{10, 2, 0, 1};
    loadGridFromBytes("Expurgo\tData\tDif\t\r\n"
                      "Plano Bresser\t06/1987\t8,04\t\r\n"
                      "Plano Ver\xe3o\t01/1989\t20,3700\t\r\n"
                      "Sem data\t\t5,00\t\r\n"
                      "Plano Collor\t03/1990\t84,32\t\r\n",
                      plans);
    return plans;
}

// The month in the last row is the one offered as the final date; the earlier 11/2008 shows that
// the end of the table is used and not its start.
Grid indexEndingIn(const std::string& month) {
    Grid indice{3, 3, 0, 1};
    indice.setCell(0, 1, "11/2008");
    indice.setCell(0, 2, month);
    return indice;
}

// All items get the same name because plans are matched by position; the names in the results come
// from the plan table.
CheckList ticked(const std::vector<bool>& ticks) {
    CheckList list;
    for (bool tick : ticks) {
        list.add("plan");
        list.checked.back() = tick;
    }
    return list;
}

// Skips the heading row. Comparing the whole list also checks how many rows are left, so a stale
// row from before the resize would show up.
std::vector<std::vector<std::string>> rows(const Grid& grid) {
    std::vector<std::vector<std::string>> all;
    for (int r = 1; r < grid.rowCount(); ++r)
        all.push_back(grid.row(r));
    return all;
}

// Each chosen plan gives one row in both grids. SPlanos gets its name and month, followed by the
// final date; SBase gets name, month, percentage, the month after, and an empty cell.
TEST(PlanSelectionTest, TickedPlansInTableOrderThenTheFinalDate) {
    struct Case {
        const char* name;
        std::vector<bool> ticks;
        PlanSelectionOptions options;
        std::vector<std::vector<std::string>> planRows;
        std::vector<std::vector<std::string>> baseRows;
    };
    // The second option takes half a percent out of the percentage by dividing by 1.005: 8,04
    // becomes 8,0000 and 20,3700 becomes 20,2687, both with four decimals. Without it the text is
    // copied as typed, so "8,04" keeps two.
    const std::vector<Case> cases = {
        {"two plans",
         {true, false, false, true},
         {},
         {{"Plano Bresser", "06/1987"}, {"Plano Collor", "03/1990"}, {"Atualizar até", "12/2008"}},
         {{"Plano Bresser", "06/1987", "8,04", "07/1987", ""},
          {"Plano Collor", "03/1990", "84,32", "04/1990", ""}}},
        {"without remuneratory interest",
         {true, true, false, false},
         {"Atualizar até", true},
         {{"Plano Bresser", "06/1987"}, {"Plano Verão", "01/1989"}, {"Atualizar até", "12/2008"}},
         {{"Plano Bresser", "06/1987", "8,0000", "07/1987", ""},
          {"Plano Verão", "01/1989", "20,2687", "02/1989", ""}}},
        {"state wizard caption",
         {false, true, false, false},
         {"Data Atual", false},
         {{"Plano Verão", "01/1989"}, {"Data Atual", "12/2008"}},
         {{"Plano Verão", "01/1989", "20,3700", "02/1989", ""}}},
        // A ticked plan without a month is dropped like an unticked one.
        {"plan without month",
         {false, false, true, true},
         {},
         {{"Plano Collor", "03/1990"}, {"Atualizar até", "12/2008"}},
         {{"Plano Collor", "03/1990", "84,32", "04/1990", ""}}},
        // More ticks than plans, and fewer: items beyond the list count as unticked.
        {"short list",
         {true},
         {},
         {{"Plano Bresser", "06/1987"}, {"Atualizar até", "12/2008"}},
         {{"Plano Bresser", "06/1987", "8,04", "07/1987", ""}}},
    };
    // SPlanos starts with more rows than some cases need and SBase with fewer than others do, so
    // both shrinking and growing are covered.
    for (const Case& c : cases) {
        Grid SPlanos{2, 4, 0, 1};
        Grid SBase{5, 2, 0, 1};
        CPlanosx(fourPlans(), ticked(c.ticks), indexEndingIn("12/2008"), SPlanos, SBase, c.options);
        EXPECT_EQ(SPlanos.colCount(), 2) << c.name;
        EXPECT_EQ(rows(SPlanos), c.planRows) << c.name;
        EXPECT_EQ(rows(SBase), c.baseRows) << c.name;
    }
}

// Without a plan the final date moves up to the first row below the heading. SBase keeps its size,
// so rows from an earlier choice can still be there; callers should not take its row count for the
// number of ticked plans.
TEST(PlanSelectionTest, NoPlanTickedLeavesOnlyTheFinalDateRow) {
    Grid SPlanos{2, 4, 0, 1};
    Grid SBase{5, 3, 0, 1};
    SBase.setCell(0, 1, "from an earlier choice");
    CPlanosx(fourPlans(), ticked({false, false, false, false}), indexEndingIn("12/2008"), SPlanos,
             SBase, {});
    EXPECT_EQ(rows(SPlanos), (std::vector<std::vector<std::string>>{{"Atualizar até", "12/2008"}}));
    // SBase is only resized when a plan is chosen.
    EXPECT_EQ(SBase.rowCount(), 3);
}

// The final date stands in the last row, whose number changes with the ticks: row 2 with one plan,
// row 3 with two, row 1 with none. A date typed by the user has to move along and not be replaced
// by the table's last month.
TEST(PlanSelectionTest, TypedFinalDateSurvivesFurtherClicks) {
    const Grid plans = fourPlans();
    const Grid indice = indexEndingIn("12/2008");
    Grid SPlanos{2, 4, 0, 1};
    Grid SBase{5, 2, 0, 1};
    CheckList list = ticked({true, false, false, false});
    CPlanosx(plans, list, indice, SPlanos, SBase, {});
    ASSERT_EQ(SPlanos.cell(1, 2), "12/2008");

    SPlanos.setCell(1, 2, "05/2010");
    // Item 3 is the fourth plan, Plano Collor, which has a month and so adds a row above the date.
    list.checked[3] = true;
    CPlanosx(plans, list, indice, SPlanos, SBase, {});
    EXPECT_EQ(SPlanos.cell(1, 3), "05/2010");
    // Clearing all ticks is the harder case, since the date has to be read before the rows around
    // it are removed.
    list.checked = {false, false, false, false};
    CPlanosx(plans, list, indice, SPlanos, SBase, {});
    EXPECT_EQ(SPlanos.cell(1, 1), "05/2010");

    // A final date without a digit gives way to the index table's last month.
    SPlanos.setCell(1, 1, "  /    ");
    CPlanosx(plans, list, indice, SPlanos, SBase, {});
    EXPECT_EQ(SPlanos.cell(1, 1), "12/2008");
}

// Runs the selection through the wizards themselves, to check which caption and which percentage
// rule each of them passes on.
TEST(PlanSelectionTest, EachWizardUsesItsOwnOptions) {
    ShellFixture f;
    f.ws.window<PlanTableEditor>().SPlanosini = fourPlans();
    f.ws.indice = indexEndingIn("06/2009");
    // Fills the lists from the plan table, so it has to come after the table is set and before an
    // item is ticked.
    f.ws.refillPlanLists();
    for (CheckList* list :
         {&f.ws.window<StateDebtWizard>().CPlanos, &f.ws.window<StateMonthlyWizard>().CPlanos,
          &f.ws.window<FederalCourtWizard>().CPlanos})
        list->checked[0] = true;
    // Cnaou is what turns on the division by 1.005 in the two state wizards; the expected 8,0000
    // below is 8,04 / 1.005.
    f.ws.window<StateDebtWizard>().Cnaou.checked = true;
    f.ws.window<StateMonthlyWizard>().Cnaou.checked = true;

    f.ws.window<StateDebtWizard>().CPlanosx();
    f.ws.window<StateMonthlyWizard>().CPlanosx();
    f.ws.window<FederalCourtWizard>().CPlanosx();

    // Row 2 is the final date, since one plan is ticked. Its label differs: "Data Atual" here,
    // "Atualizar até" in the other two wizards.
    EXPECT_EQ(f.ws.window<StateDebtWizard>().SPlanos.row(2),
              (std::vector<std::string>{"Data Atual", "06/2009"}));
    EXPECT_EQ(f.ws.window<StateDebtWizard>().SBase.cell(2, 1), "8,0000");
    EXPECT_EQ(f.ws.window<StateMonthlyWizard>().SPlanos.row(2),
              (std::vector<std::string>{"Atualizar até", "06/2009"}));
    EXPECT_EQ(f.ws.window<StateMonthlyWizard>().SBase.cell(2, 1), "8,0000");
    // The federal wizard has no such option: the percentage is copied as it is.
    EXPECT_EQ(f.ws.window<FederalCourtWizard>().SPlanos.row(2),
              (std::vector<std::string>{"Atualizar até", "06/2009"}));
    EXPECT_EQ(f.ws.window<FederalCourtWizard>().SBase.cell(2, 1), "8,04");
}

} // namespace
} // namespace quorvel::test
