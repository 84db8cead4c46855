// The demonstration mode in the core: where the examples are found, the run's fresh copy of
// them, the caption and the start-up without the download offer, and the notice that opens
// every report written in it (and only in it).
#include "common/app_folders.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "core/shell/shell_fixture.h"
#include "core/support/environment.h"
#include "report/report_skeleton.h"
#include "shell/demonstration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace quorvel::test {
namespace {

// Checks the demonstration mode from finding the examples folder to handing over a report.
// examplesFolder picks the source folder, prepareDemonstration copies it into a run folder, and a
// workspace with its demonstration flag set changes its caption, skips the download question and
// puts this notice into its reports. The flag is set before the fixture starts or creates the
// workspace. The text is compared literally, so any change to the notice's wording or style must
// be made here too.
constexpr const char* kNoticeLine =
    "<p style=\"color:#c00000;font-weight:bold;text-align:center\">Cálculo de demonstração com "
    "tabelas fictícias - não utilizar em processos</p>";

TEST(DemonstrationTest, ShippedFoldersAreFoundByOverrideThenBesideTheProgramThenInTheSources) {
    struct Case {
        const char* name;
        const char* overrideValue; // nullptr: unset
        bool installed;            // program/../share/quorvel/examples exists
        const char* expected;      // relative to the root
    };
    // The two override rows differ only in their value: a non-empty one beats the installed
    // folder, while an empty one falls through to it as if no variable were set.
    const Case cases[] = {
        {"build tree", nullptr, false, "sources/examples"},
        {"installed", nullptr, true, "share/quorvel/examples"},
        {"override wins over installed", "elsewhere/examples", true, "elsewhere/examples"},
        {"empty override is unset", "", true, "share/quorvel/examples"},
    };
    for (const Case& c : cases) {
        TempDir root;
        root.write("bin/quorvel", "");
        if (c.installed)
            root.write("share/quorvel/examples/data/lista.tab", "");
        std::optional<std::string> overrideValue;
        // Keeps three states apart: nullptr leaves the optional without a value, an empty string
        // sets the variable to nothing, and other text becomes a path under the root.
        if (c.overrideValue)
            overrideValue = *c.overrideValue ? root.path(c.overrideValue) : "";
        // Needs a name so that it lives until the end of the iteration; an unnamed temporary would
        // be gone before examplesFolder reads the variable.
        const test::ScopedVariable variable(kExamplesFolderVariable, overrideValue);
        // Neither sources/examples nor elsewhere/examples is created in the root, so those two
        // results are returned without the folder having to exist.
        const std::string found = examplesFolder(root.path("bin"), root.path("sources/examples"));
        EXPECT_EQ(found, root.path(c.expected)) << c.name;
    }
}

TEST(DemonstrationTest, EachRunGetsAFreshCopyOfTheExamplesWhichStayAsTheyWere) {
    TempDir root;
    root.write("examples/data/lista.tab", "\r\n");
    root.write("examples/data/viduvida13.tab", "FICTÍCIA\t1\r\n");
    root.write("examples/calculos/poupanca.exp30", "[opcaoini]\r\nOpcao=Form2\r\n");
    // Taken before the first run as the yardstick for both copies and for the examples themselves.
    const auto examplesBefore = folderContents(root.path("examples/data"));

    const DemonstrationFolders folders =
        prepareDemonstration(root.path("examples"), root.path("run"));

    EXPECT_EQ(folders.applicationData, root.path("run/appdata"));
    // The data sits below the application data folder under the same Quorvel/viduvida path as in a
    // normal installation, so the program can be pointed at appdata and find it.
    EXPECT_EQ(folders.dataDirectory, root.path("run/appdata/Quorvel/viduvida"));
    EXPECT_EQ(folders.calculations, root.path("run/calculos"));
    EXPECT_EQ(folderContents(folders.dataDirectory), examplesBefore);
    EXPECT_EQ(folderContents(folders.calculations), folderContents(root.path("examples/calculos")));

    // What a run changes stays in the run.
    root.write("run/appdata/Quorvel/viduvida/viduvida13.tab", "changed");
    // Prepared after the first run's table was overwritten: a copy that shared files with that
    // run, or wrote back to the examples, would show "changed" here.
    const DemonstrationFolders next =
        prepareDemonstration(root.path("examples"), root.path("next"));
    EXPECT_EQ(folderContents(next.dataDirectory), examplesBefore);
    EXPECT_EQ(folderContents(root.path("examples/data")), examplesBefore);
}

TEST(DemonstrationTest, MissingExamplesAreAFileErrorNamingTheFolder) {
    TempDir root;
    // Only the calculations exist, so it is the absent data folder that must raise the error.
    root.write("examples/calculos/poupanca.exp30", "");
    try {
        prepareDemonstration(root.path("examples"), root.path("run"));
        // Reached only when nothing was thrown; an exception other than FileError passes the
        // handler and fails the test by itself.
        FAIL() << "no error";
    } catch (const FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Os exemplos da demonstração não foram encontrados em " + root.path("examples"));
    }
    // The check has to come before any copying, so a failed preparation leaves no half-made
    // application data.
    EXPECT_FALSE(root.exists("run/appdata"));
}

TEST(DemonstrationTest, TheModeShowsInTheCaptionAndStartsWithoutTheDownloadOffer) {
    struct Case {
        bool demonstration;
        const char* captionSuffix; // after the version
        // One question is the download offer; zero shows that the demonstration drops it even with
        // an updater present.
        std::size_t questions;
    };
    const Case cases[] = {
        {false, "", 1},
        {true, " - DEMONSTRAÇÃO (tabelas fictícias)", 0},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.writeProgramFile(updaterProgramName()); // an updater to start: the offer is made
        f.ws.demonstration = c.demonstration;
        ASSERT_TRUE(f.start());
        // The suffix follows the version, so a demonstration caption reads design caption, space,
        // version, then the marker.
        EXPECT_EQ(f.ws.caption, std::string(Workspace::kDesignCaption) + " " + f.ws.GetVersion() +
                                    c.captionSuffix);
        EXPECT_EQ(f.ui.questions.size(), c.questions) << c.demonstration;
        EXPECT_TRUE(f.ui.startedPrograms.empty());
    }
}

TEST(DemonstrationTest, TheNoticeIsTheFirstVisibleLineOfAReport) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        // Index in the list of entries, not of text lines: one entry may hold several lines joined
        // by CRLF.
        std::size_t noticeAt;
    };
    // The notice goes right after the entry that closes the head. In the first case the whole head
    // is entry 0, so the notice takes index 1, before the body; in the second the head closes in
    // entry 1, giving index 2. Without a head it goes to index 0, which in an empty report makes
    // it the only line.
    const Case cases[] = {
        {"head on the first line",
         {"<html><head>\r\n<title>Atualização</title>\r\n</head>", "<body>", "<p>total</p>"},
         1},
        {"head further down", {"<html>", "<head><title>x</title></head>", "<p>total</p>"}, 2},
        {"no head", {"<table>", "<tr><td>1</td></tr>", "</table>"}, 0},
        {"empty", {}, 0},
    };
    for (const Case& c : cases) {
        ReportDocument doc;
        for (const std::string& line : c.lines)
            doc.add(line);
        std::vector<std::string> expected = c.lines;
        // Iterator arithmetic takes a signed offset, hence the cast from size_t.
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(c.noticeAt), kNoticeLine);
        EXPECT_EQ(withDemonstrationNotice(doc).lines(), expected) << c.name;
    }
}

