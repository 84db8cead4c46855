#pragma once
// Row text: one grid row (or column, or a memo's lines) as comma-separated items, used inside
// snapshot and earlier-version files.
#include "common/grid.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// An item is quoted (inner quotes doubled) when it holds a blank, a quote, a comma or a
// control character; a list of exactly one empty item is "\"\"".
std::string toRowText(const std::vector<std::string>& items);
// Appends toRowText(grid.row(row)) to out without copying the row.
void appendRowText(std::string& out, const Grid& grid, int row);
// Leading blanks/control characters before an item are skipped; a quoted item ends at its
// closing quote; an unquoted one at the next comma or blank; a trailing comma adds an empty item.
std::vector<std::string> fromRowText(std::string_view text);
// The same, stopping after maxItems items: a row of a file from outside may hold millions of
// commas, of which a grid keeps only as many items as it has columns.
std::vector<std::string> fromRowText(std::string_view text, std::size_t maxItems);
// False when a quoted item has no closing quote: the text was cut short (a composition always
// closes its quotes).
bool rowTextQuotesClosed(std::string_view text);

// Empties the row, then fills it from column 0; an empty item becomes a single blank " ";
// surplus items are dropped; the row is not widened.
void restoreRow(Grid& grid, int row, std::string_view text);
void restoreColumn(Grid& grid, int col, std::string_view text);

} // namespace quorvel
