/*
 * Pins down the storage rules of Grid that other code can lean on: access outside the size is
 * harmless, resizing discards what falls outside, and equality looks at size and texts only. Each
 * test builds its own grid, so none depends on another.
 */
#include "common/grid.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(Grid, CellsOutsideTheSizeReadEmptyAndIgnoreWrites) {
    Grid grid(2, 2);
    grid.setCell(1, 1, "x");
    const struct {
        int col, row;
    } outside[] = {{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {1000000, 1000000}};
    for (const auto& c : outside) {
        // A write outside must neither fail nor enlarge the grid; the checks after the loop
        // confirm that the size and the one real cell survived.
        grid.setCell(c.col, c.row, "lost");
        EXPECT_EQ(grid.cell(c.col, c.row), "") << c.col << "," << c.row;
    }
    EXPECT_EQ(grid.cell(1, 1), "x");
    EXPECT_EQ(grid.colCount(), 2);
    EXPECT_EQ(grid.rowCount(), 2);
}

TEST(Grid, ShrinkingDropsCellsAndGrowingBringsThemBackEmpty) {
    Grid grid(3, 3);
    grid.setCell(2, 2, "corner");
    grid.setCell(0, 0, "kept");
    // Both dimensions shrink before either grows, so "corner" at (2, 2) is cut off and must not
    // reappear from kept storage.
    grid.setColCount(2);
    grid.setRowCount(2);
    grid.setColCount(3);
    grid.setRowCount(3);
    EXPECT_EQ(grid.cell(2, 2), "");
    EXPECT_EQ(grid.cell(0, 0), "kept");
}

TEST(Grid, RowAndColumnGiveEveryCell) {
    Grid grid(3, 2);
    grid.setCell(0, 1, "a");
    grid.setCell(2, 1, "c");
    EXPECT_EQ(grid.row(1), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_EQ(grid.column(2), (std::vector<std::string>{"", "c"}));
}

TEST(Grid, EqualityComparesTextsNotHowTheyWereWritten) {
    Grid written(3, 2);
    written.setCell(2, 1, "x");
    // Writing "" over "x" must leave the cell equal to one never written, however the grid stores
    // empty cells.
    written.setCell(2, 1, "");
    EXPECT_EQ(written, Grid(3, 2));
    written.setCell(1, 0, "y");
    EXPECT_NE(written, Grid(3, 2));
    // Both grids have six empty cells, so only the dimensions can tell them apart.
    EXPECT_NE(Grid(3, 2), Grid(2, 3));
}

TEST(Grid, ClearEmptiesCellsKeepingTheSize) {
    Grid grid(2, 2);
    grid.setCell(1, 1, "x");
    grid.clear();
    EXPECT_EQ(grid, Grid(2, 2));
}

} // namespace
} // namespace quorvel
