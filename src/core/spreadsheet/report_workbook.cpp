/*
 * Builds a workbook from a report's HTML by way of its text lines and tables. Tables before the
 * statement heading each get a sheet, "description = figure" lines there are gathered into a
 * totals sheet, and everything from that heading on goes to one last sheet in reading order. Cell
 * texts become numbers, percentages or dates through reportCell. Reading from a file adds a size
 * limit and the conversion from cp1252 to UTF-8 in front of the same path.
 */
#include "spreadsheet/report_workbook.h"

#include "common/cp1252.h"
#include "common/file_io.h"
#include "spreadsheet/report_blocks.h"
#include "spreadsheet/report_cell.h"
#include "spreadsheet/sheet_name.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace quorvel {

namespace {

constexpr std::size_t kLongestTitle = 40;
// A report file is a few hundred kilobytes; anything far larger is not one.
constexpr long long kLargestReport = 64LL * 1024 * 1024;

bool isFigure(const WorkbookCell& cell) {
    return cell.kind == CellKind::Number || cell.kind == CellKind::Percentage ||
           cell.kind == CellKind::Date;
}

// Strips colons at the end but not at the front: "Total : " becomes "Total".
std::string trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == ':'))
        text.remove_suffix(1);
    return std::string(text);
}

std::size_t characterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A line "description = figure" as its two cells; nothing when no figure ends it.
std::optional<WorkbookRow> totalRow(const std::string& line) {
    // The last '=' splits the line, so "a = b = 10,00" gives the description "a = b" and the
    // figure 10.
    const std::size_t equals = line.rfind('=');
    if (equals == std::string::npos)
        return std::nullopt;
    WorkbookCell value = reportCell(trimmed(std::string_view(line).substr(equals + 1)));
    // A date after the '=' is not a total, so such a line is refused like one that ends in words.
    if (value.kind != CellKind::Number && value.kind != CellKind::Percentage)
        return std::nullopt;
    return WorkbookRow{WorkbookCell::textCell(trimmed(std::string_view(line).substr(0, equals))),
                       std::move(value)};
}

// A line that can title the table after it.
bool isTitle(const ReportBlock& line) {
    // The last test asks for at least one letter or non-ASCII byte, so a rule of dashes is no
    // title. The length is counted in characters, so accents do not use up the limit twice.
    return !line.justified && line.text.find('=') == std::string::npos &&
           characterCount(line.text) <= kLongestTitle && !isFigure(reportCell(line.text)) &&
           std::any_of(line.text.begin(), line.text.end(),
                       [](unsigned char c) { return std::isalpha(c) || c >= 0x80; });
}

