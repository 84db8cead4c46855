/*
 * Checks a one-line text form for lists of strings: toRowText joins items with commas and quotes
 * those that need it, and fromRowText splits the line again. The reader also accepts looser text,
 * such as an unclosed quote, that the writer does not produce. restoreRow and restoreColumn put a
 * saved line back into a Grid without changing its size.
 */
#include "common/row_text.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using Items = std::vector<std::string>;

// A lone empty item is written as "" because an empty line already stands for no items; beside
// other items the commas show it. The NUL case passes explicit lengths, as a plain C string would
// end there.
TEST(RowText, WritesItemsQuotingOnlyWhatNeedsIt) {
    const struct {
        Items items;
        std::string text;
    } cases[] = {
        {{"a", "b"}, "a,b"},
        {{"1.234,56", "x"}, "\"1.234,56\",x"},
        {{"a b"}, "\"a b\""},
        {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
        {{"tab\there"}, "\"tab\there\""},
        {{std::string("nul\0", 4)}, std::string("\"nul\0\"", 6)},
        {{"a", "", "b"}, "a,,b"},
        {{"", ""}, ","},
        {{""}, "\"\""},
        {{}, ""},
        {{"ação"}, "ação"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(toRowText(c.items), c.text) << testing::PrintToString(c.items);
}

TEST(RowText, ReadsItems) {
    const struct {
        std::string text;
        Items items;
    } cases[] = {
        {"a,b", {"a", "b"}},
        {"  \t a,b", {"a", "b"}}, // leading blanks and controls skipped
        {"a b", {"a", "b"}},      // an unquoted item ends at a blank
        {"a , b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}}, // a trailing comma adds an empty item
        {"a, ", {"a"}},    // but only at the very end of the text
        {",", {"", ""}},
        {"\"\"", {""}},
        {"", {}},
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},
        {"\"1.234,56\",\"a b\"", {"1.234,56", "a b"}},
        {"\"open", {"open"}},              // an unclosed quote runs to the end
        {"\"ab\"cd,e", {"ab", "cd", "e"}}, // text after a closing quote starts a new item
    };
    for (const auto& c : cases)
        EXPECT_EQ(fromRowText(c.text), c.items) << testing::PrintToString(c.text);
}

TEST(RowText, ItemsRoundTrip) {
    const Items cases[] = {
        {"", "x", ""}, {" ", "\"", ","}, {"ç", "ã", "€"}, {std::string(1, '\0'), "\x7F"}, {""}};
    for (const auto& items : cases)
        EXPECT_EQ(fromRowText(toRowText(items)), items) << testing::PrintToString(items);
}

// Grid takes columns before rows. The saved row is old,,old, whose empty middle item comes back as
// one blank, while cells beyond the end of a shorter line are left empty.
TEST(RowText, RestoreRowEmptiesFirstGivesBlankForEmptyAndDropsSurplus) {
    Grid grid(3, 2);
    for (int c = 0; c < 3; ++c)
        grid.setCell(c, 1, "old");
    grid.setCell(1, 1, "");
    const std::string saved = toRowText(grid.row(1));

    Grid restored(3, 2);
    restored.setCell(0, 1, "x");
    restored.setCell(1, 1, "x");
    restored.setCell(2, 1, "x");
    restoreRow(restored, 1, saved);
    EXPECT_EQ(restored.row(1), (Items{"old", " ", "old"}));

    restoreRow(restored, 1, "a");
    EXPECT_EQ(restored.row(1), (Items{"a", "", ""}));
    restoreRow(restored, 1, "1,2,3,4,5");
    EXPECT_EQ(restored.row(1), (Items{"1", "2", "3"}));
    EXPECT_EQ(restored.colCount(), 3);
}

// The text holds two items for three rows, so the third cell, which held x, is emptied.
TEST(RowText, RestoreColumn) {
    Grid grid(2, 3);
    grid.setCell(1, 2, "x");
    restoreColumn(grid, 1, "a,");
    EXPECT_EQ(grid.column(1), (Items{"a", " ", ""}));
    EXPECT_EQ(grid.rowCount(), 3);
}

} // namespace
} // namespace quorvel
