/*
 * Finds table rows by the month text in column 0 and reads values from them. The searches skip the
 * heading row and match the key exactly; the layoutB functions build on findMonthRow, taking the
 * index from column 1 and the currency from column 2.
 */
#include "common/index_table.h"

#include "common/conventions.h"

namespace quorvel {

std::optional<int> findMonthRow(const Grid& table, std::string_view monthKey) {
    for (int r = 1; r < table.rowCount(); ++r)
        if (table.cell(0, r) == monthKey)
            return r;
    return std::nullopt;
}

// Searches upwards, so the lowest row wins when a month is repeated, where findMonthRow gives the
// topmost.
std::optional<int> findLastMonthRow(const Grid& table, std::string_view monthKey) {
    for (int r = table.rowCount() - 1; r >= 1; --r)
        if (table.cell(0, r) == monthKey)
            return r;
    return std::nullopt;
}

// Takes the last row as it stands; a table without rows gives an empty text.
std::string latestMonth(const Grid& table) {
    return table.cell(0, table.rowCount() - 1);
}

int dayColumn(int anniversaryDay) {
    return anniversaryDay;
}

long double currencyDivisor(const Grid& table, int row) {
    const std::string& text = table.cell(kCurrencyDivisorColumn, row);
    // A divisor of 1 leaves the amount unchanged.
    if (!checkinteiro(text))
        return 1.0L;
    return RemovePontoPlain(text);
}

std::optional<long double> layoutBFactor(const Grid& table, std::string_view fromKey,
                                         std::string_view toKey) {
    const auto from = findMonthRow(table, fromKey);
    const auto to = findMonthRow(table, toKey);
    if (!from || !to)
        return std::nullopt;
    const long double base = RemovePontoPlain(table.cell(1, *from));
    // An index of zero brings nothing anywhere; report it like a missing month instead of
    // dividing by zero.
    if (base == 0.0L)
        return std::nullopt;
    // An index going from 2 to 3 gives 1.5.
    return RemovePontoPlain(table.cell(1, *to)) / base;
}

std::string layoutBCurrency(const Grid& table, std::string_view monthKey) {
    const auto row = findMonthRow(table, monthKey);
    if (!row)
        return {};
    // A found month with an empty currency still gives one blank, unlike a missing month.
    return table.cell(2, *row) + " ";
}

} // namespace quorvel
