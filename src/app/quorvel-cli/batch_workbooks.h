#pragma once
// The workbooks of a batch: resumo.xlsx (the summary as a workbook) whenever this build writes
// spreadsheets, and with `lote --planilha` each saver's report as a workbook beside it.
#include <string>

namespace quorvel::cli {

// Writes resumo.xlsx from the resumo.csv of the output folder. Throws FileError.
void writeSummaryWorkbook(const std::string& outputFolder);

// Writes each report the list names (one a line; resumo.html is the summary's and is skipped)
// as the workbook beside it, NNNNN_Nome.xlsx. Returns how many could not be written (the reason
// of each on standard error).
int writeReportWorkbooks(const std::string& reportList);

} // namespace quorvel::cli
