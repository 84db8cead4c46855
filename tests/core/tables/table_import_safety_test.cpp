// An import into a data folder that another import writes at the same time, or where a table is
// a link to a file elsewhere.
#include "common/errors.h"
#include "common/file_io.h"
#include "core/support/temp_dir.h"
#include "tables/series_reader.h"
#include "tables/table_builder.h"
#include "tables/table_catalogue.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <thread>

namespace quorvel {
namespace {

// The rate of the first month is the only difference between two such tables. Different rates give
// different bytes, so one table's check sum does not fit the other.
BuiltTable smallTable(const char* rate) {
    return buildIndexTable(readSeries(std::string("01/2026;") + rate + "\n02/2026;0,25\n"),
                           TableLayout::B, SeriesKind::Variation);
}

// Both imports add a section to the same provenance file. If one rewrote it from a stale reading,
// the other's section would be lost and that table would no longer count as Imported.
TEST(TableImport, TwoImportsIntoOneFolderBothKeepTheirOrigin) {
    test::TempDir data;
    const BuiltTable first = smallTable("0,5"), second = smallTable("0,75");
    // The outcome depends on timing, so one clean round proves little; forty give the two writers
    // many chances to overlap.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // Each round writes the same table bytes, so an entry left from an earlier round would
        // still match its check sum and hide a lost one.
        std::filesystem::remove(data.root() / kProvenanceFile);
        std::thread other([&] {
            writeImportedTable(data.path(), "tjdf.tab", TableLayout::B, first.grid,
                               {"tjdf.csv", SeriesKind::Variation, "15/12/2026"});
        });
        writeImportedTable(data.path(), "tjmgn.tab", TableLayout::B, second.grid,
                           {"tjmgn.csv", SeriesKind::Variation, "15/12/2026"});
        // Both imports must be finished before the folder is read. The fatal assertion below may
        // also leave the test, which a thread still joinable would turn into a program abort.
        other.join();
        const std::vector<TableStatus> catalogue = readCatalogue(data.path(), "", 0);
        for (const TableStatus& status : catalogue) {
            if (status.table.file == "tjdf.tab" || status.table.file == "tjmgn.tab") {
                ASSERT_EQ(status.origin, TableOrigin::Imported) << status.table.file;
            }
        }
    }
}

TEST(TableImport, ALinkInTheDataFolderIsRefusedNotFollowed) {
#ifdef _WIN32
    GTEST_SKIP() << "links need privileges on Windows";
#endif
    test::TempDir data, elsewhere;
    elsewhere.write("secret", "not a table\r\n");
    const BuiltTable built = smallTable("0,5");
    // The three paths an import writes: the table, its backup and the provenance file. A link at
    // any one of them must stop the whole import.
    for (const char* link : {"tjdf.tab", "tjdf.tab.anterior", kProvenanceFile}) {
        SCOPED_TRACE(link);
        // A plain old table is there in every round, so a backup is due. In the first round it
        // gives way to the link at once.
        data.write("tjdf.tab", "old\r\n");
        std::filesystem::remove(data.root() / link);
        std::filesystem::create_symlink(elsewhere.root() / "secret", data.root() / link);
        const auto before = test::folderContents(data.root());
        try {
            writeImportedTable(data.path(), "tjdf.tab", TableLayout::B, built.grid,
                               {"tjdf.csv", SeriesKind::Variation, "15/12/2026"});
            ADD_FAILURE() << "imported over a link";
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find("um atalho"), std::string::npos)
                << error.what();
        }
        // Comparing the whole folder shows that the refusal came before any change, even when the
        // link stands at the file written last.
        EXPECT_EQ(test::folderContents(data.root()), before);
        EXPECT_EQ(elsewhere.read("secret"), "not a table\r\n");
        // Without this the next round's data.write to tjdf.tab could go through the link into the
        // file elsewhere.
        std::filesystem::remove(data.root() / link);
    }
}

} // namespace
} // namespace quorvel
