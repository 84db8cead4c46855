/*
 * Checks the lookups on two kinds of month table, both keyed by "mm/yyyy" in column 0 under a
 * heading row. Layout A has a column for each day plus a currency and a divisor; layout B has one
 * accumulated index and a currency for each month. The two builders load small tables from
 * tab-separated text, and the tests then look up rows, days, divisors, factors and currencies in
 * them.
 */
#include "common/index_table.h"

#include "common/grid_file.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

// A five-row layout-A table cut to the columns the lookups read: the month key, days 1 and 2,
// and (at their real places) the currency and its divisor.
Grid layoutA() {
    // The width has to be set here: the text fills only three columns, loading never shrinks the
    // grid, and setCell ignores a column outside it, so a narrower grid would silently lose the
    // currency and divisor.
    Grid table(34, 1);
    loadGridFromBytes("Mês\t1\t2\r\n"
                      "12/1988\t28,7900\t28,8000\r\n"
                      "01/1989\t22,3591\t22,3600\r\n"
                      "02/1989\t18,3539\t18,3600\r\n"
                      "03/1989\t0,0000\t0,0100\r\n",
                      table);
    // Set after the load, since these rows do not exist until it has grown the grid from one row
    // to five.
    table.setCell(kCurrencyColumn, 2, "NCz$");
    table.setCell(kCurrencyDivisorColumn, 2, "1.000");
    table.setCell(kCurrencyDivisorColumn, 3, "-");
    table.setCell(kCurrencyDivisorColumn, 4, "0,5");
    return table;
}

Grid layoutB() {
    Grid table(3, 1);
    loadGridFromBytes("Mês\tÍndice\tMoeda\r\n"
                      "01/1989\t2,0000\tNCz$\r\n"
                      "02/1989\t3,0000\tNCz$\r\n"
                      "03/1990\t1.500,0000\tCr$\r\n"
                      "04/1990\t0,0000\t\r\n",
                      table);
    return table;
}

TEST(IndexTable, FindMonthRowByPlainTextSkippingTheHeading) {
    Grid table = layoutA();
    const struct {
        std::string key;
        std::optional<int> row;
    } cases[] = {
        {"12/1988", 1},           {"03/1989", 4},
        {"3/1989", std::nullopt}, {"03/1989 ", std::nullopt},
        {"Mês", std::nullopt},    {"", std::nullopt},
    };
    // Keys are compared as text, not as dates: "3/1989" without its zero and "03/1989 " with a
    // trailing blank both find nothing.
    for (const auto& c : cases)
        EXPECT_EQ(findMonthRow(table, c.key), c.row) << c.key;
}

TEST(IndexTable, LatestMonthIsColumnZeroOfTheLastRow) {
    EXPECT_EQ(latestMonth(layoutA()), "03/1989");
    EXPECT_EQ(latestMonth(layoutB()), "04/1990");
    // A grid without rows has no last row, and the answer is an empty text rather than a failure.
    EXPECT_EQ(latestMonth(Grid(1, 0)), "");
}

TEST(IndexTable, DayColumnReadsTheYieldOfThatAnniversaryDay) {
    const Grid table = layoutA();
    EXPECT_EQ(table.cell(dayColumn(1), 2), "22,3591");
    EXPECT_EQ(table.cell(dayColumn(2), 2), "22,3600");
}

TEST(IndexTable, CurrencyDivisorWithoutADigitIsOne) {
    const Grid table = layoutA();
    const struct {
        int row;
        long double divisor;
    } cases[] = {{1, 1.0L}, {2, 1000.0L}, {3, 1.0L}, {4, 0.5L}, {99, 1.0L}};
    // "1.000" is one thousand because the dot groups thousands, and "0,5" is a half because the
    // comma is the decimal mark. Row 1 has an empty divisor, row 3 only a dash and row 99 does not
    // exist; all three give 1, so dividing by the result changes nothing.
    for (const auto& c : cases)
        EXPECT_EQ(currencyDivisor(table, c.row), c.divisor) << c.row;
    EXPECT_EQ(table.cell(kCurrencyColumn, 2), "NCz$");
}

TEST(IndexTable, LayoutBFactorDividesTheAccumulatedIndexes) {
    const Grid table = layoutB();
    const struct {
        std::string from, to;
        std::optional<long double> factor;
    } cases[] = {
        {"01/1989", "02/1989", 1.5L},
        {"02/1989", "01/1989", 2.0L / 3.0L},
        {"01/1989", "03/1990", 750.0L},
        {"01/1989", "05/1990", std::nullopt},
        {"12/1988", "01/1989", std::nullopt},
        {"04/1990", "01/1989", std::nullopt}, // a zero index divides nothing
    };
    // The factor is the index of the second month over that of the first: 3,0000 / 2,0000 = 1.5,
    // and 1.500,0000 / 2,0000 = 750. The comparison is exact, so the quotient must be computed in
    // long double for 2/3 to match.
    for (const auto& c : cases)
        EXPECT_EQ(layoutBFactor(table, c.from, c.to), c.factor) << c.from << " -> " << c.to;
}

TEST(IndexTable, LayoutBCurrencyIsFollowedByABlank) {
    const Grid table = layoutB();
    EXPECT_EQ(layoutBCurrency(table, "03/1990"), "Cr$ ");
    // A month present without a currency gives just the blank, which keeps it distinct from a
    // missing month, whose result is empty.
    EXPECT_EQ(layoutBCurrency(table, "04/1990"), " ");
    EXPECT_EQ(layoutBCurrency(table, "05/1990"), "");
}

} // namespace
} // namespace quorvel
