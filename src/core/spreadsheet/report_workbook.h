#pragma once
// A finished report as a workbook: every calculator at once, read from the report's own HTML
// tables, so that the sheets hold the very figures the report prints.
#include "spreadsheet/workbook.h"

#include <string>
#include <string_view>

namespace quorvel {

// The heading that opens the itemised statement of the debt at the end of a report.
inline constexpr std::string_view kStatementHeading = "Demonstrativo do débito";

// The workbook of a report (HTML as UTF-8 text):
// - one sheet per table before the statement, in the report's order, its cells read by
//   reportCell; the first row is the heading row, frozen, unless it holds figures (a table of
//   totals has none). The sheet is named after the short line that titles the table ("JUROS",
//   "DEMONSTRATIVO DAS DIFERENÇAS DEVIDAS"): the last line between the table and the one before
//   it that has no "=", at most 40 characters and is not the user's header or footer (those are
//   justified); "Tabela N" when there is none.
// - "Totais": the lines outside tables that end in "= figure" ("TOTAL + Honorários= 100,21"),
//   a description and a value per row, under the heading row "Descrição", "Valor".
// - "Demonstrativo": from the line that starts with kStatementHeading to the end, its lines
//   (split at the last "=" when a figure follows) and its tables one under the other, a blank
//   row between blocks; the heading line is the frozen first row.
// Sheets that would be empty are left out.
Workbook reportWorkbook(std::string_view html);

// The same for a report file as the program writes it (Windows-1252). Throws FileError.
Workbook reportWorkbookFromFile(const std::string& path);

} // namespace quorvel
