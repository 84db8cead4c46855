#pragma once
// Writes a workbook of one sheet row by row, for a sheet too long to hold: each row goes to the
// file's temporary as soon as the next one starts (libxlsxwriter's constant-memory mode), so
// the memory stays the same whatever the number of rows. The cells, formats, frozen heading and
// column widths are those writeWorkbook gives the same sheet; the widths come from every row,
// gathered as they pass. A build configured without libxlsxwriter has this same interface and
// refuses to write.
#include "spreadsheet/workbook.h"

#include <memory>
#include <string>

namespace quorvel {

class StreamedSheetWriter {
public:
    // Starts the workbook of `path` (UTF-8) in a temporary beside it, with one sheet named
    // `sheetName` (made valid by uniqueSheetName) whose first `frozenRows` rows are the
    // heading. Throws FileError naming the file, or carrying kNoSpreadsheetSupport.
    StreamedSheetWriter(const std::string& path, const std::string& sheetName, int frozenRows);
    StreamedSheetWriter(const StreamedSheetWriter&) = delete;
    StreamedSheetWriter& operator=(const StreamedSheetWriter&) = delete;
    // A writer not finished leaves the target as it was and no temporary.
    ~StreamedSheetWriter();

    // The next row. Throws FileError (too many rows or columns, the temporary not written).
    void addRow(const WorkbookRow& row);
    // Closes the workbook and puts it in place of the target atomically. Throws FileError.
    void finish();

private:
    struct Open;
    std::unique_ptr<Open> open_;
};

} // namespace quorvel
