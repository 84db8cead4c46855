// The itemised statement of the two FGTS calculators: read from the worksheet each report
// prints, its components add up to the report's total.
#include "core/fgts/fgts_fixture.h"
#include "core/support/finished_example.h"
#include "fgts/fgts_progressive_debt_statement.h"
#include "fgts/fgts_purge_debt_statement.h"
#include "report/statement_amounts.h"
#include "shell/statement_choice.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// The first figure the report prints after `pattern`'s text, as the regular expression's group.
std::string printed(const std::string& report, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(report, match, std::regex(pattern)))
        return "";
    return match[1];
}

const char* const kPurgeTotal = "Total devido em [0-9/]+:</b></div></td><td><div align=Right>"
                                "([0-9.,]+)<";
const char* const kSheetTotal = "TOTAL GERAL</b>.*<b>R\\$ ([0-9.,]+)</b>";
const char* const kProgressiveTotal = "VALOR TOTAL DEVIDO EM: [^=]*= R\\$ ([0-9.,]+)<";

struct Components {
    const char* principal;
    const char* correction;
    const char* moratory;
    const char* fees;
    const char* costs;
    const char* total;
};

void expectComponents(const StatementReconciliation& sum, const Components& components) {
    EXPECT_TRUE(sum.reconciles()) << centsText(sum.sum()) << " against "
                                  << centsText(sum.reportTotalCents);
    EXPECT_EQ(centsText(sum.principalCents), components.principal);
    EXPECT_EQ(centsText(sum.correctionCents), components.correction);
    EXPECT_EQ(sum.remuneratoryInterestCents, 0);
    EXPECT_EQ(centsText(sum.moratoryInterestCents), components.moratory);
    EXPECT_EQ(sum.amortizationsCents, 0);
    EXPECT_EQ(centsText(sum.feesCents), components.fees);
    EXPECT_EQ(centsText(sum.costsCents), components.costs);
    EXPECT_EQ(centsText(sum.reportTotalCents), components.total);
}

// --- The examples -------------------------------------------------------------------------------

// Balance mode, 3% account: the Verão difference of NCz$ 3.862,56 and the Collor I difference
// of Cr$ 44.356,03 are 0,02 in reais (the Collor one: 4.435.603 / 2.750.000 cents), the rest of
// their corrected 6.236,54 is correction; interest, fees and costs are the summary's own lines.
TEST(FgtsDebtStatement, PurgeExampleReconcilesWithItsReportTotal) {
    FinishedExample run("fgts_expurgos_verao_collor.exp30");
    const FgtsPurgeWizard& wizard = run.finish<FgtsPurgeWizard>();
    const DebtStatement statement = fgtsPurgeDebtStatement(wizard);
    expectComponents(statement.reconciliation,
                     {"0,02", "6.236,52", "4.303,21", "1.053,98", "150,00", "11.743,73"});
    EXPECT_EQ(centsText(statement.reconciliation.reportTotalCents),
              printed(run.report("fgt.html"), kPurgeTotal));
    EXPECT_EQ(statement.table.name, "fgtsmes3.tab");
    EXPECT_EQ(statement.table.firstMonth, "03/1989");
    EXPECT_EQ(statement.table.lastMonth, "11/2000");
    ASSERT_EQ(statement.plans.size(), 2u);
    EXPECT_EQ(statement.plans[0].difference, "diferença de 0,1665 em 01/03/1989: NCz$ 3.862,56");
    EXPECT_EQ(statement.plans[1].difference, "diferença de 0,4480 em 10/06/1990: Cr$ 44.356,03");
    ASSERT_EQ(statement.moratoryInterest.size(), 1u);
    EXPECT_EQ(statement.moratoryInterest[0].rate, "12,00% a.a.");
    EXPECT_EQ(statement.moratoryInterest[0].start, "01/03/1995");
    EXPECT_EQ(statement.moratoryInterest[0].end, "01/12/2000");
    EXPECT_EQ(statement.fees, "10,00% sobre 10.539,75 = 1.053,98");
    EXPECT_EQ(statement.costs, "reembolso de custas de 150,00");
}

