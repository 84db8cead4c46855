// Procedural and monthly interest, amortizations, compound interest, totals and fees of the
// "Poupança Diária" wizard.
#include "purge/purge_interest.h"

#include "common/conventions.h"
#include "common/errors.h"
#include "core/support/recording_ui.h"
#include "purge/daily_wizard.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Replaces the data rows of a grid (the caption row stays), widening it for the widest row.
void setRows(Grid& grid, const Rows& rows) {
    // Columns only grow here: a grid that an earlier call or a computation widened keeps its extra
    // columns, and the loop below blanks them in the data rows. Cells are addressed column first,
    // then row.
    for (const auto& row : rows) {
        grid.setColCount(std::max(grid.colCount(), static_cast<int>(row.size())));
    }
    grid.setRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < grid.colCount(); ++c) {
            const auto& row = rows[r - 1];
            // A row shorter than the grid is padded with empty text, so no figure of an earlier
            // case survives in it. {"", "", ""} on a grid of four columns also clears the computed
            // fourth one.
            grid.setCell(c, r, c < static_cast<int>(row.size()) ? row[c] : "");
        }
    }
}

class PurgeInterestTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared. The workspace takes the recorder by name
    // and the form is a window fetched from the workspace, so moving one of these lines up would
    // use an object before its construction. Each test gets a new set of the three.
    test::RecordingUi ui;
    Workspace ws{ui};
    DailyWizard& form = ws.window<DailyWizard>();
};

TEST_F(PurgeInterestTest, JurosCountsWholeMonthsAndProRataDays) {
    struct Case {
        bool proRata;
        std::string rate, from, to, expected;
    };
    // The rate is simple, per month. From 01/01/2000 to 16/03/2001 there are 14 whole months up to
    // 01/03/2001 and 15 days over: without pro rata 14 x 1 = 14, with it 14 + 15/30 = 14,5. In the
    // third case 1,5 x (1 + 1/30) = 1,55. An end date equal to or before the start gives zero, not
    // a negative figure.
    const std::vector<Case> cases = {
        {false, "1", "01/01/2000", "16/03/2001", "14,0000"}, // 14 months, 15 days
        {true, "1", "01/01/2000", "16/03/2001", "14,5000"},
        {true, "1,5", "31/01/2001", "01/03/2001", "1,5500"}, // 1 month, 1 day
        {false, "0,5", "01/01/2000", "01/01/2010", "60,0000"},
        {true, "1", "16/03/2001", "01/01/2000", "0,0000"}, // end before start
        {true, "1", "10/05/2000", "10/05/2000", "0,0000"},
    };
    for (const Case& c : cases) {
        // juros takes the pro rata choice from the form and not as an argument, so the box has to
        // be set before each call.
        form.Cprorata.checked = c.proRata;
        EXPECT_EQ(juros(form, c.rate, c.from, c.to), c.expected)
            << c.rate << "% " << c.from << " - " << c.to << (c.proRata ? " pró-rata" : "");
    }
}

TEST_F(PurgeInterestTest, JurosRejectsADateThatDoesNotConvert) {
    // An impossible day raises an error, unlike reversed dates, which give zero. Callers that
    // accept half typed dates have to deal with it themselves.
    EXPECT_THROW(juros(form, "1", "31/02/2000", "01/01/2001"), ConversionError);
}

