#pragma once
// Lookups in the index tables loaded into the main window's index grid. Layout A: column 0 the
// month key, columns 1..31 the yield by anniversary day, 32 the currency, 33 the currency
// divisor. Layout B: column 0 the month key, 1 the accumulated index, 2 the currency.
#include "common/grid.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

constexpr int kLastAnniversaryDay = 31;
constexpr int kCurrencyColumn = 32;
constexpr int kCurrencyDivisorColumn = 33;

// The row whose column 0 equals the key (row 0 excluded), or nothing.
std::optional<int> findMonthRow(const Grid& table, std::string_view monthKey);
// The last row whose column 0 equals the key (row 0 excluded), or nothing.
std::optional<int> findLastMonthRow(const Grid& table, std::string_view monthKey);
// Column 0 of the last row.
std::string latestMonth(const Grid& table);
// Layout A: the column of an anniversary day 1..31 (the day itself).
int dayColumn(int anniversaryDay);
// Layout A: the currency divisor of a row; a cell without digits means 1.
long double currencyDivisor(const Grid& table, int row);
// Layout B: column 1 of `to` divided by column 1 of `from`; nothing when a month is missing.
std::optional<long double> layoutBFactor(const Grid& table, std::string_view fromKey,
                                         std::string_view toKey);
// Layout B: the currency label of a month followed by one blank; empty when missing.
std::string layoutBCurrency(const Grid& table, std::string_view monthKey);

} // namespace quorvel
