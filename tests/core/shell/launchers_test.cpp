// The "Calcular", "FGTS", "Atualizar" and "Ajuda" entries of the main window.
#include "core/shell/shell_fixture.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "fgts/fgts_purge_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/about_box.h"
#include "shell/snapshot_holder.h"
#include "updater/update_server.h"

#include <gtest/gtest.h>

#include <functional>

namespace quorvel::test {
namespace {

// Drives the main window's menu and pop-up entries through a recording interface and checks what
// each one shows, says or starts. A launcher may load a table file from the data directory into
// the shared index grid, enable the print preview, switch the design mode and open its window;
// when a table is missing, some launchers open anyway and others stop with a message such as this
// one. Later tests cover the updater, which asks, starts a program and closes the main window, and
// the help, update page and about entries. Most tests replace the recorder after creation so that
// start-up activity is not counted.
constexpr const char* kNoTable = "tabela inexistente - faça a atualização das tabelas";

// A three-column, three-row table whose first cell names it, so the test sees which table was
// loaded into the index grid.
std::string tableNamed(const std::string& name) {
    // Each row ends in a tab after its third cell, yet the loaded grid must have three columns, so
    // that last tab opens no fourth one.
    return name + "\tx\ty\t\r\n01/2000\t1\t2\t\r\n02/2000\t3\t4\t\r\n";
}

// One row of the launcher table: what is clicked, whether its table exists, and the full set of
// effects expected. Fields set to nullptr or left empty assert that the effect did not happen, so
// a stray message or window fails the case as well.
struct LauncherCase {
    const char* name;
    // Holds a pointer to a Workspace method, which std::function calls on the workspace passed to
    // it.
    std::function<void(Workspace&)> click;
    const char* table; // table file the launcher reads, or nullptr
    bool tablePresent;
    const char* shown;   // window shown, or nullptr
    const char* message; // message shown, or nullptr
    int previews;        // times "Visualizar Impressão" was enabled
    // The design mode switches in the order they were made; empty when the launcher leaves the
    // mode alone.
    std::vector<bool> designModes;
    bool indexReset; // the grid was emptied to 2 rows and 1 column before loading
};

// Runs one launcher on a fresh workspace and compares its effects with the case. The grid starts
// out filled with an earlier table, so the test can tell apart three outcomes: emptied and loaded,
// emptied only, and not emptied.
void checkLauncher(const LauncherCase& c) {
    ShellFixture f;
    f.create();
    // Assigning a new recorder clears what creation recorded while the workspace goes on using the
    // same object.
    f.ui = RecordingUi{};
    // An index grid that still holds an earlier table, wider and longer than the test tables.
    f.ws.indice = Grid{8, 5, 0, 1};
    // Column 7, row 4 is the far corner of the 8 by 5 grid, outside the 3 by 3 test tables, so it
    // survives unless the grid is shrunk.
    f.ws.indice.setCell(7, 4, "earlier");
    if (c.table && c.tablePresent)
        f.writeData(c.table, tableNamed(c.table));

    c.click(f.ws);

    if (c.shown)
        EXPECT_EQ(f.ui.shownWindows, std::vector<std::string>{c.shown}) << c.name;
    else
        EXPECT_TRUE(f.ui.shownWindows.empty()) << c.name;
    if (c.message)
        EXPECT_EQ(f.ui.messages, std::vector<std::string>{c.message}) << c.name;
    else
        EXPECT_TRUE(f.ui.messages.empty()) << c.name;
    EXPECT_EQ(f.ui.previewEnables, c.previews) << c.name;
    EXPECT_EQ(f.ui.designModes, c.designModes) << c.name;

    // A launcher that stopped with a message loaded nothing, hence the condition on the window.
    const bool loaded = c.table && c.tablePresent && c.shown;
    if (loaded) {
        EXPECT_EQ(f.ws.indice.cell(0, 0), c.table) << c.name;
    }
    // After emptying to 2 rows and 1 column, loading must grow the grid to the table's exact size.
    // A load without emptying would leave 5 rows and 8 columns.
    if (c.indexReset && loaded) {
        EXPECT_EQ(f.ws.indice.rowCount(), 3) << c.name;
        EXPECT_EQ(f.ws.indice.colCount(), 3) << c.name;
    } else if (c.indexReset) {
        // The launcher emptied the grid but found no file, so the smallest grid with a blank first
        // cell remains and no earlier index can be mistaken for current data.
        EXPECT_EQ(f.ws.indice.rowCount(), 2) << c.name;
        EXPECT_EQ(f.ws.indice.colCount(), 1) << c.name;
        EXPECT_EQ(f.ws.indice.cell(0, 0), "") << c.name;
    } else {
        // Also holds for the FGTS entry with its table present: the table overwrites the first
        // cells, while the far corner still carries the earlier text.
        EXPECT_EQ(f.ws.indice.cell(7, 4), "earlier") << c.name;
    }
}

TEST(LauncherTest, EveryCalculatorEntry) {
    using W = Workspace;
    const std::vector<bool> on = {true};
    // Form2 and Form5 open even without their table, with the grid emptied. The month by month and
    // Justiça Federal launchers check the file first, so a missing one leaves the grid, the
    // preview and the design mode untouched. Menu and pop-up entries for the same window can
    // differ: the Poupança Diária pop-up enables the preview once, its menu entry does not.
    const LauncherCase cases[] = {
        {"menu Poupança Diária", &W::PoupanaDiria1Click, "viduvida13.tab", true, "Form2", nullptr,
         0, on, true},
        {"menu Poupança Diária, no table", &W::PoupanaDiria1Click, "viduvida13.tab", false, "Form2",
         nullptr, 0, on, true},
        {"pop-up Poupança Diária", &W::MenuItem1Click, "viduvida13.tab", true, "Form2", nullptr, 1,
         on, true},
        {"menu configurado", &W::PoupanaJustiaFederal1Click, nullptr, false, "Form7", nullptr, 0,
         on, false},
        {"pop-up configurado", &W::PoupanaJustiaFederal2Click, nullptr, false, "Form7", nullptr, 1,
         on, false},
        {"menu Collor I e II",
         &W::PoupanaConfiguradacomPlanoCollorIeII1Click,
         nullptr,
         false,
         "Form_conftodos",
         nullptr,
         0,
         {},
         false},
        {"menu Collor I e II (01/1991)",
         &W::PoupanaConfiguradacomPlanoCollorIeII0119911Click,
         nullptr,
         false,
         "Form_conftodosII",
         nullptr,
         0,
         {},
         false},
        {"pop-up Collor I e II", &W::PoupanaConfiguradacomPlanoCollor1Click, nullptr, false,
         "Form_conftodos", nullptr, 1, on, false},
        {"pop-up Collor I e II (01/1991)", &W::PoupanaConfiguradacomPlanoCollorIeII0119912Click,
         nullptr, false, "Form_conftodosII", nullptr, 1, on, false},
        {"menu São Paulo e ENCOGE", &W::DbitosJudiciaisSoPaulo1Click, "t0001.tab", true, "Form5",
         nullptr, 0, on, true},
        {"menu São Paulo e ENCOGE, no table", &W::DbitosJudiciaisSoPaulo1Click, "t0001.tab", false,
         "Form5", nullptr, 0, on, true},
        {"pop-up São Paulo e ENCOGE", &W::MenuItem2Click, "t0001.tab", true, "Form5", nullptr, 1,
         on, true},
        {"menu SP mês a mês", &W::DbitosJudiciaisSoPaulomsams2Click, "tjsp.tab", true,
         "Form_tjsp_d", nullptr, 1, on, true},
        {"menu SP mês a mês, no table",
         &W::DbitosJudiciaisSoPaulomsams2Click,
         "tjsp.tab",
         false,
         nullptr,
         kNoTable,
         0,
         {},
         false},
        {"pop-up SP mês a mês", &W::DbitosJudiciaisSPmsams1Click, "tjsp.tab", true, "Form_tjsp_d",
         nullptr, 1, on, true},
        {"MG mês a mês", &W::DbitosJudiciaisMGMTMSESmsams1Click, "tjmg.tab", true, "Form_tjsp_d",
         nullptr, 1, on, true},
        {"MG mês a mês, no table",
         &W::DbitosJudiciaisMGMTMSESmsams1Click,
         "tjmg.tab",
         false,
         nullptr,
         kNoTable,
         0,
         {},
         false},
        {"PR mês a mês", &W::DbitosJudiciaisPRmsams1Click, "tjpr.tab", true, "Form_tjsp_d", nullptr,
         1, on, true},
        {"PR não expurgada", &W::DbitosJudiciaisPRmsamsexpurgado1Click, "tjpre.tab", true,
         "Form_tjsp_d", nullptr, 1, on, true},
        {"PR não expurgada, no table",
         &W::DbitosJudiciaisPRmsamsexpurgado1Click,
         "tjpre.tab",
         false,
         nullptr,
         kNoTable,
         0,
         {},
         false},
        {"menu Justiça Federal", &W::JustiaFederal1Click, "jf.tab", true, "Form_jf", nullptr, 1, on,
         true},
        {"pop-up Justiça Federal, no table",
         &W::JustiaFederal2Click,
         "jf.tab",
         false,
         nullptr,
         kNoTable,
         0,
         {},
         false},
        {"FGTS expurgos", &W::ExpurgosdoFGTS1Click, "fgts.tab", true, "FormFGTS", nullptr, 1, on,
         false},
        // The FGTS check comes after the preview and design steps.
        {"FGTS expurgos, no table", &W::ExpurgosdoFGTS1Click, "fgts.tab", false, nullptr,
         "A tabela não foi encontrada, atualize os índices", 1, on, false},
        {"FGTS juros progressivos", &W::FGTSJurosProgressivos1Click, nullptr, false, "Form_FGTS",
         nullptr, 1, on, false},
        {"Rendimento", &W::SpeedButton8Click, nullptr, false, "Form6", nullptr, 0, {}, false},
    };
    for (const LauncherCase& c : cases)
        checkLauncher(c);
}

TEST(LauncherTest, MonthByMonthCaptionFollowsTheLauncher) {
    ShellFixture f;
    f.create();
    for (const char* table : {"tjsp.tab", "tjmg.tab", "tjpr.tab", "tjpre.tab"})
        f.writeData(table, tableNamed(table));
    // The caption before any launcher has run, which is the one the window was designed with.
    EXPECT_EQ(f.ws.window<StateMonthlyWizard>().caption, "MG - MT - MS - ES");

    // Four tables share one window, so each launcher has to set the caption anew. The MG entry
    // comes twice, the second time after São Paulo, to show that it does not rely on the caption
    // it found.
    const std::pair<std::function<void(Workspace&)>, const char*> steps[] = {
        {&Workspace::DbitosJudiciaisMGMTMSESmsams1Click,
         "Débitos Judiciais MG - MT - MS - ES (mês a mês)"},
        {&Workspace::DbitosJudiciaisSoPaulomsams2Click, "Débitos Judiciais São Paulo (mês a mês)"},
        {&Workspace::DbitosJudiciaisMGMTMSESmsams1Click,
         "Débitos Judiciais MG - MT - MS - ES (mês a mês)"},
        {&Workspace::DbitosJudiciaisSPmsams1Click, "Débitos Judiciais São Paulo (mês a mês)"},
        {&Workspace::DbitosJudiciaisPRmsams1Click, "Débitos Judiciais PR (mês a mês)"},
        {&Workspace::DbitosJudiciaisPRmsamsexpurgado1Click,
         "Débitos Judiciais PR (mês a mês - não expurgada)"},
    };
    for (const auto& [click, expected] : steps) {
        click(f.ws);
        EXPECT_EQ(f.ws.window<StateMonthlyWizard>().caption, expected);
    }
    // A missing table leaves the caption as the previous launcher set it.
    std::filesystem::remove(f.root.path(f.dataDir() + "tjsp.tab"));
    // The file check must come before the caption is set: the launcher stops with the PR caption
    // still in place.
    f.ws.DbitosJudiciaisSoPaulomsams2Click();
    EXPECT_EQ(f.ws.window<StateMonthlyWizard>().caption,
              "Débitos Judiciais PR (mês a mês - não expurgada)");
}

TEST(LauncherTest, FgtsLauncherShowsTheFirstPage) {
    ShellFixture f;
    f.create();
    f.writeData("fgts.tab", tableNamed("fgts.tab"));
    // Stands for a wizard left on a later page; the launcher has to rewind it, since the window
    // object is reused between openings.
    f.ws.window<FgtsPurgeWizard>().pageIndex = 4;
    f.ws.ExpurgosdoFGTS1Click();
    EXPECT_EQ(f.ws.window<FgtsPurgeWizard>().pageIndex, 0);
}

TEST(LauncherTest, CalcularDisablesSalvar) {
    ShellFixture f;
    // Switched on by hand so that the check below can only pass if the click turns it off.
    f.ws.Ssalvar.enabled = true;
    f.ws.SpeedButton4Click();
    EXPECT_FALSE(f.ws.Ssalvar.enabled);
}

// Checks which updater program is chosen, and that the question, the start and the closing follow
// from that choice. The program is looked for before the user is asked, so a missing one gives a
// message and no question.
TEST(LauncherTest, UpdaterChoice) {
    struct Case {
        const char* name;
        std::vector<std::string> programFiles;
        // Queued replies to yes or no questions. In the cases without an updater the reply is
        // never used.
        std::deque<bool> answers;
        const char* message;
        int questions;
        // File name expected to be started from the program folder; empty means none, and then the
        // main window must stay open too.
        std::string started;
    };
    const std::string tabsync = updaterProgramName();
    // The presence of win98.ini alone decides the name. With win98.ini and tabsync but no
    // download.exe, the launcher reports a missing updater and does not fall back to tabsync.
    const Case cases[] = {
        {"tabsync, yes", {tabsync}, {true}, nullptr, 1, tabsync},
        {"tabsync, no", {tabsync}, {false}, nullptr, 1, ""},
        {"no updater", {}, {true}, "atualizador não encontrado", 0, ""},
        {"win98.ini chooses download.exe",
         {"win98.ini", "download.exe", tabsync},
         {true},
         nullptr,
         1,
         "download.exe"},
        // win98.ini names download.exe as the updater even when only tabsync is there.
        {"win98.ini without download.exe",
         {"win98.ini", tabsync},
         {true},
         "atualizador não encontrado",
         0,
         ""},
    };
    for (const Case& c : cases) {
        ShellFixture f;
        f.create();
        for (const std::string& file : c.programFiles)
            f.writeProgramFile(file);
        // The replies are set after this reset, which would otherwise throw them away.
        f.ui = RecordingUi{};
        f.ui.answers = c.answers;
        f.ws.Atualizaodosndices1Click();

        if (c.message)
            EXPECT_EQ(f.ui.messages, std::vector<std::string>{c.message}) << c.name;
        else
            EXPECT_TRUE(f.ui.messages.empty()) << c.name;
        // Asserted, not just expected, because the first question is read by index below.
        ASSERT_EQ(static_cast<int>(f.ui.questions.size()), c.questions) << c.name;
        if (c.questions) {
            EXPECT_EQ(f.ui.questions[0],
                      "Para atualizar os índices o programa será finalizado, continuar?");
        }
        if (c.started.empty()) {
            EXPECT_TRUE(f.ui.startedPrograms.empty()) << c.name;
            EXPECT_EQ(f.ui.mainWindowCloses, 0) << c.name;
        } else {
            ASSERT_EQ(f.ui.startedPrograms.size(), 1u) << c.name;
            EXPECT_EQ(f.ui.startedPrograms[0].first, f.root.path("program/" + c.started));
            EXPECT_EQ(f.ui.mainWindowCloses, 1) << c.name;
        }
    }
}

TEST(LauncherTest, UpdaterWithUnsavedCalculationAsksBeforeClosing) {
    ShellFixture f;
    f.create();
    f.writeProgramFile(updaterProgramName());
    // The saved snapshot is still empty, so this text counts as unsaved and closing has to ask.
    f.ws.window<SnapshotHolder>().Rgrava = "[opcaoini]\r\nOpcao=Form2\r\n"; // never saved
    int saves = 0;
    f.ws.SsalvarClick = [&saves] { ++saves; };
    // The first yes accepts the update, the second answers the question about saving.
    f.ui.answers = {true, true};
    f.ws.Atualizaodosndices1Click();
    // The updater is started before the main window tries to close, so it is already running when
    // the save question appears.
    EXPECT_EQ(f.ui.startedPrograms.size(), 1u);
    EXPECT_EQ(f.ui.questions.back(),
              "Existe um cálculo não salvo, se deseja SALVAR escolha SIM e salve o cálculo.");
    EXPECT_EQ(saves, 1);
    // Yes to saving cancels the close, so the window stays open even though the updater was
    // started.
    EXPECT_EQ(f.ui.mainWindowCloses, 0);
}

TEST(LauncherTest, HelpAndUpdatePage) {
    ShellFixture f;
    f.create();
    f.ui = RecordingUi{};
    // Without the help page in the data directory the click still leaves design mode and enables
    // the preview, but navigates nowhere.
    f.ws.Ajuda1Click();
    EXPECT_TRUE(f.ui.navigations.empty());
    EXPECT_EQ(f.ui.designModes, std::vector<bool>{false});
    EXPECT_EQ(f.ui.previewEnables, 1);

    f.writeData("images/index.htm", "<html></html>");
    f.ws.Ajuda1Click();
    EXPECT_EQ(f.ui.navigations,
              std::vector<std::string>{joinPath(f.ws.dataPath("images"), "index.htm")});

    f.ui = RecordingUi{};
    f.ws.PginadeatualizaodosoftwarenaInternet1Click();
    EXPECT_EQ(f.ui.designModes, std::vector<bool>{false});
    ASSERT_EQ(f.ui.navigations.size(), 1u);
    // rfind limited to position 0 tests for a prefix: it gives 0 only when the address begins with
    // the default server.
    EXPECT_EQ(f.ui.navigations[0].rfind(defaultUpdateServer(), 0), 0u) << f.ui.navigations[0];

    // The server setting of the updater names the host of the page too.
    f.writeData("servidor.ini", "[servidor]\r\nendereco=example.test/\r\n");
    f.ui = RecordingUi{};
    f.ws.PginadeatualizaodosoftwarenaInternet1Click();
    EXPECT_EQ(f.ui.navigations,
              std::vector<std::string>{"http://example.test/viduvida_update.htm"});
}

TEST(LauncherTest, AboutBoxShowsProductAndVersion) {
    ShellFixture f;
    f.ws.Sobre2Click();
    EXPECT_EQ(f.ws.window<AboutBox>().ProductName, "Quorvel - Expurgos da Poupança");
    // The click fills in the version from the workspace, so the box agrees with the one in the
    // main caption.
    EXPECT_EQ(f.ws.window<AboutBox>().Version, "Versão: " + f.ws.GetVersion());
    EXPECT_EQ(f.ui.shownWindows, std::vector<std::string>{"AboutBox"});
}

} // namespace
} // namespace quorvel::test
