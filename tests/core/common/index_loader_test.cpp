// The index grid's loader: which table the grid holds, and each table file parsed once a run
// unless it changes on the disk.
#include "common/grid_file.h"
#include "common/index_loader.h"
#include "core/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace quorvel::test {
namespace {

struct LoaderFixture {
    TempDir root;
    std::string folder = root.path("dados");
    Grid indice{8, 5, 0, 1};
    IndexLoader loader{folder, indice};

    LoaderFixture() {
        root.write("dados/a.tab", "01/1990\t1,5\t\r\n02/1990\t2,5\t\r\n");
        root.write("dados/b.tab", "01/2000\t7\t\r\n");
    }
    // a.tab replaced by a third month (7,7), dated later as an update would leave it.
    void replaceA() {
        root.write("dados/a.tab", "01/1990\t9,9\t\r\n02/1990\t8,8\t\r\n03/1990\t7,7\t\r\n");
        const std::filesystem::path replaced = utf8Path(root.path("dados/a.tab"));
        std::filesystem::last_write_time(replaced, std::filesystem::last_write_time(replaced) +
                                                       std::chrono::seconds(5));
    }
};

TEST(IndexLoader, RecordsTheTableTheGridHolds) {
    LoaderFixture f;
    EXPECT_EQ(f.loader.loadedTable(), "");
    EXPECT_TRUE(f.loader.reload("a.tab"));
    EXPECT_EQ(f.loader.loadedTable(), "a.tab");
    EXPECT_EQ(f.indice.cell(1, 1), "2,5");
    EXPECT_TRUE(f.loader.reload("b.tab"));
    EXPECT_EQ(f.loader.loadedTable(), "b.tab");
    EXPECT_EQ(f.indice.rowCount(), 2);
    EXPECT_EQ(f.indice.cell(0, 1), "");
    // A missing table leaves the grid emptied and holding none.
    EXPECT_FALSE(f.loader.reload("falta.tab"));
    EXPECT_EQ(f.loader.loadedTable(), "");
    EXPECT_EQ(f.indice.rowCount(), 2);
    EXPECT_EQ(f.indice.colCount(), 1);
    EXPECT_EQ(f.indice.cell(0, 0), "");
    f.loader.loadOver("a.tab");
    EXPECT_EQ(f.loader.loadedTable(), "a.tab");
}

TEST(IndexLoader, ReloadsGiveTheGridOneFreshLoadGivesAndParseEachFileOnce) {
    LoaderFixture f;
    Grid fresh{8, 5, 0, 1};
    fresh.clear();
    fresh.setRowCount(2);
    fresh.setColCount(1);
    LoadFromFile(f.root.path("dados/a.tab"), fresh);
    for (const char* table : {"a.tab", "b.tab", "a.tab", "a.tab", "b.tab"})
        f.loader.reload(table);
    f.loader.reload("a.tab");
    EXPECT_EQ(f.indice, fresh);
    EXPECT_EQ(f.loader.filesParsed(), 2);

    // A table replaced since (the updater) is read again.
    f.replaceA();
    f.loader.reload("a.tab");
    EXPECT_EQ(f.indice.cell(1, 2), "7,7");
    EXPECT_EQ(f.loader.filesParsed(), 3);
}

// Whatever happened to the grid since a load, the next reload gives it exactly what a fresh
// load of the table gives; a table the grid still holds untouched is not parsed again.
TEST(IndexLoader, AReloadAfterAnyChangeOfTheGridGivesTheFreshTable) {
    const struct {
        const char* change;
        std::function<void(Grid&)> apply;
        int parsesOfTheSecondLoad;
    } cases[] = {
        {"nothing", [](Grid&) {}, 0},
        {"a cell", [](Grid& g) { g.setCell(1, 1, "9,9"); }, 1},
        {"an emptied cell", [](Grid& g) { g.setCell(1, 1, ""); }, 1},
        {"the rows", [](Grid& g) { g.setRowCount(1); }, 1},
        {"the columns", [](Grid& g) { g.setColCount(5); }, 1},
        {"cleared", [](Grid& g) { g.clear(); }, 1},
        {"assigned another grid",
         [](Grid& g) {
             g = Grid{2, 2, 0, 1};
         },
         1},
        {"assigned a copy of itself", [](Grid& g) { g = Grid(g); }, 1},
        {"loaded over", [](Grid& g) { loadGridFromBytes("x\t\r\n", g); }, 1},
    };
    for (const auto& c : cases) {
        LoaderFixture f;
        f.loader.reload("a.tab");
        const Grid fresh = f.indice;
        c.apply(f.indice);
        const int before = f.loader.filesParsed();
        EXPECT_TRUE(f.loader.reload("a.tab")) << c.change;
        EXPECT_EQ(f.indice, fresh) << c.change;
        EXPECT_EQ(f.loader.loadedTable(), "a.tab") << c.change;
        EXPECT_EQ(f.loader.filesParsed() - before, c.parsesOfTheSecondLoad) << c.change;
    }
}

// A table another one replaced is kept parsed; changed afterwards, the grid does not change it.
TEST(IndexLoader, TheKeptTableIsTheOneLoadedNotTheGridChangedLater) {
    LoaderFixture f;
    f.loader.reload("a.tab");
    const Grid a = f.indice;
    f.loader.reload("b.tab");
    const Grid b = f.indice;
    f.loader.reload("a.tab");
    EXPECT_EQ(f.indice, a);
    f.indice.setCell(0, 0, "mudado");
    f.loader.reload("b.tab");
    EXPECT_EQ(f.indice, b);
    f.loader.reload("a.tab");
    EXPECT_EQ(f.indice, a);
    EXPECT_EQ(f.loader.filesParsed(), 2);
}

// A table replaced on the disk while the grid holds it untouched is read again.
TEST(IndexLoader, AReplacedFileIsReadAgainEvenWhileTheGridHoldsIt) {
    LoaderFixture f;
    f.loader.reload("a.tab");
    f.replaceA();
    f.loader.reload("a.tab");
    EXPECT_EQ(f.indice.cell(1, 2), "7,7");
    EXPECT_EQ(f.loader.filesParsed(), 2);
    // The grid emptied by a missing table or loaded over: the table is not parsed again.
    EXPECT_FALSE(f.loader.reload("falta.tab"));
    f.loader.reload("a.tab");
    EXPECT_EQ(f.indice.cell(1, 2), "7,7");
    f.loader.loadOver("b.tab");
    EXPECT_EQ(f.indice.cell(1, 0), "7");
    f.loader.reload("a.tab");
    EXPECT_EQ(f.indice.cell(1, 0), "9,9");
    EXPECT_EQ(f.indice.cell(1, 2), "7,7");
    EXPECT_EQ(f.loader.filesParsed(), 3);
}

} // namespace
} // namespace quorvel::test
