#pragma once
// resumo.xlsx: the batch summary (resumo.csv) as a workbook, one sheet "Resumo" with the same
// lines, the heading row frozen, and every amount of the figure columns a number with its
// format, so that a spreadsheet sums and sorts them.
#include "spreadsheet/workbook.h"

#include <functional>
#include <string>

namespace quorvel {

// The sheet's name and its heading rows.
inline constexpr const char* kSummarySheetName = "Resumo";
inline constexpr int kSummaryHeadingRows = 1;

// Hands each line of the summary file the batch wrote, in order, to `row` as a workbook row;
// one line at a time is held, however many savers. Throws FileError when it cannot be read.
void forEachSummaryRow(const std::string& summaryCsv,
                       const std::function<void(const WorkbookRow&)>& row);

} // namespace quorvel
