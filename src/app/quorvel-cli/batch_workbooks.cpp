/*
 * Turns the output of a finished batch into workbooks: the rows of the summary CSV go one by one
 * into a single sheet, and each report in the list is converted by itself.
 */
#include "batch_workbooks.h"

#include "batch/summary_workbook.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "spreadsheet/report_workbook.h"
#include "xlsx/streamed_sheet_writer.h"
#include "xlsx/workbook_writer.h"

#include <fstream>
#include <iostream>

namespace quorvel::cli {

void writeSummaryWorkbook(const std::string& outputFolder) {
    StreamedSheetWriter summary(joinPath(outputFolder, "resumo.xlsx"), kSummarySheetName,
                                kSummaryHeadingRows);
    forEachSummaryRow(joinPath(outputFolder, "resumo.csv"),
                      [&](const WorkbookRow& row) { summary.addRow(row); });
    summary.finish();
}

int writeReportWorkbooks(const std::string& reportList) {
    std::ifstream list(toPath(reportList), std::ios::binary);
    int failures = 0;
    for (std::string report; std::getline(list, report);) {
        const std::filesystem::path path = toPath(report);
        // Blank lines and the summary page don't count as failures. The name is compared without
        // its folder, so a full path ending in resumo.html is skipped too.
        if (report.empty() || path.filename() == "resumo.html")
            continue;
        std::filesystem::path workbook = path;
        workbook.replace_extension(".xlsx");
        try {
            writeWorkbook(reportWorkbookFromFile(report), pathText(workbook));
        } catch (const FileError& e) {
            // A FileError costs only its own report and the loop goes on; another kind of
            // exception leaves the function.
            std::cerr << "quorvel-cli: lote: " << e.what() << "\n";
            ++failures;
        }
    }
    return failures;
}

} // namespace quorvel::cli
