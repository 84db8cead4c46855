// The writer over libxlsxwriter.
#include "xlsx/workbook_writer.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "spreadsheet/column_widths.h"
#include "spreadsheet/sheet_name.h"

#include <xlsxwriter.h>

#include <map>
#include <utility>

namespace quorvel {

namespace {

// The file format's limits: 1 048 576 rows, 16 384 columns.
constexpr std::size_t kMaxRows = 1048576;
constexpr std::size_t kMaxColumns = 16384;

// The open library workbook, closed (and so written) once, or discarded on a failure.
class LibraryWorkbook {
public:
    explicit LibraryWorkbook(const std::string& path) : book_(workbook_new(path.c_str())) {}
    LibraryWorkbook(const LibraryWorkbook&) = delete;
    LibraryWorkbook& operator=(const LibraryWorkbook&) = delete;
    ~LibraryWorkbook() {
        // Closing is the only way the library frees a workbook; after a failure its file is
        // a temporary removed by the caller.
        if (book_)
            workbook_close(book_);
    }
    lxw_workbook* get() const { return book_; }
    lxw_error close() { return workbook_close(std::exchange(book_, nullptr)); }

private:
    lxw_workbook* book_;
};

// One library format per number format code, bold or not, made once per workbook.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}

    lxw_format* of(const std::string& code, bool heading) {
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

private:
    lxw_workbook* book_;
    std::map<std::pair<std::string, bool>, lxw_format*> formats_;
};

// The library's own texts are English: the user is told what failed in Portuguese, with the
// reason where it is one the user can act on.
[[noreturn]] void failWriting(const std::string& path, lxw_error error) {
    std::string text = "Não foi possível gravar a planilha " + path;
    if (error == LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE)
        text += ": linhas ou colunas demais para uma planilha";
    else if (error == LXW_ERROR_CREATING_XLSX_FILE || error == LXW_ERROR_CREATING_TMPFILE)
        text += ": o arquivo não pôde ser criado";
    throw FileError(text + ".");
}

void checked(lxw_error error, const std::string& path) {
    if (error != LXW_NO_ERROR)
        failWriting(path, error);
}

void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const WorkbookCell& cell,
               lxw_format* format, const std::string& path) {
    switch (cell.kind) {
    case CellKind::Empty:
        return;
    case CellKind::Text:
        checked(worksheet_write_string(sheet, row, col, cell.text.c_str(), format), path);
        return;
    case CellKind::Number:
    case CellKind::Percentage:
    case CellKind::Date:
        checked(worksheet_write_number(sheet, row, col, cell.value, format), path);
        return;
    }
}

void writeSheet(lxw_workbook* book, Formats& formats, const Worksheet& model,
                const std::string& name, const std::string& path) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, name.c_str());
    if (!sheet)
        failWriting(path, LXW_ERROR_SHEETNAME_ALREADY_USED);
    if (model.rows.size() > kMaxRows)
        failWriting(path, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
    for (std::size_t row = 0; row < model.rows.size(); ++row) {
        const WorkbookRow& cells = model.rows[row];
        if (cells.size() > kMaxColumns)
            failWriting(path, LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE);
        const bool heading = row < static_cast<std::size_t>(std::max(model.frozenRows, 0));
        for (std::size_t col = 0; col < cells.size(); ++col) {
            const WorkbookCell& cell = cells[col];
            writeCell(sheet, static_cast<lxw_row_t>(row), static_cast<lxw_col_t>(col), cell,
                      formats.of(cell.format, heading && cell.kind == CellKind::Text), path);
        }
    }
    const std::vector<double> widths = columnWidths(model);
    for (std::size_t col = 0; col < widths.size(); ++col)
        checked(worksheet_set_column(sheet, static_cast<lxw_col_t>(col),
                                     static_cast<lxw_col_t>(col), widths[col], nullptr),
                path);
    if (model.frozenRows > 0)
        worksheet_freeze_panes(sheet, static_cast<lxw_row_t>(model.frozenRows), 0);
}

void writeLibraryFile(const Workbook& workbook, const std::string& file, const std::string& path) {
    LibraryWorkbook book(file);
    if (!book.get())
        failWriting(path, LXW_ERROR_CREATING_XLSX_FILE);
    Formats formats(book.get());
    std::vector<std::string> names;
    for (const Worksheet& sheet : workbook.sheets) {
        names.push_back(uniqueSheetName(sheet.name, names));
        writeSheet(book.get(), formats, sheet, names.back(), path);
    }
    if (workbook.sheets.empty())
        writeSheet(book.get(), formats, Worksheet{}, uniqueSheetName("", {}), path);
    checked(book.close(), path);
}

// Removes the file when the object goes.
struct RemovedFile {
    std::string path;
    ~RemovedFile() { removeFile(path); }
};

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