TEST_F(PurgeInterestTest, ProceduralInterestFillsEachPeriodAndAddsTheTotalRow) {
    // The first date is typed without leading zeros and is expected back as 01/01/2000. The blank
    // row in the middle has to go, which moves the third row up to row 2. Interest is months times
    // rate: 10 x 1 = 10 and 11 x 0,5 = 5,5, together 15,5.
    setRows(form.STJuros, {{"1/1/2000", "01/11/2000", "1"}, // 10 months
                           {"", "", ""},
                           {"01/01/2001", "01/12/2001", "0,5"}}); // 11 months
    aplicarJurosProcessuais(form);

    // This is a reference to the live grid, not a copy, so the checks after the second computation
    // see its new contents.
    const Grid& g = form.STJuros;
    // The sizes are asserted before the cells are read, so that a wrong shape stops the test
    // instead of reading cells that do not exist. The periods carry four decimals, the total two.
    ASSERT_EQ(g.colCount(), 4);
    ASSERT_EQ(g.rowCount(), 4); // the empty row went, the "Total" row came
    EXPECT_EQ(g.cell(0, 1), "01/01/2000");
    EXPECT_EQ(g.cell(3, 1), "10,0000");
    EXPECT_EQ(g.cell(0, 2), "01/01/2001");
    EXPECT_EQ(g.cell(3, 2), "5,5000");
    EXPECT_EQ(g.cell(2, 3), "Total");
    EXPECT_EQ(g.cell(3, 3), "15,50");

    // Walking forward again recomputes: the old "Total" row is replaced, not summed.
    aplicarJurosProcessuais(form);
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(3, 3), "15,50");
}

TEST_F(PurgeInterestTest, ProceduralInterestIgnoresAPeriodWithoutItsRate) {
    setRows(form.STJuros, {{"01/01/2000", "01/11/2000", "1"}, {"01/01/2001", "01/12/2001", "0,5"}});
    aplicarJurosProcessuais(form);
    ASSERT_EQ(form.STJuros.cell(3, 3), "15,50");

    // The user erases the second rate and walks forward again.
    form.STJuros.setCell(2, 2, "");
    // The row still holds its two dates, so it is not removed as empty. Its earlier 5,5000 has to
    // be cleared and the total has to fall from 15,50 to 10,00; a stale figure left in the row
    // would contradict the total.
    aplicarJurosProcessuais(form);
    const Grid& g = form.STJuros;
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(3, 2), "");
    EXPECT_EQ(g.cell(2, 3), "Total");
    EXPECT_EQ(g.cell(3, 3), "10,00");
}

TEST_F(PurgeInterestTest, ProceduralInterestDoesNothingWithoutAFirstStartDate) {
    setRows(form.STJuros, {{"", "01/11/2000", "1"}, {"01/01/2001", "01/12/2001", "0,5"}});
    // A real copy is needed here: compared with a reference to itself the grid would be equal
    // whatever the computation did. The second period is complete, yet the missing first start
    // date stops the work on all rows.
    const Grid before = form.STJuros;
    aplicarJurosProcessuais(form);
    EXPECT_EQ(form.STJuros, before);
}

// Typed period by period, the interest follows each edit; rows stay where they were typed.
TEST_F(PurgeInterestTest, FollowedInterestKeepsTheRowsAndOneTotal) {
    Grid& g = form.STJuros;
    setRows(g, {{"01/01/2000", "01/11/2000", "1"}, {"", "", ""}});
    // The second argument decides whether the figures carry a percent sign: false gives 10,0000
    // and true, further down, gives 10,0000%.
    followJurosProcessuais(form, false);
    ASSERT_EQ(g.colCount(), 4);
    ASSERT_EQ(g.rowCount(), 4); // the empty row stays, the "Total" row comes
    EXPECT_EQ(g.cell(3, 1), "10,0000");
    EXPECT_EQ(g.cell(3, 2), "");
    EXPECT_EQ(g.cell(2, 3), "Total");
    EXPECT_EQ(g.cell(3, 3), "10,00");

    // A second period typed in the empty row, its end date still half typed, then finished.
    g.setCell(0, 2, "01/01/2001");
    // 31/02/2001 has the shape of a date but does not exist. While following the typing this must
    // leave the period blank and the total at 10,00, where juros called directly would throw.
    g.setCell(1, 2, "31/02/2001");
    g.setCell(2, 2, "0,5");
    followJurosProcessuais(form, false);
    EXPECT_EQ(g.cell(3, 2), "");
    EXPECT_EQ(g.cell(3, 3), "10,00");
    g.setCell(1, 2, "01/12/2001");
    followJurosProcessuais(form, true);
    // Three follow-ups have run by now and the grid still has the caption, two periods and one
    // total, because the total row is renewed and not added again.
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(3, 1), "10,0000%");
    EXPECT_EQ(g.cell(3, 2), "5,5000%");
    EXPECT_EQ(g.cell(3, 3), "15,50%");

    // The computation on "Próximo" gives the same figures.
    aplicarJurosProcessuais(form);
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.cell(3, 3), "15,50");

    // The first start date erased: nothing is computed and the total goes.
    g.setCell(0, 1, "");
    // Both the interest column and the total row are taken away, which brings the grid back to
    // three columns and the caption plus two rows. The computation on "Próximo" differs: without a
    // first start date it leaves the grid as it found it.
    followJurosProcessuais(form, false);
    EXPECT_EQ(g.colCount(), 3);
    EXPECT_EQ(g.rowCount(), 3);
}

