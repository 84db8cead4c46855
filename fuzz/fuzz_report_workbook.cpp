// Reads arbitrary bytes as a report's HTML (the desktop exports whatever local page the view
// shows) into a workbook: reading ends normally, every sheet name is valid and unique, and
// every figure cell keeps the text it was read from.
#include "common/cp1252.h"
#include "spreadsheet/report_workbook.h"
#include "spreadsheet/sheet_name.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const quorvel::Workbook book = quorvel::reportWorkbook(quorvel::cp1252ToUtf8(bytes));
    std::vector<std::string> names;
    for (const quorvel::Worksheet& sheet : book.sheets) {
        if (quorvel::uniqueSheetName(sheet.name, names) != sheet.name)
            std::abort();
        names.push_back(sheet.name);
        for (const quorvel::WorkbookRow& row : sheet.rows)
            for (const quorvel::WorkbookCell& cell : row)
                if (cell.kind != quorvel::CellKind::Empty && cell.text.empty())
                    std::abort();
    }
    return 0;
}
