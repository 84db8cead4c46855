// A report as a workbook: a sheet per table named after its title, the totals lines, the debt
// statement.
#include "spreadsheet/report_workbook.h"

#include "common/dates.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

// Sheet names in workbook order. The tests assert on this list before indexing the sheets, so a
// missing sheet stops the test instead of causing a read past the end.
std::vector<std::string> names(const Workbook& book) {
    std::vector<std::string> out;
    for (const Worksheet& sheet : book.sheets)
        out.push_back(sheet.name);
    return out;
}

// Cell kinds of one row in column order, so a single comparison checks both the number of cells
// and how each was read.
std::vector<CellKind> kinds(const WorkbookRow& row) {
    std::vector<CellKind> out;
    for (const WorkbookCell& cell : row)
        out.push_back(cell.kind);
    return out;
}

// The shape of a purge report: the user's header, a titled worksheet, an untitled table, a
// titled interest table, totals lines, the footer.
constexpr const char* kReport =
    "<html><head><title>Atualização</title></head><body>\r\n"
    "<tr><td><div align=Justify><p><b>Autor: Fulano de Tal</b></p></div></td></tr>\r\n"
    "</br> Tabela: Poupança Diária </br>\r\n"
    "<table><tr><td>Data</td><td>a) Saldo</td><td>Percentual devido</td></tr>\r\n"
    "<tr><td>06/1987</td><td>1.000,00</td><td>8,04%</td></tr>\r\n"
    "<tr><td>01/1989</td><td>-12,50</td><td></td></tr></table>\r\n"
    "<tr><td><b> Valor em conta em 06/1987 = Cz$1.000,00</b></td></tr>\r\n"
    "<table><tr><td>Cz$</td><td>07/1987</td><td>80,40</td></tr>\r\n"
    "<tr><td>Cz$</td><td>08/1987</td><td>81,20</td></tr></table>\r\n"
    "<table><tr><td></td></tr></table>\r\n"
    "<b>JUROS</b><table><tr><td>Data Inicial</td><td>Juros %</td></tr>\r\n"
    "<tr><td>01/03/1993</td><td>33,0000%</td></tr></table>\r\n"
    "</br><b>TOTAL  em 09/1987 = 91,10</b>\r\n"
    "</br><b>Honorários = 91,10 X 10,00% = 9,11</b>\r\n"
    "<BR><B>SISTEMÁTICA DO CÁLCULO:</B></BR><BR><B>Coluna c</B> = a ÷ b</BR>\r\n"
    "<tr><td><div align=Justify>Total = 1,00</div></td></tr>\r\n"
    "</body></html>";

// The table holding one empty cell gets no sheet and uses up no number, so "JUROS" is the third
// sheet. The line before the second table is an amount, not a title, so that table is named by its
// position, "Tabela 2". The colon of "Tabela: Poupança Diária" is dropped from the sheet name.
TEST(ReportWorkbook, ASheetPerTableThenTheTotals) {
    const Workbook book = reportWorkbook(kReport);
    ASSERT_EQ(names(book),
              (std::vector<std::string>{"Tabela Poupança Diária", "Tabela 2", "JUROS", "Totais"}));
    const Worksheet& worksheet = book.sheets[0];
    EXPECT_EQ(worksheet.frozenRows, 1);
    ASSERT_EQ(worksheet.rows.size(), 3u);
    EXPECT_EQ(kinds(worksheet.rows[0]),
              (std::vector<CellKind>{CellKind::Text, CellKind::Text, CellKind::Text}));
    EXPECT_EQ(kinds(worksheet.rows[2]),
              (std::vector<CellKind>{CellKind::Date, CellKind::Number, CellKind::Empty}));
    // A month without a day is stored as the serial of its first day.
    EXPECT_EQ(worksheet.rows[1][0].value, encodeDate(1987, 6, 1));
    EXPECT_EQ(worksheet.rows[1][2].value, 0.0804);
    EXPECT_EQ(worksheet.rows[2][1].value, -12.5);
    // A table whose first row holds figures has no heading row to freeze.
    EXPECT_EQ(book.sheets[1].frozenRows, 0);
    EXPECT_EQ(book.sheets[1].rows.size(), 2u);
    EXPECT_EQ(book.sheets[2].frozenRows, 1);

    const Worksheet& totals = book.sheets[3];
    EXPECT_EQ(totals.frozenRows, 1);
    // The heading plus three amounts. The line "Coluna c = a ÷ b" has no figure after its equals
    // sign, and the footer's "Total = 1,00" is justified text of the user's, so neither is a
    // total.
    ASSERT_EQ(totals.rows.size(), 4u);
    EXPECT_EQ(totals.rows[0][0].text, "Descrição");
    EXPECT_EQ(totals.rows[1][0].text, "Valor em conta em 06/1987");
    EXPECT_EQ(totals.rows[1][1].value, 1000);
    EXPECT_EQ(totals.rows[1][1].format, "\"Cz$\"#,##0.00");
    // The two spaces after "TOTAL" in the report are collapsed to one.
    EXPECT_EQ(totals.rows[2][0].text, "TOTAL em 09/1987");
    EXPECT_EQ(totals.rows[2][1].value, 91.10);
    // The label runs up to the last equals sign: "Honorários = 91,10 X 10,00% = 9,11" keeps its
    // working in the label and gives 9,11 as the value.
    EXPECT_EQ(totals.rows[3][0].text, "Honorários = 91,10 X 10,00%");
    EXPECT_EQ(totals.rows[3][1].value, 9.11);
}

