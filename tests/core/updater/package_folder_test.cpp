/*
 * Checks which entries of a folder on disk become the files of a package, in what order, and which
 * are held back: each test fills a temporary folder, reads it through readPackageFolder and looks
 * at the names and contents returned.
 */
#include "updater/package_folder.h"

#include "common/errors.h"
#include "core/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorvel {
namespace {

TEST(ReadPackageFolder, TakesTheRegularFilesSortedByName) {
    test::TempDir folder;
    // Created in reverse order of name, since a directory listing has no order of its own to rely
    // on.
    std::ofstream(folder.root() / "tjsp.tab", std::ios::binary) << "t\r\n";
    std::ofstream(folder.root() / "fgts.tab", std::ios::binary) << "f\r\n";
    std::filesystem::create_directory(folder.root() / "meusdocs");
    // A table inside a subfolder must not turn up: folders are neither listed nor entered.
    std::ofstream(folder.root() / "meusdocs" / "inner.tab", std::ios::binary) << "i\r\n";

    const std::vector<PackageFile> files = readPackageFolder(folder.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "fgts.tab");
    EXPECT_EQ(files[0].contents, "f\r\n");
    EXPECT_EQ(files[1].name, "tjsp.tab");
    EXPECT_EQ(files[1].contents, "t\r\n");
}

// A package built from a data folder never carries what belongs to that computer: every install
// would refuse the package for its servidor.ini.
TEST(ReadPackageFolder, LeavesTheServerSettingAndTheReplacementBookkeepingOut) {
    test::TempDir folder;
    // The setting is left out in either case of its name; the two "~qv" names are bookkeeping of
    // file replacement.
    for (const char* name :
         {"a.tab", "servidor.ini", "SERVIDOR.INI", "~qvpasta.lck", "~qvtrocas.jrn"})
        folder.write(name, "x\r\n");
    const std::vector<PackageFile> files = readPackageFolder(folder.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "a.tab");
}

TEST(ReadPackageFolder, MissingFolderFails) {
    test::TempDir folder;
    EXPECT_THROW(readPackageFolder((folder.root() / "none").string()), FileError);
}

} // namespace
} // namespace quorvel