TEST(DemonstrationTest, OnlyADemonstrationReportCarriesTheNotice) {
    ReportDocument doc;
    doc.add("<html><head>\r\n<title>Atualização</title>\r\n</head>");
    doc.add("<body>");
    doc.add("<p>Correção</p>");
    doc.add("</body></html>");
    for (const bool demonstration : {false, true}) {
        ShellFixture f;
        f.ws.demonstration = demonstration;
        f.create();
        const std::string path = handOverReport(f.ws, "teste.html", doc);
        // Each entry is written followed by CRLF, so the notice gains its own line between the
        // head and the body. In normal mode the document's text must reach the file unchanged.
        const std::string expected =
            demonstration ? "<html><head>\r\n<title>Atualização</title>\r\n</head>\r\n" +
                                std::string(kNoticeLine) +
                                "\r\n<body>\r\n<p>Correção</p>\r\n</body></html>\r\n"
                          : doc.text();
        // Reports are composed in UTF-8 and stored in code page 1252, so the expected text is
        // converted before the bytes are compared.
        EXPECT_EQ(f.readData("teste.html"), utf8ToCp1252(expected)) << demonstration;
        // The path handed back is also the page the interface was last sent to.
        EXPECT_EQ(f.ui.navigations.back(), path);
    }
}

} // namespace
} // namespace quorvel::test
