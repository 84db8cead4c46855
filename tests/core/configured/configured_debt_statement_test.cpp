// The itemised statement of the three configured-savings wizards: read from the finished month
// table and the figures the report prints below it, its components add up to the report's total.
#include "configured/configured_collor2_wizard.h"
#include "configured/configured_collor_wizard.h"
#include "configured/configured_debt_statement.h"
#include "configured/configured_savings_wizard.h"
#include "core/configured/configured_fixture.h"
#include "core/support/finished_example.h"
#include "report/statement_amounts.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// The figure the report prints as its total ("VALOR CORRIGIDO ... = 101,39").
std::string printedTotal(const std::string& report) {
    std::smatch match;
    // [^=]* passes over the label and date up to the first =, and the group takes digits, points
    // and commas up to </b>. A report without such a line gives an empty text, which then fails
    // the comparison with the statement's amount.
    if (!std::regex_search(report, match, std::regex("VALOR CORRIGIDO [^=]*= ([0-9.,]+)</b>")))
        return "";
    return match[1];
}

// --- The examples ---------------------------------------------------------------------------

struct ExampleCase {
    const char* example;
    // The wizard comes back by reference out of the FinishedExample, so that object has to stay
    // alive while the wizard is read.
    std::function<ConfiguredWizard&(FinishedExample&)> finish;
    // Compared by position, so the order is part of the expectation.
    std::vector<StatementPlan> plans;
    const char* updated;  // "Valor atualizado até"
    const char* moratory; // the interest added to it
    const char* total;
    // Empty when there is no fee; the test also takes the expected number of notes from it.
    const char* fees;
    const char* lastMonth;
};

// The address of one instance fits the std::function in ExampleCase, and the concrete wizard is
// returned as the common base.
template <class W> ConfiguredWizard& finishIn(FinishedExample& run) {
    return run.finish<W>();
}