std::vector<WorkbookRow> tableRows(const ReportBlock& table) {
    std::vector<WorkbookRow> rows;
    rows.reserve(table.rows.size());
    for (const std::vector<std::string>& texts : table.rows) {
        WorkbookRow row;
        row.reserve(texts.size());
        for (const std::string& text : texts)
            row.push_back(reportCell(text));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool hasContent(const std::vector<WorkbookRow>& rows) {
    return std::any_of(rows.begin(), rows.end(), [](const WorkbookRow& row) {
        return std::any_of(row.begin(), row.end(),
                           [](const WorkbookCell& cell) { return cell.kind != CellKind::Empty; });
    });
}

// The first row is a heading when there are rows under it and it holds no figure.
int headingRows(const std::vector<WorkbookRow>& rows) {
    // A single row is never frozen, and one figure in the first row is enough to treat it as data.
    if (rows.size() < 2 || std::any_of(rows.front().begin(), rows.front().end(), isFigure))
        return 0;
    return 1;
}

class WorkbookBuilder {
public:
    Workbook build(const std::vector<ReportBlock>& blocks) {
        // The first line starting with the statement heading splits the report. Without one,
        // statement equals the end and the loop below covers all blocks.
        const auto statement =
            std::find_if(blocks.begin(), blocks.end(), [](const ReportBlock& block) {
                return block.kind == ReportBlock::Kind::Line &&
                       block.text.starts_with(kStatementHeading);
            });
        Worksheet totals;
        // The heading row is put in beforehand, which is why more than one row, not a non-empty
        // sheet, later shows that totals were found.
        totals.rows.push_back(
            {WorkbookCell::textCell("Descrição"), WorkbookCell::textCell("Valor")});
        totals.frozenRows = 1;
        const ReportBlock* title = nullptr;
        for (auto block = blocks.begin(); block != statement; ++block) {
            if (block->kind == ReportBlock::Kind::Table) {
                // The title is used up even if the table turns out empty and is dropped, so it
                // cannot pass to the next table.
                addTable(*block, title);
                title = nullptr;
                continue;
            }
            // The latest suitable line wins, and lines that do not qualify leave it standing. The
            // pointer refers into blocks, which must stay unchanged during the loop.
            if (isTitle(*block))
                title = &*block;
            // Justified lines hold the user's header and footer, so an '=' in them is not taken
            // for a total.
            if (auto row = totalRow(block->text); row && !block->justified)
                totals.rows.push_back(std::move(*row));
        }
        if (totals.rows.size() > 1)
            add(std::move(totals), "Totais");
        if (statement != blocks.end())
            addStatement(statement, blocks.end());
        return std::move(workbook_);
    }

private:
    Workbook workbook_;
    std::vector<std::string> names_;

    void add(Worksheet sheet, std::string_view name) {
        // names_ must receive each name as its sheet is added, because uniqueSheetName compares
        // against the names given so far.
        sheet.name = uniqueSheetName(name, names_);
        names_.push_back(sheet.name);
        workbook_.sheets.push_back(std::move(sheet));
    }

    // A table's sheet, named after its title line or its place among the tables kept.
    void addTable(const ReportBlock& table, const ReportBlock* title) {
        Worksheet sheet;
        sheet.rows = tableRows(table);
        // Dropped before a name is chosen: numbers come from the sheets already kept, so an empty
        // table leaves no gap. Titled sheets count as well, so an untitled table after one titled
        // sheet is "Tabela 2".
        if (!hasContent(sheet.rows))
            return;
        sheet.frozenRows = headingRows(sheet.rows);
        add(std::move(sheet),
            title ? title->text : "Tabela " + std::to_string(workbook_.sheets.size() + 1));
    }

    void addStatement(std::vector<ReportBlock>::const_iterator from,
                      std::vector<ReportBlock>::const_iterator to) {
        Worksheet sheet;
        sheet.rows.push_back({WorkbookCell::textCell(from->text)});
        sheet.frozenRows = 1;
        bool afterTable = false;
        for (auto block = std::next(from); block != to; ++block) {
            if (block->kind == ReportBlock::Kind::Line) {
                // Sets the first line after a table apart with an empty row; later lines follow
                // without one.
                if (afterTable)
                    sheet.rows.emplace_back();
                afterTable = false;
                auto row = totalRow(block->text);
                // A total line takes two cells here; other lines go whole into the first column.
                sheet.rows.push_back(row ? std::move(*row)
                                         : WorkbookRow{WorkbookCell::textCell(block->text)});
                continue;
            }
            std::vector<WorkbookRow> rows = tableRows(*block);
            if (!hasContent(rows))
                continue;
            // One empty row goes before each table kept, so two tables in a row are still
            // separated.
            sheet.rows.emplace_back();
            sheet.rows.insert(sheet.rows.end(), std::make_move_iterator(rows.begin()),
                              std::make_move_iterator(rows.end()));
            afterTable = true;
        }
        add(std::move(sheet), "Demonstrativo");
    }
};

} // namespace

Workbook reportWorkbook(std::string_view html) {
    return WorkbookBuilder().build(reportBlocks(html));
}

Workbook reportWorkbookFromFile(const std::string& path) {
    // Must come before the read, so that an oversized file is refused without being loaded into
    // memory.
    requireFileSizeAtMost(path, kLargestReport);
    return reportWorkbook(cp1252ToUtf8(readFileBytes(path)));
}

} // namespace quorvel