// The JAM of every month from 01/1985 to 12/1995: the differences (column f) carried to the
// reais through the currency changes after them, the JAM they earned since is the rest.
TEST(FgtsDebtStatement, ProgressiveExampleReconcilesWithItsReportTotal) {
    FinishedExample run("fgts_juros_progressivos.exp30");
    const FgtsProgressiveInterest& calculator = run.finish<FgtsProgressiveInterest>();
    const DebtStatement statement = fgtsProgressiveDebtStatement(calculator);
    expectComponents(statement.reconciliation, {"43,81", "33,36", "0,00", "0,00", "0,00", "77,17"});
    EXPECT_EQ(centsText(statement.reconciliation.reportTotalCents),
              printed(run.report("jfgts.html"), kProgressiveTotal));
    EXPECT_EQ(statement.table.firstMonth, "01/1985");
    EXPECT_EQ(statement.table.lastMonth, "12/1995");
    const std::vector<std::vector<std::string>> periods = {{"4% a.a.", "01/1985", "12/1987"},
                                                           {"5% a.a.", "01/1988", "12/1992"},
                                                           {"6% a.a.", "01/1993", "12/1995"}};
    std::vector<std::vector<std::string>> got;
    for (const StatementInterestPeriod& period : statement.remuneratoryInterest)
        got.push_back({period.rate, period.start, period.end});
    EXPECT_EQ(got, periods);
    ASSERT_EQ(statement.plans.size(), 2u);
    EXPECT_EQ(statement.plans[0].plan, "reflexo do IPC de 01/1989 em mar/89");
    EXPECT_EQ(statement.plans[1].plan, "reflexo do IPC de 04/1990 em mai/90");
}

// The case of tests/cases: a difference of 40,00 or more a month, divided by 1000 in mar/86
// and mar/89 and by 2750 in jul/94. In reais the differences are 120,00 + (80 + 120 + 120) /
// 2750 = 120,12; the JAM earned on them since is the other 0,04 of 120,16.
TEST(FgtsDebtStatement, ProgressiveDifferencesCrossTheCurrencyChanges) {
    const std::filesystem::path folder =
        std::filesystem::path(QUORVEL_SOURCE_DIR) / "tests" / "cases" / "fgts_juros_progressivos";
    FinishedExample run(folder / "data", folder / "calculo.exp30");
    const FgtsProgressiveInterest& calculator = run.finish<FgtsProgressiveInterest>();
    const DebtStatement statement = fgtsProgressiveDebtStatement(calculator);
    expectComponents(statement.reconciliation,
                     {"120,12", "0,04", "0,00", "0,00", "0,00", "120,16"});
    EXPECT_EQ(centsText(statement.reconciliation.reportTotalCents),
              printed(run.report("jfgts.html"), kProgressiveTotal));
}

// A calculation saved with "Incluir demonstrativo" and its parties re-runs ("Versão atual") to
// the report ending with the statement that names them.
TEST(FgtsDebtStatement, ACalculationSavedWithTheChoiceEndsItsReportWithTheStatement) {
    const std::string example = "fgts_juros_progressivos.exp30";
    FinishedExample run(example);
    const std::string path = run.root.path("calculos/" + example);
    const StatementChoice choice{true,
                                 {"Maria Exemplo", "123.456.789-09", "Banco Fictício S.A.",
                                  "00.000.000/0001-91", "0001234-56.2020.4.03.6100"}};
    writeFileAtomic(path, readFileBytes(path) + utf8ToCp1252(statementSectionText(choice)));
    run.finish<FgtsProgressiveInterest>();
    const std::string report = run.report("jfgts.html");
    for (const char* component :
         {"Demonstrativo do débito (art. 524 do CPC)", "Maria Exemplo", "123.456.789-09",
          "Banco Fictício S.A.", "0001234-56.2020.4.03.6100", "fgtsjuros.tab", "= total 77,17"})
        EXPECT_NE(report.find(component), std::string::npos) << component;
    EXPECT_EQ(report.find("Atenção"), std::string::npos);
}

// --- Yield mode: the sheet -----------------------------------------------------------------------

// Every month in reais, so that the differences are principal as they are.
const std::vector<JamMonth> kJamInReais = {
    {"03/1989", "2,000000", "4,000000", "R$"},
    {"05/1990", "5,000000", "8,000000", "R$"},
    {"01/2000", "10,000000", "16,000000", "R$"},
};
// The same indexes in the currencies of their months.
const std::vector<JamMonth> kJamInTheirCurrencies = {
    {"03/1989", "2,000000", "4,000000", "NCz$"},
    {"05/1990", "5,000000", "8,000000", "Cr$"},
    {"01/2000", "10,000000", "16,000000", "R$"},
};

struct SheetCase {
    const char* what;
    const std::vector<JamMonth>* jam;
    bool collor, interest, fees, costs;
    Components components;
};

