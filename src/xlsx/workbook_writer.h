#pragma once
// Writes a workbook (spreadsheet/workbook.h) as an .xlsx file. A build configured without
// libxlsxwriter (the Windows cross build) has this same interface and refuses to write.
#include "spreadsheet/workbook.h"

#include <string>
#include <string_view>

namespace quorvel {

// What a build without spreadsheet support says when asked for one.
inline constexpr std::string_view kNoSpreadsheetSupport =
    "esta versão do programa foi compilada sem a gravação de planilhas (biblioteca "
    "libxlsxwriter); a planilha não foi gravada.";

// Whether this build writes spreadsheets.
bool workbookWriterAvailable();

// Writes `workbook` to `path` (UTF-8) atomically: a temporary beside it, then renamed over it.
// Every sheet's frozen rows stay in view, its text heading cells are bold and wrapped, its
// columns are as wide as their longest text, and numbers, percentages and dates are written as
// numbers with their formats. Sheet names are made valid and unique (uniqueSheetName); an empty
// workbook gets one empty sheet. Throws FileError naming the file, or carrying
// kNoSpreadsheetSupport in a build without spreadsheet support.
void writeWorkbook(const Workbook& workbook, const std::string& path);

} // namespace quorvel
