// The index grid's loader: which table the grid holds, and each table file parsed once a run
// unless it changes on the disk.
#include "common/grid_file.h"
#include "common/index_loader.h"
#include "core/support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>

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
    f.root.write("dados/a.tab", "01/1990\t9,9\t\r\n02/1990\t8,8\t\r\n03/1990\t7,7\t\r\n");
    const std::filesystem::path replaced = utf8Path(f.root.path("dados/a.tab"));
    std::filesystem::last_write_time(replaced, std::filesystem::last_write_time(replaced) +
                                                   std::chrono::seconds(5));
    f.loader.reload("a.tab");
    EXPECT_EQ(f.indice.cell(1, 2), "7,7");
    EXPECT_EQ(f.loader.filesParsed(), 3);
}

} // namespace
} // namespace quorvel::test
