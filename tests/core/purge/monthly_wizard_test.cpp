// The month-by-month state wizard and the federal-court wizard: the table choice by caption,
// what their pages do differently from the daily wizard, and their worksheet differences.
#include "common/conventions.h"
#include "common/index_table.h"
#include "core/purge/monthly_wizard_fixture.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

using StateTest = MonthlyWizardTest<StateMonthlyWizard>;
using FederalTest = MonthlyWizardTest<FederalCourtWizard>;

// `count` months from `first` ("mm/yyyy"), each yielding `yield`.
std::vector<IndexMonth> monthsFrom(int month, int year, int count, const std::string& yield) {
    std::vector<IndexMonth> months;
    for (int i = 0; i < count; ++i) {
        // Counts months from zero so that the remainder gives the month and the quotient the years
        // passed. Starting at 06/1987, i = 7 gives 12 % 12 + 1 = 1 and 1987 + 1, that is 01/1988.
        const int m = (month - 1 + i) % 12 + 1;
        const int y = year + (month - 1 + i) / 12;
        // The leading zero keeps the "mm/yyyy" form used for plan months and final dates, which
        // are compared with these texts.
        months.push_back(
            {(m < 10 ? "0" : "") + std::to_string(m) + "/" + std::to_string(y), yield});
    }
    return months;
}

// Makes a small table whose last month serves as its mark: after a load, `latestMonth` of the
// index grid tells which file it came from.
std::vector<IndexMonth> tableEndingIn(const std::string& lastMonth) {
    return {{"01/1990", "1,0000"}, {lastMonth, "1,0000"}};
}

// The exact message expected when the chosen table file does not exist; the comparison covers the
// whole text, accents included.
constexpr const char* kMissingTable = "tabela inexistente - faça a atualização das tabelas";

// Each case shows the form under one or more captions, touches a radio button or not, and then
// calls `indicesab`. The result is read from three places: the last month of the index grid, the
// visibility of the two buttons, and the messages.
TEST(StateMonthlyTableChoice, CaptionAndEncogeChooseTheTable) {
    struct Case {
        const char* name;
        std::vector<const char*> captions; // shown in turn; the last one chooses
        int encoge;                        // 0 neither touched, 1 "não expurgada", 2 "expurgada"
        std::vector<std::string> missing;  // table files not written
        std::string expectedLastMonth;     // the table the index grid ends with
        bool encogeVisible;
        std::string message;
    };
    // tjsp.tab ends in 02/1990, tjmg.tab in 03/1990, tjmg1.tab in 04/1990; the grid starts with
    // a table ending in 12/1989.
    const std::vector<Case> cases = {
        {"São Paulo", {StateMonthlyWizard::kCaptionSaoPaulo}, 0, {}, "02/1990", false, ""},
        {"MG não expurgada", {StateMonthlyWizard::kCaptionMinas}, 1, {}, "03/1990", true, ""},
        {"MG expurgada", {StateMonthlyWizard::kCaptionMinas}, 2, {}, "04/1990", true, ""},
        {"MG as designed", {StateMonthlyWizard::kCaptionMinas}, 0, {}, "03/1990", true, ""},
        {"SP then MG, neither chosen",
         {StateMonthlyWizard::kCaptionSaoPaulo, StateMonthlyWizard::kCaptionMinas},
         0,
         {},
         "04/1990",
         true,
         ""},
        {"PR loads nothing", {StateMonthlyWizard::kCaptionParana}, 0, {}, "12/1989", false, ""},
        {"PR não expurgada",
         {StateMonthlyWizard::kCaptionParanaNaoExpurgada},
         0,
         {},
         "12/1989",
         false,
         ""},
        {"MG table missing",
         {StateMonthlyWizard::kCaptionMinas},
         1,
         {"tjmg.tab"},
         "12/1989",
         true,
         kMissingTable},
        {"SP table missing",
         {StateMonthlyWizard::kCaptionSaoPaulo},
         0,
         {"tjsp.tab"},
         "12/1989",
         false,
         kMissingTable},
    };
    // Every case gets a fixture of its own, so neither table files nor the state of the buttons
    // carry over from one case to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateTest t;
        const std::pair<const char*, const char*> tables[] = {
            {"tjsp.tab", "02/1990"}, {"tjmg.tab", "03/1990"}, {"tjmg1.tab", "04/1990"}};
        // Files listed as missing are simply not written, which makes the load fail for real
        // instead of being simulated.
        for (const auto& [file, last] : tables)
            if (std::find(c.missing.begin(), c.missing.end(), file) == c.missing.end())
                t.writeTable(file, tableEndingIn(last));
        // The grid starts with a month that none of the files has. If it still ends in 12/1989
        // afterwards, nothing was loaded, either because the caption has no table here or because
        // the file was missing.
        t.ws.indice = indexTable(tableEndingIn("12/1989"));
        // Showing the form once per caption matters, because state carries over: Minas shown alone
        // ends with the table of 03/1990, while Minas shown after São Paulo, with neither button
        // touched, ends with that of 04/1990.
        for (const char* caption : c.captions) {
            t.wizard.caption = caption;
            t.wizard.FormShow();
        }
        // The button is chosen after the last showing of the form, in the order a user would do
        // it, so the choice made here is the one `indicesab` sees.
        if (c.encoge == 1)
            t.wizard.selectRadio(t.wizard.Cencoge);
        if (c.encoge == 2)
            t.wizard.selectRadio(t.wizard.Cencogeexp);
        t.wizard.indicesab();
        EXPECT_EQ(latestMonth(t.ws.indice), c.expectedLastMonth);
        // The two buttons are visible together or hidden together, and of the captions used here
        // Minas is the one that shows them, even when its table is missing.
        EXPECT_EQ(t.wizard.Cencoge.visible, c.encogeVisible);
        EXPECT_EQ(t.wizard.Cencogeexp.visible, c.encogeVisible);
        if (c.message.empty())
            EXPECT_TRUE(t.ui.messages.empty());
        else
            EXPECT_EQ(t.ui.messages, std::vector<std::string>{c.message});
    }
}

