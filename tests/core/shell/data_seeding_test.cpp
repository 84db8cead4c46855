// Seeding the data directory from the files shipped beside the program.
#include "shell/data_seeding.h"

#include "common/file_io.h"
#include "core/support/temp_dir.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

// Seeds temporary data directories with seedDataDirectory and, in the last test, takes the source
// tree's own data folder as the shipped side. Each test lays out a shipped folder, calls the
// function and compares what it returns or what arrived on disk. The returned list holds names
// relative to the data directory, so an empty list means nothing was copied. Besides plain copies,
// a factory file ending in 2 also fills the name without the 2 when the user has no such file.
TEST(DataSeedingTest, CopiesWhatIsMissingAndNeverReplacesOrMarksTablesInstalled) {
    TempDir root;
    root.write("shipped/planos2.ini", "factory plans");
    root.write("shipped/planos.ini", "factory plans");
    root.write("shipped/indice2.ini", "factory overrides");
    root.write("shipped/lista.tab", "");
    root.write("shipped/images/index.htm", "<html>help</html>");
    root.write("shipped/tools/generate_data.py", "script");
    root.write("shipped/sources/series.tsv", "published series");
    root.write("shipped/SOURCES.md", "provenance");
    root.write("shipped/.gitattributes", "* -text");
    // Already there before seeding, so planos2.ini must arrive beside it without planos.ini being
    // remade from it.
    root.write("data/planos.ini", "the user's plans");

    const std::vector<std::string> copied =
        seedDataDirectory(root.path("shipped"), root.path("data"));

    // The order matters: plain copies come first, sorted by relative path, and indice.ini comes
    // last because it is made from indice2.ini afterwards. planos.ini is absent from the list
    // since the user's own was kept.
    EXPECT_EQ(copied, (std::vector<std::string>{"images/index.htm", "indice2.ini", "planos2.ini",
                                                "indice.ini"}));
    EXPECT_EQ(root.read("data/planos.ini"), "the user's plans");
    EXPECT_EQ(root.read("data/indice.ini"), "factory overrides");
    EXPECT_FALSE(root.exists("data/tools/generate_data.py"));
    EXPECT_FALSE(root.exists("data/sources/series.tsv"));
    EXPECT_FALSE(root.exists("data/SOURCES.md"));
    EXPECT_FALSE(root.exists("data/.gitattributes"));
    EXPECT_EQ(root.read("data/planos2.ini"), "factory plans");
    EXPECT_EQ(root.read("data/images/index.htm"), "<html>help</html>");
    // A copied lista.tab would mark the tables as installed, so it stays behind although the data
    // directory lacks it.
    EXPECT_FALSE(root.exists("data/lista.tab"));

    // A second start finds nothing to copy.
    EXPECT_TRUE(seedDataDirectory(root.path("shipped"), root.path("data")).empty());
}

TEST(DataSeedingTest, CreatesTheDataDirectoryAndIgnoresAMissingShippedFolder) {
    TempDir root;
    // A shipped folder that does not exist yields an empty list, not an exception.
    EXPECT_TRUE(seedDataDirectory(root.path("nothing"), root.path("data")).empty());
    root.write("shipped/exp.ini", "table");
    root.write("shipped/planos2.ini", "factory plans");
    // None of the three nested levels exists yet, so seeding has to create the whole path.
    EXPECT_EQ(seedDataDirectory(root.path("shipped"), root.path("new/Quorvel/viduvida")),
              (std::vector<std::string>{"exp.ini", "planos2.ini", "planos.ini"}));
    EXPECT_EQ(root.read("new/Quorvel/viduvida/planos.ini"), "factory plans");
    EXPECT_EQ(root.read("new/Quorvel/viduvida/exp.ini"), "table");
}

TEST(DataSeedingTest, TheFactoryFolderSeedsThePublishedTablesAndSeriesWithoutTheirSources) {
    TempDir root;
    const std::string factory = std::string(QUORVEL_SOURCE_DIR) + "/data";
    seedDataDirectory(factory, root.path("data"));
    for (const char* name : {"jf.tab", "tjsp.tab", "series/tr-mensal.tsv", "series/tr-diaria.tsv",
                             "series/poupanca-2015.tsv"}) {
        SCOPED_TRACE(name);
        // Compares raw bytes, so a change of line ends or encoding on the way would fail here.
        EXPECT_EQ(root.read(std::string("data/") + name), readFileBytes(factory + "/" + name));
    }
    EXPECT_FALSE(root.exists("data/sources/cjf_condenatorias_geral_1964-10_a_2026-04.tsv"));
}

} // namespace
} // namespace quorvel::test
