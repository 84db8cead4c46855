// The state judicial-debt wizard: its pages, the one-step correction over an accumulated court
// table (each radio button's table), the currency labels and the failures of a month the table
// does not have.
#include "common/errors.h"
#include "core/purge/state_debt_wizard_fixture.h"
#include "core/support/grid_rows.h"

namespace quorvel::test {
namespace {

using W = StateDebtWizard;

// Each row gives the name, month, percentage, optional divisor and currency. Plano B carries the
// divisor 1000, so its difference is divided after the percentage is taken.
const std::vector<Plan> kThreePlans = {
    {"Plano A", "06/1987", "10", "", "Cz$"},
    {"Plano B", "01/1989", "20", "1000", "Cz$"},
    {"Plano C", "04/1990", "5", "", "Cr$"},
};

// The starting months are those following each plan's month. The indices double from row to row,
// so the ratios to the final 16 are the exact values 8, 4 and 2.
const std::vector<CourtMonth> kThreePlanMonths = {
    {"07/1987", "2,0000", "Cz$"},
    {"02/1989", "4,0000", "NCz$"},
    {"05/1990", "8,0000", "Cr$"},
    {"12/1995", "16,0000", "R$"},
};

// The three plans ticked, balances typed, walked to the "Planilha" page.
void walkThreePlans(StateDebtTest& t) {
    // The order matters: plans are ticked before the final month is typed, and balances are typed
    // on page 1 before walking on, because the later pages are computed from them.
    t.setUp(kThreePlans, kThreePlanMonths);
    t.tick(0);
    t.tick(1);
    t.tick(2);
    t.setFinalMonth("12/1995");
    t.walkTo(W::TBBresser);
    // These assertions stop the helper but not the test that called it. The first message is
    // printed because a refused page usually explains itself there.
    ASSERT_EQ(t.form.pagina, W::TBBresser) << t.firstMessage();
    t.setBalance(1, "1", "1.000,00");   // 1.000,00 x 10% = 100,00
    t.setBalance(2, "15", "50.000,00"); // 50.000,00 x 20% / 1000 = 10,00
    t.setBalance(3, "5", "2.000,00");   // 2.000,00 x 5% = 100,00
    t.walkTo(W::TabBresser);
    ASSERT_EQ(t.form.pagina, W::TabBresser) << t.firstMessage();
}

// The 06/1999 row lies between the two months used and must not take part: stopping there would
// give 80,00 / 2 x 4 = 160,00 instead of 200,00.
TEST(StateDebtWizard, OnePlanIsCorrectedInOneStep) {
    StateDebtTest t;
    t.setUp(
        {{"Plano Bresser", "06/1987", "8,0000", "", "Cz$"}},
        {{"07/1987", "2,0000", "Cz$"}, {"06/1999", "4,0000", "R$"}, {"01/2000", "5,0000", "R$"}});
    t.tick(0);
    t.setFinalMonth("01/2000");
    t.walkTo(W::TBBresser);
    t.setBalance(1, "1", "1.000,00");
    t.walkTo(W::TabBresser);
    ASSERT_EQ(t.form.pagina, W::TabBresser) << t.firstMessage();
    // 1.000,00 x 8% = 80,00 in 07/1987; 80,00 / 2 x 5 = 200,00 in 01/2000.
    EXPECT_EQ(
        cellsOf(t.form.planilha),
        (Rows{{"Data Inicial", "Data Final", "Valor", "Índice de Correção", "Valor Corrigido"},
              {"01/07/1987", "01/01/2000", "Cz$ 80,00", ":2,0000 X 5,0000", "200,00"},
              {"", "", "", "Total", "R$ 200,00"}}));
    EXPECT_TRUE(t.ui.messages.empty());
}

// All five files hold the same months, so the amounts must agree and only the index column may
// differ.
TEST(StateDebtWizard, EachTableGivesItsIndexColumn) {
    struct Case {
        RadioButton W::*radio;
        std::vector<std::string> indexColumn;
    };
    // TJSP prints the two indices it divides and multiplies by, while the other four print one
    // ratio with seven decimals: 16 / 2 = 8,0000000 for the first plan.
    const std::vector<Case> cases = {
        {&W::Rtjsp, {":2,0000 X 16,0000", ":4,0000 X 16,0000", ":8,0000 X 16,0000"}},
        {&W::Rtjmg, {"8,0000000", "4,0000000", "2,0000000"}},
        {&W::Rtjdf, {"8,0000000", "4,0000000", "2,0000000"}},
        {&W::Rencogenexp, {"8,0000000", "4,0000000", "2,0000000"}},
        {&W::Rencogeexp, {"8,0000000", "4,0000000", "2,0000000"}},
    };
    for (const Case& c : cases) {
        StateDebtTest t;
        t.setUp(kThreePlans, kThreePlanMonths);
        t.form.selectRadio(t.form.*c.radio);
        t.tick(0);
        t.tick(1);
        t.tick(2);
        t.setFinalMonth("12/1995");
        t.walkTo(W::TBBresser);
        t.setBalance(1, "1", "1.000,00");
        t.setBalance(2, "15", "50.000,00");
        t.setBalance(3, "5", "2.000,00");
        t.walkTo(W::TabBresser);
        ASSERT_EQ(t.form.pagina, W::TabBresser) << (t.form.*c.radio).caption;
        const Grid& p = t.form.planilha;
        ASSERT_EQ(p.rowCount(), 5);
        // The typed base day becomes the day of both dates, and the start is the month after the
        // plan's. The amount is 100,00 / 2 x 16 = 800,00.
        EXPECT_EQ(p.row(1), (std::vector<std::string>{"01/07/1987", "01/12/1995", "Cz$ 100,00",
                                                      c.indexColumn[0], "800,00"}));
        // The currency label comes from the court table's row for 02/1989, so it reads NCz$
        // although the plan itself is in Cz$.
        EXPECT_EQ(p.row(2), (std::vector<std::string>{"15/02/1989", "15/12/1995", "NCz$ 10,00",
                                                      c.indexColumn[1], "40,00"}));
        EXPECT_EQ(p.row(3), (std::vector<std::string>{"05/05/1990", "05/12/1995", "Cr$ 100,00",
                                                      c.indexColumn[2], "200,00"}));
        // 800,00 + 40,00 + 200,00 = 1.040,00. The source amounts are in three currencies, but the
        // corrected ones are all in that of the final month.
        EXPECT_EQ(p.row(4), (std::vector<std::string>{"", "", "", "Total", "R$ 1.040,00"}));
        EXPECT_TRUE(t.ui.messages.empty()) << t.firstMessage();
    }
}

TEST(StateDebtWizard, EachTableLoadsItsFileAndSaysWhenItIsMissing) {
    struct Case {
        RadioButton W::*radio;
        std::string file;
        std::string reportLine;
    };
    // The file names and report lines are matched to the letter, double space included, because
    // users' data directories and the finished reports carry these texts.
    const std::vector<Case> cases = {
        {&W::Rtjsp, "Tribunal de Justiça São Paulo.tab",
         "<tr><td> Tabela: Débitos Judiciais Tribunal de Justiça de São Paulo </td></tr>"},
        {&W::Rtjmg, "tjmgc2.tab",
         "<tr><td> Tabela: Débitos Judiciais Tribunal de Minas Gerais </td></tr>"},
        {&W::Rtjdf, "tjdf.tab",
         "<tr><td> Tabela: Débitos Judiciais Tribunal do Distrito Federal </td></tr>"},
        {&W::Rencogenexp, "tjmgn.tab",
         "<tr><td> Tabela: Débitos Judiciais ENCOGE (não expurgada) </td></tr>"},
        {&W::Rencogeexp, "tjmgc.tab",
         "<tr><td> Tabela: Débitos Judiciais  ENCOGE (expurgada) </td></tr>"},
    };
    for (const Case& c : cases) {
        // Only this radio button's file holds the final month's index 32: the result shows that
        // the computation read this file and no other.
        StateDebtTest t;
        t.setUp({{"Plano A", "06/1987", "10", "", "Cz$"}},
                {{"07/1987", "2,0000", "Cz$"}, {"12/1995", "16,0000", "R$"}});
        // This has to follow setUp, which writes all five files with the index 16. Reading one of
        // the others would give 800,00 instead of 1.600,00.
        SaveToFile(t.ws.dataPath(c.file),
                   courtTable({{"07/1987", "2,0000", "Cz$"}, {"12/1995", "32,0000", "R$"}}));
        t.form.selectRadio(t.form.*c.radio);
        EXPECT_EQ(t.form.tableFile(), c.file);
        EXPECT_EQ(t.form.tableReportLine(), c.reportLine);
        t.tick(0);
        t.setFinalMonth("12/1995");
        t.walkTo(W::TBBresser);
        t.setBalance(1, "1", "1.000,00");
        t.walkTo(W::TabBresser);
        ASSERT_EQ(t.form.pagina, W::TabBresser) << c.file;
        EXPECT_EQ(t.form.planilha.cell(4, 1), "1.600,00") << c.file; // 100,00 / 2 x 32

        // Without the file: its message, then the empty table finds no month and the page
        // change fails with the arithmetic error instead of printing a zero.
        std::filesystem::remove(std::filesystem::u8path(t.ws.dataPath(c.file)));
        // Going back one page and forward again makes the wizard repeat the calculation, and with
        // it the reading of the file that has just been removed.
        t.form.SpeedButton1Click();
        ASSERT_EQ(t.form.pagina, W::TabJuros);
        EXPECT_THROW(t.form.SpeedButton2Click(), ArithmeticError) << c.file;
        // Comparing the whole list also shows that the message appears once and that nothing else
        // is reported with it.
        EXPECT_EQ(t.ui.messages, std::vector<std::string>{"A tabela " + c.file + " não existe."});
        // The error must leave the counter and the visible page in step. If one of them had
        // already moved, the next click would start from the wrong page.
        EXPECT_EQ(t.form.pagina, W::TabJuros);
        EXPECT_EQ(t.form.ActivePageIndex, W::TabJuros);
    }
}

// The month lookup fails at the start, at the end or at both ends, and the page change has to be
// given up in each case without a result.
TEST(StateDebtWizard, AMonthMissingFromTheTableAbandonsThePageChange) {
    struct Case {
        std::string name;
        std::vector<CourtMonth> months;
        bool tjsp;
        std::string error;
    };
    // With one month missing the arithmetic is a number divided by zero, and with both missing it
    // is zero divided by zero. Floating point treats these as different errors, hence the two
    // texts.
    const std::vector<Case> cases = {
        {"base month, TJSP",
         {{"12/1995", "16,0000", "R$"}},
         true,
         "Divisão de ponto flutuante por zero"},
        {"base month, ratio",
         {{"12/1995", "16,0000", "R$"}},
         false,
         "Divisão de ponto flutuante por zero"},
        {"final month, TJSP",
         {{"07/1987", "2,0000", "Cz$"}},
         true,
         "Divisão de ponto flutuante por zero"},
        {"final month, ratio",
         {{"07/1987", "2,0000", "Cz$"}},
         false,
         "Divisão de ponto flutuante por zero"},
        {"both months",
         {{"01/1990", "2,0000", "Cz$"}},
         false,
         "Operação de ponto flutuante inválida"},
    };
    for (const Case& c : cases) {
        StateDebtTest t;
        t.setUp({{"Plano A", "06/1987", "10", "", "Cz$"}}, c.months);
        if (!c.tjsp)
            t.form.selectRadio(t.form.Rtjdf);
        t.tick(0);
        t.setFinalMonth("12/1995");
        t.walkTo(W::TBBresser);
        t.setBalance(1, "1", "1.000,00");
        // Stops one page short, because the correction is computed on the step from TabJuros to
        // TabBresser.
        t.walkTo(W::TabJuros);
        ASSERT_EQ(t.form.pagina, W::TabJuros) << c.name;
        // A try block is used in place of EXPECT_THROW because the text of the error has to be
        // checked too. ADD_FAILURE covers the case where nothing is thrown.
        try {
            t.form.SpeedButton2Click();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const ArithmeticError& e) {
            EXPECT_EQ(std::string(e.what()), c.error) << c.name;
        }
        EXPECT_EQ(t.form.pagina, W::TabJuros) << c.name;
        // "Finalizar" must stay disabled, or a report could be written from a calculation that was
        // abandoned.
        EXPECT_FALSE(t.form.SpeedButton3.enabled) << c.name;
        EXPECT_TRUE(t.ui.messages.empty()) << c.name;
    }
}

// In the second case the index table and the final month are missing as well. The single expected
// message shows that the plan check comes first and ends the click.
TEST(StateDebtWizard, PageOneRefusesACalculationWithoutAPlan) {
    struct Case {
        std::string name;
        bool tickPlan;
        bool loadTable;
    };
    for (const Case& c : std::vector<Case>{{"no plan ticked", false, true},
                                           {"nothing ticked, no table", false, false}}) {
        StateDebtTest t;
        t.setUp({{"Plano A", "06/1987", "10", "", "Cz$"}}, {{"07/1987", "2,0000", "Cz$"}});
        if (!c.loadTable) {
            // Replaces the workspace's index table with one column, a heading row and one blank
            // row, so no month is loaded.
            t.ws.indice = Grid(1, 2, 0, 1);
            t.form.SPlanos.setCell(1, t.form.SPlanos.rowCount() - 1, "");
        }
        if (c.tickPlan)
            t.tick(0);
        t.form.SpeedButton2Click();
        EXPECT_EQ(t.ui.messages, std::vector<std::string>{"escolha um plano"}) << c.name;
        EXPECT_EQ(t.form.pagina, W::Tab01) << c.name;
        EXPECT_EQ(t.form.ActivePageIndex, W::Tab01) << c.name;
    }
}

// Follows one calculation across the pages and back, checking the grids on the way and when
// "Finalizar" is available.
TEST(StateDebtWizard, PagesFillTheBalanceAndDifferenceGrids) {
    StateDebtTest t;
    walkThreePlans(t);
    EXPECT_EQ(cellsOf(t.form.SSaldo), (Rows{{"Expurgo", "Data", "Moeda", "Dia base", "Saldo"},
                                            {"Plano A", "06/1987", "Cz$", "1", "1.000,00"},
                                            {"Plano B", "01/1989", "Cz$", "15", "50.000,00"},
                                            {"Plano C", "04/1990", "Cr$", "5", "2.000,00"}}));
    EXPECT_EQ(t.form.SBase.cell(4, 1), "100,00");
    // 50.000,00 x 20% is 10.000,00, and the divisor 1000 brings it to 10,00.
    EXPECT_EQ(t.form.SBase.cell(4, 2), "10,00");
    EXPECT_EQ(t.form.SBase.cell(4, 3), "100,00");
    EXPECT_EQ(t.form.SPlanos.cell(0, t.form.SPlanos.rowCount() - 1), "Data Atual");
    // On the "Planilha" page the button is still disabled. It becomes available with the step to
    // the last page and is withdrawn again by "Anterior".
    EXPECT_FALSE(t.form.SpeedButton3.enabled);
    t.form.SpeedButton2Click();
    EXPECT_EQ(t.form.pagina, W::kLastPage);
    EXPECT_TRUE(t.form.SpeedButton3.enabled);
    // "Próximo" on the last page stays there; "Anterior" waits for the walk again.
    t.form.SpeedButton2Click();
    EXPECT_EQ(t.form.pagina, W::kLastPage);
    t.form.SpeedButton1Click();
    EXPECT_EQ(t.form.pagina, W::TabBresser);
    EXPECT_FALSE(t.form.SpeedButton3.enabled);
    // Every "Próximo" checks "Simples".
    t.form.selectRadio(t.form.Rcomposto);
    t.form.SpeedButton2Click();
    EXPECT_TRUE(t.form.Rsimples.checked);
    EXPECT_FALSE(t.form.Rcomposto.checked);
}

// The walk leaves the form on a later page with filled grids, so this shows what FormShow resets
// when the window is opened again.
TEST(StateDebtWizard, ShowingTheWindowStartsOnTheFirstPage) {
    StateDebtTest t;
    walkThreePlans(t);
    // setUp has already shown the form once, and its hidden windows would otherwise be counted
    // along with those of the second showing.
    t.ui.hiddenWindows.clear();
    // The label is taken from the last row of the workspace's index table, so a month written
    // there must appear in it.
    t.ws.indice.setCell(0, t.ws.indice.rowCount() - 1, "03/2023");
    t.form.FormShow();
    EXPECT_EQ(t.form.pagina, W::Tab01);
    EXPECT_EQ(t.form.ActivePageIndex, W::Tab01);
    EXPECT_FALSE(t.form.SpeedButton3.enabled);
    EXPECT_EQ(t.form.Label5, "Tabela atualizada até: 03/2023");
    EXPECT_EQ(t.form.planilha.cell(3, 0), "Índice de Correção");
    EXPECT_EQ(t.form.Jmes.cell(3, 1), "Não");
    // The daily wizard and the configured-savings wizard close.
    EXPECT_EQ(t.ui.hiddenWindows, (std::vector<std::string>{"Form2", "Form7"}));
}

// Months and full dates are both accepted. The label ends in a space so that an amount can follow
// it directly, as in "Cz$ 100,00", and an unknown or empty month gives an empty text.
TEST(StateDebtWizard, CurrencyLabelOfAMonthOrADate) {
    StateDebtTest t;
    t.setUp({{"Plano A", "06/1987", "10", "", "Cz$"}},
            {{"07/1987", "1", "Cz$"}, {"02/1989", "2", "NCz$"}, {"02/1989", "3", "Cr$"}});
    struct Case {
        std::string data;
        std::string label;
    };
    for (const Case& c : std::vector<Case>{{"07/1987", "Cz$ "},
                                           {"15/07/1987", "Cz$ "},
                                           {"02/1989", "Cr$ "}, // the last row of that month
                                           {"01/01/2000", ""},
                                           {"", ""}})
        EXPECT_EQ(t.form.devolvemoeda(c.data), c.label) << c.data;
}

TEST(StateDebtWizard, DatesAndTheInterestRateNormaliseWhenLeft) {
    StateDebtTest t;
    t.setUp({{"Plano A", "06/1987", "10", "", "Cz$"}}, {{"07/1987", "1", "Cz$"}});
    // A day past the end of the month is pulled back to its last day, and February 2001 has 28.
    // The two-digit year 85 below is completed to 1985.
    t.form.Datejurcompinicial.text = "31/02/2001";
    t.form.Datejurcompfinal.text = "01/05/85";
    t.form.DatejurcompinicialExit();
    t.form.DatejurcompfinalExit();
    EXPECT_EQ(t.form.Datejurcompinicial.text, "28/02/2001");
    EXPECT_EQ(t.form.Datejurcompfinal.text, "01/05/1985");
    // Typed digits fill from the right with two decimals, so "50" means 0,50 and not 50,00.
    t.form.Ejurcomp.setText("50");
    EXPECT_EQ(t.form.Ejurcomp.text(), "0,50");
    // The base-day column of the balance grid takes free text, while the first column of the
    // moratory grid is masked as a date.
    EXPECT_EQ(t.form.SSaldoGetEditMask(3), "");
    EXPECT_EQ(t.form.STJurosGetEditMask(0), "!99/99/0000;1");
    // "Nova linha" adds a moratory row, "Limpar" empties them back to three rows.
    t.form.STJuros.setCell(0, 1, "01/01/2000");
    // The grid starts with a heading and two rows, so one more makes 4. Clearing must undo both
    // the added row and the date typed above.
    t.form.SpeedButton9Click();
    EXPECT_EQ(t.form.STJuros.rowCount(), 4);
    t.form.SpeedButton6Click();
    EXPECT_EQ(t.form.STJuros.rowCount(), 3);
    EXPECT_EQ(t.form.STJuros.cell(0, 1), "");
}

} // namespace
} // namespace quorvel::test
