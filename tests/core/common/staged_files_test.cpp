// Files of one folder replaced together: every target checked before the first rename, and a
// replacement a killed program left half done finished by the next one or by the next start.
#include "common/errors.h"
#include "common/file_io.h"
#include "common/staged_files.h"
#include "core/support/temp_dir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace quorvel::test {
namespace {

using Files = std::map<std::string, std::string>;

TEST(StagedFiles, ATargetThatCannotBeReplacedStopsTheReplacementBeforeTheFirstRename) {
    const struct {
        const char* what;
        std::string name; // of the second of three files
        bool folderInItsPlace;
        std::string message;
    } cases[] = {
        {"a name longer than the file system takes", std::string(296, 'n') + ".tab", false,
         "é longo demais para o sistema de arquivos; nada foi substituído"},
        {"a folder in the target's place", "b.tab", true, "nada foi substituído"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        dir.write("a.tab", "old a\r\n");
        dir.write("c.tab", "old c\r\n");
        if (c.folderInItsPlace)
            std::filesystem::create_directory(dir.root() / c.name);
        const Files before = folderContents(dir.root());
        try {
            StagedFiles staged(dir.path());
            staged.stage("a.tab", "new a\r\n");
            staged.stage(c.name, "new b\r\n");
            staged.stage("c.tab", "new c\r\n");
            staged.commit();
            ADD_FAILURE() << "replaced";
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        EXPECT_EQ(folderContents(dir.root()), before);
    }
}

TEST(StagedFiles, AFolderPutInATargetsPlaceAfterStagingReplacesNothing) {
    TempDir dir;
    dir.write("a.tab", "old a\r\n");
    StagedFiles staged(dir.path());
    staged.stage("a.tab", "new a\r\n");
    staged.stage("b.tab", "new b\r\n");
    std::filesystem::create_directory(dir.root() / "b.tab");
    EXPECT_THROW(staged.commit(), FileError);
    EXPECT_EQ(dir.read("a.tab"), "old a\r\n");
}

// What a kill between the first and the second rename leaves: a.tab already new, b.tab's
// staged temporary and the journal naming both.
void leaveAnInterruptedReplacement(const TempDir& dir) {
    dir.write("a.tab", "new a\r\n");
    dir.write("b.tab", "old b\r\n");
    dir.write("~qv222222.tmp", "new b\r\n");
    dir.write(std::string(kReplacementJournal), "~qv111111.tmp\ta.tab\r\n~qv222222.tmp\tb.tab\r\n");
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(dir.root() / "~qv222222.tmp", old);
}

TEST(StagedFiles, TheNextStartFinishesAnInterruptedReplacement) {
    TempDir dir;
    leaveAnInterruptedReplacement(dir);
    removeStaleTemporaryFiles(dir.path(), std::chrono::minutes(10));
    EXPECT_EQ(folderContents(dir.root()), (Files{{"a.tab", "new a\r\n"}, {"b.tab", "new b\r\n"}}));
}

TEST(StagedFiles, TheNextReplacementFinishesAnInterruptedOneFirst) {
    TempDir dir;
    leaveAnInterruptedReplacement(dir);
    StagedFiles staged(dir.path());
    staged.stage("c.tab", "c\r\n");
    staged.commit();
    EXPECT_EQ(folderContents(dir.root()),
              (Files{{"a.tab", "new a\r\n"}, {"b.tab", "new b\r\n"}, {"c.tab", "c\r\n"}}));
}

TEST(StagedFiles, AStagedTableAJournalNamesIsNeverRemovedAsStale) {
    TempDir dir;
    leaveAnInterruptedReplacement(dir);
    // The rename cannot be finished while a folder is in b.tab's place.
    std::filesystem::remove(dir.root() / "b.tab");
    std::filesystem::create_directory(dir.root() / "b.tab");
    removeStaleTemporaryFiles(dir.path(), std::chrono::minutes(10));
    EXPECT_EQ(dir.read("~qv222222.tmp"), "new b\r\n");
    EXPECT_TRUE(dir.exists(std::string(kReplacementJournal)));
    // Once the folder is gone, the next start finishes.
    std::filesystem::remove(dir.root() / "b.tab");
    removeStaleTemporaryFiles(dir.path(), std::chrono::minutes(10));
    EXPECT_EQ(folderContents(dir.root()), (Files{{"a.tab", "new a\r\n"}, {"b.tab", "new b\r\n"}}));
}

} // namespace
} // namespace quorvel::test
