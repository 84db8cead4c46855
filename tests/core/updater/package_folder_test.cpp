#include "updater/package_folder.h"

#include "common/errors.h"
#include "core/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorvel {
namespace {

TEST(ReadPackageFolder, TakesTheRegularFilesSortedByName) {
    test::TempDir folder;
    std::ofstream(folder.root() / "tjsp.tab", std::ios::binary) << "t\r\n";
    std::ofstream(folder.root() / "fgts.tab", std::ios::binary) << "f\r\n";
    std::filesystem::create_directory(folder.root() / "meusdocs");
    std::ofstream(folder.root() / "meusdocs" / "inner.tab", std::ios::binary) << "i\r\n";

    const std::vector<PackageFile> files = readPackageFolder(folder.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "fgts.tab");
    EXPECT_EQ(files[0].contents, "f\r\n");
    EXPECT_EQ(files[1].name, "tjsp.tab");
    EXPECT_EQ(files[1].contents, "t\r\n");
}

TEST(ReadPackageFolder, MissingFolderFails) {
    test::TempDir folder;
    EXPECT_THROW(readPackageFolder((folder.root() / "none").string()), FileError);
}

} // namespace
} // namespace quorvel