// Jmes rows: "Data Inicial", "Data Final", "Juros %", "Juros Trimestrais".
TEST_F(PurgeInterestTest, DevolvejuroCreditsMonthlyOrQuarterly) {
    struct Case {
        std::string name;
        Rows jmes;
        std::vector<std::string> months; // first day of each credit month
        std::vector<std::string> expected;
    };
    const std::vector<std::string> firstHalf2000 = {"01/01/2000", "01/02/2000", "01/03/2000",
                                                    "01/04/2000", "01/05/2000", "01/06/2000"};
    // Quarterly credit gathers the monthly rate and pays it in every third month: 0,5 x 3 = 1,50
    // in March and June, zero between. Both ends of a period count, so 01/02 to 01/03 credits two
    // months. Where two periods cover a month the later row replaces the earlier one, giving 1,00
    // for March and not 1,50. A row lacking its rate or its final date credits nothing.
    const std::vector<Case> cases = {
        {"monthly",
         {{"01/01/2000", "31/12/2000", "0,5", "Não"}},
         firstHalf2000,
         {"0,50", "0,50", "0,50", "0,50", "0,50", "0,50"}},
        {"quarterly",
         {{"01/01/2000", "31/12/2000", "0,5", "Sim"}},
         firstHalf2000,
         {"0,00", "0,00", "1,50", "0,00", "0,00", "1,50"}},
        {"outside the period",
         {{"01/02/2000", "01/03/2000", "1", "Não"}},
         {"01/01/2000", "01/02/2000", "01/03/2000", "01/04/2000"},
         {"0,00", "1,00", "1,00", "0,00"}},
        {"a later period overrides",
         {{"01/01/2000", "31/12/2000", "0,5", "Não"}, {"01/03/2000", "31/03/2000", "1", "Não"}},
         {"01/02/2000", "01/03/2000", "01/04/2000"},
         {"0,50", "1,00", "0,50"}},
        {"a period without its rate is ignored",
         {{"01/01/2000", "31/12/2000", "", "Não"}, {"01/01/2000", "", "2", "Não"}},
         {"01/02/2000"},
         {"0,00"}},
    };
    for (const Case& c : cases) {
        setRows(form.Jmes, c.jmes);
        // The quarterly state lives outside devolvejuro and is carried from call to call, so the
        // months are passed in calendar order and each case starts with a state of its own.
        QuarterlyInterest quarterly;
        std::vector<std::string> credited;
        for (const std::string& month : c.months) {
            credited.push_back(formatfloatx("#,##0.00", devolvejuro(form, quarterly, month)));
        }
        EXPECT_EQ(credited, c.expected) << c.name;
    }
}

TEST_F(PurgeInterestTest, QuarterlyStateStartsAfreshAtEachWorksheetBuild) {
    setRows(form.Jmes, {{"01/01/2000", "31/12/2000", "0,5", "Sim"}});
    QuarterlyInterest quarterly;
    devolvejuro(form, quarterly, "01/01/2000");
    devolvejuro(form, quarterly, "01/02/2000");

    // Two months are already gathered at this point. If they were kept, the credit would come
    // before the third month of the new run instead of in March with 1,50.
    quarterly.reset();
    EXPECT_EQ(devolvejuro(form, quarterly, "01/01/2000"), 0);
    EXPECT_EQ(devolvejuro(form, quarterly, "01/02/2000"), 0);
    EXPECT_EQ(formatfloatx("#,##0.00", devolvejuro(form, quarterly, "01/03/2000")), "1,50");
}

