#include "common/grid.h"
#include "shell/snapshot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

// A row restored over one that already holds texts: every column takes the saved item or
// becomes empty, other rows and columns past the grid stay as they were.
TEST(SavedRow, RestoresEveryColumnExactlyAsSaved) {
    const struct {
        std::string text;
        std::vector<std::string> row;
    } cases[] = {
        {"a,b,c,d", {"a", "b", "c", "d"}},
        {"a,b", {"a", "b", "", ""}},           // fewer items empty the rest
        {"a,b,c,d,e,f", {"a", "b", "c", "d"}}, // surplus items dropped
        {",,x,", {"", "", "x", ""}},           // an empty item stays empty, not a blank
        {"\"a b\",\"q\"\"\",,", {"a b", "q\"", "", ""}},
        {"\"\"", {"", "", "", ""}},
        {"  ,y", {"", "y", "", ""}},
    };
    for (const auto& c : cases) {
        Grid grid(4, 3);
        for (int r = 0; r < 3; ++r)
            for (int col = 0; col < 4; ++col)
                grid.setCell(col, r, "old" + std::to_string(col) + std::to_string(r));
        restoreSavedRow(grid, 1, c.text);
        EXPECT_EQ(grid.row(1), c.row) << c.text;
        EXPECT_EQ(grid.colCount(), 4) << c.text;
        EXPECT_EQ(grid.cell(3, 0), "old30") << c.text;
        EXPECT_EQ(grid.cell(0, 2), "old02") << c.text;
    }
}

TEST(SavedRow, FillsAFreshRowAndIgnoresRowsOutsideTheGrid) {
    Grid grid(3, 2);
    restoreSavedRow(grid, 0, "1,2");
    EXPECT_EQ(grid.row(0), (std::vector<std::string>{"1", "2", ""}));
    restoreSavedRow(grid, 5, "x,y,z");
    restoreSavedRow(grid, -1, "x,y,z");
    EXPECT_EQ(grid.row(1), (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(grid.rowCount(), 2);
    Grid narrowed(3, 2);
    narrowed.setCell(2, 1, "kept out");
    narrowed.setColCount(2);
    restoreSavedRow(narrowed, 1, "p,q,r");
    narrowed.setColCount(3);
    EXPECT_EQ(narrowed.row(1), (std::vector<std::string>{"p", "q", ""}));
}

} // namespace
} // namespace quorvel
