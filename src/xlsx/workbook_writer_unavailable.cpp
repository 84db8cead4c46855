// The writer of a build configured without libxlsxwriter.
#include "xlsx/workbook_writer.h"

#include "common/errors.h"

namespace quorvel {

bool workbookWriterAvailable() {
    return false;
}

void writeWorkbook(const Workbook&, const std::string&) {
    throw FileError(std::string(kNoSpreadsheetSupport));
}

} // namespace quorvel