// Verão: 100,00 x 0,355693 = 35,57, x 10 / 2 = 177,85; Collor I: 1,00 x 182,11841 = 182,12,
// x 10 / 5 = 364,24; 125 months at 1% a month: 222,31 + 455,30; fees 10% of 1.219,70; costs
// 50,00.
const SheetCase kSheetCases[] = {
    {"Verão alone",
     &kJamInReais,
     false,
     false,
     false,
     false,
     {"35,57", "142,28", "0,00", "0,00", "0,00", "177,85"}},
    {"both plans with interest, fees and costs",
     &kJamInReais,
     true,
     true,
     true,
     true,
     {"217,69", "324,40", "677,61", "121,97", "50,00", "1.391,67"}},
    {"differences of earlier currencies",
     &kJamInTheirCurrencies,
     true,
     true,
     true,
     true,
     {"0,00", "542,09", "677,61", "121,97", "50,00", "1.391,67"}},
};

TEST(FgtsDebtStatement, SheetReconcilesWithItsGrandTotal) {
    for (const SheetCase& c : kSheetCases) {
        SCOPED_TRACE(c.what);
        FgtsFixture f;
        f.launchPurge(*c.jam);
        FgtsPurgeWizard& w = f.wizard;
        w.Dataini.text = "01/01/2000";
        w.Cjuros.checked = c.interest;
        w.Chonorarios.checked = c.fees;
        w.Ccustas.checked = c.costs;
        w.Datajuros.text = "01/08/1989";
        w.Txjur.setText("1200");
        w.hono.setText("1000");
        w.cust.setText("5000");
        w.Ccollor.checked = c.collor;
        w.JCsaldos.setText("10000");
        w.JCollor.setText("100");
        ASSERT_EQ(w.walkToEndAndFinish(), std::nullopt);
        const DebtStatement statement = fgtsPurgeDebtStatement(w);
        expectComponents(statement.reconciliation, c.components);
        EXPECT_EQ(centsText(statement.reconciliation.reportTotalCents),
                  printed(cp1252ToUtf8(f.report("fgt.html")), kSheetTotal));
        EXPECT_EQ(statement.plans.size(), c.collor ? 2u : 1u);
        EXPECT_EQ(statement.moratoryInterest.size(), c.interest ? 1u : 0u);
        EXPECT_EQ(statement.fees.empty(), !c.fees);
        EXPECT_EQ(statement.costs.empty(), !c.costs);
        EXPECT_EQ(statement.table.firstMonth, "03/1989");
        EXPECT_EQ(statement.table.lastMonth, "01/2000");
    }
}

// --- Balance mode: the month table -----------------------------------------------------------

// The month table of the balance mode with each credit's currency, as the published ones carry.
Grid monthTableWithCurrencies(const std::vector<CreditMonth>& credits) {
    Grid grid = monthTable(credits);
    for (int r = 1; r < grid.rowCount(); ++r) {
        const std::string& date = grid.cell(0, r);
        const int month = std::stoi(date.substr(6)) * 12 + std::stoi(date.substr(3, 2));
        const char* currency = month < 1990 * 12 + 3   ? "NCz$"
                               : month < 1993 * 12 + 8 ? "Cr$"
                               : month < 1994 * 12 + 7 ? "CR$"
                                                       : "R$";
        grid.setCell(2, r, currency);
    }
    return grid;
}

// Verão from NCz$ 166.910,59 on 01/03/1989 (0,06 in reais), Collor I from Cr$ 4.480.000,00 on
// 10/06/1990 (1,63): 1,69 of the corrected 0,22 + 3,90; the interest is 125% of 4,12.
TEST(FgtsDebtStatement, MonthTableReconcilesWithItsTotal) {
    FgtsFixture f;
    f.launchPurge(
        {{"03/1989", "2,000000", "4,000000", "NCz$"}, {"01/2000", "10,000000", "16,000000", "R$"}});
    f.save("fgtsmes3.tab", monthTableWithCurrencies(creditMonths({{"01/03/1989", "0,002466"},
                                                                  {"10/12/1990", "0,2"},
                                                                  {"10/01/1995", "1"},
                                                                  {"10/01/2000", "0,5"}})));
    FgtsPurgeWizard& w = f.wizard;
    w.selectRadio(w.Rsaldo);
    w.Dataini.text = "01/01/2000";
    w.Cjuros.checked = true;
    w.Datajuros.text = "01/08/1989";
    w.Txjur.setText("1200");
    w.JCsaldos.setText("100000000000");
    w.JCollor.setText("1000000000");
    ASSERT_EQ(w.walkToEndAndFinish(), std::nullopt);
    const DebtStatement statement = fgtsPurgeDebtStatement(w);
    expectComponents(statement.reconciliation, {"1,69", "2,43", "5,15", "0,00", "0,00", "9,27"});
    EXPECT_EQ(centsText(statement.reconciliation.reportTotalCents),
              printed(cp1252ToUtf8(f.report("fgt.html")), kPurgeTotal));
}

} // namespace
} // namespace quorvel::test
