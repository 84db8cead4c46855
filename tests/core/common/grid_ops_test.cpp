/*
 * Checks the text comparison and the operations that rewrite a grid in place: sorting its rows,
 * removing one and duplicating a column. Grids are built from literal rows with gridOf and read
 * back with cellsOf, so an expectation covers the whole content and also catches cells that should
 * not have moved.
 */
#include "common/grid_ops.h"

#include "core/support/grid_rows.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using test::cellsOf;
using test::gridOf;
using test::Rows;

TEST(GridOps, CompareTextIgnoresCaseAndPutsAccentsWithTheirLetter) {
    const struct {
        std::string a, b;
        int sign;
    } cases[] = {
        {"abc", "ABC", 0},         {"a", "b", -1}, {"Árvore", "bola", -1}, {"ação", "acido", -1},
        {"ça", "cb", -1},          {"a", "á", -1}, {"Á", "á", 0},          {"ab", "a", 1},
        {"10/1990", "02/1991", 1}, {"", "a", -1},  {"z", "Ébano", 1},      {"\xFF", "a", 1},
    };
    for (const auto& c : cases) {
        const int got = compareTextPortuguese(c.a, c.b);
        // Only the sign counts, so the comparison may return any magnitude. "ação" comes before
        // "acido" because ç ranks as c and the third letters then decide, a before i; the accent
        // itself only breaks a tie, as in "a" before "á".
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(GridOps, SortgridSortsRowsBelowTheFixedOnesAsAWhole) {
    Grid grid =
        gridOf({{"Nome", "n"}, {"maçã", "1"}, {"Banana", "2"}, {"abacate", "3"}, {"", "4"}});
    // The heading must stay in row 0 although "Nome" would sort after "maçã"; the second column
    // shows that whole rows travel, not single cells.
    Sortgrid(grid, 0);
    EXPECT_EQ(cellsOf(grid),
              (Rows{{"Nome", "n"}, {"", "4"}, {"abacate", "3"}, {"Banana", "2"}, {"maçã", "1"}}));
    Sortgrid(grid, 1);
    EXPECT_EQ(grid.column(1), (std::vector<std::string>{"n", "1", "2", "3", "4"}));
}

TEST(GridOps, RemoveLinhaMovesLaterRowsUp) {
    const struct {
        int linha;
        Rows cells;
    } cases[] = {
        {1, {{"h"}, {"b"}, {"c"}}},         {3, {{"h"}, {"a"}, {"b"}}}, {0, {{"a"}, {"b"}, {"c"}}},
        {4, {{"h"}, {"a"}, {"b"}, {"c"}}}, // not a row: nothing removed
        {-1, {{"h"}, {"a"}, {"b"}, {"c"}}},
    };
    for (const auto& c : cases) {
        Grid grid = gridOf({{"h"}, {"a"}, {"b"}, {"c"}});
        RemoveLinha(grid, c.linha);
        EXPECT_EQ(cellsOf(grid), c.cells) << c.linha;
        // The row that left is gone for good: growing back shows an empty row.
        grid.setRowCount(4);
        // Without a removal row 3 still holds "c"; after one it must read empty, not show a
        // leftover copy.
        EXPECT_EQ(grid.cell(0, 3), c.cells.size() == 4 ? "c" : "") << c.linha;
    }
}

TEST(GridOps, InsereColCopiesColumnThroughRowText) {
    const struct {
        int colx;
        Rows cells;
    } cases[] = {
        {0, {{"a", "a", " ", "c"}, {"", " ", "y", " "}}},
        {1, {{"a", "", " ", "c"}, {"", "y", "y", " "}}},
        {2, {{"a", "", "c", "c"}, {"", "y", "", " "}}},
    };
    for (const auto& c : cases) {
        Grid grid = gridOf({{"a", "", "c"}, {"", "y", ""}});
        // Columns up to colx keep their texts, while the copy and the columns after it pass
        // through the row text, where an empty cell becomes one blank. With colx 1, {"a", "", "c"}
        // gives {"a", "", " ", "c"}.
        InsereCol(grid, c.colx);
        EXPECT_EQ(grid.colCount(), 4);
        EXPECT_EQ(cellsOf(grid), c.cells) << c.colx;
    }
}

// Texts that the row text quotes (blanks, commas, quotes, tabs) arrive unchanged.
TEST(GridOps, InsereColKeepsQuotedTexts) {
    Grid grid = gridOf({{"a b", "1,5"}, {"\"x\"", "\tz"}, {"", " "}});
    InsereCol(grid, 0);
    EXPECT_EQ(cellsOf(grid),
              (Rows{{"a b", "a b", "1,5"}, {"\"x\"", "\"x\"", "\tz"}, {"", " ", " "}}));
}

} // namespace
} // namespace quorvel
