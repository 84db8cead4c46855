// A calculation finished with "Finalizar", saved as a snapshot and reopened in a fresh workspace
// gives the very same report when "Finalizar" is pressed again.
#include "common/file_io.h"
#include "common/grid_file.h"
#include "core/purge/daily_wizard_fixture.h"
#include "purge/daily_wizard.h"
#include "shell/plan_table_editor.h"
#include "shell/snapshot.h"
#include "shell/snapshot_holder.h"

#include <filesystem>
#include <optional>
#include <string>

namespace quorvel::test {
namespace {

// A recording screen that runs a window's show handler when the window is shown, as the
// desktop does.
struct ShowingUi : RecordingUi {
    // Stays null until a test points it at its workspace; until then a shown window is recorded
    // but its show handler does not run.
    Workspace* ws = nullptr;
    void showWindow(const std::string& windowName) override {
        RecordingUi::showWindow(windowName);
        if (Window* window = ws ? ws->findWindow(windowName) : nullptr)
            window->shown();
    }
};

// The first workspace computes and saves, the second opens the file and walks again. The reports
// are compared byte for byte, so a control that shows in the report and loses its value in the
// snapshot fails the test.
TEST_F(Tform2Test, ReopenedSnapshotGivesTheIdenticalReport) {
    setUpTables({{"Plano Bresser", "06/1987", "8,04"}, {"Plano Verão", "01/1989", "20,36"}},
                {{"06/1987", "0,5000", "Cz$"},
                 {"07/1987", "1,0000", "Cz$"},
                 {"08/1987", "2,0000", "Cz$"},
                 {"09/1987", "10,0000", "Cz$"},
                 {"10/1987", "1,0000", "Cz$"}});
    // The second workspace starts on the same data directory and shares no memory with this one,
    // so both tables have to be on disk before it starts.
    SaveToFile(ws.dataPath("viduvida13.tab"), ws.indice);
    SaveToFile(ws.dataPath("planos.ini"), ws.window<PlanTableEditor>().SPlanosini);

    tick(0);
    setFinalMonth("09/1987");
    walkTo(DailyWizard::TBBresser);
    ASSERT_EQ(form.pagina, DailyWizard::TBBresser) << (ui.messages.empty() ? "" : ui.messages[0]);
    form.SSaldo.setCell(3, 1, "1");
    // 8,04% of this 1.000,00 is the 80,40 that the report check below starts from.
    form.SSaldo.setCell(4, 1, "1.000,00");
    form.Chono.checked = true;
    form.Ehono.setText("1000");
    form.Memo1.lines = {"Autor: Fulano de Tal", "Processo nº 123"};
    ASSERT_EQ(form.walkToEndAndFinish(), std::nullopt)
        << (ui.messages.empty() ? "" : ui.messages[0]);
    // Kept in memory because the file is removed below and the reopened calculation writes to the
    // same path.
    const std::string report = readFileBytes(ws.dataPath("teste.html"));
    // Unrounded, the product would be 91,11; rounding to centavos after each month gives 81,20,
    // then 82,82, then 91,10. The 1,0000 of 10/1987 stays out, since the final month is 09/1987.
    ASSERT_NE(report.find("91,10"), std::string::npos); // 80,40 x 1,01 x 1,02 x 1,10
    // "Finalizar" composed the snapshot; "Salvar" writes it.
    ASSERT_TRUE(ws.Ssalvar.enabled);
    const std::string snapshot = ws.dataPath("calculo.exp30");
    SsalvarClick(ws, snapshot);
    ASSERT_TRUE(ui.messages.empty());
    // Without this, a second run that wrote no report would still find the old file and compare
    // equal.
    std::filesystem::remove(ws.dataPath("teste.html"));

    TempWorkspace<RecordingUi> fresh(dataDir());
    fresh.ws.FormShow();
    abrir30(fresh.ws, snapshot);
    ASSERT_EQ(fresh.ui.shownWindows.back(), "Form2");
    DailyWizard& reopened = fresh.ws.window<DailyWizard>();
    // RecordingUi records the shown window without running its handler, so the test runs it by
    // hand.
    reopened.FormShow(); // what showing the window runs
    ASSERT_EQ(reopened.walkToEndAndFinish(), std::nullopt)
        << (fresh.ui.messages.empty() ? "" : fresh.ui.messages[0]);
    EXPECT_EQ(readFileBytes(fresh.ws.dataPath("teste.html")), report);
    EXPECT_TRUE(fresh.ui.messages.empty());
}

TEST_F(Tform2Test, OpeningReRunsTheCalculationOrEmptiesTheView) {
    setUpTables({{"Plano Bresser", "06/1987", "8,04"}}, {{"06/1987", "0,5000", "Cz$"},
                                                         {"07/1987", "1,0000", "Cz$"},
                                                         {"08/1987", "2,0000", "Cz$"},
                                                         {"09/1987", "10,0000", "Cz$"}});
    SaveToFile(ws.dataPath("viduvida13.tab"), ws.indice);
    SaveToFile(ws.dataPath("planos.ini"), ws.window<PlanTableEditor>().SPlanosini);
    tick(0);
    setFinalMonth("09/1987");
    walkTo(DailyWizard::TBBresser);
    form.SSaldo.setCell(3, 1, "1");
    form.SSaldo.setCell(4, 1, "1.000,00");
    ASSERT_EQ(form.walkToEndAndFinish(), std::nullopt);
    const std::string report = readFileBytes(ws.dataPath("teste.html"));
    const std::string good = ws.dataPath("calculo.exp30");
    EXPECT_EQ(ws.calculationFile, "");
    SsalvarClick(ws, good);
    // The variants below are made from these bytes, so they differ from the good file in a single
    // replaced text.
    const std::string saved = readFileBytes(good);
    // The title bar names the file written; a save that fails keeps naming it.
    EXPECT_EQ(ws.calculationFile, good);
    SsalvarClick(ws, ws.dataPath("sem-pasta/outro.exp30"));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ws.calculationFile, good);

