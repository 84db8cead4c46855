/*
 * Exercises the update package format in both directions: parsePackage reads bytes into a heading
 * and files, and buildPackage writes them back. On the byte side a file is a name line, its
 * content lines and a line holding just a star, with CRLF endings and names in Windows-1252; in
 * memory names are UTF-8 while contents stay raw bytes. The builder therefore has to refuse what
 * the parser would cut short or could not name. isPlainFileName decides separately which names
 * stay inside the target folder.
 */
#include "updater/package.h"

#include "common/errors.h"
#include "updater/file_name.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

TEST(ParsePackage, SplitsHeadingAndFiles) {
    // The second file has no closing star and its last line no ending: "z" still comes back as
    // "z\r\n", and only terminated tells that the star was absent.
    const Package package =
        parsePackage("Tabelas de \xEDndices\r\na.tab\r\nx\r\n*\r\nb.tab\r\ny\r\nz");
    EXPECT_EQ(package.heading, "Tabelas de índices");
    ASSERT_EQ(package.files.size(), 2u);
    EXPECT_EQ(package.files[0].name, "a.tab");
    EXPECT_EQ(package.files[0].contents, "x\r\n");
    EXPECT_TRUE(package.files[0].terminated);
    EXPECT_EQ(package.files[1].name, "b.tab");
    EXPECT_EQ(package.files[1].contents, "y\r\nz\r\n");
    EXPECT_FALSE(package.files[1].terminated);
}

TEST(ParsePackage, TheHeadingMayAnnounceTheFileCount) {
    // Zero is a count of its own, distinct from nullopt; digits without the marker, or followed by
    // other characters as in "2x", give no count.
    EXPECT_EQ(announcedFileCount("Pacote de tabelas - arquivos: 23"), 23u);
    EXPECT_EQ(announcedFileCount("Tabelas - arquivos: 0"), 0u);
    EXPECT_EQ(announcedFileCount("Tabelas Quorvel 12/2026"), std::nullopt);
    EXPECT_EQ(announcedFileCount("Tabelas - arquivos: "), std::nullopt);
    EXPECT_EQ(announcedFileCount("Tabelas - arquivos: 2x"), std::nullopt);
    EXPECT_EQ(parsePackage(buildPackage("Tabelas", {{"a.tab", "x", true}})).heading,
              "Tabelas - arquivos: 1");
}

TEST(IsPlainFileName, AcceptsOnlyNamesInsideTheFolder) {
    struct Case {
        std::string name;
        bool plain;
    };
    // A colon refuses the name wherever it stands. The NUL case passes its length, 6, because a
    // plain literal would end at the NUL and test just "x".
    const Case cases[] = {
        {"viduvida13.tab", true},
        {"Tribunal de Justiça São Paulo.tab", true},
        {"..x.tab", true}, // a name that starts with dots is still a name
        {"x..tab", true},
        {"", false},
        {".", false},
        {"..", false},
        {"..\\x.tab", false},
        {"../x.tab", false},
        {"sub\\x.tab", false},
        {"sub/x.tab", false},
        {"C:x.tab", false},
        {"c:\\x.tab", false},
        {"\\\\server\\share\\x.tab", false},
        {"x.tab:stream", false},
        {std::string("x\0.tab", 6), false},
        {"x\t.tab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPlainFileName(c.name), c.plain) << c.name;
}

TEST(BuildPackage, WritesHeadingFilesAndStars) {
    const std::string bytes = buildPackage(
        "Tabelas", {{"a.tab", "x\ty\t\r\n\r\nz\t\r\n", true},
                    {"Tribunal de Justiça São Paulo.tab", "M\xEAs\nlast line without end", true},
                    {"empty.tab", "", true}});
    // The lone LF becomes CRLF, the unended last line gains an ending, and the empty file is a
    // name directly followed by its star. "\x61" is the letter a, escaped because "\xE7a" would be
    // read as one longer hex number.
    EXPECT_EQ(
        bytes,
        "Tabelas - arquivos: 3\r\n"
        "a.tab\r\nx\ty\t\r\n\r\nz\t\r\n*\r\n"
        "Tribunal de Justi\xE7\x61 S\xE3o Paulo.tab\r\nM\xEAs\r\nlast line without end\r\n*\r\n"
        "empty.tab\r\n*\r\n");
}

TEST(BuildPackage, RefusesWhatTheInstallerCouldNotGiveBack) {
    struct Case {
        const char* what;
        PackageFile file;
    };
    // A content line of just a star would end the file early when read. It is refused even without
    // a line ending, since the builder adds one.
    const Case cases[] = {
        {"a line that is exactly a star", {"a.tab", "x\r\n*\r\ny\r\n", true}},
        {"a star as the last line", {"a.tab", "x\n*", true}},
        {"a folder in the name", {"sub/a.tab", "x\r\n", true}},
        {"a name outside Windows-1252", {"日本.tab", "x\r\n", true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            buildPackage("h", {c.file});
            ADD_FAILURE() << "not refused";
        } catch (const FileError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file.name), std::string::npos) << e.what();
        }
    }
}

TEST(BuildPackage, InstallerGetsTheFilesBack) {
    // The line "02/1990\t* \t" holds a star among other characters, so it must not end the file.
    // Contents already use CRLF, which lets the comparison be exact.
    const std::vector<PackageFile> files = {
        {"a.tab", "01/1990\t1,5\t\r\n02/1990\t* \t\r\n", true},
        {"b.tab", "\xE7\xE3\r\n", true},
    };
    const Package package = parsePackage(buildPackage("h", files));
    ASSERT_EQ(package.files.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(package.files[i].name, files[i].name);
        EXPECT_EQ(package.files[i].contents, files[i].contents);
        EXPECT_TRUE(package.files[i].terminated);
    }
}

} // namespace
} // namespace quorvel
