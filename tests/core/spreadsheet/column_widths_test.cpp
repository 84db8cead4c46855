// Column widths that fit the sheet's texts without letting a long heading widen a column.
#include "spreadsheet/column_widths.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

WorkbookRow row(std::initializer_list<const char*> texts) {
    WorkbookRow cells;
    for (const char* text : texts)
        cells.push_back(WorkbookCell::textCell(text));
    return cells;
}

TEST(ColumnWidths, LongestTextPlusAMarginWithinBounds) {
    Worksheet sheet;
    sheet.rows = {row({"Moeda do inicio do período de rendimento", "Valor", "Diferença"}),
                  row({"Cz$", "1.234.567,89", ""}),
                  row({"R$", "0,00", std::string(80, 'x').c_str()})};
    sheet.frozenRows = 1;
    // The heading counts 20 characters; "período" is 7 characters, 8 bytes.
    EXPECT_EQ(columnWidths(sheet), (std::vector<double>{22, 14, 60}));
    sheet.frozenRows = 0;
    EXPECT_EQ(columnWidths(sheet), (std::vector<double>{42, 14, 60}));
}

TEST(ColumnWidths, RaggedRowsAndEmptySheets) {
    Worksheet sheet;
    EXPECT_TRUE(columnWidths(sheet).empty());
    sheet.rows = {row({"a"}), row({"", "", "Total"}), {}};
    EXPECT_EQ(columnWidths(sheet), (std::vector<double>{8, 8, 8}));
}

} // namespace
} // namespace quorvel::test
