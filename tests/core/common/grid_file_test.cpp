#include "common/file_io.h"
#include "common/grid_file.h"

#include "common/errors.h"

#include "core/support/grid_rows.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvel {
namespace {

using test::cellsOf;
using test::gridOf;
using test::Rows;

TEST(GridFile, SavesEveryCellWithTabAndEveryRowWithCrLfInWindows1252) {
    const struct {
        Rows cells;
        std::string bytes;
    } cases[] = {
        {{{"a", "b"}, {"c", ""}}, "a\tb\t\r\nc\t\t\r\n"},
        {{{"ação", "€"}}, "a\xE7\xE3o\t\x80\t\r\n"},
        {{{"日本"}}, "??\t\r\n"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(gridToFileBytes(gridOf(c.cells)), c.bytes);
}

// What each line gives when loaded into a fresh 0x0 grid: the line with a TAB appended is cut
// at its TABs while more than one character remains.
TEST(GridFile, LoadCutsLinesAtTabsWhileMoreThanTheAppendedTabRemains) {
    const struct {
        std::string bytes;
        int cols, rows;
        Rows cells;
    } cases[] = {
        {"a\tb\t\r\nc\t\t\r\n", 2, 2, {{"a", "b"}, {"c", ""}}},
        {"a", 1, 1, {{"a"}}},         // a single character is still a cell
        {"ab", 1, 1, {{"ab"}}},       // no TAB: the whole line
        {"a\tb", 2, 1, {{"a", "b"}}}, // the last cell needs no TAB
        {"a\t", 1, 1, {{"a"}}},       // a trailing TAB makes no extra column
        {"\t", 1, 1, {{""}}},         // one TAB: one empty cell
        {"\t\tx", 3, 1, {{"", "", "x"}}},
        {"\r\nx\t", 1, 2, {{""}, {"x"}}}, // an empty line counts as a row but sets no cell
        {"a\nb\rc\r\nd", 1, 4, {{"a"}, {"b"}, {"c"}, {"d"}}},
        {"a\r\r\nb", 1, 3, {{"a"}, {""}, {"b"}}}, // lone CR, then CR LF
        {"a\tb\tc\r\nd\t\r\n", 3, 2, {{"a", "b", "c"}, {"d", "", ""}}},
        {"", 0, 0, {}},
        {"\r\n", 0, 1, {{}}},
        // A Windows-1252 byte anywhere in a line converts that line's cells, and only its own.
        {"a\tb\xE9\r\nc\td\xC7\r\ne\tf", 2, 3, {{"a", "b\u00e9"}, {"c", "d\u00c7"}, {"e", "f"}}},
    };
    for (const auto& c : cases) {
        Grid grid(0, 0, 0, 0);
        loadGridFromBytes(c.bytes, grid);
        EXPECT_EQ(grid.colCount(), c.cols) << testing::PrintToString(c.bytes);
        EXPECT_EQ(grid.rowCount(), c.rows) << testing::PrintToString(c.bytes);
        EXPECT_EQ(cellsOf(grid), c.cells) << testing::PrintToString(c.bytes);
    }
}

TEST(GridFile, LoadingIntoAFreshOneByOneGridGivesTheSavedTwoByTwo) {
    Grid grid(1, 1);
    loadGridFromBytes("a\tb\t\r\nc\t\t\r\n", grid);
    EXPECT_EQ(grid.colCount(), 2);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(cellsOf(grid), (Rows{{"a", "b"}, {"c", ""}}));
}

TEST(GridFile, LoadNeverShrinksAndLeavesUnreachedCellsAlone) {
    Grid grid = gridOf({{"h0", "h1", "h2"},
                        {"r1", "x1", "y1"},
                        {"r2", "x2", "y2"},
                        {"r3", "x3", "y3"},
                        {"r4", "x4", "y4"}});
    loadGridFromBytes("A\tB\t\r\n\r\nC\r\n\tZ\r\nD\t\t\r\n", grid);
    EXPECT_EQ(grid.colCount(), 3);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(cellsOf(grid), (Rows{{"A", "B", "h2"},
                                   {"r1", "x1", "y1"}, // empty line: nothing set
                                   {"C", "x2", "y2"},  // shorter line: later cells stay
                                   {"", "Z", "y3"},    // an empty cell empties its column
                                   {"D", "", "y4"}}));
}

TEST(GridFile, ByteOrderMarkSelectsTheEncoding) {
    const struct {
        std::string name;
        std::string bytes;
        std::string cell;
    } cases[] = {
        {"ANSI", "a\xE7\xE3o\x80", "ação€"},
        {"UTF-8",
         "\xEF\xBB\xBF"
         "ação€",
         "ação€"},
        {"UTF-8 beyond the code page",
         "\xEF\xBB\xBF"
         "a日b",
         "a?b"},
        {"UTF-8 invalid",
         "\xEF\xBB\xBF"
         "a\xFF\xC3",
         "a??"},
        {"UTF-16 LE", std::string("\xFF\xFE\xE7\x00\xE3\x00\xAC\x20", 8), "çã€"},
        {"UTF-16 BE", std::string("\xFE\xFF\x00\xE7\x00\xE3\x20\xAC", 8), "çã€"},
        {"UTF-16 LE beyond",
         std::string("\xFF\xFE"
                     "a\x00\xE5\x65",
                     6),
         "a?"},
        {"UTF-16 surrogate pair", std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6), "?"},
        {"UTF-16 lone surrogates", std::string("\xFF\xFE\x00\xDE\x3D\xD8", 6), "??"},
        {"UTF-16 odd final byte dropped",
         std::string("\xFF\xFE"
                     "a\x00x",
                     5),
         "a"},
        {"UTF-16 BOM only", "\xFE\xFF", ""},
    };
    for (const auto& c : cases) {
        Grid grid(1, 1);
        loadGridFromBytes(c.bytes, grid);
        EXPECT_EQ(grid.cell(0, 0), c.cell) << c.name;
        EXPECT_EQ(grid.colCount(), 1) << c.name;
    }
}

TEST(GridFile, Utf16LinesAndTabsAreFound) {
    Grid grid(0, 0, 0, 0);
    loadGridFromBytes(std::string("\xFF\xFE"
                                  "a\0\t\0b\0\r\0\n\0c\0",
                                  14),
                      grid);
    EXPECT_EQ(cellsOf(grid), (Rows{{"a", "b"}, {"c", ""}}));
}

TEST(GridFile, BadBytesLoadWithoutLoss) {
    // NULs are ordinary characters of a cell; a truncated last line still counts.
    Grid grid(0, 0, 0, 0);
    loadGridFromBytes(std::string("a\0b\t\0\r\nlast\tcut", 15), grid);
    EXPECT_EQ(cellsOf(grid),
              (Rows{{std::string("a\0b", 3), std::string(1, '\0')}, {"last", "cut"}}));
}

TEST(GridFile, HugeLinesLoad) {
    std::string line(10 * 1024 * 1024, 'x');
    Grid wide(0, 0, 0, 0);
    loadGridFromBytes(line, wide);
    EXPECT_EQ(wide.colCount(), 1);
    EXPECT_EQ(wide.cell(0, 0).size(), line.size());

    // A line of a million TABs is a million columns, costing memory for the last cell's row only.
    std::string tabs(1000000, '\t');
    Grid many(0, 0, 0, 0);
    loadGridFromBytes(tabs + "end\r\n" + tabs + "\r\n", many);
    EXPECT_EQ(many.colCount(), 1000001);
    EXPECT_EQ(many.rowCount(), 2);
    EXPECT_EQ(many.cell(1000000, 0), "end");
    EXPECT_EQ(many.cell(999999, 1), "");
}

TEST(GridFile, SaveAndLoadFileRoundTripsAccents) {
    const auto folder = std::filesystem::path(testing::TempDir()) / "grid_file_test";
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "t.tab").string();
    const Grid saved = gridOf({{"Mês", "Índice"}, {"03/1990", "ação"}, {"", "ç"}});
    SaveToFile(path, saved);
    EXPECT_EQ(readFileBytes(path), "M\xEAs\t\xCDndice\t\r\n03/1990\ta\xE7\xE3o\t\r\n\t\xE7\t\r\n");
    Grid loaded(1, 1);
    LoadFromFile(path, loaded);
    EXPECT_EQ(loaded, saved);
    std::filesystem::remove_all(folder);
}

TEST(GridFile, LoadingAMissingFileThrowsFileError) {
    Grid grid;
    EXPECT_THROW(LoadFromFile("/nonexistent/folder/x.tab", grid), FileError);
    EXPECT_EQ(grid, Grid());
}

} // namespace
} // namespace quorvel
