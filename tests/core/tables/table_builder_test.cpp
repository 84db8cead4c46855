// Index tables built from series: refusals, the currency of each month around the reforms, and
// the São Paulo court's tables rebuilt from its published factors and variations.
#include "common/conventions.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/index_table.h"
#include "tables/currency_reforms.h"
#include "tables/table_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>

namespace quorvel {
namespace {

// Builds index tables from series text and compares refusals, single cells or whole grids with
// what is expected. Text goes through readSeries into buildIndexTable; row 0 of the grid is the
// heading and each later row is a month. Layout A holds the month's variation in day columns 1 to
// 31, with the currency and its divisor in columns of their own; layout B holds one chained index
// in column 1 and the currency in column 2. The last three tests turn the court's published
// sources back into series text and rebuild the shipped tables from it.
const std::string kData = std::string(QUORVEL_SOURCE_DIR) + "/data/";
const std::string kFixtures = std::string(QUORVEL_FIXTURES) + "/tables/";

// Both steps report bad input as SeriesError, so a caller sees one exception type whether the text
// could not be read or the table could not be built.
BuiltTable build(const std::string& text, TableLayout layout, SeriesKind kind) {
    return buildIndexTable(readSeries(text), layout, kind);
}

Grid loadShipped(const std::string& name) {
    Grid grid(1, 1);
    LoadFromFile(kData + name, grid);
    return grid;
}

// Zero variation every month from..to ("mm/yyyy"), one line each.
std::string flatSeries(int from, int to) {
    std::string text;
    // Both ends are included. With no variation at all, whatever moves in the built table comes
    // from the currency reforms alone.
    for (int month = from; month <= to; ++month)
        text += monthKeyOf(month) + ";0\n";
    return text;
}

TEST(TableBuilder, RefusesNamingTheLine) {
    const struct {
        const char* name;
        std::string series;
        TableLayout layout;
        SeriesKind kind;
        std::string message;
    } cases[] = {
        {"empty series", "\"data\";\"valor\"\n", TableLayout::A, SeriesKind::Variation,
         "A série está vazia: nenhuma linha tem um mês e um valor."},
        {"a gap of one month", "01/2020;1\n03/2020;1\n02/2020;1\n", TableLayout::A,
         SeriesKind::Variation, "Linha 2: falta o mês 02/2020 antes de 03/2020 (lacuna)."},
        {"months going back", "01/2020;1\n02/2020;1\n01/2020;1\n", TableLayout::B,
         SeriesKind::Variation,
         "Linha 3: o mês 01/2020 vem depois de 02/2020: os meses devem estar em ordem crescente."},
        {"gap of several months", "01/2020;1\n02/2020;1\n06/2020;1\n", TableLayout::A,
         SeriesKind::Variation,
         "Linha 3: faltam os meses de 03/2020 a 05/2020 antes de 06/2020 (lacuna)."},
        {"repeated month", "x;y\n01/01/2020;1\n15/01/2020;1\n", TableLayout::A,
         SeriesKind::Variation, "Linha 3: o mês 01/2020 se repete (já na linha 2)."},
        {"unreadable number", "01/2020;1\n02/2020;1,2,3\n", TableLayout::A, SeriesKind::Variation,
         "Linha 2: número ilegível \"1,2,3\" em 02/2020."},
        {"missing value", "01/2020;1\n02/2020;\n", TableLayout::B, SeriesKind::Variation,
         "Linha 2: falta o valor de 02/2020."},
        {"variation below -100%", "01/2020;1\n02/2020;-100,5\n", TableLayout::B,
         SeriesKind::Variation, "Linha 2: variação de -100,5% em 02/2020, abaixo de -100%."},
        {"an exponent is not a number", "01/2020;1e9\n", TableLayout::B, SeriesKind::Variation,
         "Linha 1: número ilegível \"1e9\" em 01/2020."},
        {"an index beyond the range of numbers",
         [] {
             std::string text;
             for (int month = 0; month < 400; ++month)
                 text +=
                     monthKeyOf(monthNumber(2000, 1) + month) + ";" + std::string(60, '9') + "\n";
             return text;
         }(),
         TableLayout::B, SeriesKind::Variation,
         "Linha 86: o índice acumulado em 03/2007 sai do alcance dos números."},
        {"variation of -100%", "01/2020;-100\n", TableLayout::A, SeriesKind::Variation,
         "Linha 1: variação de -100% em 01/2020: o índice ficaria zero."},
        {"factor of zero", "01/2020;1,01\n02/2020;0\n", TableLayout::B, SeriesKind::Factor,
         "Linha 2: fator 0 em 02/2020: um fator deve ser maior que zero."},
        {"negative accumulated index", "01/2020;100\n02/2020;-1\n", TableLayout::B,
         SeriesKind::Accumulated,
         "Linha 2: índice -1 em 02/2020: um índice acumulado deve ser maior que zero."},
        {"one accumulated month for layout A", "01/2020;100\n", TableLayout::A,
         SeriesKind::Accumulated,
         "Um índice acumulado precisa de pelo menos dois meses para dar as variações de uma "
         "tabela de layout A."},
        {"31 day columns for layout B", readFileBytes(kFixtures + "poupanca_dias.tsv"),
         TableLayout::B, SeriesKind::Variation,
         "Linha 2: 31 valores por mês (um por dia de aniversário) só servem a uma tabela de "
         "layout A de variações ou fatores."},
        {"day columns cut short", "02/1991" + std::string(31, ';') + "\n03/1991;1;2\n",
         TableLayout::A, SeriesKind::Variation, "Linha 1: falta o valor de 02/1991."},
        {"day columns cut short on a later line",
         "02/1991;1" + std::string(30, ';') + "\n03/1991;1;2\n", TableLayout::A,
         SeriesKind::Variation,
         "Linha 2: esperava 31 valores, um por dia de aniversário, e encontrou 2."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            build(c.series, c.layout, c.kind);
            // Reached only when the series was built without complaint, which is the failure here.
            ADD_FAILURE() << "accepted";
        } catch (const SeriesError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// Layout A: the currency on the first day of the month, and the divisor in the month within
// which a change falls (after its first day, up to the first day of the next).
TEST(TableBuilder, LayoutACurrencyAndDivisorAroundEachReform) {
    // The series starts a month before the first reform checked and runs past the last, so every
    // month looked up below has a row.
    const BuiltTable built = build(flatSeries(monthNumber(1942, 9), monthNumber(1995, 1)),
                                   TableLayout::A, SeriesKind::Variation);
    // The divisor stands in the last row of the old currency and the new name in the row after:
    // 02/1986 is Cr$ with 1000, 03/1986 is Cz$ with none. A change of name alone leaves the
    // divisor empty, as in 05/1970 before Cr$ and in 03/1990 before Cr$.
    const struct {
        const char* month;
        const char* currency;
        const char* divisor;
    } cases[] = {
        {"10/1942", "Rs", "1000"},  {"11/1942", "Cr$", ""},     {"01/1967", "Cr$", ""},
        {"02/1967", "Cr$", "1000"}, {"03/1967", "NCr$", ""},    {"05/1970", "NCr$", ""},
        {"06/1970", "Cr$", ""},     {"01/1986", "Cr$", ""},     {"02/1986", "Cr$", "1000"},
        {"03/1986", "Cz$", ""},     {"12/1988", "Cz$", ""},     {"01/1989", "Cz$", "1000"},
        {"02/1989", "NCz$", ""},    {"03/1990", "NCz$", ""},    {"04/1990", "Cr$", ""},
        {"06/1993", "Cr$", ""},     {"07/1993", "Cr$", "1000"}, {"08/1993", "CR$", ""},
        {"06/1994", "CR$", "2750"}, {"07/1994", "R$", ""},      {"01/1995", "R$", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        const auto row = findMonthRow(built.grid, c.month);
        // The row is dereferenced below, so a missing month has to end the test here.
        ASSERT_TRUE(row);
        EXPECT_EQ(built.grid.cell(kCurrencyColumn, *row), c.currency);
        EXPECT_EQ(built.grid.cell(kCurrencyDivisorColumn, *row), c.divisor);
        // The first and last day columns. A series with one value a month fills all 31 of them,
        // even in February, and a reform leaves the variations untouched: it shows only in the
        // divisor column.
        EXPECT_EQ(built.grid.cell(1, *row), "0,0000");
        EXPECT_EQ(built.grid.cell(31, *row), "0,0000");
    }
}

// Layout B: the courts' whole-month currencies, the index divided where the currency changes.
TEST(TableBuilder, LayoutBCurrencyAndIndexAroundEachReform) {
    // The index starts at 1 in the first month of the series, so the expected values below are
    // just the product of the reforms passed since 01/1967.
    const BuiltTable built = build(flatSeries(monthNumber(1967, 1), monthNumber(1995, 1)),
                                   TableLayout::B, SeriesKind::Variation);
    // A reform counts for the whole month here: 02/1967 is already NCr$, while layout A still has
    // Cr$ on its first day. The divisions add up, from 1e-3 in 02/1967 to 1e-12 in 08/1993, and
    // then by 2750 in 07/1994. The renamings of 06/1970 and 03/1990 leave the index as it was.
    const struct {
        const char* month;
        const char* currency;
        long double index;
    } cases[] = {
        {"01/1967", "Cr$", 1},
        {"02/1967", "NCr$", 1e-3L},
        {"05/1970", "NCr$", 1e-3L},
        {"06/1970", "Cr$", 1e-3L},
        {"02/1986", "Cr$", 1e-3L},
        {"03/1986", "Cz$", 1e-6L},
        {"12/1988", "Cz$", 1e-6L},
        {"01/1989", "NCz$", 1e-9L},
        {"02/1990", "NCz$", 1e-9L},
        {"03/1990", "Cr$", 1e-9L},
        {"07/1993", "Cr$", 1e-9L},
        {"08/1993", "CR$", 1e-12L},
        {"06/1994", "CR$", 1e-12L},
        {"07/1994", "R$", 1e-12L / 2750},
        {"02/1995", "R$", 1e-12L / 2750},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.month);
        const auto row = findMonthRow(built.grid, c.month);
        ASSERT_TRUE(row);
        EXPECT_EQ(built.grid.cell(2, *row), c.currency);
        const long double index = RemovePontoPlain(built.grid.cell(1, *row));
        // The quotient makes the tolerance relative. The last index is about 3.6e-16, so an
        // absolute difference of 1e-9 would accept even a zero; this way the cell must also carry
        // enough significant digits.
        EXPECT_NEAR(static_cast<double>(index / c.index), 1.0, 1e-9);
    }
    // The variation of a month leads from its own index to that of the next, so the value for
    // 01/1995 produces a row for 02/1995.
    EXPECT_EQ(latestMonth(built.grid), "02/1995"); // one month past the series
}

TEST(TableBuilder, FactorsAndPerDayColumns) {
    const BuiltTable factors =
        build("01/2020;1,0042\n02/2020;0,998\n", TableLayout::A, SeriesKind::Factor);
    // A factor becomes a percentage: (1.0042 - 1) * 100 = 0.42, and 0.998 gives -0.2. Columns 1
    // and 17 stand for any day, since one monthly factor fills the whole row.
    EXPECT_EQ(factors.grid.cell(1, 1), "0,4200");
    EXPECT_EQ(factors.grid.cell(17, 2), "-0,2000");

    const BuiltTable chained =
        build("01/2020;1,10\n02/2020;1,10\n", TableLayout::B, SeriesKind::Factor);
    // Row 1 is 01/2020 with index 1, row 2 has 1.10 and row 3, the month after the series, 1.10 *
    // 1.10 = 1.21.
    EXPECT_EQ(chained.grid.cell(1, 3), "1,210000000");

    const BuiltTable days = build(readFileBytes(kFixtures + "poupanca_dias.tsv"), TableLayout::A,
                                  SeriesKind::Variation);
    // The heading and two months, 02/1991 and 03/1991. The rows are read by number below, so the
    // count is settled first.
    ASSERT_EQ(days.grid.rowCount(), 3);
    EXPECT_TRUE(days.perDay);
    // With 31 values a month, column n is the value of day n, so the cells of one row differ.
    EXPECT_EQ(days.grid.cell(1, 1), "7,5350");
    EXPECT_EQ(days.grid.cell(5, 1), "8,1516");
    EXPECT_EQ(days.grid.cell(28, 1), "9,5451");
    EXPECT_EQ(days.grid.cell(29, 1), ""); // no 29th of February 1991
    EXPECT_EQ(days.grid.cell(31, 2), "9,4746");
    // The currency keeps its own column when the days are filled one by one.
    EXPECT_EQ(days.grid.cell(kCurrencyColumn, 2), "Cr$");
}

// ---- The São Paulo court's tables rebuilt from what it publishes.

struct Published {
    std::string factors;                   // "mm/yyyy<TAB>factor" lines, as published
    // The key is a month count, so walking the map gives the months in ascending order whatever
    // the order of the source. The builder refuses a series that goes back.
    std::map<int, std::string> variations; // by factor month, as derived from the factors
};

Published publishedTjsp() {
    Published published;
    std::istringstream factors(
        readFileBytes(kData + "sources/tjsp_tabela_pratica_fatores_1964-10_a_2023-03.tsv"));
    std::string line;
    while (std::getline(factors, line)) {
        // Blank lines, notes and the heading carry no factor and would otherwise be taken for
        // data.
        if (line.empty() || line[0] == '#' || line.starts_with("ano_mes"))
            continue;
        std::istringstream fields(line);
        std::string month, factor, asPublished;
        std::getline(fields, month, '\t');
        // Read only to step over the second column; the third is the one kept.
        std::getline(fields, factor, '\t');
        std::getline(fields, asPublished, '\t');
        published.factors += month + "\t" + asPublished + "\n";
    }
    std::istringstream variations(
        readFileBytes(kData + "sources/tjsp_variacao_mensal_derivada.tsv"));
    while (std::getline(variations, line)) {
        if (line.empty() || line[0] == '#' || line.starts_with("ano_mes"))
            continue;
        const int month = parseSeriesMonth(line.substr(0, 7));
        // The month takes seven characters and a tab, so the variation starts at 8 and ends before
        // the next tab: with that tab at 12, its length is 12 - 8 = 4. Without a second tab, the
        // rest of the line is taken.
        published.variations[month] = line.substr(8, line.find('\t', 8) - 8);
    }
    return published;
}

// The court's variation that raises the factor of month M + 1 is the index of month M (its note:
// "Abr/89 a mar/91: IPC do IBGE (de mar/89 a fev/91)"), so the series of monthly variations is
// keyed one month earlier.
std::string variationSeries(const Published& published) {
    std::string text;
    // Subtracting from a month count crosses the year end by itself: factor month 01/1990 becomes
    // 12/1989. The builder applies each variation to the following month, which brings it back to
    // the factor it belongs to.
    for (const auto& [factorMonth, variation] : published.variations)
        text += monthKeyOf(factorMonth - 1) + ";" + variation + "\n";
    return text;
}

// An assertion that fails in here leaves this function only, so a test that compares two tables
// still goes on to the second.
void expectSameDataRows(const Grid& built, const Grid& shipped) {
    ASSERT_EQ(built.rowCount(), shipped.rowCount());
    // Row 0 is the heading: it counts in the number of rows but its text is not compared. The
    // other cells are compared as text, so digits and rounding must agree exactly.
    for (int row = 1; row < shipped.rowCount(); ++row)
        for (int col = 0; col < shipped.colCount(); ++col)
            ASSERT_EQ(built.cell(col, row), shipped.cell(col, row))
                << "row " << row << " (" << shipped.cell(0, row) << "), column " << col;
}

// One list of factors yields both tables. Layout B uses them as the index itself, while layout A
// needs the quotient of each two neighbours to get a variation.
TEST(TableBuilder, PublishedFactorsGiveTheShippedTables) {
    const Published published = publishedTjsp();
    expectSameDataRows(build(published.factors, TableLayout::B, SeriesKind::Accumulated).grid,
                       loadShipped("Tribunal de Justiça São Paulo.tab"));
    expectSameDataRows(build(published.factors, TableLayout::A, SeriesKind::Accumulated).grid,
                       loadShipped("tjsp.tab"));
}

// Reaches the same table as the factors do, by the other source. If the series were keyed by the
// factor's month, every variation would stand one row too late.
TEST(TableBuilder, PublishedVariationsGiveTheMonthByMonthTable) {
    const BuiltTable built =
        build(variationSeries(publishedTjsp()), TableLayout::A, SeriesKind::Variation);
    expectSameDataRows(built.grid, loadShipped("tjsp.tab"));
}

// Chaining the four-decimal variations gives back every published factor within the rounding of
// 700 steps (the court's own factors carry two to six decimals).
TEST(TableBuilder, ChainedVariationsReproduceThePublishedFactors) {
    const BuiltTable built =
        build(variationSeries(publishedTjsp()), TableLayout::B, SeriesKind::Variation);
    const Grid shipped = loadShipped("Tribunal de Justiça São Paulo.tab");
    // The chained table ends one month after its last variation. As the series is keyed one month
    // early, that is the last factor's month again, and the two tables can be compared row by row.
    ASSERT_EQ(built.grid.rowCount(), shipped.rowCount());
    // The chained index starts at 1 but the published factors start at a value of their own, so
    // each of them is divided by the first before the comparison.
    const long double base = RemovePontoPlain(shipped.cell(1, 1));
    long double worst = 0;
    for (int row = 1; row < shipped.rowCount(); ++row) {
        ASSERT_EQ(built.grid.cell(0, row), shipped.cell(0, row));
        ASSERT_EQ(built.grid.cell(2, row), shipped.cell(2, row)) << shipped.cell(0, row);
        const long double expected = RemovePontoPlain(shipped.cell(1, row)) / base;
        const long double got = RemovePontoPlain(built.grid.cell(1, row));
        // The error is relative, because the index changes by many powers of ten across the
        // reforms. Row 1 gives 1 / 1 - 1 = 0, and the largest deviation of any row is kept.
        worst = std::max(worst, std::fabs(got / expected - 1));
    }
    // Rounding a percentage to four decimals shifts a step by at most 0.00005 points, or 5e-7.
    // Over 700 steps in the same direction this would reach 3.5e-4; the bound is tighter because
    // errors of both signs largely cancel out.
    EXPECT_LT(static_cast<double>(worst), 1e-5);
    // A deviation of exactly zero would mean that the loop compared no rows or that both tables
    // came from the same numbers.
    EXPECT_GT(static_cast<double>(worst), 0); // four-decimal variations do round
}

} // namespace
} // namespace quorvel
