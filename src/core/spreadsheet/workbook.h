#pragma once
// A workbook as plain values: sheets of rows of cells, each cell a text, a number, a
// percentage or a date with the number format a spreadsheet shows it in. The report export
// and the batch summary fill one; xlsx/workbook_writer.h writes it to a file.
#include <string>
#include <vector>

namespace quorvel {

enum class CellKind { Empty, Text, Number, Percentage, Date };

struct WorkbookCell {
    CellKind kind = CellKind::Empty;
    // The text as the report prints it ("1.234,56", "18,02%", "06/1987"); for a text cell, the
    // cell's value. The writer sizes the columns by it.
    std::string text;
    // Number: the amount (-1234.56). Percentage: the fraction (0.1802 for "18,02%"). Date: the
    // day serial (days since 30/12/1899, the spreadsheet's own date numbers).
    double value = 0;
    // The xlsx number format code: "#,##0.00", "0.00%", "dd/mm/yyyy", "mm/yyyy". Codes are
    // written with the file format's separators (comma groups, dot decimals); a spreadsheet under
    // a Brazilian locale shows "#,##0.00" as 1.234,56.
    std::string format;

    static WorkbookCell textCell(std::string text) {
        WorkbookCell cell;
        cell.kind = text.empty() ? CellKind::Empty : CellKind::Text;
        cell.text = std::move(text);
        return cell;
    }
};

using WorkbookRow = std::vector<WorkbookCell>;

struct Worksheet {
    // At most 31 characters, none of []:*?/\ and unique in its workbook (uniqueSheetName).
    std::string name;
    std::vector<WorkbookRow> rows;
    // The first rows that stay in view when scrolling (the heading row); 0 for none.
    int frozenRows = 0;
};

struct Workbook {
    std::vector<Worksheet> sheets;
};

} // namespace quorvel
