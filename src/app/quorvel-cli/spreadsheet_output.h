#pragma once
// `report --planilha`: the report's worksheets written as a spreadsheet.
#include <optional>
#include <string>

namespace quorvel::cli {

// Before the calculation runs: throws FileError (kNoSpreadsheetSupport) in a build that writes
// no spreadsheets, and UsageError when `spreadsheet` does not end in ".xlsx" (so it can never
// replace a table, a setting or a saved calculation) or names the calculation or the report
// copy.
void checkSpreadsheetOutput(const std::string& spreadsheet, const std::string& calculation,
                            const std::optional<std::string>& reportCopy);

// The workbook of the report file (reportWorkbook) written to `spreadsheet`. Throws FileError.
void writeReportSpreadsheet(const std::string& report, const std::string& spreadsheet);

} // namespace quorvel::cli
