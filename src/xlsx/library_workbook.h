#pragma once
// What the whole-workbook writer and the streamed-sheet writer share over libxlsxwriter: the
// open library workbook, its formats, a cell written with its kind, and the failures told in
// Portuguese. Internal to quorvel_xlsx.
#include "spreadsheet/workbook.h"

#include <xlsxwriter.h>

#include <map>
#include <string>
#include <utility>

namespace quorvel::xlsx {

// The file format's limits: 1 048 576 rows, 16 384 columns.
inline constexpr std::size_t kMaxRows = 1048576;
inline constexpr std::size_t kMaxColumns = 16384;

// The open library workbook, closed (and so written) once, or discarded on a failure.
class LibraryWorkbook {
public:
    // `constantMemory`: every row goes to a temporary file as soon as the next one starts, so
    // rows must come in order and the memory does not grow with them.
    LibraryWorkbook(const std::string& path, bool constantMemory);
    LibraryWorkbook(const LibraryWorkbook&) = delete;
    LibraryWorkbook& operator=(const LibraryWorkbook&) = delete;
    // Closing is the only way the library frees a workbook; after a failure its file is a
    // temporary removed by the caller.
    ~LibraryWorkbook();
    lxw_workbook* get() const { return book_; }
    lxw_error close() { return workbook_close(std::exchange(book_, nullptr)); }

private:
    lxw_workbook* book_;
};

// One library format per number format code, bold or not, made once per workbook.
class Formats {
public:
    explicit Formats(lxw_workbook* book) : book_(book) {}
    lxw_format* of(const std::string& code, bool heading);

private:
    lxw_workbook* book_;
    std::map<std::pair<std::string, bool>, lxw_format*> formats_;
};

// Throws FileError naming `path`, with the reason where it is one the user can act on.
[[noreturn]] void failWriting(const std::string& path, lxw_error error);
void checked(lxw_error error, const std::string& path);

// Writes one cell with its kind; a text heading cell is bold and wrapped.
void writeCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const WorkbookCell& cell,
               Formats& formats, bool heading, const std::string& path);

// Adds the sheet named `name`, which uniqueSheetName made valid.
lxw_worksheet* addSheet(lxw_workbook* book, const std::string& name, const std::string& path);

// Sets every column's width and freezes the heading rows.
void finishSheet(lxw_worksheet* sheet, const std::vector<double>& widths, int frozenRows,
                 const std::string& path);

// Removes the file when the object goes.
struct RemovedFile {
    std::string path;
    ~RemovedFile();
};

} // namespace quorvel::xlsx
