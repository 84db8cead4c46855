/*
 * Guards and performs the spreadsheet export: the check is meant to run before the calculation,
 * the writing after it, when the report file exists. The writing step repeats none of the checks,
 * so the caller must keep that order.
 */
#include "spreadsheet_output.h"

#include "command.h"
#include "common/errors.h"
#include "common/paths.h"
#include "spreadsheet/report_workbook.h"
#include "xlsx/workbook_writer.h"

#include <algorithm>
#include <cctype>

namespace quorvel::cli {

namespace {

bool endsWithXlsx(const std::string& path) {
    constexpr std::string_view kExtension = ".xlsx";
    // Something must stand before the extension: "a.xlsx" passes, ".xlsx" alone does not. It also
    // keeps the subtraction below inside the text.
    if (path.size() <= kExtension.size())
        return false;
    // Only the path's letters are lowered, as kExtension is already in lower case; "A.XLSX" is
    // accepted.
    return std::equal(
        kExtension.begin(), kExtension.end(), path.end() - kExtension.size(),
        [](char want, char got) { return want == std::tolower(static_cast<unsigned char>(got)); });
}

} // namespace

void checkSpreadsheetOutput(const std::string& spreadsheet, const std::string& calculation,
                            const std::optional<std::string>& reportCopy) {
    if (!workbookWriterAvailable())
        throw FileError(std::string(kNoSpreadsheetSupport));
    if (!endsWithXlsx(spreadsheet))
        throw UsageError("--planilha pede um arquivo .xlsx: " + spreadsheet);
    // The report copy is compared only when -o was given.
    if (samePath(spreadsheet, calculation) || (reportCopy && samePath(spreadsheet, *reportCopy)))
        throw UsageError("a planilha não pode ser gravada sobre o cálculo nem sobre o relatório.");
}

void writeReportSpreadsheet(const std::string& report, const std::string& spreadsheet) {
    writeWorkbook(reportWorkbookFromFile(report), spreadsheet);
}

} // namespace quorvel::cli