// Checks that the load happens on the way from the first page and not just when `indicesab` is
// called directly. The grid starts with a table ending in 07/1987; the chosen one goes on to
// 08/1987, so that last month proves the change.
TEST(StateMonthlyTableChoice, NextFromTheFirstPageLoadsTheChosenTable) {
    StateTest t;
    t.setUp({{"Plano Bresser", "06/1987", "8,04"}}, {{"06/1987", "0,5000"}, {"07/1987", "1,0000"}},
            "tjsp.tab");
    t.writeTable("tjmg1.tab", {{"06/1987", "0,5000"}, {"07/1987", "1,0000"}, {"08/1987", "2"}});
    t.wizard.caption = StateMonthlyWizard::kCaptionMinas;
    t.wizard.FormShow();
    t.wizard.selectRadio(t.wizard.Cencogeexp);
    // Ticking comes before `setFinal`, which rebuilds the plan rows from the ticks and then writes
    // the date into the last of them.
    t.tickPlan(0);
    t.setFinal("08/1987");
    t.walk(StateMonthlyWizard::TBBresser);
    // `walk` gives up silently when a page refuses to advance, so the page has to be checked
    // before anything else is read into the result.
    EXPECT_EQ(t.wizard.pagina, StateMonthlyWizard::TBBresser);
    EXPECT_EQ(latestMonth(t.ws.indice), "08/1987");
}

