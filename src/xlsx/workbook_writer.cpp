// The writer over libxlsxwriter.
#include "xlsx/workbook_writer.h"

#include "common/file_io.h"
#include "spreadsheet/column_widths.h"
#include "spreadsheet/sheet_name.h"
#include "xlsx/library_workbook.h"

#include <algorithm>

namespace quorvel {

namespace {

using namespace xlsx;

// Turns a Workbook into an .xlsx in two stages. writeWorkbook reserves a temporary,
// writeLibraryFile fills it sheet by sheet through writeSheet, and the finished bytes then replace
// the target. The library workbook must be closed before those bytes are read, since closing is
// what writes them. Both paths are passed down: `file` is the one written, `path` the one named in
// errors.
void writeSheet(lxw_workbook* book, Formats& formats, const Worksheet& model,
                const std::string& name, const std::string& path) {
    lxw_worksheet* sheet = addSheet(book, name, path);
    if (model.rows.size() > kMaxRows)
        failWriting(path, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    for (std::size_t row = 0; row < model.rows.size(); ++row) {
        const WorkbookRow& cells = model.rows[row];
        if (cells.size() > kMaxColumns)
            failWriting(path, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
        // A negative frozenRows is raised to 0 before the cast; -1 cast directly would become the
        // largest size_t and make every row a heading.
        const bool heading = row < static_cast<std::size_t>(std::max(model.frozenRows, 0));
        for (std::size_t col = 0; col < cells.size(); ++col)
            writeCell(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), cells[col],
                      formats, heading, path);
    }
    finishSheet(sheet, columnWidths(model), model.frozenRows, path);
}

void writeLibraryFile(const Workbook& workbook, const std::string& file, const std::string& path) {
    LibraryWorkbook book(file, false);
    if (!book.get())
        failWriting(path, LXW_ERROR_CREATING_XLSX_FILE);
    Formats formats(book.get());
    std::vector<std::string> names;
    for (const Worksheet& sheet : workbook.sheets) {
        // The names already given are passed in, so a repeated sheet name comes out different.
        names.push_back(uniqueSheetName(sheet.name, names));
        writeSheet(book.get(), formats, sheet, names.back(), path);
    }
    if (workbook.sheets.empty())
        writeSheet(book.get(), formats, Worksheet{}, uniqueSheetName("", {}), path);
    // Closed here rather than left to the destructor, so that a failed write reaches the caller as
    // an exception.
    checked(book.close(), path);
}

} // namespace

bool workbookWriterAvailable() {
    return true;
}

void writeWorkbook(const Workbook& workbook, const std::string& path) {
    // The library writes to a name it is given, and nothing forces that file to the disk: it
    // writes a temporary beside the target, whose bytes then replace the target atomically.
    const RemovedFile temporary{writeTemporaryBeside(path, {})};
    writeLibraryFile(workbook, temporary.path, path);
    writeFileAtomic(path, readFileBytes(temporary.path));
}

} // namespace quorvel
