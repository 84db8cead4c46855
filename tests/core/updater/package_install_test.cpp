#include "updater/package_install.h"

#include "common/errors.h"
#include "core/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace quorvel {
namespace {

using Files = std::map<std::string, std::string>;
using test::folderContents;
using test::TempDir;

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(InstallPackage, WritesTheFilesAPackageNames) {
    struct Case {
        const char* what;
        std::string package;
        Files expected;
        std::vector<std::string> refused;
    };
    const Case cases[] = {
        {"empty package", "", {}, {}},
        {"heading only", "Tabelas Quorvel\r\n", {}, {}},
        {"heading without line end", "Tabelas Quorvel", {}, {}},
        {"one table",
         "Tabelas\r\nviduvida13.tab\r\nM\xEAs\t1\t\r\n01/1990\t1,25\t\r\n*\r\n",
         {{"viduvida13.tab", "M\xEAs\t1\t\r\n01/1990\t1,25\t\r\n"}},
         {}},
        {"empty lines are dropped",
         "h\r\na.tab\r\n\r\nx\r\n\r\n\r\ny\r\n*\r\n",
         {{"a.tab", "x\r\ny\r\n"}},
         {}},
        {"LF line ends",
         "h\na.tab\nx\ny\n*\nb.tab\nz\n*\n",
         {{"a.tab", "x\r\ny\r\n"}, {"b.tab", "z\r\n"}},
         {}},
        {"lone CR line ends", "h\ra.tab\rx\ry\r*\r", {{"a.tab", "x\r\ny\r\n"}}, {}},
        {"mixed line ends", "h\r\na.tab\nx\ry\r\n*", {{"a.tab", "x\r\ny\r\n"}}, {}},
        {"missing final star writes to the end",
         "h\r\na.tab\r\nx\r\n*\r\nb.tab\r\ny\r\nz",
         {{"a.tab", "x\r\n"}, {"b.tab", "y\r\nz\r\n"}},
         {}},
        {"file without lines is created empty", "h\r\na.tab\r\n*\r\n", {{"a.tab", ""}}, {}},
        {"the last of two files of one name wins",
         "h\r\na.tab\r\nold\r\n*\r\na.tab\r\nnew\r\n*\r\n",
         {{"a.tab", "new\r\n"}},
         {}},
        {"name in Windows-1252",
         "h\r\nTribunal de Justi\xE7\x61 S\xE3o Paulo.tab\r\nx\r\n*\r\n",
         {{"Tribunal de Justiça São Paulo.tab", "x\r\n"}},
         {}},
        {"blank lines after the last file",
         "h\r\na.tab\r\nx\r\n*\r\n\r\n\r\n",
         {{"a.tab", "x\r\n"}},
         {}},
        {"a star inside a line is data",
         "h\r\na.tab\r\n* x\r\n**\r\n*\r\n",
         {{"a.tab", "* x\r\n**\r\n"}},
         {}},
        {"parent reference",
         "h\r\n..\\x.tab\r\nevil\r\n*\r\nb.tab\r\nok\r\n*\r\n",
         {{"b.tab", "ok\r\n"}},
         {"..\\x.tab"}},
        {"names that leave the folder or name a drive",
         "h\r\n../x.tab\r\n1\r\n*\r\nsub\\x.tab\r\n2\r\n*\r\nsub/"
         "x.tab\r\n3\r\n*\r\nC:x.tab\r\n4\r\n"
         "*\r\nc:\\x.tab\r\n5\r\n*\r\n/etc/"
         "x.tab\r\n6\r\n*\r\n..\r\n7\r\n*\r\nx.tab:s\r\n8\r\n*\r\n",
         {},
         {"../x.tab", "sub\\x.tab", "sub/x.tab", "C:x.tab", "c:\\x.tab", "/etc/x.tab", "..",
          "x.tab:s"}},
        {"the update server setting is never installed",
         "h\r\nServidor.INI\r\n[servidor]\r\nendereco=http://elsewhere\r\n*\r\na.tab\r\nx\r\n*\r\n",
         {{"a.tab", "x\r\n"}},
         {"Servidor.INI"}},
        {"refused name at the end of a truncated package",
         "h\r\n..\\x.tab\r\nevil",
         {},
         {"..\\x.tab"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir folder;
        if (c.expected.empty()) {
            // A package with no table that can be installed is not a successful install.
            EXPECT_THROW(installPackage(c.package, folder.path()), FileError);
            EXPECT_TRUE(folderContents(folder.root()).empty());
            continue;
        }
        const InstallReport report = installPackage(c.package, folder.path());
        EXPECT_EQ(folderContents(folder.root()), c.expected);
        EXPECT_EQ(report.refused, c.refused);
    }
}

TEST(InstallPackage, ReplacesNamedTablesAndLeavesTheOthersAlone) {
    TempDir folder;
    writeBytes(folder.root() / "a.tab", "old a\r\n");
    writeBytes(folder.root() / "font.ini", "[fonte]\r\n");
    const InstallReport report = installPackage("h\r\na.tab\r\nnew a\r\n*\r\n", folder.path());
    EXPECT_EQ(folderContents(folder.root()),
              (Files{{"a.tab", "new a\r\n"}, {"font.ini", "[fonte]\r\n"}}));
    EXPECT_EQ(report.written, std::vector<std::string>{"a.tab"});
}

TEST(InstallPackage, AFailedWriteLeavesNoPartialTable) {
    TempDir folder;
    // A folder where b.tab should go: the rename over it fails.
    std::filesystem::create_directory(folder.root() / "b.tab");
    writeBytes(folder.root() / "c.tab", "old c\r\n");
    EXPECT_THROW(installPackage("h\r\na.tab\r\nx\r\n*\r\nb.tab\r\ny\r\n*\r\nc.tab\r\nz\r\n*\r\n",
                                folder.path()),
                 FileError);
    EXPECT_EQ(folderContents(folder.root()),
              (Files{{"a.tab", "x\r\n"}, {"b.tab", "<dir>"}, {"c.tab", "old c\r\n"}}));
}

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
        std::string& contents = expected[name];
        package += name + "\r\n";
        contents.reserve(30u * 1000 * 1000);
        for (int row = 0; row < 700000; ++row) {
            // Each line differs from its neighbours, so a lost or repeated line shows.
            const std::string line =
                std::to_string(row) + "\t0,5000\t1,2345\t2,3456\tCr$\t1000\t\r\n";
            package += line;
            contents += line;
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
    EXPECT_TRUE(installed == expected);
}

TEST(InstallPackage, FromFile) {
    TempDir folder;
    writeBytes(folder.root() / "package.pk", "h\r\nlista.tab\r\nok\r\n*\r\n");
    installPackageFile((folder.root() / "package.pk").string(), folder.path());
    EXPECT_EQ(folderContents(folder.root())["lista.tab"], "ok\r\n");
}

} // namespace
} // namespace quorvel