// The statement's total is compared with the figure printed in the report and also with a fixed
// text, so both drifting together would be noticed. The parts must add up too, as in 74,83 + 26,56
// = 101,39 for the first example.
TEST(ConfiguredDebtStatement, EveryExampleReconcilesWithItsReportTotal) {
    const ExampleCase cases[] = {
        {"poupanca_configurada_bresser_verao.e20",
         finishIn<ConfiguredSavingsWizard>,
         {{"JUL/87", "0,2650", "0,186106", "Cz$ 394,47"},
          {"FEV/89", "0,4300", "0,229708", "NCz$ 2,40"}},
         "74,83",
         "26,56",
         "101,39",
         "10% sobre 101,39 = 10,14, à parte do total do relatório",
         "12/2000"},
        {"poupanca_configurada_collor.ex20",
         finishIn<ConfiguredCollorWizard>,
         {{"ABR/90", "0,4500", "0,419865", "Cr$ 60,27"},
          {"MAI/90", "0,0900", "0,005", "Cr$ 68,00"},
          {"JUN/90", "0,1000", "0,059069", "Cr$ 32,74"},
          {"MAR/91", "0,2200", "0,07535", "Cr$ 216,97"}},
         "32,09",
         "0,00",
         "32,09",
         "valor fixo = 500,00, à parte do total do relatório",
         "12/2000"},
        {"poupanca_configurada_collor_0191.ex21",
         finishIn<ConfiguredCollorIIWizard>,
         {{"JUL/87", "0,2650", "0,186106", "Cz$ 236,68"},
          {"FEV/89", "0,4300", "0,229708", "NCz$ 0,80"},
          {"ABR/90", "0,4500", "0,419865", "Cr$ 30,13"},
          {"MAI/90", "0,0900", "0,005", "Cr$ 76,50"},
          {"JUN/90", "0,1000", "0,059069", "Cr$ 38,88"},
          {"FEV/91", "0,2200", "0,2081", "Cr$ 14,28"}},
         "48,17",
         "0,00",
         "48,17",
         "",
         "06/1998"},
    };
    for (const ExampleCase& c : cases) {
        SCOPED_TRACE(c.example);
        FinishedExample run(c.example);
        const ConfiguredWizard& wizard = c.finish(run);
        const DebtStatement statement = configuredDebtStatement(wizard);
        const StatementReconciliation& sum = statement.reconciliation;

        EXPECT_EQ(centsText(sum.reportTotalCents),
                  printedTotal(run.report(wizard.variant().reportFile)));
        EXPECT_EQ(centsText(sum.reportTotalCents), c.total);
        EXPECT_TRUE(sum.reconciles()) << centsText(sum.sum());
        // The plans' differences are of currencies long replaced: in reais they are under a
        // cent, so the updated value is all correction.
        EXPECT_EQ(sum.principalCents, 0);
        // The updated value is principal plus correction, without the moratory interest, which has
        // its own figure.
        EXPECT_EQ(centsText(sum.principalCents + sum.correctionCents), c.updated);
        EXPECT_EQ(centsText(sum.moratoryInterestCents), c.moratory);
        // A fee is described in statement.fees but adds no cents, even in the example with a fixed
        // 500,00.
        EXPECT_EQ(sum.feesCents, 0);
        EXPECT_EQ(statement.fees, c.fees);
        // The currency the components are in, and a fee outside the total, are said in notes.
        ASSERT_EQ(statement.notes.size(), *c.fees ? 2u : 1u);
        // The currency note is the last one, so it is found whether or not a fee note stands
        // before it.
        EXPECT_NE(statement.notes.back().find("(R$)"), std::string::npos);
        // ASSERT stops here on a mismatch, because the loop indexes both lists with one counter.
        ASSERT_EQ(statement.plans.size(), c.plans.size());
        for (std::size_t p = 0; p < c.plans.size(); ++p) {
            EXPECT_EQ(statement.plans[p].plan, c.plans[p].plan);
            EXPECT_EQ(statement.plans[p].indexDue, c.plans[p].indexDue);
            EXPECT_EQ(statement.plans[p].indexCredited, c.plans[p].indexCredited);
            EXPECT_EQ(statement.plans[p].difference, c.plans[p].difference);
        }
        EXPECT_EQ(statement.table.lastMonth, c.lastMonth);
    }
}

// --- Small tables: interest, fees, the remuneratory-interest columns ---------------------------

// The last purge month with a balance of 2.000,00 whose due yield 0,7 against 0,2 credited
// leaves a difference of 1.000,00; the month after it yields 10%, so 1.100,00 at 15/05/1993
// (before any currency change, every row in reais).
template <class W> void finishWithDifferenceAndYield(ConfiguredFixture<W>& f) {
    // The due yield goes into the last purge month's row and the 10% into the row right after it,
    // so at least one row has to follow the last entry of purgeRows.
    const std::vector<int> purgeRows = ConfiguredCase<W>::purgeRows();
    f.rows[purgeRows.back()].factor = "0,7";
    f.rows[purgeRows.back() + 1].factor = "0,100000";
    // The changed rows are written before the form is shown, and the walk comes last, once the
    // date and the balance are in place.
    f.writeTable();
    f.form.shown();
    f.form.Dateate.text = "15/05/1993";
    // The last month alone gets a balance here, which is why checkSmallCases expects a single
    // plan.
    f.form.months().back().before->setText("2.000,00");
    f.walkToEnd();
    // ASSERT returns from this helper and not from the calling test; it keeps the report button
    // from being clicked after a walk that stopped short.
    ASSERT_TRUE(f.form.SpeedButton3.enabled);
    f.form.SpeedButton3Click();
}

struct SmallCase {
    const char* what;
    // Takes the base class, so one table serves wizards of different types. It runs before the
    // table is written and the form is shown, so the computation relies on these settings
    // outlasting both steps.
    std::function<void(ConfiguredWizard&)> set;
    const char* moratory;
    const char* total;
    const char* fees;
    // Number of interest periods the statement must list: one in the case that ticks Cjm, none in
    // the others.
    std::size_t moratoryPeriods;
};

