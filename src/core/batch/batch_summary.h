#pragma once
// The summary of a batch, written as the savers are finished, in the spreadsheet's order:
// resumo.csv (";"-separated, UTF-8, one line per computed saver with the inputs, each plan's
// difference, the correction, interest, fees and total, then the grand total, then one line per
// refused row with the reason) and resumo.html, the same as a table for the court.
#include "batch/saver_outcome.h"
#include "batch/saver_sheet.h"

#include <fstream>
#include <string>
#include <vector>

namespace quorvel {

class BatchSummary {
public:
    // Starts both files in the folder, and the list of reports when `reportList` names one
    // (BatchRequest::reportList). Throws FileError when they cannot be created.
    BatchSummary(const std::string& folder, const SheetLayout& layout, const std::string& model,
                 const std::string& sheet, const std::string& reportList = {});
    // The next row, in the spreadsheet's order.
    void add(const SaverOutcome& outcome);
    // The grand total and the refused rows; `cancelled` says so in both files. Throws FileError
    // when the files could not be written whole.
    void finish(bool cancelled);

private:
    std::vector<std::string> inputCells(const Saver& saver) const;
    void writeCsvLine(const std::vector<std::string>& cells);
    void writeHtmlRow(const std::vector<std::string>& cells, const char* cellTag);

    SheetLayout layout_;
    std::string folder_;
    std::ofstream csv_;
    std::ofstream html_;
    std::ofstream reportList_;      // closed when no list was asked for
    std::vector<long long> totals_; // cents of each figure column
    long long computed_ = 0;
    std::vector<std::vector<std::string>> refused_;
};

} // namespace quorvel
