// The streamed sheet of a build configured without libxlsxwriter.
#include "xlsx/streamed_sheet_writer.h"

#include "common/errors.h"
#include "xlsx/workbook_writer.h"

namespace quorvel {

// Refuses both ways: the constructor throws FileError with kNoSpreadsheetSupport, so no writer
// ever exists, and addRow and finish throw the same. Open is empty but defined, because unique_ptr
// needs the complete type to destroy it.
struct StreamedSheetWriter::Open {};

StreamedSheetWriter::StreamedSheetWriter(const std::string&, const std::string&, int) {
    throw FileError(std::string(kNoSpreadsheetSupport));
}

StreamedSheetWriter::~StreamedSheetWriter() = default;

void StreamedSheetWriter::addRow(const WorkbookRow&) {
    throw FileError(std::string(kNoSpreadsheetSupport));
}

void StreamedSheetWriter::finish() {
    throw FileError(std::string(kNoSpreadsheetSupport));
}

} // namespace quorvel
