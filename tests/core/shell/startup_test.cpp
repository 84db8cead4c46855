// Start-up of the main window on data directories from empty to complete.
#include "core/shell/shell_fixture.h"
#include "core/support/environment.h"
#include "fgts/fgts_progressive_interest.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/index_override_editor.h"
#include "shell/plan_table_editor.h"
#include "shell/settings_files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace quorvel::test {
namespace {

// Tests compare this text in full, accents included, with what the program asks. The old
// downloader and tabsync put the same question, so one constant serves both.
constexpr const char* kAskDownload =
    "O programa está ainda sem tabelas, é necessário baixá-las da Internet, continuar?";

// Only the updater is written, so the data folder has to be created by the start itself. No answer
// is queued, yet start() must return true: an unanswered question counts as a refusal, since a yes
// would start the updater and end the program.
TEST(StartupTest, NoDataDirectoryStartsWithDesignDefaults) {
    ShellFixture f;
    f.writeProgramFile(updaterProgramName());
    ASSERT_TRUE(f.start());

    EXPECT_TRUE(std::filesystem::is_directory(f.root.path(f.dataDir() + "meusdocs")));
    // These are plain string comparisons, so separators matter: meudir and meusdocs carry no
    // trailing slash, while meudirx2 keeps one. Code that appends a file name has to respect that
    // difference.
    EXPECT_EQ(f.ws.meudir, f.root.path("appdata/Quorvel/viduvida"));
    EXPECT_EQ(f.ws.meusdocs, f.root.path("appdata/Quorvel/viduvida/meusdocs"));
    EXPECT_EQ(f.ws.meudirx2, f.root.path("program/"));
    EXPECT_EQ(f.ws.Cnomefont.text, "Arial");
    EXPECT_EQ(f.ws.Cfont.text, "8");
    EXPECT_TRUE(f.ws.opx.empty());
    // No planos.ini: the plan grid keeps its one empty data row, so each list shows one empty
    // item.
    for (const CheckList* list :
         {&f.ws.window<DailyWizard>().CPlanos, &f.ws.window<StateDebtWizard>().CPlanos,
          &f.ws.window<StateMonthlyWizard>().CPlanos, &f.ws.window<FederalCourtWizard>().CPlanos})
        EXPECT_EQ(list->items, std::vector<std::string>{""});
    EXPECT_EQ(f.ui.questions, std::vector<std::string>{kAskDownload});
    EXPECT_TRUE(f.ui.messages.empty());
    // The view starts blank in design mode; the presence check turns design mode off.
    EXPECT_EQ(f.ui.navigations, std::vector<std::string>{"about:blank"});
    // The list records the order of the switches, so true followed by false also shows that design
    // mode ends up off. The extra parentheses keep the preprocessor from splitting the macro
    // argument at the comma inside the braces.
    EXPECT_EQ(f.ui.designModes, (std::vector<bool>{true, false}));
}

TEST(StartupTest, DataDirectoryFollowsTheApplicationDataFolder) {
    ShellFixture f;
    {
        // The inner block limits the life of the variable to the FormCreate call. The checks run
        // after it, so they show that the folder was settled during creation and is not looked up
        // again later.
        test::ScopedVariable appData("QUORVEL_APPDATA", f.root.path("roaming"));
        f.ws.FormCreate(f.programFile());
    }
    EXPECT_EQ(f.ws.meudir, f.root.path("roaming/Quorvel/viduvida"));
    EXPECT_TRUE(std::filesystem::is_directory(f.root.path("roaming/Quorvel/viduvida/meusdocs")));
}

// One start on a complete folder, checked window by window. The same plan list must reach four
// wizards, while header, footer and grid size reach only three of them, so the federal wizard is
// checked for staying as it was.
TEST(StartupTest, EverySettingsFileReachesItsWindow) {
    ShellFixture f;
    f.copyFixture("all_settings");
    f.writeData("lista.tab", "");
    ASSERT_TRUE(f.start());
    Workspace& ws = f.ws;

    const std::vector<std::string> plans = {"Plano Bresser", "Plano Verão", "Plano Collor"};
    for (const CheckList* list :
         {&ws.window<DailyWizard>().CPlanos, &ws.window<StateDebtWizard>().CPlanos,
          &ws.window<StateMonthlyWizard>().CPlanos, &ws.window<FederalCourtWizard>().CPlanos}) {
        EXPECT_EQ(list->items, plans);
        EXPECT_EQ(list->checked, std::vector<bool>(3, false));
    }
    // Three plans and the heading row make 4 rows. cell() takes the column first, so cell(2, 1) is
    // the third column of the first plan.
    EXPECT_EQ(ws.window<PlanTableEditor>().SPlanosini.rowCount(), 4);
    EXPECT_EQ(ws.window<PlanTableEditor>().SPlanosini.cell(2, 1), "8,04");
    // The plan grids of three wizards get plan rows + 2; the federal wizard's is left alone.
    EXPECT_EQ(ws.window<DailyWizard>().SPlanos.rowCount(), 6);
    EXPECT_EQ(ws.window<StateDebtWizard>().SPlanos.rowCount(), 6);
    EXPECT_EQ(ws.window<StateMonthlyWizard>().SPlanos.rowCount(), 6);
    // The plan table has 4 rows, which gives 4 + 2 = 6 in the other three wizards. The 4 here is
    // this grid's own unchanged size and only happens to equal the row count of the plan table.
    EXPECT_EQ(ws.window<FederalCourtWizard>().SPlanos.rowCount(), 4);

    const std::vector<std::string> header = {"Escritório Modelo", "São Paulo"};
    const std::vector<std::string> footer = {"Responsável: contador"};
    for (const Memo* memo : {&ws.window<DailyWizard>().Memo1, &ws.window<StateDebtWizard>().Memo1,
                             &ws.window<StateMonthlyWizard>().Memo1})
        EXPECT_EQ(memo->lines, header);
    for (const Memo* memo : {&ws.window<DailyWizard>().Memo2, &ws.window<StateDebtWizard>().Memo2,
                             &ws.window<StateMonthlyWizard>().Memo2})
        EXPECT_EQ(memo->lines, footer);
    EXPECT_TRUE(ws.window<FederalCourtWizard>().Memo1.lines.empty());

    EXPECT_EQ(ws.Cnomefont.text, "Verdana");
    EXPECT_EQ(ws.Cfont.text, "10");

    // This grid shares its name with the plan table's grid but belongs to another window and is
    // filled from other data.
    EXPECT_EQ(ws.window<IndexOverrideEditor>().SPlanosini.cell(2, 2), "Não");
    EXPECT_EQ(ws.window<IndexOverrideEditor>().SPlanosini.cell(0, 1), "02/1989");

    // viduvida13.tab is loaded over the design grid (8 columns, 5 rows), not into a reset one.
    EXPECT_EQ(ws.indice.cell(0, 2), "12/2008");
    EXPECT_EQ(ws.indice.rowCount(), 5);
    EXPECT_EQ(ws.indice.colCount(), 8);

    const FgtsProgressiveInterest& fgts = ws.window<FgtsProgressiveInterest>();
    EXPECT_EQ(fgts.sfgts.cell(2, 2), "0,0025");
    EXPECT_EQ(fgts.svalores.colCount(), 2);
    EXPECT_EQ(fgts.ComboBox1.items, (std::vector<std::string>{"mar/86", "abr/86", "mai/86"}));
    // The text shown is the last month of the list, not the first.
    EXPECT_EQ(fgts.ComboBox1.text, "mai/86");

    EXPECT_TRUE(f.ui.questions.empty());
    EXPECT_TRUE(f.ui.messages.empty());
}

// The months are the table's rows below two heading rows. In the second case the file has four
// rows, so 4 - 2 = 2 months are listed and the later one, "fev/87", becomes the text. With nothing
// below the headings the list still holds one empty item instead of none.
TEST(StartupTest, FgtsMonthListFollowsTheTableRows) {
    struct Case {
        const char* file;
        std::vector<std::string> items;
        const char* text;
    };
    const Case cases[] = {
        // Two header rows only, over a design grid of three rows: one empty month, empty text.
        {"h0\t\r\nh1\t\r\n", {""}, ""},
        {"h0\t\r\nh1\t\r\njan/87\t1\t\r\nfev/87\t2\t\r\n", {"jan/87", "fev/87"}, "fev/87"},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.writeData("fgtsjuros.tab", c.file);
        f.start();
        EXPECT_EQ(f.ws.window<FgtsProgressiveInterest>().ComboBox1.items, c.items) << c.file;
        EXPECT_EQ(f.ws.window<FgtsProgressiveInterest>().ComboBox1.text, c.text) << c.file;
    }
}

// The first line is the family and is taken as it stands, even when empty. The second line is the
// size and is accepted as soon as it contains a digit, so "1x" passes and "abc" falls back to 8.
// Only a file with no lines at all brings back Arial.
TEST(StartupTest, FontIniVariants) {
    struct Case {
        const char* name;
        // This is a std::string and not a char pointer because the binary case contains a zero
        // byte, which would end a C string. That case passes its length explicitly: 6 bytes in the
        // file, and 4 expected, since the single byte FF becomes a two-byte character in UTF-8.
        std::string bytes;
        std::string family;
        const char* size;
    };
    const Case cases[] = {
        {"family and size", "Times New Roman\r\n12\r\n", "Times New Roman", "12"},
        {"size without digit", "Times New Roman\r\nabc\r\n", "Times New Roman", "8"},
        {"any digit will do", "Times New Roman\r\n1x\r\n", "Times New Roman", "1x"},
        {"no second line", "Courier New\r\n", "Courier New", "8"},
        {"empty file", "", "Arial", "8"},
        {"empty first line", "\r\n9\r\n", "", "9"},
        {"LF line ends", "Tahoma\n11\n", "Tahoma", "11"},
        {"Windows-1252 name", "G\xf3tica\r\n7\r\n", "Gótica", "7"},
        {"binary", std::string("\x00\x01\xff\r\n\x02", 6), std::string("\x00\x01ÿ", 4), "8"},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.writeData("font.ini", c.bytes);
        f.writeData("lista.tab", "");
        f.start();
        EXPECT_EQ(f.ws.Cnomefont.text, c.family) << c.name;
        EXPECT_EQ(f.ws.Cfont.text, c.size) << c.name;
        // Odd content in font.ini is never worth a message; even the binary case falls back
        // silently.
        EXPECT_TRUE(f.ui.messages.empty()) << c.name;
    }
}

// The check runs in a fixed order: an installed lista.tab ends it without a question, then
// win98.ini together with download.exe offers the old downloader, then tabsync is offered. With
// both updaters present and the answers no and yes, that makes two questions and starts tabsync.
TEST(StartupTest, TablePresenceCheck) {
    struct Case {
        const char* name;
        std::vector<const char*> programFiles;
        bool tablesInstalled;
        // Answers are used in the order of the questions. Cases that expect no question still
        // queue a yes, so a question asked by mistake would also start a program and fail the
        // later checks.
        std::deque<bool> answers;
        int questions;
        const char* started; // program started, or nullptr
    };
    const Case cases[] = {
        {"tables installed", {"tabsync", "win98.ini", "download.exe"}, true, {true}, 0, nullptr},
        {"no updater", {}, false, {true}, 0, nullptr},
        {"tabsync, yes", {"tabsync"}, false, {true}, 1, "tabsync"},
        {"tabsync, no", {"tabsync"}, false, {false}, 1, nullptr},
        {"old downloader, yes",
         {"win98.ini", "download.exe", "tabsync"},
         false,
         {true},
         1,
         "download.exe"},
        // No to the old downloader: the same question comes again for tabsync.
        {"old downloader no, tabsync yes",
         {"win98.ini", "download.exe", "tabsync"},
         false,
         {false, true},
         2,
         "tabsync"},
        {"win98.ini without download.exe", {"win98.ini"}, false, {true}, 0, nullptr},
        {"download.exe without win98.ini", {"download.exe"}, false, {true}, 0, nullptr},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        // In the table "tabsync" is only a label, replaced here by the real name from
        // updaterProgramName(). Wrapping the literal in std::string makes the comparison one of
        // text; two char pointers would be compared by address.
        for (const char* file : c.programFiles)
            f.writeProgramFile(file == std::string("tabsync") ? updaterProgramName() : file);
        // An empty lista.tab is enough: its presence counts, not its content.
        if (c.tablesInstalled)
            f.writeData("lista.tab", "");
        f.ui.answers = c.answers;
        const bool continued = f.start();

        EXPECT_EQ(static_cast<int>(f.ui.questions.size()), c.questions) << c.name;
        for (const std::string& question : f.ui.questions)
            EXPECT_EQ(question, kAskDownload) << c.name;
        if (c.started) {
            const std::string program =
                c.started == std::string("tabsync") ? updaterProgramName() : c.started;
            // An assertion is needed because the next lines index the first entry. A failure here
            // leaves the whole test, so the remaining cases are not run.
            ASSERT_EQ(f.ui.startedPrograms.size(), 1u) << c.name;
            EXPECT_EQ(f.ui.startedPrograms[0].first, f.root.path("program/" + program));
            EXPECT_EQ(f.ui.startedPrograms[0].second, "");
            // Starting an updater ends this run: start() returns false and the main window is
            // closed exactly once. In the other branch both stay at their opposite values.
            EXPECT_FALSE(continued) << c.name;
            EXPECT_EQ(f.ui.mainWindowCloses, 1) << c.name;
        } else {
            EXPECT_TRUE(f.ui.startedPrograms.empty()) << c.name;
            EXPECT_TRUE(continued) << c.name;
            EXPECT_EQ(f.ui.mainWindowCloses, 0) << c.name;
        }
    }
}

// One file at a time is pushed over its limit while the rest of the complete folder stays valid.
// The start must report that file by name, skip it and read the others.
TEST(StartupTest, OversizedFileIsReportedAndStartupGoesOn) {
    struct Case {
        const char* file;
        long long limit;
    };
    const Case cases[] = {
        {"planos.ini", kMaxSettingsFileBytes},
        {"font.ini", kMaxSettingsFileBytes},
        {"viduvida13.tab", kMaxTableFileBytes},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.copyFixture("all_settings");
        f.writeData("lista.tab", "");
        // A damaged file one byte over the limit (sparse: nothing is really written).
        std::filesystem::resize_file(f.root.path(f.dataDir() + c.file),
                                     static_cast<std::uintmax_t>(c.limit) + 1);
        // The resize above needs an existing file, which is why the folder is copied first.
        ASSERT_TRUE(f.start()) << c.file;

        ASSERT_EQ(f.ui.messages.size(), 1u) << c.file;
        EXPECT_NE(f.ui.messages[0].find(c.file), std::string::npos) << c.file;
        // Every other file is still read.
        EXPECT_EQ(f.ws.window<DailyWizard>().Memo2.lines,
                  std::vector<std::string>{"Responsável: contador"});
        EXPECT_EQ(f.ws.window<IndexOverrideEditor>().SPlanosini.cell(0, 1), "02/1989") << c.file;
        if (c.file != std::string("planos.ini")) {
            EXPECT_EQ(f.ws.window<DailyWizard>().CPlanos.count(), 3) << c.file;
        } else {
            // A skipped planos.ini has the same effect as a missing one: the list shows the single
            // empty item of the design grid.
            EXPECT_EQ(f.ws.window<DailyWizard>().CPlanos.items, std::vector<std::string>{""});
        }
    }
    // At the limit the file is read.
    ShellFixture f;
    f.writeData("lista.tab", "");
    // The family name and its line end take 9 bytes, so 9 + (limit - 9) gives a file of exactly
    // the limit. Together with the loop this pins the boundary: the limit itself is accepted and
    // one byte more is refused.
    f.writeData("font.ini", "Verdana\r\n" + std::string(kMaxSettingsFileBytes - 9, '9'));
    f.start();
    EXPECT_TRUE(f.ui.messages.empty());
    EXPECT_EQ(f.ws.Cnomefont.text, "Verdana");
}

// A folder cannot be created below a path that is a plain file. The start must carry on with
// design defaults and without a message; the tables count as absent, so the download is still
// offered once, and the queued no lets the start continue.
TEST(StartupTest, DataDirectoryThatCannotBeCreated) {
    ShellFixture f;
    // A plain file where the program's folder should be.
    f.root.write("appdata/Quorvel", "not a folder");
    f.writeProgramFile(updaterProgramName());
    f.ui.answers = {false};
    EXPECT_TRUE(f.start());
    EXPECT_FALSE(std::filesystem::exists(f.ws.meusdocs));
    EXPECT_EQ(f.ws.Cfont.text, "8");
    EXPECT_EQ(f.ui.questions.size(), 1u);
    EXPECT_TRUE(f.ui.messages.empty());
}

TEST(StartupTest, InstalledFontsFillTheFontListAndClearTheMarker) {
    ShellFixture f;
    f.writeData("lista.tab", "");
    f.ws.opx = "Form2";
    // create() is used instead of start() so that the test can call FormShow itself with a known
    // font list. The marker is set beforehand and has to be empty once the window has been shown.
    f.create();
    f.ws.FormShow({"Arial", "Verdana"});
    EXPECT_EQ(f.ws.Cnomefont.items, (std::vector<std::string>{"Arial", "Verdana"}));
    EXPECT_TRUE(f.ws.opx.empty());
}

TEST(StartupTest, TheExampleDataFolderStartsWithoutOfferingTheDownload) {
    // examples/data carries lista.tab, so a start on it with the updater beside the program
    // asks nothing (answering "Sim" would end the program to download real tables).
    for (const bool withExamples : {false, true}) {
        // The turn without the examples is the control: it shows that the updater alone does cause
        // the question, so its absence in the other turn is due to the copied data. The folder is
        // created in both turns, leaving its content as the only difference.
        ShellFixture f;
        std::filesystem::create_directories(f.root.path(ShellFixture::dataDir()));
        if (withExamples)
            copyTree(std::string(QUORVEL_SOURCE_DIR) + "/examples/data",
                     f.root.path(ShellFixture::dataDir()));
        f.writeProgramFile(updaterProgramName());
        EXPECT_TRUE(f.start());
        EXPECT_EQ(f.ui.questions.size(), withExamples ? 0u : 1u) << withExamples;
        EXPECT_EQ(f.ui.startedPrograms.size(), 0u);
    }
}

} // namespace
} // namespace quorvel::test