const SmallCase kSmallCases[] = {
    {"no interest, no fee", [](ConfiguredWizard&) {}, "0,00", "1.100,00", "", 0},
    {"moratory interest and a 10% fee",
     [](ConfiguredWizard& w) {
         // Two months at 1% on 1.100,00 give 22,00 and a total of 1.122,00. The 10% fee is worked
         // out on that total and is not added to it.
         w.Cjm.checked = true;
         w.Datejurmorinicial.text = "10/01/2000";
         w.Datejurmorfinal.text = "10/03/2000";
         w.Ejurmor.text = "1";
         w.Chonorarios.checked = true;
         w.Ehonvalor.text = "10";
     },
     "22,00", "1.122,00", "10% sobre 1.122,00 = 112,20, à parte do total do relatório", 1},
    {"a fixed fee and the remuneratory-interest columns",
     [](ConfiguredWizard& w) {
         // Cjc changes no amount here: the total stays at 1.100,00.
         w.Cjc.checked = true;
         w.Chonorarios.checked = true;
         // The fixed-value option is chosen before the amount is entered, and EhonvalorChange runs
         // after it. The digits 50000 are then read as 500,00, the last two being cents.
         w.selectRadio(w.Rhonvalor);
         w.Ehonvalor.text = "50000";
         w.EhonvalorChange();
     },
     "0,00", "1.100,00", "valor fixo = 500,00, à parte do total do relatório", 0},
};

// The label of the last purge month differs between wizards, so the caller passes it in. A new
// fixture per case keeps the options of one case out of the next.
template <class W> void checkSmallCases(const char* lastPurge) {
    for (const SmallCase& c : kSmallCases) {
        SCOPED_TRACE(c.what);
        ConfiguredFixture<W> f;
        c.set(f.form);
        finishWithDifferenceAndYield(f);
        const DebtStatement statement = configuredDebtStatement(f.form);
        const StatementReconciliation& sum = statement.reconciliation;
        EXPECT_EQ(centsText(sum.reportTotalCents), printedTotal(f.report()));
        EXPECT_EQ(centsText(sum.reportTotalCents), c.total);
        // In the case with interest the parts are 1.000,00 + 100,00 + 22,00 = 1.122,00.
        EXPECT_TRUE(sum.reconciles()) << centsText(sum.sum());
        EXPECT_EQ(centsText(sum.principalCents), "1.000,00");
        EXPECT_EQ(centsText(sum.correctionCents), "100,00");
        EXPECT_EQ(centsText(sum.moratoryInterestCents), c.moratory);
        EXPECT_EQ(statement.fees, c.fees);
        ASSERT_EQ(statement.plans.size(), 1u);
        EXPECT_EQ(statement.plans[0].plan, lastPurge);
        EXPECT_EQ(statement.plans[0].indexDue, "0,7");
        EXPECT_EQ(statement.plans[0].indexCredited, "0,2");
        EXPECT_EQ(statement.plans[0].difference, "R$ 1.000,00");
        EXPECT_EQ(statement.table.name, ConfiguredCase<W>::table());
        EXPECT_EQ(statement.table.lastMonth, "05/1993");
        // Asserted first because the single period is then read by index.
        ASSERT_EQ(statement.moratoryInterest.size(), c.moratoryPeriods);
        if (c.moratoryPeriods == 1) {
            const StatementInterestPeriod& period = statement.moratoryInterest[0];
            EXPECT_EQ(period.rate, "1% a.m.");
            EXPECT_EQ(period.start, "10/01/2000");
            EXPECT_EQ(period.end, "10/03/2000");
        }
    }
}

// The third wizard is left to the test below: its last purge month is credited 0,2081 and not 0,2,
// so the amounts in kSmallCases do not hold for it.
TEST(ConfiguredDebtStatement, InterestFeesAndColumnsInTheSavingsAndCollorWizards) {
    {
        SCOPED_TRACE("Poupança Configurada");
        checkSmallCases<ConfiguredSavingsWizard>("JUN/90");
    }
    {
        SCOPED_TRACE("com Plano Collor I e II");
        checkSmallCases<ConfiguredCollorWizard>("MAR/91");
    }
}

