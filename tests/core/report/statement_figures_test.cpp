// The worksheet figures the statements read: cells with markup, amounts carried across the
// currency changes, month labels.
#include "report/statement_figures.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quorvel::test {
namespace {

TEST(StatementFigures, CellCentsReadsThroughMarkup) {
    const struct {
        const char* cell;
        std::optional<long long> cents;
    } cases[] = {
        {"1.234,56", 123456},      {"<b>R$ 1.234,56</b>", 123456},
        {"NCz$&nbsp;12,00", 1200}, {"<b>-0,05</b>", -5},
        {"R$ 40,02", 4002},        {"", std::nullopt},
        {" ", std::nullopt},       {"<b>Total</b>", std::nullopt},
        {"0,5%", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cellCents(c.cell), c.cents) << c.cell;
}

TEST(StatementFigures, AmountsCrossTheCurrencyChanges) {
    const struct {
        long long cents;
        const char* from;
        const char* to;
        std::optional<long long> converted;
    } cases[] = {
        {123456, "R$", "R$", 123456},
        {100000, "NCz$", "Cr$", 100000},  // the cruzeiro of 1990 took the cruzado novo 1:1
        {100000, "Cr$", "CR$", 100},      // by 1000
        {275000, "CR$", "R$", 100},       // by 2750
        {137500, "CR$", "R$", 50},        // 0,50 exactly
        {4435603, "Cr$", "R$", 2},        // 1,61 cents
        {4125000, "Cr$", "R$", 2},        // 1,5 cents: the half goes away from zero
        {-4125000, "Cr$", "R$", -2},      // and so below zero
        {275000000000, "Cz$", "R$", 100}, // 1000 x 1000 x 2750
        {100, "R$", "Cz$", 275000000000}, // and back
        {100, "Cr$ ", " R$", 0},          // blanks around the label
        {100, "US$", "R$", std::nullopt}, // not one of these currencies
    };
    for (const auto& c : cases)
        EXPECT_EQ(convertedCents(c.cents, c.from, c.to), c.converted)
            << c.cents << " " << c.from << " -> " << c.to;
}

TEST(StatementFigures, MonthLabelsAsTheStatementWritesMonths) {
    const struct {
        const char* label;
        const char* month;
    } cases[] = {
        {"JUL/87", "07/1987"}, {"jul/94", "07/1994"},  {"DEZ/00", "12/2000"},
        {"03/89", "03/1989"},  {"05/1990", "05/1990"}, {"01/03/1989", "03/1989"},
        {"fev/49", "02/2049"}, {"Mês", "Mês"},         {"XYZ/87", "XYZ/87"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(statementMonth(c.label), c.month) << c.label;
}

} // namespace
} // namespace quorvel::test