TEST(JuroCompostoxTest, CompoundsTheRateAndKeepsTheAmount) {
    struct Case {
        std::string total, rate;
        long double periods;
        std::string percent, amount;
    };
    // The percentage is rounded to two decimals first and the amount is taken from the rounded
    // figure. 1,01 to the 12th is 1,126825, so 12,68%, and 1.000,00 x 12,68% = 126,80; the
    // unrounded rate would give 126,83. Zero periods give zero for both.
    const std::vector<Case> cases = {
        {"1.000,00", "1", 12, "12,68", "126,80"},
        {"200,00", "0,5", 2, "1,00", "2,00"}, // 1,0025 -> 1,00 before the amount is taken
        {"500,00", "2", 0, "0,00", "0,00"},
    };
    for (const Case& c : cases) {
        const CompoundInterest interest = JuroCompostox(c.total, c.rate, c.periods);
        EXPECT_EQ(interest.percent, c.percent) << c.rate << " x " << static_cast<double>(c.periods);
        EXPECT_EQ(interest.amount, c.amount) << c.rate << " x " << static_cast<double>(c.periods);
    }
}

TEST_F(PurgeInterestTest, AmortizarxListsEveryCreditMonthAndKeepsWhatWasTyped) {
    // The list starts in the month after the plan and includes the final month: 07/1987 to 02/1988
    // makes eight rows. Typed texts stay by row position, so "Pagamento" in row 2 ends up beside
    // 08/1987.
    setRows(form.SPlanos, {{"Plano Bresser", "06/1987"}, {"Atualizar até", "02/1988"}});
    setRows(form.amortizacao, {{"", "", ""}, {"", "Pagamento", "100,00"}});
    amortizarx(form);

    const Grid& g = form.amortizacao;
    const std::vector<std::string> expected = {"07/1987", "08/1987", "09/1987", "10/1987",
                                               "11/1987", "12/1987", "01/1988", "02/1988"};
    ASSERT_EQ(g.rowCount(), static_cast<int>(expected.size()) + 1);
    for (int r = 1; r < g.rowCount(); ++r) {
        EXPECT_EQ(g.cell(0, r), expected[r - 1]) << "row " << r;
    }
    EXPECT_EQ(g.cell(1, 2), "Pagamento");
    EXPECT_EQ(g.cell(2, 2), "100,00");

    // A final month no later than the plan still lists the month after the plan.
    setRows(form.SPlanos, {{"Plano Bresser", "06/1987"}, {"Atualizar até", "06/1987"}});
    amortizarx(form);
    // The list also shrinks: the eight months of the first call drop to one, plus the caption row.
    ASSERT_EQ(g.rowCount(), 2);
    EXPECT_EQ(g.cell(0, 1), "07/1987");
}

TEST(AmortizationTest, TheFirstRowOfTheMonthWithAValueIsApplied) {
    Grid amortizacao(3, 2, 0, 1);
    // A text without digits such as "R$" does not count as a value, so the search passes over that
    // row and takes the next one of 08/1987. The row after it is ignored, not added up, and 1234,5
    // comes back as 1.234,50.
    setRows(amortizacao, {{"07/1987", "", ""},
                          {"08/1987", "Sem valor", "R$"},
                          {"08/1987", "Pagamento parcial", "1234,5"},
                          {"08/1987", "Segundo", "10,00"}});

    EXPECT_FALSE(amortizationForMonth(amortizacao, "07/1987"));
    EXPECT_FALSE(amortizationForMonth(amortizacao, "09/1987"));
    const auto applied = amortizationForMonth(amortizacao, "08/1987");
    // The result is empty when no row of the month applies, so it has to be checked before it is
    // dereferenced.
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->description, "Pagamento parcial");
    EXPECT_EQ(applied->amount, "1.234,50");
}

