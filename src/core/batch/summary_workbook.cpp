#include "batch/summary_workbook.h"

#include "batch/brazilian_amount.h"
#include "batch/sheet_text.h"
#include "common/errors.h"
#include "common/paths.h"

#include <fstream>

namespace quorvel {

namespace {

// The columns before the figures: row, name, CPF, bank, agency, account, day.
constexpr std::size_t kInputColumns = 7;
constexpr const char* kMoneyFormat = "#,##0.00";

WorkbookCell cellOf(std::string text, bool figureColumn) {
    if (figureColumn)
        if (const std::optional<long long> cents = moneyCents(text)) {
            WorkbookCell cell;
            cell.kind = CellKind::Number;
            cell.value = static_cast<double>(*cents) / 100;
            cell.format = kMoneyFormat;
            cell.text = std::move(text);
            return cell;
        }
    return WorkbookCell::textCell(std::move(text));
}

} // namespace

void forEachSummaryRow(const std::string& summaryCsv,
                       const std::function<void(const WorkbookRow&)>& row) {
    std::ifstream in(toPath(summaryCsv), std::ios::binary);
    if (!in)
        throw FileError("Não foi possível ler o resumo " + summaryCsv);
    CsvRecordReader reader(in, SheetEncoding::Utf8);
    std::string record;
    WorkbookRow cells;
    for (int line = 0; reader.nextRecordText(record); ++line) {
        // The balances and every figure after them are amounts; the last three columns (the
        // report, the state, the note) are texts.
        const std::vector<std::string> fields = reader.fields(record, ';');
        cells.clear();
        for (std::size_t c = 0; c < fields.size(); ++c)
            cells.push_back(cellOf(fields[c], line >= kSummaryHeadingRows && c >= kInputColumns &&
                                                  c + 3 < fields.size()));
        row(cells);
    }
}

} // namespace quorvel
