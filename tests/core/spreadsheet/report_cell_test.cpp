// A report's cell texts read as spreadsheet cells: figures as numbers with the format that shows
// them as printed, dates as day serials, everything else as text.
#include "common/dates.h"
#include "spreadsheet/report_cell.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

TEST(ReportCell, FiguresBecomeNumbersShownAsPrinted) {
    const struct {
        const char* text;
        CellKind kind;
        double value;
        const char* format;
    } cases[] = {
        {"1.234,56", CellKind::Number, 1234.56, "#,##0.00"},
        {"-1.234,56", CellKind::Number, -1234.56, "#,##0.00"},
        {"0,00", CellKind::Number, 0, "0.00"},
        {"404,01", CellKind::Number, 404.01, "0.00"},
        {"12.000,00", CellKind::Number, 12000, "#,##0.00"},
        {"1.000.000,5", CellKind::Number, 1000000.5, "#,##0.0"},
        {"0,010025", CellKind::Number, 0.010025, "0.000000"},
        {"1", CellKind::Number, 1, "0"},
        {"2000", CellKind::Number, 2000, "0"}, // a plain integer keeps its look: no grouping
        {"R$ 1.219,70", CellKind::Number, 1219.70, "\"R$ \"#,##0.00"},
        {"Cz$5.000,00", CellKind::Number, 5000, "\"Cz$\"#,##0.00"},
        {"NCz$ 2,46", CellKind::Number, 2.46, "\"NCz$ \"0.00"},
        {"-R$ 5,00", CellKind::Number, -5, "\"R$ \"0.00"},
        {"R$ -5,00", CellKind::Number, -5, "\"R$ \"0.00"},
        {"18,02%", CellKind::Percentage, 0.1802, "0.00%"},
        {"0,5%", CellKind::Percentage, 0.005, "0.0%"},
        {"3%", CellKind::Percentage, 0.03, "0%"},
        {"20,47185%", CellKind::Percentage, 0.2047185, "0.00000%"},
        {"-1,5%", CellKind::Percentage, -0.015, "0.0%"},
    };
    for (const auto& c : cases) {
        const WorkbookCell cell = reportCell(c.text);
        EXPECT_EQ(cell.kind, c.kind) << c.text;
        EXPECT_DOUBLE_EQ(cell.value, c.value) << c.text;
        EXPECT_EQ(cell.format, c.format) << c.text;
        EXPECT_EQ(cell.text, c.text) << c.text;
    }
}

TEST(ReportCell, AmountsAreTheNearestDoubleOfThePrintedDecimal) {
    // Read as one integer divided once: the stored double is the one nearest to the text, the
    // same as the compiler's reading of the literal.
    EXPECT_EQ(reportCell("1.234,56").value, 1234.56);
    EXPECT_EQ(reportCell("0,1").value, 0.1);
    EXPECT_EQ(reportCell("123.456.789.012,34").value, 123456789012.34);
    EXPECT_EQ(reportCell("8,0802%").value, 0.080802);
}

TEST(ReportCell, DatesAndMonthsBecomeDaySerials) {
    const struct {
        const char* text;
        int year, month, day;
        const char* format;
    } cases[] = {
        {"15/12/2000", 2000, 12, 15, "dd/mm/yyyy"}, {"01/03/1993", 1993, 3, 1, "dd/mm/yyyy"},
        {"29/02/1988", 1988, 2, 29, "dd/mm/yyyy"},  {"06/1987", 1987, 6, 1, "mm/yyyy"},
        {"12/1995", 1995, 12, 1, "mm/yyyy"},
    };
    for (const auto& c : cases) {
        const WorkbookCell cell = reportCell(c.text);
        EXPECT_EQ(cell.kind, CellKind::Date) << c.text;
        EXPECT_EQ(cell.value, encodeDate(c.year, c.month, c.day)) << c.text;
        EXPECT_EQ(cell.format, c.format) << c.text;
    }
}

TEST(ReportCell, EverythingElseIsTextOrEmpty) {
    const struct {
        const char* text;
        CellKind kind;
    } cases[] = {
        {"", CellKind::Empty},
        {"Cz$", CellKind::Text},
        {"Total", CellKind::Text},
        {"fev/86", CellKind::Text}, // the century is not printed
        {"JUN/00", CellKind::Text},
        {"31/02/2000", CellKind::Text}, // no such day
        {"13/1990", CellKind::Text},    // no such month
        {"1/1/2000", CellKind::Text},
        {"1234.56", CellKind::Text}, // a dot groups thousands, never starts decimals
        {"1.23,4", CellKind::Text},
        {"1,2,3", CellKind::Text},
        {"12,", CellKind::Text},
        {"--5", CellKind::Text},
        {"-", CellKind::Text},
        {"%", CellKind::Text},
        {"R$", CellKind::Text},
        {"R$ 5%", CellKind::Text},
        {"ABCDE$ 5,00", CellKind::Text},
        {":366,49 X 22,279965", CellKind::Text},
        {"1234567890123456789", CellKind::Text}, // more digits than a double keeps
    };
    for (const auto& c : cases) {
        const WorkbookCell cell = reportCell(c.text);
        EXPECT_EQ(cell.kind, c.kind) << c.text;
        EXPECT_EQ(cell.text, c.text) << c.text;
        EXPECT_TRUE(cell.format.empty()) << c.text;
    }
}

} // namespace
} // namespace quorvel::test