TEST(AmortizationTest, FinalizarShowsAmortizationsAsDeductions) {
    Grid planilha(16, 6, 0, 1);
    planilha.setCell(11, 0, "caption");
    // Only an amount other than zero receives the minus sign. Zero and blank cells keep their
    // exact text, surrounding spaces included, and the caption in row 0 must not be touched.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"100,00", "-100,00"}, {"0", "0"}, {"", ""}, {"  ", "  "}, {" 0 ", " 0 "},
    };
    for (int r = 1; r <= static_cast<int>(cases.size()); ++r) {
        planilha.setCell(11, r, cases[r - 1].first);
    }
    showAmortizationsAsDeductions(planilha);
    EXPECT_EQ(planilha.cell(11, 0), "caption");
    for (int r = 1; r <= static_cast<int>(cases.size()); ++r) {
        EXPECT_EQ(planilha.cell(11, r), cases[r - 1].second) << "'" << cases[r - 1].first << "'";
    }
}

TEST_F(PurgeInterestTest, GrandTotalAndFees) {
    struct Case {
        std::string name;
        Rows stjuros; // after the procedural interest was computed
        std::string worksheetTotal;
        bool applyFees;
        bool asPercentage;
        std::string ehono;   // digits typed into the fee field
        std::string V, J, T; // as the report prints them
        std::string fee, finalAmount;
    };
    const Rows fifteenAndAHalf = {{"01/01/2000", "01/11/2000", "1", "10,0000"},
                                  {"01/01/2001", "01/12/2001", "0,5", "5,5000"},
                                  {"", "", "Total", "15,50"}};
    // Interest is added once to the worksheet total: 1.000,00 x 1,155 = 1.155,00. The last two
    // digits typed for the fee are decimals, so "1000" means 10,00: as a percentage 1.155,00 x 10%
    // = 115,50, as a value 10,00. A total without digits counts as zero and is printed as "0".
    const std::vector<Case> cases = {
        {"interest, fee as percentage", fifteenAndAHalf, "1.000,00", true, true, "1000", "1.000,00",
         "15,50", "1.155,00", "115,50", "1.270,50"},
        {"interest, fee as value", fifteenAndAHalf, "1.000,00", true, false, "1000", "1.000,00",
         "15,50", "1.155,00", "10,00", "1.165,00"},
        {"no interest, fee as value",
         {{"", "", ""}},
         "1.000,00",
         true,
         false,
         "50000",
         "1.000,00",
         "",
         "1.000,00",
         "500,00",
         "1.500,00"},
        {"no interest, no fees",
         {{"", "", ""}},
         "2.345,67",
         false,
         true,
         "1000",
         "2.345,67",
         "",
         "2.345,67",
         "",
         ""},
        {"interest on a total without digits", fifteenAndAHalf, " ", false, true, "", "0", "15,50",
         "0,00", "", ""},
    };
    for (const Case& c : cases) {
        // The form is shared by all cases, so the grid, the box, the radio button and the fee text
        // are each set again on every turn.
        setRows(form.STJuros, c.stjuros);
        form.Chono.checked = c.applyFees;
        form.selectRadio(c.asPercentage ? form.Rpor : form.Rvalor);
        form.Ehono.setText(c.ehono);

        const GrandTotal total = grandTotal(form, c.worksheetTotal);
        EXPECT_EQ(total.V, c.V) << c.name;
        EXPECT_EQ(total.J, c.J) << c.name;
        EXPECT_EQ(formatfloatx("#,##0.00", total.T), c.T) << c.name;

        const auto fee = fees(form, total.T);
        // The fee result is empty exactly when fees are switched off, even if digits were typed in
        // the field, as in the fourth case.
        ASSERT_EQ(fee.has_value(), c.applyFees) << c.name;
        if (fee) {
            EXPECT_EQ(fee->asPercentage, c.asPercentage) << c.name;
            EXPECT_EQ(formatfloatx("#,##0.00", fee->fee), c.fee) << c.name;
            EXPECT_EQ(formatfloatx("#,##0.00", fee->finalAmount), c.finalAmount) << c.name;
        }
    }
}

} // namespace
} // namespace quorvel
