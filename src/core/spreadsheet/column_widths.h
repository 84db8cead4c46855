#pragma once
// How wide a sheet's columns are drawn.
#include "spreadsheet/workbook.h"

#include <vector>

namespace quorvel {

// The width of each column of the sheet, in characters of the default font: its longest text
// (counted in characters) plus a margin of two, at least 8 and at most 60. Heading rows (the
// frozen ones) count only up to 20 characters: a long heading wraps instead of widening a
// column of short figures.
std::vector<double> columnWidths(const Worksheet& sheet);

} // namespace quorvel