// Fevereiro/91 of the (01/1991) wizard was credited by the anniversary day: 20,81105% on day
// 01, so the difference is 2.000,00 x (0,7 - 0,2081) = 983,80, and 10% on it 98,38.
TEST(ConfiguredDebtStatement, FebruaryOf1991CreditedByTheAnniversaryDay) {
    ConfiguredFixture<ConfiguredCollorIIWizard> f;
    f.form.Cjm.checked = true;
    f.form.Datejurmorinicial.text = "10/01/2000";
    f.form.Datejurmorfinal.text = "10/03/2000";
    f.form.Ejurmor.text = "1";
    f.form.Chonorarios.checked = true;
    f.form.Ehonvalor.text = "10";
    finishWithDifferenceAndYield(f);
    const DebtStatement statement = configuredDebtStatement(f.form);
    const StatementReconciliation& sum = statement.reconciliation;
    EXPECT_EQ(centsText(sum.reportTotalCents), printedTotal(f.report()));
    EXPECT_TRUE(sum.reconciles()) << centsText(sum.sum());
    EXPECT_EQ(centsText(sum.principalCents), "983,80");
    EXPECT_EQ(centsText(sum.correctionCents), "98,38");
    // 983,80 + 98,38 = 1.082,18, and two months at 1% on that are 21,6436, shown as 21,64. The
    // total is then 1.103,82, and its 10% is 110,382, shown as 110,38.
    EXPECT_EQ(centsText(sum.moratoryInterestCents), "21,64");
    EXPECT_EQ(centsText(sum.reportTotalCents), "1.103,82");
    EXPECT_EQ(statement.fees, "10% sobre 1.103,82 = 110,38, à parte do total do relatório");
    ASSERT_EQ(statement.plans.size(), 1u);
    EXPECT_EQ(statement.plans[0].plan, "FEV/91");
    // The credited yield counts with four decimals; the full 0,2081105 would give a difference of
    // 983,78.
    EXPECT_EQ(statement.plans[0].indexCredited, "0,2081");
    EXPECT_EQ(statement.plans[0].difference, "R$ 983,80");
}

// The report with the statement is the report without it, the section added before its
// closing line.
TEST(ConfiguredDebtStatement, TheStatementIsAddedAfterTheUnchangedReport) {
    // Two runs of one example differ just in the flag passed to finish, so a difference between
    // the reports comes from the statement.
    const std::string example = "poupanca_configurada_bresser_verao.e20";
    FinishedExample without(example);
    without.finish<ConfiguredSavingsWizard>(false);
    FinishedExample with(example);
    with.finish<ConfiguredSavingsWizard>(true);
    const std::string before = without.report("federal.html");
    const std::string after = with.report("federal.html");
    const std::string closing = "</body></html>";
    // The length arithmetic below relies on this ending: 14 bytes of closing tags and 2 of CRLF
    // are taken off.
    ASSERT_TRUE(before.ends_with(closing + "\r\n"));
    const std::string opening = before.substr(0, before.size() - closing.size() - 2);
    EXPECT_TRUE(after.starts_with(opening));
    EXPECT_TRUE(after.ends_with(closing + "\r\n"));
    // Starts where the unchanged part ends, so the searches below cannot be satisfied by text of
    // the plain report.
    const std::string section = after.substr(opening.size());
    EXPECT_NE(section.find("Demonstrativo do débito (art. 524 do CPC)"), std::string::npos);
    EXPECT_NE(section.find("mes.tab"), std::string::npos);
    EXPECT_NE(section.find("fictícia"), std::string::npos);
    EXPECT_NE(section.find("= total 101,39"), std::string::npos);
    EXPECT_EQ(section.find("Atenção"), std::string::npos);
}

} // namespace
} // namespace quorvel::test