// "Moeda" of each plan comes from the currency column of the index table, found by one scan
// down the table; a plan month the table lacks stops the scan.
TEST(MonthlyWizardPages, CurrencyComesFromTheIndexTable) {
    struct Case {
        const char* name;
        std::vector<IndexMonth> months;
        std::vector<std::string> expected; // SSaldo column 2 of the two plans
    };
    // The "X" in 07/1987 shows that the currency is taken from the plan's own month and not from
    // the following one. In the last case 01/1989 is in the table, yet the second plan is not
    // filled either, because the scan for the first plan has already run to the end.
    const std::vector<Case> cases = {
        {"both months in the table",
         {{"06/1987", "1", "Cz$"},
          {"07/1987", "1", "X"},
          {"01/1989", "1", "NCz$"},
          {"02/1989", "1", "NCz$"}},
         {"Cz$", "NCz$"}},
        {"second plan month missing",
         {{"06/1987", "1", "Cz$"}, {"07/1987", "1", "X"}, {"02/1989", "1", "NCz$"}},
         {"Cz$", "antes"}},
        {"first plan month missing",
         {{"05/1987", "1", "Cz$"}, {"01/1989", "1", "NCz$"}, {"02/1989", "1", "NCz$"}},
         {"antes", "antes"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateTest t;
        t.setUp({{"Plano Bresser", "06/1987", "8,04", "", "PLANO"},
                 {"Plano Verão", "01/1989", "20,36", "1000", "PLANO"}},
                c.months, "tjsp.tab");
        t.tickPlan(0);
        t.tickPlan(1);
        t.setFinal("02/1989");
        // The cells are filled with a marker before the walk. If "antes" is still there
        // afterwards, the wizard did not write the cell, which an empty cell could not show. Three
        // rows are the heading and one row per plan.
        t.wizard.SSaldo.setRowCount(3);
        t.wizard.SSaldo.setCell(2, 1, "antes");
        t.wizard.SSaldo.setCell(2, 2, "antes");
        t.walk(StateMonthlyWizard::TBBresser);
        // When the page does not advance, the wizard's first message is added to the failure,
        // since it usually gives the reason.
        ASSERT_EQ(t.wizard.pagina, StateMonthlyWizard::TBBresser)
            << (t.ui.messages.empty() ? "" : t.ui.messages[0]);
        EXPECT_EQ(t.wizard.SSaldo.cell(2, 1), c.expected[0]);
        EXPECT_EQ(t.wizard.SSaldo.cell(2, 2), c.expected[1]);
    }
}

// Neither variant asks for a ticked plan: a date in the first plan row is enough.
TEST(MonthlyWizardPages, NoTickedPlanNeededWhenTheFirstRowHasADate) {
    StateTest t;
    t.setUp({{"Plano Bresser", "06/1987", "8,04"}}, {{"06/1987", "1"}, {"07/1987", "1"}},
            "tjsp.tab");
    // The rows are typed in directly, without `CPlanosx` and without a tick: heading, one plan,
    // and the final date in the last row.
    t.wizard.SPlanos.setRowCount(3);
    t.wizard.SPlanos.setCell(0, 1, "Plano Bresser");
    t.wizard.SPlanos.setCell(1, 1, "06/1987");
    t.wizard.SPlanos.setCell(1, 2, "07/1987");
    t.wizard.SpeedButton2Click();
    EXPECT_TRUE(t.ui.messages.empty());
    EXPECT_EQ(t.wizard.pagina, StateMonthlyWizard::TBBresser);

    // The same steps on the federal wizard, which also has to carry the plan's name into the
    // balance grid although nothing was ticked.
    FederalTest f;
    f.setUp({{"Plano Bresser", "06/1987", "8,04"}}, {{"06/1987", "1"}, {"07/1987", "1"}}, "jf.tab");
    f.wizard.SPlanos.setRowCount(3);
    f.wizard.SPlanos.setCell(0, 1, "Plano Bresser");
    f.wizard.SPlanos.setCell(1, 1, "06/1987");
    f.wizard.SPlanos.setCell(1, 2, "07/1987");
    f.wizard.SpeedButton2Click();
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.wizard.pagina, FederalCourtWizard::TBBresser);
    EXPECT_EQ(f.wizard.SSaldo.cell(0, 1), "Plano Bresser");

    // The counterpart: no tick and no date in the first plan row. The wizard asks for a plan and
    // stays on its first page.
    FederalTest g;
    g.setUp({{"Plano Bresser", "06/1987", "8,04"}}, {{"06/1987", "1"}, {"07/1987", "1"}}, "jf.tab");
    g.wizard.SpeedButton2Click();
    EXPECT_EQ(g.ui.messages, std::vector<std::string>{"escolha um plano"});
    EXPECT_EQ(g.wizard.pagina, FederalCourtWizard::Tab01);
}

// Procedural interest: rate 1,00 over twelve months.
TEST(MonthlyWizardPages, ProceduralInterestCarriesAPercentSign) {
    // Twelve months at 1,00 give 12. The period row shows it with four decimals and the total row
    // below with two, both with a "%" that the report later prints as it stands.
    StateTest t;
    t.setUp({{"Plano Bresser", "06/1987", "8,04"}},
            {{"06/1987", "1"}, {"07/1987", "1"}, {"08/1987", "1"}}, "tjsp.tab");
    t.tickPlan(0);
    t.setFinal("08/1987");
    t.wizard.STJuros.setCell(0, 1, "01/01/2000");
    t.wizard.STJuros.setCell(1, 1, "01/01/2001");
    t.wizard.STJuros.setCell(2, 1, "1,00");
    // The interest is worked out while the pages advance, so the period has to be entered before
    // the walk begins.
    t.walk(StateMonthlyWizard::TabAmortizacao);
    ASSERT_EQ(t.wizard.pagina, StateMonthlyWizard::TabAmortizacao);
    EXPECT_EQ(t.wizard.STJuros.cell(3, 1), "12,0000%");
    EXPECT_EQ(t.wizard.STJuros.cell(2, 2), "Total");
    EXPECT_EQ(t.wizard.STJuros.cell(3, 2), "12,00%");
}

// The worksheet: "%" in the interest column, the yields of the table without the override
// table, column 13 not divided by the currency change.
TEST(MonthlyWizardWorksheet, InterestColumnCarriesAPercentSign) {
    struct Case {
        const char* name;
        bool monthly;
        std::string expected; // column 6 of every period row
    };
    // Without monthly interest the column reads "0%" with no decimals; with a rate typed as "1,5"
    // it is formatted as "1,50%".
    for (const Case& c :
         {Case{"no monthly interest", false, "0%"}, Case{"monthly interest 1,5", true, "1,50%"}}) {
        SCOPED_TRACE(c.name);
        StateTest t;
        t.setUp({{"Plano Bresser", "06/1987", "8,04"}},
                {{"06/1987", "1"}, {"07/1987", "2"}, {"08/1987", "3"}, {"09/1987", "4"}},
                "tjsp.tab");
        t.tickPlan(0);
        t.setFinal("09/1987");
        if (c.monthly) {
            // The period typed here spans all of 1987, so every month of the worksheet falls
            // inside it and the same text is expected in each row.
            t.wizard.selectRadio(t.wizard.RComjuros);
            t.wizard.Jmes.setCell(0, 1, "01/01/1987");
            t.wizard.Jmes.setCell(1, 1, "31/12/1987");
            t.wizard.Jmes.setCell(2, 1, "1,5");
        }
        t.walk(StateMonthlyWizard::TabBresser);
        ASSERT_EQ(t.wizard.pagina, StateMonthlyWizard::TabBresser);
        // The loop below leaves out the first data row and the closing row. With fewer than four
        // rows it would not run at all and the case would pass without checking anything.
        ASSERT_GT(t.wizard.planilha.rowCount(), 3);
        for (int r = 2; r < t.wizard.planilha.rowCount() - 1; ++r)
            EXPECT_EQ(t.sheet(6, r), c.expected) << "row " << r;
    }
}

// The override table asks for a yield of 50 in 07/1987, marked "Sim", while the index table has 2.
// The worksheet has to keep the 2.
TEST(MonthlyWizardWorksheet, OverrideTableIsNotApplied) {
    StateTest t;
    t.setUp({{"Plano Bresser", "06/1987", "8,04"}},
            {{"06/1987", "1"}, {"07/1987", "2"}, {"08/1987", "3"}}, "tjsp.tab");
    t.ws.overrides.setRowCount(2);
    t.ws.overrides.setCell(0, 1, "07/1987");
    t.ws.overrides.setCell(1, 1, "50");
    t.ws.overrides.setCell(2, 1, "Sim");
    t.tickPlan(0);
    t.setFinal("08/1987");
    t.walk(StateMonthlyWizard::TabBresser);
    ASSERT_EQ(t.wizard.pagina, StateMonthlyWizard::TabBresser);
    // Counts the rows that were compared, so that a worksheet without 07/1987, or with that month
    // twice, fails instead of passing unnoticed.
    int checked = 0;
    for (int r = 2; r < t.wizard.planilha.rowCount(); ++r) {
        if (t.sheet(1, r) == "07/1987") {
            EXPECT_EQ(t.sheet(2, r), "2");
            ++checked;
        }
    }
    EXPECT_EQ(checked, 1);
}

// The second plan has a divisor of 1000, which must not touch the amount carried over from the
// first plan into column 13. Twenty-two months from 06/1987 end in 03/1989, the final date, so the
// table just covers the calculation.
TEST(MonthlyWizardWorksheet, CarriedAmountIsNotDividedByTheCurrencyChange) {
    StateTest t;
    t.setUp({{"Plano Bresser", "06/1987", "8,04"}, {"Plano Verão", "01/1989", "20,36", "1000"}},
            monthsFrom(6, 1987, 22, "1"), "tjsp.tab");
    t.tickPlan(0);
    t.tickPlan(1);
    t.setFinal("03/1989");
    t.walk(StateMonthlyWizard::TBBresser);
    ASSERT_EQ(t.wizard.pagina, StateMonthlyWizard::TBBresser);
    // The balances are entered once the walk has reached their page, and a second walk then goes
    // on to the worksheet. Row 1 belongs to the first plan and row 2 to the second.
    t.wizard.SSaldo.setCell(4, 1, "1.000,00");
    t.wizard.SSaldo.setCell(4, 2, "2.000,00");
    t.walk(StateMonthlyWizard::TabBresser);
    ASSERT_EQ(t.wizard.pagina, StateMonthlyWizard::TabBresser)
        << (t.ui.messages.empty() ? "" : t.ui.messages[0]);
    // Column 15 carries the plan's name. If no row has it, planRow stays at -1 and the check below
    // stops before rows are addressed relative to it.
    int planRow = -1;
    for (int r = 1; r < t.wizard.planilha.rowCount(); ++r)
        if (t.sheet(15, r) == "Plano Verão")
            planRow = r;
    // The plan's first credit month is the row before the one that names it; the carried amount
    // is what the row before that reached, less that month's amortization.
    ASSERT_GT(planRow, 2);
    // Both cells are formatted text, so they are turned back into numbers before subtracting. The
    // difference is formatted again with the money mask to compare it with the cell.
    const long double carried =
        RemovePontoPlain(t.sheet(7, planRow - 2)) - RemovePontoPlain(t.sheet(11, planRow - 1));
    ASSERT_GT(carried, 1); // divided by 1000 it would be below one
    EXPECT_EQ(t.sheet(13, planRow), formatfloatx(kMoney, carried));
}

// SpeedButton3Click puts a minus sign before the text of column 11. The comparison is on the text,
// so an empty cell becomes "-", while a cell reading exactly "0" stays as it is.
TEST(MonthlyWizardFinalizar, EveryAmortizationTextButZeroGetsAMinusSign) {
    FederalTest t;
    t.setUp({{"Plano Bresser", "06/1987", "8,04"}},
            {{"06/1987", "1"}, {"07/1987", "1"}, {"08/1987", "1"}, {"09/1987", "1"}}, "jf.tab");
    t.tickPlan(0);
    t.setFinal("09/1987");
    t.walk(FederalCourtWizard::TBBresser);
    // The balance and the payment are entered on the balance page, before the walk that builds the
    // worksheet; the payment's description goes to column 1 and its amount to column 2.
    t.wizard.SSaldo.setCell(4, 1, "1.000,00");
    t.wizard.amortizacao.setCell(1, 1, "Pagamento");
    t.wizard.amortizacao.setCell(2, 1, "10,00");
    t.walk(FederalCourtWizard::kLastPage);
    ASSERT_EQ(t.wizard.pagina, FederalCourtWizard::kLastPage);
    // Takes a copy, not a reference, since the click changes the worksheet in place and each row
    // is compared with its earlier text.
    const Grid before = t.wizard.planilha;
    t.wizard.SpeedButton3Click();
    int amortized = 0;
    for (int r = 1; r < before.rowCount(); ++r) {
        const std::string& was = before.cell(11, r);
        EXPECT_EQ(t.sheet(11, r), was == "0" ? was : "-" + was) << "row " << r;
        // Adds one for each row that held the payment. Exactly one is expected, which shows that
        // the typed amount did reach the worksheet and that the loop saw something other than
        // zeros.
        amortized += was == "10,00";
    }
    EXPECT_EQ(amortized, 1);
}

} // namespace
} // namespace quorvel::test
