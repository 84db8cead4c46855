#include "updater/package_folder.h"

#include "common/errors.h"
#include "core/updater/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorvel {
namespace {

TEST(ReadPackageFolder, TakesTheRegularFilesSortedByName) {
    testing::TempFolder folder;
    std::ofstream(folder.path() / "tjsp.tab", std::ios::binary) << "t\r\n";
    std::ofstream(folder.path() / "fgts.tab", std::ios::binary) << "f\r\n";
    std::filesystem::create_directory(folder.path() / "meusdocs");
    std::ofstream(folder.path() / "meusdocs" / "inner.tab", std::ios::binary) << "i\r\n";

    const std::vector<PackageFile> files = readPackageFolder(folder.str());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0].name, "fgts.tab");
    EXPECT_EQ(files[0].contents, "f\r\n");
    EXPECT_EQ(files[1].name, "tjsp.tab");
    EXPECT_EQ(files[1].contents, "t\r\n");
}

TEST(ReadPackageFolder, MissingFolderFails) {
    testing::TempFolder folder;
    EXPECT_THROW(readPackageFolder((folder.path() / "none").string()), FileError);
}

} // namespace
} // namespace quorvel
