#pragma once
// How wide a sheet's columns are drawn.
#include "spreadsheet/workbook.h"

#include <cstddef>
#include <vector>

namespace quorvel {

// The width of each column of the sheet, in characters of the default font: its longest text
// (counted in characters) plus a margin of two, at least 8 and at most 60. Heading rows (the
// frozen ones) count only up to 20 characters: a long heading wraps instead of widening a
// column of short figures.
std::vector<double> columnWidths(const Worksheet& sheet);

// The same widths gathered row by row, for a sheet written as its rows come: it keeps one
// length per column, never the rows.
class ColumnWidths {
public:
    void add(const WorkbookRow& row, bool heading);
    std::vector<double> widths() const;

private:
    std::vector<std::size_t> longest_;
};

} // namespace quorvel
