#pragma once
// Amounts of the debt statement in whole cents: the figures a report prints ("1.234,56",
// "-12,30", "R$ 1.234,56") read back exactly, and cents written the way the reports write money.
// The reconciliation adds cents, so no figure is rounded twice.
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

// The cents of an amount as a report prints it: optional currency text before the number
// ("R$ ", "NCz$"), an optional minus, thousands dots and a decimal comma with up to two places
// ("1.234,5" is 123450). Nothing when the text holds no such number, or more than two decimal
// places (a figure with more places was never a printed amount).
std::optional<long long> printedCents(std::string_view text);

// "1.234,56", "-0,05", "0,00": the report's money pattern (#,##0.00) for a whole number of cents.
std::string centsText(long long cents);

} // namespace quorvel
