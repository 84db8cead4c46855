#pragma once
// resumo.xlsx: the batch summary (resumo.csv) as a workbook, one sheet "Resumo" with the same
// lines, the heading row frozen, and every amount of the figure columns a number with its
// format, so that a spreadsheet sums and sorts them.
#include "spreadsheet/workbook.h"

#include <string>

namespace quorvel {

// The workbook of the summary file the batch wrote. Throws FileError when it cannot be read.
Workbook summaryWorkbook(const std::string& summaryCsv);

} // namespace quorvel
