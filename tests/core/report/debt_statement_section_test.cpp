// The section "Demonstrativo do débito": where it goes in a report, what it prints, and what it
// says when its components do not add up to the report's total.
#include "report/debt_statement_section.h"

#include <gtest/gtest.h>

#include <string>

namespace quorvel::test {
namespace {

const ReportFont kFont{"Arial", "8"};

// The figures are chosen so that the parts add up to the total in cents: 10000 + 2000 + 0 + 500 -
// 1000 + 1150 + 0 = 12650. The lists fill their fields by position, so their order matters. The
// first and third parties hold characters that HTML treats as markup, and the fourth is left empty
// for the "not given" text.
DebtStatement fivePartStatement() {
    DebtStatement s;
    s.parties = {"Ana & Filhos <Ltda>", "12.345.678/0001-90", "Banco \"X\"", "", "0001234-56"};
    s.table = {"Tabela T (t.tab)", "publicada", "07/1987", "12/1995"};
    s.plans = {{"Plano Bresser (06/1987)", "26,06% (IPC)", "18,02% (LBC)", "8,0802%"}};
    s.moratoryInterest = {{"1% a.m.", "01/03/1993", "01/12/1995", "simples"}};
    s.amortizations = {{"05/1990", "Pagamento", "10,00", "deduzida"}};
    s.fees = "10,00% sobre o total de 100,00";
    s.reconciliation = {10000, 2000, 0, 500, 1000, 1150, 0, 12650};
    return s;
}

std::string text(const ReportDocument& doc) {
    return doc.text();
}

TEST(DebtStatementSection, GoesBeforeTheClosingLineAndLeavesTheRestAsItWas) {
    ReportDocument doc;
    doc.add("<html><body>");
    doc.add("<b>TOTAL = 126,50</b>");
    doc.add("</span>");
    doc.add("</body></html>");
    // Copied before the section is added, so that the loop below compares against lines the call
    // could not have touched.
    const ReportDocument before = doc;
    addDebtStatement(doc, fivePartStatement(), kFont);

    const std::vector<std::string>& lines = doc.lines();
    ASSERT_GT(lines.size(), before.lines().size());
    // The bound leaves out the last old line, the closing one, because the section pushes it down.
    // It is checked by itself as the new last line.
    for (std::size_t i = 0; i + 1 < before.lines().size(); ++i)
        EXPECT_EQ(lines[i], before.lines()[i]);
    EXPECT_EQ(lines.back(), "</body></html>");
    const std::string all = text(doc);
    EXPECT_LT(all.find("TOTAL = 126,50"), all.find(kDebtStatementTitle));
}

TEST(DebtStatementSection, AReportWithoutAClosingLineGetsItAtTheEnd) {
    ReportDocument doc;
    doc.add("<p>sem fim</p>");
    addDebtStatement(doc, fivePartStatement(), kFont);
    EXPECT_EQ(doc.lines().front(), "<p>sem fim</p>");
    EXPECT_EQ(doc.lines().back(), "</div>");
}

TEST(DebtStatementSection, TypedTextCannotChangeThePage) {
    // The lambda keeps the document local and runs at once. The text is held in its own string, so
    // it outlives that document.
    const std::string all = text([] {
        ReportDocument doc;
        addDebtStatement(doc, fivePartStatement(), kFont);
        return doc;
    }());
    EXPECT_NE(all.find("Ana &amp; Filhos &lt;Ltda&gt;"), std::string::npos);
    EXPECT_NE(all.find("Banco &quot;X&quot;"), std::string::npos);
    // Finding the escaped form is not enough, since the raw form could also be printed elsewhere
    // in the section.
    EXPECT_EQ(all.find("<Ltda>"), std::string::npos);
    // An empty field says it was not given.
    EXPECT_NE(all.find("não informado"), std::string::npos);
}

TEST(DebtStatementSection, EveryTableOpensWithItsHeadingRow) {
    ReportDocument doc;
    addDebtStatement(doc, fivePartStatement(), kFont);
    const std::vector<std::string>& lines = doc.lines();
    int tables = 0;
    // The comparison is with the whole line, so a table counts only if its tag stands alone and
    // without attributes. The bound is asserted before the next line is read, because a table tag
    // on the last line would index past the end.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "<table>") {
            ++tables;
            ASSERT_LT(i + 1, lines.size());
            EXPECT_TRUE(lines[i + 1].starts_with("<thead><tr><th>")) << lines[i + 1];
        }
    // Parties, correction, plans, moratory interest, amortizations, fees, reconciliation.
    EXPECT_EQ(tables, 7);
    // No colour is needed to read it.
    EXPECT_EQ(text(doc).find("color"), std::string::npos);
}

TEST(DebtStatementSection, TheReconciliationAddsEveryPartWithItsSign) {
    const DebtStatement s = fivePartStatement();
    EXPECT_TRUE(s.reconciliation.reconciles());
    EXPECT_EQ(reconciliationSentence(s.reconciliation),
              "Principal 100,00 + correção monetária 20,00 + juros remuneratórios 0,00 + juros "
              "moratórios 5,00 - amortizações 10,00 + honorários 11,50 + custas 0,00 = total "
              "126,50");
    ReportDocument doc;
    addDebtStatement(doc, s, kFont);
    EXPECT_EQ(text(doc).find("Atenção"), std::string::npos);
}

TEST(DebtStatementSection, PartsThatMissTheTotalSaySoWithTheGap) {
    DebtStatement s = fivePartStatement();
    // One cent below the sum of the parts: 12649 - 12650 = -1, printed as -0,01. The gap is
    // therefore the report's total minus the parts, and a negative sign means the parts exceed it.
    s.reconciliation.reportTotalCents = 12649;
    s.notes = {"Uma nota."};
    EXPECT_FALSE(s.reconciliation.reconciles());
    ReportDocument doc;
    addDebtStatement(doc, s, kFont);
    const std::string all = text(doc);
    EXPECT_NE(all.find("Atenção: as parcelas diferem do total do relatório em -0,01."),
              std::string::npos);
    EXPECT_NE(all.find("<p>Uma nota.</p>"), std::string::npos);
}

} // namespace
} // namespace quorvel::test
