// Amounts of the debt statement: printed figures read back in cents, cents written as the
// reports write money.
#include "report/statement_amounts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvel::test {
namespace {

// A currency label may touch the figure or stand apart from it. One decimal counts as tenths, so
// 12,3 gives 1230 cents, and none means whole units. Three or more decimals, or a percent sign,
// give no value rather than a rounded one.
TEST(StatementAmounts, PrintedFiguresReadBackInCents) {
    const struct {
        const char* text;
        std::optional<long long> cents;
    } cases[] = {
        {"1.234,56", 123456},
        {"R$ 30,78", 3078},
        {"Cz$ 404,01", 40401},
        {"NCz$2,46", 246},
        {"-100,00", -10000},
        {"-0,05", -5},
        {"12,3", 1230},
        {"12", 1200},
        {"0,00", 0},
        {"1.000.000,01 ", 100000001},
        {"", std::nullopt},
        {"Total", std::nullopt},
        {"33,0000", std::nullopt}, // a rate, not an amount
        {"1,234", std::nullopt},
        {"12,50%", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(printedCents(c.text), c.cents) << c.text;
}

TEST(StatementAmounts, CentsAreWrittenWithThousandsDotsAndTwoPlaces) {
    const struct {
        long long cents;
        const char* text;
    } cases[] = {
        {0, "0,00"},         {5, "0,05"},
        {-5, "-0,05"},       {100000, "1.000,00"},
        {99999, "999,99"},   {123456789, "1.234.567,89"},
        {-10000, "-100,00"}, {1000000, "10.000,00"},
    };
    // Each amount also goes through the reader again, so writer and reader must agree on dots and
    // sign: 123456789 becomes 1.234.567,89 and returns as 123456789.
    for (const auto& c : cases) {
        EXPECT_EQ(centsText(c.cents), c.text) << c.cents;
        EXPECT_EQ(printedCents(centsText(c.cents)), c.cents) << c.cents;
    }
}

} // namespace
} // namespace quorvel::test
