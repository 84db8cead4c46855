/*
 * Wraps the libxlsxwriter calls that build a workbook. Formats are shared between cells through a
 * cache, and a library error becomes a FileError with a Portuguese message. The sheet functions
 * take the path only to name the file in that message.
 */
#include "xlsx/library_workbook.h"

#include "common/errors.h"
#include "common/file_io.h"

namespace quorvel::xlsx {

namespace {

lxw_workbook* openWorkbook(const std::string& path, bool constantMemory) {
    lxw_workbook_options options{};
    // In constant memory mode the library flushes each row once a later one is begun, so rows must
    // then be written in ascending order.
    options.constant_memory = constantMemory ? LXW_TRUE : LXW_FALSE;
    return workbook_new_opt(path.c_str(), &options);
}

} // namespace

LibraryWorkbook::LibraryWorkbook(const std::string& path, bool constantMemory)
    : book_(openWorkbook(path, constantMemory)) {}

LibraryWorkbook::~LibraryWorkbook() {
    // workbook_close writes the file as well as freeing the book, its sheets and its formats, so
    // no format pointer may be used after this.
    if (book_)
        workbook_close(book_);
}

lxw_format* Formats::of(const std::string& code, bool heading) {
    // One format per pair of code and heading flag, made at its first use; later cells with the
    // same pair share it.
    auto [it, added] = formats_.try_emplace({code, heading}, nullptr);
    if (added) {
        lxw_format* format = workbook_add_format(book_);
        if (!code.empty())
            format_set_num_format(format, code.c_str());
        if (heading) {
            format_set_bold(format);
            format_set_text_wrap(format);
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        }
        it->second = format;
    }
    return it->second;
}

// The library's own texts are English: the user is told what failed in Portuguese.
void failWriting(const std::string& path, lxw_error error) {
    std::string text = "Não foi possível gravar a planilha " + path;
    if (error == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
        text += ": linhas ou colunas demais para uma planilha";
    else if (error == LXW_ERROR_CREATING_XLSX_FILE || error == LXW_ERROR_CREATING_TMPFILE)
        text += ": o arquivo não pôde ser criado";
    throw FileError(text + ".");
}

// Returns only on success, so callers need no error handling of their own.
void checked(lxw_error error, const std::string& path) {
    if (error != LXW_NO_ERROR)
        failWriting(path, error);
}

void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const WorkbookCell& cell,
               Formats& formats, bool heading, const std::string& path) {
    // Only text gets the heading look: a number in a heading row keeps its plain format.
    lxw_format* format = formats.of(cell.format, heading && cell.kind == CellKind::Text);
    switch (cell.kind) {
    case CellKind::Empty:
        return;
    case CellKind::Text:
        checked(worksheet_write_string(sheet, row, col, cell.text.c_str(), format), path);
        return;
    case CellKind::Number:
    case CellKind::Percentage:
    case CellKind::Date:
        // A spreadsheet stores all three kinds as plain numbers, and the cell's format alone makes
        // them look different: 0.25 under "0%" shows as 25%.
        checked(worksheet_write_number(sheet, row, col, cell.value, format), path);
        return;
    }
}

lxw_worksheet* addSheet(lxw_workbook* book, const std::string& name, const std::string& path) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
    // The library returns just null, without the cause. failWriting has no detail for this code,
    // so the user reads the general sentence.
    if (!sheet)
        failWriting(path, LXW_ERROR_SHEETNAME_ALREADY_USED);
    return sheet;
}

void finishSheet(lxw_worksheet* sheet, const std::vector<double>& widths, int frozenRows,
                 const std::string& path) {
    for (std::size_t col = 0; col < widths.size(); ++col)
        checked(worksheet_set_column(sheet, static_cast<lxw_col_t>(col),
                                     static_cast<lxw_col_t>(col), widths[col], nullptr),
                path);
    // The count is also the zero-based index of the first row that scrolls: 1 keeps row 0 in view.
    if (frozenRows > 0)
        worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(frozenRows), 0);
}

// Runs on an exception too. Locals are destroyed in reverse order, so one guarding a
// LibraryWorkbook's own path must be declared before the workbook; otherwise closing the book
// would write the file again after its removal.
RemovedFile::~RemovedFile() {
    removeFile(path);
}

} // namespace quorvel::xlsx