// The statement goes in just before "</body>", after the footer, so everything from its title
// onwards belongs to one sheet. Its two tables share that sheet instead of getting one each, and
// the four sheets before it keep their names and order.
TEST(ReportWorkbook, TheStatementIsASheetOfItsOwn) {
    const std::string report =
        std::string(kReport).substr(0, std::string(kReport).find("</body>")) +
        "<p><b>Demonstrativo do débito (art. 524 do CPC)</b></p>\r\n"
        "<p>Exequente: Fulano de Tal</p>\r\n"
        "<table><tr><td>Parcela</td><td>Valor</td></tr>\r\n"
        "<tr><td>Principal</td><td>1.000,00</td></tr>\r\n"
        "<tr><td>Total</td><td>1.091,10</td></tr></table>\r\n"
        "<table><tr><td>Plano</td><td>Diferença</td></tr>\r\n"
        "<tr><td>Bresser</td><td>8,04%</td></tr></table>\r\n"
        "<p>Soma das parcelas = 1.091,10</p></body></html>";
    const Workbook book = reportWorkbook(report);
    ASSERT_EQ(names(book), (std::vector<std::string>{"Tabela Poupança Diária", "Tabela 2", "JUROS",
                                                     "Totais", "Demonstrativo"}));
    const Worksheet& statement = book.sheets[4];
    EXPECT_EQ(statement.frozenRows, 1);
    std::vector<std::string> firstCells;
    // A spacer row may have no cells at all, so it is checked before its first cell is read.
    for (const WorkbookRow& row : statement.rows)
        firstCells.push_back(row.empty() ? "" : row[0].text);
    // Blank rows set each table apart from what surrounds it, which fixes the indexes used below:
    // row 5 is "Total", row 8 is "Bresser" and row 10 is "Soma das parcelas". The closing line is
    // split into label and amount like a totals line.
    EXPECT_EQ(firstCells,
              (std::vector<std::string>{"Demonstrativo do débito (art. 524 do CPC)",
                                        "Exequente: Fulano de Tal", "", "Parcela", "Principal",
                                        "Total", "", "Plano", "Bresser", "", "Soma das parcelas"}));
    EXPECT_EQ(statement.rows[5][1].value, 1091.10);
    EXPECT_EQ(statement.rows[8][1].kind, CellKind::Percentage);
    EXPECT_EQ(statement.rows[10][1].value, 1091.10);
    // The statement's lines are not the report's totals.
    EXPECT_EQ(book.sheets[3].rows.size(), 4u);
}

// A line without an amount does not create a "Totais" sheet, and an empty report gives an empty
// workbook, not a failure.
TEST(ReportWorkbook, AReportWithoutTablesOrTotalsHasNoSheets) {
    EXPECT_TRUE(reportWorkbook("<html><body><p>Nada calculado</p></body></html>").sheets.empty());
    EXPECT_TRUE(reportWorkbook("").sheets.empty());
}

// Names are compared without regard to case, so "Juros" clashes with "JUROS" and gets the suffix,
// keeping its own spelling. The long line is not taken as a title. Its table is numbered by its
// place among the sheets, hence "Tabela 3" although it is the only untitled one.
TEST(ReportWorkbook, SameTitlesGetDistinctNames) {
    const Workbook book =
        reportWorkbook("<b>JUROS</b><table><tr><td>1,00</td></tr></table>"
                       "<b>Juros</b><table><tr><td>2,00</td></tr></table>"
                       "<p>Linha que é longa demais para ser o título de uma tabela</p>"
                       "<table><tr><td>3,00</td></tr></table>");
    EXPECT_EQ(names(book), (std::vector<std::string>{"JUROS", "Juros (2)", "Tabela 3"}));
}

} // namespace
} // namespace quorvel::test
