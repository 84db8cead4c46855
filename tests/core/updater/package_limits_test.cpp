// Limits of package building and installing: names that mean something else on Windows,
// packages that are folders, devices or hold no table, names near the file system's limit,
// installs that fail half way, and the temporaries a killed write leaves behind.
#include "common/errors.h"
#include "common/file_io.h"
#include "common/staged_files.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "shell/workspace.h"
#include "updater/file_name.h"
#include "updater/package.h"
#include "updater/package_folder.h"
#include "updater/package_install.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

using Files = std::map<std::string, std::string>;

// Windows reserves the device names in any letter case and with any extension, and drops trailing
// dots and spaces, so "servidor.ini." would reach servidor.ini. The superscript one in the UTF-8
// "COM¹" counts as a digit there too. The reserved word must be the whole part before the first
// dot, so COM10, console and nula stay allowed.
TEST(PackageNames, NamesWindowsMapsToDevicesOrOtherFilesAreRefused) {
    const struct {
        std::string name;
        bool plain;
    } cases[] = {
        {"CON", false},         {"con.tab", false},  {"Nul", false},
        {"NUL.tar.gz", false},  {"aux.ini", false},  {"PRN", false},
        {"COM1", false},        {"lpt9.tab", false}, {"COM\xC2\xB9.tab", false},
        {"nul .tab", false},    {"CONIN$", false},   {"servidor.ini.", false},
        {"tabela.tab ", false}, {"a?.tab", false},   {"a*.tab", false},
        {"a<b.tab", false},     {"a|b.tab", false},  {"a\"b.tab", false},
        {"COM0", false},        {"lpt0.tab", false}, {"CLOCK$", false},
        {"clock$.tab", false},  {"COM10.tab", true}, {"console.tab", true},
        {"nula.tab", true},     {"lpt.tab", true},   {"tabela.tab", true},
        {".tab", true},         {"a b.tab", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;
    // A package built on one system cannot carry such a name to the other.
    EXPECT_THROW(buildPackage("h", {{"NUL.tab", "x\r\n", true}}), FileError);
    // buildPackage applies the same kind of check as the install, so such a package fails where it
    // is made and not on each computer that receives it.
    EXPECT_THROW(buildPackage("h", {{"servidor.ini.", "x\r\n", true}}), FileError);
}

// The target folder is separate from the packages, so it must still be completely empty after each
// refusal.
TEST(PackageInstall, WhatIsNotAPackageWithATableIsRefusedBeforeAnythingIsWritten) {
    TempDir dir;
    std::filesystem::create_directories(dir.path("dados"));
    std::filesystem::create_directories(dir.path("pasta.pk"));
    // The length is given because the bytes include a zero, at which a plain literal would end.
    dir.write("aleatorio.pk", std::string("\x8f\x01\xfe\x00\x13\x99", 6) + "\x07\x1b\x02");
    dir.write("cabecalho.pk", "Tabelas\r\n");
    // Both names are bad; the message expected below names the first.
    dir.write("nomes_ruins.pk", "h\r\nCON\r\nx\r\n*\r\n..\\a.tab\r\ny\r\n*\r\n");
    const struct {
        const char* package;
        std::string expected;
    } cases[] = {
        {"pasta.pk", "não existe ou não é um arquivo comum"},
        {"/dev/zero", "não existe ou não é um arquivo comum"},
        {"nao-existe.pk", "não existe ou não é um arquivo comum"},
        {"aleatorio.pk", "não contém nenhuma tabela"},
        {"cabecalho.pk", "não contém nenhuma tabela"},
        {"nomes_ruins.pk", "nome de arquivo não aceito: \"CON\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.package);
        // A leading slash marks the absolute device path, which is used as it is. Reading
        // /dev/zero would never reach an end, so it has to be refused for its kind before its
        // contents are read.
        const std::string path = c.package[0] == '/' ? std::string(c.package) : dir.path(c.package);
        try {
            installPackageFile(path, dir.path("dados"));
            ADD_FAILURE() << "installed";
        } catch (const FileError& error) {
            EXPECT_NE(std::string(error.what()).find(c.expected), std::string::npos)
                << error.what();
        }
        EXPECT_TRUE(folderContents(dir.root() / "dados").empty());
    }
}

TEST(PackageInstall, ANameNearTheFileSystemLimitIsInstalled) {
    TempDir dir;
    // Common file systems allow 255 bytes for a name. At 250 the table itself fits, but a
    // temporary formed by adding ".tmp" and six digits would need 260, so the name on the way must
    // be formed differently.
    const std::string name = std::string(246, 'n') + ".tab"; // 250 bytes
    const InstallReport report = installPackage("h\r\n" + name + "\r\nx\r\n*\r\n", dir.path());
    EXPECT_EQ(report.written, std::vector<std::string>{name});
    EXPECT_EQ(folderContents(dir.root()), (Files{{name, "x\r\n"}}));
}

TEST(PackageInstall, ATableThatCannotBeReplacedReplacesNothing) {
    TempDir dir;
    // A folder holds the name b.tab, so a file cannot take its place. The package has a.tab before
    // it and c.tab after it, so neither the earlier nor the later table may be written.
    std::filesystem::create_directory(dir.root() / "b.tab");
    dir.write("a.tab", "old a\r\n");
    // 300 bytes, beyond the usual limit of 255, so this file cannot be created under its own name.
    // The first table is again a good one that must stay unchanged.
    const std::string longName = std::string(296, 'n') + ".tab";
    for (const std::string& package :
         {std::string("h\r\na.tab\r\nx\r\n*\r\nb.tab\r\ny\r\n*\r\nc.tab\r\nz\r\n*\r\n"),
          "h\r\na.tab\r\nx\r\n*\r\n" + longName + "\r\ny\r\n*\r\n"}) {
        try {
            installPackage(package, dir.path());
            ADD_FAILURE() << "installed";
        } catch (const FileError& error) {
            // The message must tell the user that nothing was replaced, and the folder check after
            // it holds the install to that. "<dir>" is how folderContents shows a folder.
            EXPECT_NE(std::string(error.what()).find("nada foi substituído"), std::string::npos)
                << error.what();
        }
        // No temporary is left behind.
        EXPECT_EQ(folderContents(dir.root()), (Files{{"a.tab", "old a\r\n"}, {"b.tab", "<dir>"}}));
    }
}

TEST(PackageInstall, AFailedStagingReplacesNothing) {
    TempDir dir;
    dir.write("a.tab", "old a\r\n");
    {
        // The inner block matters: nothing commits the staged files, so the destructor at its end
        // is what removes the temporary.
        StagedFiles staged(dir.path());
        staged.stage("a.tab", "new\r\n");
        // b.tab cannot be staged: its folder does not exist.
        EXPECT_THROW(staged.stage("sem-pasta/b.tab", "y\r\n"), FileError);
        // Staging writes the new contents beside the table, not into it. The failed second stage
        // neither removes the first temporary nor adds one of its own.
        EXPECT_EQ(folderContents(dir.root()).size(), 2u); // a.tab and one staged temporary
        EXPECT_EQ(dir.read("a.tab"), "old a\r\n");
    }
    // Never committed: the temporary is gone and the old table stays.
    EXPECT_EQ(folderContents(dir.root()), (Files{{"a.tab", "old a\r\n"}}));
}

// checkCompletePackage reports by its return value, empty when the package is complete. In the
// HTML page the first line passes as the heading and the second is taken for a file name, which is
// why the message quotes "<body>". A count in the heading is wrong when too many files follow as
// well as too few.
TEST(PackageInstall, TheStrictReadingOfADownloadNamesWhatIsWrong) {
    const struct {
        const char* package;
        std::string expected; // empty: complete
    } cases[] = {
        {"h\r\na.tab\r\nx\r\n*\r\nb.tab\r\ny\r\n*\r\n", ""},
        {"h\r\na.tab\r\n*\r\n", ""},
        {"", "não contém nenhuma tabela"},
        {"h\r\n", "não contém nenhuma tabela"},
        {"h\r\na.tab\r\nx\r\n*\r\nb.tab\r\ny", "termina no meio do arquivo b.tab"},
        {"<html>\r\n<body>portal</body>\r\n</html>\r\n", "nome de arquivo não aceito: \"<body>"},
        {"h\r\na.tab\r\nx\r\n*\r\n..\\b.tab\r\ny\r\n*\r\n", "não aceito: \"..\\b.tab\""},
        {"h\r\nservidor.ini\r\nx\r\n*\r\n", "não aceito: \"servidor.ini\""},
        {"h - arquivos: 1\r\na.tab\r\nx\r\n*\r\n", ""},
        {"h - arquivos: 2\r\na.tab\r\nx\r\n*\r\n", "anuncia 2 arquivo(s) mas traz 1"},
        {"h - arquivos: 1\r\na.tab\r\nx\r\n*\r\nb.tab\r\ny\r\n*\r\n",
         "anuncia 1 arquivo(s) mas traz 2"},
    };
    for (const auto& c : cases) {
        const std::string why = checkCompletePackage(c.package);
        if (c.expected.empty()) {
            EXPECT_EQ(why, "") << c.package;
        } else {
            // Compared as a part of the message, so the wording around it may change.
            EXPECT_NE(why.find(c.expected), std::string::npos) << c.package << " -> " << why;
        }
    }
}

TEST(TemporaryFiles, PackageBuildSkipsThemAndTheStartCleansStaleOnes) {
    TempDir dir;
    // Two forms count as temporaries: a name followed by ".tmp" and digits, and "~qv", digits and
    // ".tmp". The other names come close on purpose: no digits after ".tmp", or a letter too many
    // at the end, so they are ordinary files.
    for (const char* name :
         {"a.tab", "viduvida13.tab.tmp123456", "~qv654321.tmp", "b.tmp", "~qv12.tmpx", "c.tab.tmp"})
        dir.write(name, "x\r\n");
    std::vector<std::string> skipped;
    std::vector<std::string> names;
    // The optional second argument collects the names left out, so a caller can report them.
    for (const PackageFile& file : readPackageFolder(dir.path(), &skipped))
        names.push_back(file.name);
    // Sorted by byte value, which puts "~" after the letters.
    EXPECT_EQ(names, (std::vector<std::string>{"a.tab", "b.tmp", "c.tab.tmp", "~qv12.tmpx"}));
    EXPECT_EQ(skipped, (std::vector<std::string>{"viduvida13.tab.tmp123456", "~qv654321.tmp"}));

    // At start only temporaries old enough to be stale go: a younger one may be a write of the
    // updater running beside.
    dir.write("t.tab.tmp42", "x");
    // The files were created moments ago, so their times are set back by an hour to make them
    // stale. t.tab.tmp42 keeps its fresh time and must survive although its name has the temporary
    // form.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    std::filesystem::last_write_time(dir.root() / "viduvida13.tab.tmp123456", old);
    std::filesystem::last_write_time(dir.root() / "~qv654321.tmp", old);
    RecordingUi ui;
    Workspace ws(ui);
    // The folder must be set before FormShow, which does the cleaning there.
    ws.meudir = dir.path();
    ws.FormShow();
    EXPECT_FALSE(dir.exists("viduvida13.tab.tmp123456"));
    EXPECT_FALSE(dir.exists("~qv654321.tmp"));
    EXPECT_TRUE(dir.exists("t.tab.tmp42"));
    EXPECT_TRUE(dir.exists("a.tab"));
    EXPECT_TRUE(dir.exists("c.tab.tmp"));
}

} // namespace
} // namespace quorvel::test
