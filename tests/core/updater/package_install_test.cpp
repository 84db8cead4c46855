/*
 * Installs package texts into temporary folders and compares the entire folder with what it should
 * hold, so that stray or half-written files show as well as wrong ones. A package is a heading
 * line followed by files, each made of a name line, its content lines and a line holding just a
 * star. The tests build on that form by hand, through buildPackage, or from a package file on
 * disk. In all of them a package is either installed as a whole or refused with a FileError and
 * the folder left as it was.
 */
#include "updater/package_install.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "core/support/temp_dir.h"
#include "updater/package.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorvel {
namespace {

using Files = std::map<std::string, std::string>;
using test::folderContents;
using test::TempDir;

// Binary mode keeps \r\n as given on Windows too. The temporary stream closes at the end of the
// statement, so the bytes are on disk before an install starts.
void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(InstallPackage, WritesTheFilesOfAWholePackage) {
    struct Case {
        const char* what;
        std::string package;
        Files expected; // empty: the package is refused and nothing is written
    };
    // Line ends of any kind come out as \r\n and empty lines vanish. The closing star may lack its
    // line end but may not be missing. One refused name rejects the whole package, good files
    // included. Where the heading announces a number of files it must be met, which catches a cut
    // just after a star that otherwise looks complete. In the accented name the letter a is
    // written \x61, because a plain one after \xE7 would be read as part of the escape.
    const Case cases[] = {
        {"empty package", "", {}},
        {"heading only", "Tabelas Quorvel\r\n", {}},
        {"heading without line end", "Tabelas Quorvel", {}},
        {"a text page that is not a package", "Please try again later\r\n", {}},
        {"a text page of two lines", "Please try again later\r\nService unavailable\r\n", {}},
        {"one table",
         "Tabelas\r\nviduvida13.tab\r\nM\xEAs\t1\t\r\n01/1990\t1,25\t\r\n*\r\n",
         {{"viduvida13.tab", "M\xEAs\t1\t\r\n01/1990\t1,25\t\r\n"}}},
        {"empty lines are dropped",
         "h\r\na.tab\r\n\r\nx\r\n\r\n\r\ny\r\n*\r\n",
         {{"a.tab", "x\r\ny\r\n"}}},
        {"LF line ends",
         "h\na.tab\nx\ny\n*\nb.tab\nz\n*\n",
         {{"a.tab", "x\r\ny\r\n"}, {"b.tab", "z\r\n"}}},
        {"lone CR line ends", "h\ra.tab\rx\ry\r*\r", {{"a.tab", "x\r\ny\r\n"}}},
        {"mixed line ends", "h\r\na.tab\nx\ry\r\n*", {{"a.tab", "x\r\ny\r\n"}}},
        {"missing final star", "h\r\na.tab\r\nx\r\n*\r\nb.tab\r\ny\r\nz", {}},
        {"file without lines is created empty", "h\r\na.tab\r\n*\r\n", {{"a.tab", ""}}},
        {"the last of two files of one name wins",
         "h\r\na.tab\r\nold\r\n*\r\na.tab\r\nnew\r\n*\r\n",
         {{"a.tab", "new\r\n"}}},
        {"name in Windows-1252",
         "h\r\nTribunal de Justi\xE7\x61 S\xE3o Paulo.tab\r\nx\r\n*\r\n",
         {{"Tribunal de Justiça São Paulo.tab", "x\r\n"}}},
        {"blank lines after the last file",
         "h\r\na.tab\r\nx\r\n*\r\n\r\n\r\n",
         {{"a.tab", "x\r\n"}}},
        {"a star inside a line is data",
         "h\r\na.tab\r\n* x\r\n**\r\n*\r\n",
         {{"a.tab", "* x\r\n**\r\n"}}},
        {"announced file count met",
         "h - arquivos: 2\r\na.tab\r\nx\r\n*\r\nb.tab\r\ny\r\n*\r\n",
         {{"a.tab", "x\r\n"}, {"b.tab", "y\r\n"}}},
        {"cut just after a star of an announced package",
         "h - arquivos: 2\r\na.tab\r\nx\r\n*\r\n",
         {}},
        {"parent reference among good names",
         "h\r\n..\\x.tab\r\nevil\r\n*\r\nb.tab\r\nok\r\n*\r\n",
         {}},
        {"names that leave the folder or name a drive",
         "h\r\n../x.tab\r\n1\r\n*\r\nsub\\x.tab\r\n2\r\n*\r\nC:x.tab\r\n4\r\n*\r\n",
         {}},
        {"the update server setting",
         "h\r\nServidor.INI\r\n[servidor]\r\nendereco=http://elsewhere\r\n*\r\na.tab\r\nx\r\n*\r\n",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        // An older a.tab is in place for each case. Many packages carry that name, so a refusal
        // that had already written something would show.
        writeBytes(folder.root() / "a.tab", "old a\r\n");
        if (c.expected.empty()) {
            EXPECT_THROW(installPackage(c.package, folder.path()), FileError);
            EXPECT_EQ(folderContents(folder.root()), (Files{{"a.tab", "old a\r\n"}}));
            continue;
        }
        installPackage(c.package, folder.path());
        Files expected = c.expected;
        // emplace does nothing when the key exists: the old a.tab is added where the package does
        // not bring a new one, and the package's contents stand where it does.
        expected.emplace("a.tab", "old a\r\n");
        EXPECT_EQ(folderContents(folder.root()), expected);
    }
}

// A package built from the example tables, cut at every 100 bytes: each cut is refused with
// the tables left as they were, or installs exactly the tables of the whole package.
TEST(InstallPackage, APackageCutAnywhereIsRefusedOrWhole) {
    std::vector<PackageFile> files;
    for (const char* name : {"lista.tab", "mes.tab", "t0001.tab", "tjdf.tab"})
        files.push_back({name,
                         readFileBytes(std::string(QUORVEL_SOURCE_DIR) + "/examples/data/" + name),
                         true});
    const std::string package = buildPackage("Tabelas", files);
    TempDir whole;
    // The reference is an installed copy, not the source files, because installing may change line
    // ends and drop empty lines.
    installPackage(package, whole.path());
    const Files installed = folderContents(whole.root());
    ASSERT_EQ(installed.size(), files.size());

    TempDir folder;
    // mes.tab is also in the package, so a cut package installed in part would overwrite it and
    // differ from `before`.
    writeBytes(folder.root() / "mes.tab", "old\r\n");
    const Files before = folderContents(folder.root());
    int refusals = 0;
    // Starts with the empty package and stays below the full size, so the loop itself expects a
    // refusal at every cut.
    for (std::size_t cut = 0; cut < package.size(); cut += 100) {
        SCOPED_TRACE(cut);
        try {
            installPackage(std::string_view(package).substr(0, cut), folder.path());
            ADD_FAILURE() << "a cut package was installed";
        } catch (const FileError&) {
            ++refusals;
        }
        // Fatal, because a changed folder would make every later comparison fail as well.
        ASSERT_EQ(folderContents(folder.root()), before);
    }
    // Guards against a package too small to test anything: more than 100 cuts need over 10.000
    // bytes.
    EXPECT_GT(refusals, 100);
    // Only the final line end may be missing.
    installPackage(std::string_view(package).substr(0, package.size() - 2), folder.path());
    // Dropping two bytes removes the last \r\n and leaves the star, so this install must succeed
    // and also replace the old mes.tab.
    EXPECT_EQ(folderContents(folder.root()), installed);
}

TEST(InstallPackage, ReplacesNamedTablesAndLeavesTheOthersAlone) {
    TempDir folder;
    writeBytes(folder.root() / "a.tab", "old a\r\n");
    writeBytes(folder.root() / "font.ini", "[fonte]\r\n");
    // The report names what the package wrote; font.ini is neither in the package nor in the
    // report.
    const InstallReport report = installPackage("h\r\na.tab\r\nnew a\r\n*\r\n", folder.path());
    EXPECT_EQ(folderContents(folder.root()),
              (Files{{"a.tab", "new a\r\n"}, {"font.ini", "[fonte]\r\n"}}));
    EXPECT_EQ(report.written, std::vector<std::string>{"a.tab"});
}

// The target folder is not created on demand, and a package path that does not exist gives the
// same exception type.
TEST(InstallPackage, MissingFolderOrPackageFails) {
    TempDir folder;
    EXPECT_THROW(installPackage("h\r\na.tab\r\nx\r\n*\r\n", (folder.root() / "none").string()),
                 FileError);
    EXPECT_THROW(installPackageFile((folder.root() / "package.pk").string(), folder.path()),
                 FileError);
}

TEST(InstallPackage, FiftyMegabytePackage) {
    // Two large tables, so that a mistake at a file boundary or in a long run of lines shows.
    std::string package = "Tabelas\r\n";
    package.reserve(60u * 1000 * 1000);
    Files expected;
    for (const std::string name : {"viduvida13.tab", "tjsp.tab"}) {
        // The reference stays valid while the second name is inserted, since a std::map does not
        // move its elements.
        std::string& contents = expected[name];
        package += name + "\r\n";
        contents.reserve(30u * 1000 * 1000);
        // A row takes up to 39 bytes, so 700.000 rows come to about 27 million bytes a table and
        // about 54 million for both, above the size asserted below and within the reserved space.
        for (int row = 0; row < 700000; ++row) {
            // Each line differs from its neighbours, so a lost or repeated line shows.
            const std::string line =
                std::to_string(row) + "\t0,5000\t1,2345\t2,3456\tCr$\t1000\t\r\n";
            package += line;
            contents += line;
            // 700 empty lines a table go into the package but not into the expected contents.
            if (row % 1000 == 0)
                package += "\r\n"; // dropped
        }
        package += "*\r\n";
    }
    ASSERT_GT(package.size(), 50u * 1000 * 1000);
    TempDir folder;
    installPackage(package, folder.path());
    const Files installed = folderContents(folder.root());
    ASSERT_EQ(installed.size(), 2u);
    // A plain comparison, because EXPECT_EQ would print both maps, many megabytes, on a failure.
    EXPECT_TRUE(installed == expected);
}

// The package lies in the folder it is installed into, so the test looks at the one table rather
// than the whole folder.
TEST(InstallPackage, FromFile) {
    TempDir folder;
    writeBytes(folder.root() / "package.pk", "h\r\nlista.tab\r\nok\r\n*\r\n");
    installPackageFile((folder.root() / "package.pk").string(), folder.path());
    EXPECT_EQ(folderContents(folder.root())["lista.tab"], "ok\r\n");
}

} // namespace
} // namespace quorvel