    // Replaces the first occurrence only. The text must occur in the file: for a missing one find
    // gives npos and replace throws std::out_of_range.
    auto variant = [&](const std::string& name, const std::string& from, const std::string& to) {
        std::string bytes = saved;
        bytes.replace(bytes.find(from), from.size(), to);
        writeFileAtomic(ws.dataPath(name), bytes);
        return ws.dataPath(name);
    };
    struct Case {
        const char* name;
        std::string path;
        bool redone;
    };
    const Case cases[] = {
        {"saved by the daily wizard", good, true},
        // A calculator that cannot be finished without a screen yet.
        {"state wizard", variant("estado.exp30", "Opcao=Form2", "Opcao=Form5"), false},
        {"unknown calculator", variant("outro.exp30", "Opcao=Form2", "Opcao=FormX"), false},
        // A final month that is not a month: the walk stops on a conversion failure.
        {"broken input", variant("quebrado.exp30", "09/1987", "xx/1987"), false},
    };
    for (const Case& c : cases) {
        TempWorkspace<ShowingUi> fresh(dataDir());
        // From here on a shown window also runs its handler, so the test does not call the
        // wizard's FormShow itself.
        fresh.ui.ws = &fresh.ws;
        fresh.ws.FormShow();
        // The cases share one data directory, so a report left by an earlier run has to go;
        // whatever is read below was then written by this re-run.
        std::filesystem::remove(fresh.ws.dataPath("teste.html"));

        // An empty result means the calculation was redone; otherwise it holds the reason, which
        // the message repeats after kReportNotRedone.
        const FinishFailure failure = openAndRerun(fresh.ws, c.path);

        EXPECT_EQ(!failure, c.redone) << c.name;
        ASSERT_FALSE(fresh.ui.navigations.empty()) << c.name;
        if (c.redone) {
            EXPECT_EQ(fresh.ui.navigations.back(), fresh.ws.dataPath("teste.html")) << c.name;
            EXPECT_EQ(readFileBytes(fresh.ws.dataPath("teste.html")), report) << c.name;
            EXPECT_TRUE(fresh.ui.messages.empty()) << c.name;
        } else {
            EXPECT_EQ(fresh.ui.navigations.back(), "about:blank") << c.name;
            ASSERT_FALSE(fresh.ui.messages.empty()) << c.name;
            EXPECT_EQ(fresh.ui.messages.back(), kReportNotRedone + *failure) << c.name;
        }
        // What was opened counts as saved: closing now asks nothing.
        EXPECT_FALSE(fresh.ws.hasUnsavedCalculation()) << c.name;
        // The file is named as the open calculation even when the re-run failed, as in three of
        // the four cases.
        EXPECT_EQ(fresh.ws.calculationFile, c.path) << c.name;
        EXPECT_GT(fresh.ui.mainWindowRedraws, 0) << c.name;
    }
}

TEST_F(Tform2Test, OpeningACalculationWritesNoBackup) {
    setUpTables(
        {{"Plano Bresser", "06/1987", "8,04"}},
        {{"06/1987", "0,5000", "Cz$"}, {"07/1987", "1,0000", "Cz$"}, {"08/1987", "2,0000", "Cz$"}});
    SaveToFile(ws.dataPath("viduvida13.tab"), ws.indice);
    SaveToFile(ws.dataPath("planos.ini"), ws.window<PlanTableEditor>().SPlanosini);
    tick(0);
    setFinalMonth("08/1987");
    walkTo(DailyWizard::TBBresser);
    form.SSaldo.setCell(3, 1, "1");
    form.SSaldo.setCell(4, 1, "1.000,00");
    ASSERT_EQ(form.walkToEndAndFinish(), std::nullopt);
    // The user's own walk wrote the backup.
    ASSERT_TRUE(fileExists(ws.dataPath("temp2diaria.back")));
    const std::string snapshot = ws.dataPath("calculo.exp30");
    SsalvarClick(ws, snapshot);

    TempWorkspace<ShowingUi> fresh(dataDir());
    fresh.ui.ws = &fresh.ws;
    fresh.ws.FormShow();
    const std::string backup = fresh.ws.dataPath("temp2diaria.back");
    // The first walk left its own backup in this shared directory, so the mere existence of the
    // file would prove nothing; a text no calculation would produce shows whether it was
    // rewritten.
    writeFileAtomic(backup, "the last calculation typed in the daily wizard");
    // Emptied so that any text the re-run puts there shows up in the check below.
    fresh.ws.Edit1.text.clear();

    ASSERT_EQ(openAndRerun(fresh.ws, snapshot), std::nullopt);

    EXPECT_EQ(readFileBytes(backup), "the last calculation typed in the daily wizard");
    EXPECT_EQ(fresh.ws.Edit1.text, "");
    EXPECT_FALSE(fresh.ws.rerunningOpened);
}

} // namespace
} // namespace quorvel::test
