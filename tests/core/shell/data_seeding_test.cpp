// Seeding the data directory from the files shipped beside the program.
#include "shell/data_seeding.h"

#include "core/support/temp_dir.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

TEST(DataSeedingTest, CopiesWhatIsMissingAndNeverReplacesOrMarksTablesInstalled) {
    TempDir root;
    root.write("shipped/planos2.ini", "factory plans");
    root.write("shipped/planos.ini", "factory plans");
    root.write("shipped/indice2.ini", "factory overrides");
    root.write("shipped/lista.tab", "");
    root.write("shipped/images/index.htm", "<html>help</html>");
    root.write("data/planos.ini", "the user's plans");

    const std::vector<std::string> copied =
        seedDataDirectory(root.path("shipped"), root.path("data"));

    EXPECT_EQ(copied, (std::vector<std::string>{"images/index.htm", "indice2.ini", "planos2.ini"}));
    EXPECT_EQ(root.read("data/planos.ini"), "the user's plans");
    EXPECT_EQ(root.read("data/planos2.ini"), "factory plans");
    EXPECT_EQ(root.read("data/images/index.htm"), "<html>help</html>");
    EXPECT_FALSE(root.exists("data/lista.tab"));

    // A second start finds nothing to copy.
    EXPECT_TRUE(seedDataDirectory(root.path("shipped"), root.path("data")).empty());
}

TEST(DataSeedingTest, CreatesTheDataDirectoryAndIgnoresAMissingShippedFolder) {
    TempDir root;
    EXPECT_TRUE(seedDataDirectory(root.path("nothing"), root.path("data")).empty());
    root.write("shipped/exp.ini", "table");
    EXPECT_EQ(seedDataDirectory(root.path("shipped"), root.path("new/Quorvel/viduvida")),
              std::vector<std::string>{"exp.ini"});
    EXPECT_EQ(root.read("new/Quorvel/viduvida/exp.ini"), "table");
}

} // namespace
} // namespace quorvel::test
