// The streamed sheet over libxlsxwriter's constant-memory mode.
#include "xlsx/streamed_sheet_writer.h"

#include "common/file_io.h"
#include "spreadsheet/column_widths.h"
#include "spreadsheet/sheet_name.h"
#include "xlsx/library_workbook.h"

#include <algorithm>

namespace quorvel {

using namespace xlsx;

struct StreamedSheetWriter::Open {
    Open(const std::string& target, const std::string& sheetName, int frozen)
        : path(target), temporary{writeTemporaryBeside(target, {})}, book(temporary.path, true),
          formats(book.get()), frozenRows(frozen) {
        if (!book.get())
            failWriting(path, LXW_ERROR_CREATING_XLSX_FILE);
        sheet = addSheet(book.get(), uniqueSheetName(sheetName, {}), path);
    }

    std::string path;
    // Declared before the library workbook, so that the workbook is closed (its file written)
    // before the temporary is removed.
    RemovedFile temporary;
    LibraryWorkbook book;
    Formats formats;
    lxw_worksheet* sheet = nullptr;
    int frozenRows;
    std::size_t rows = 0;
    ColumnWidths widths;
};

StreamedSheetWriter::StreamedSheetWriter(const std::string& path, const std::string& sheetName,
                                         int frozenRows)
    : open_(std::make_unique<Open>(path, sheetName, frozenRows)) {}

StreamedSheetWriter::~StreamedSheetWriter() = default;

void StreamedSheetWriter::addRow(const WorkbookRow& cells) {
    Open& open = *open_;
    if (open.rows >= kMaxRows || cells.size() > kMaxColumns)
        failWriting(open.path, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    const bool heading = open.rows < static_cast<std::size_t>(std::max(open.frozenRows, 0));
    for (std::size_t col = 0; col < cells.size(); ++col)
        writeCell(open.sheet, static_cast<lxw_row_t>(open.rows), static_cast<lxw_col_t>(col),
                  cells[col], open.formats, heading, open.path);
    open.widths.add(cells, heading);
    ++open.rows;
}

void StreamedSheetWriter::finish() {
    Open& open = *open_;
    // The column widths and the frozen pane are written when the file is put together at the
    // close, ahead of the rows already streamed.
    finishSheet(open.sheet, open.widths.widths(), open.frozenRows, open.path);
    checked(open.book.close(), open.path);
    writeFileAtomic(open.path, readFileBytes(open.temporary.path));
    open_.reset();
}

} // namespace quorvel
