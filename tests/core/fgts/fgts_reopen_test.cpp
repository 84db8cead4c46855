// An FGTS calculation finished with "Finalizar", saved as a snapshot and reopened in a fresh
// workspace gives the very same report when the registry's finish runs it again, as
// quorvel-cli does.
#include "common/file_io.h"
#include "core/fgts/fgts_fixture.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace quorvel::test {
namespace {

// Each case finishes a calculation, keeps its report in memory, saves the snapshot and deletes the
// report. A second workspace then opens the snapshot and finishes again, and the two reports are
// compared byte for byte.
TEST(FgtsReopenTest, ReopenedSnapshotGivesTheIdenticalReport) {
    struct Case {
        const char* name;
        const char* window;
        const char* report;
        std::function<void(FgtsFixture&)> fill;
    };
    // One base month for each plan and one update month, enough for both purge modes below.
    const std::vector<JamMonth> jam = {{"03/1989", "2,000000", "4,000000", "NCz$"},
                                       {"05/1990", "5,000000", "8,000000", "Cr$"},
                                       {"01/2000", "10,000000", "16,000000", "R$"}};
    const Case cases[] = {
        {"yield mode", "FormFGTS", "fgt.html",
         [&](FgtsFixture& f) {
             f.launchPurge(jam);
             f.wizard.Edit1.lines = {"Autor: Fulano"};
             f.wizard.Dataini.text = "01/01/2000";
             f.wizard.Chonorarios.checked = true;
             f.wizard.hono.setText("1000");
             f.wizard.JCsaldos.setText("10000");
             f.wizard.JCollor.setText("250");
         }},
        {"balance mode", "FormFGTS", "fgt.html",
         [&](FgtsFixture& f) {
             // The 6% table is saved because this case selects JR6. It lies in the data directory,
             // not in the snapshot, so the second workspace needs that directory too.
             f.launchPurge(jam);
             f.save("fgtsmes6.tab", monthTable(creditMonths({{"01/03/1989", "0,5"},
                                                             {"01/06/1989", "0,1"},
                                                             {"02/05/1990", "0,1"},
                                                             {"10/06/1990", "0,1"}})));
             f.wizard.selectRadio(f.wizard.Rsaldo);
             f.wizard.selectRadio(f.wizard.JR6);
             f.wizard.Dataini.text = "01/01/2000";
             f.wizard.JCsaldos.setText("100000000");
             f.wizard.Ccollor.checked = false;
         }},
        {"progressive interest", "Form_FGTS", "jfgts.html",
         [](FgtsFixture& f) {
             // The grids are built by hand here. svalores starts as a copy of sfgts cut down to
             // its first two columns, so its rows stay in step with the full sheet when a value is
             // typed in row 2.
             FgtsProgressiveInterest& w = f.juros;
             w.sfgts = gridOf({{"Mês", "a", "b", "c", "d", "d", "d", "e", "f", "g", "h", "Moeda"},
                               {"", "", "", "", "", "", "", "", "", "", "0,00", ""},
                               {"jan/80", "", "0,03", "", "0,04", "", "", "", "", "", "", "Cr$"},
                               {"fev/80", "", "0,03", "", "", "0,05", "", "", "", "", "", "Cr$"}});
             w.svalores = w.sfgts;
             w.svalores.setColCount(2);
             w.Memo1.lines = {"Autor: Beltrano"};
             w.ComboBox1.text = "fev/80";
             w.svaloresSetEditText(1, 2, "12,00");
             w.svaloresSelectCell(1, 3);
             w.Button6Click();
         }},
    };
    for (const Case& c : cases) {
        FgtsFixture f;
        c.fill(f);
        const WindowEntry* entry = findWindowEntry(c.window);
        ASSERT_NE(entry, nullptr);
        // Checked before the call, since the pointer is about to be used; the same entry later
        // finishes the window of the second workspace.
        ASSERT_NE(entry->finish, nullptr) << c.name;
        ASSERT_EQ(entry->finish(*f.ws.findWindow(c.window)), std::nullopt) << c.name;
        const std::string report = readFileBytes(f.ws.dataPath(c.report));
        const std::string snapshot = f.ws.dataPath("calculo.exp30");
        SsalvarClick(f.ws, snapshot);
        // The text after << is evaluated just when the assertion fails, so messages[0] is never
        // read from an empty list.
        ASSERT_TRUE(f.ui.messages.empty()) << c.name << ": " << f.ui.messages[0];
        // Without this removal, a second finish that wrote nothing would still find the first
        // report and pass.
        std::filesystem::remove(f.ws.dataPath(c.report));

        RecordingUi freshUi;
        Workspace fresh(freshUi);
        // Both workspaces share one data directory, where the tables and the snapshot lie. All
        // that is typed into the windows has to come from the snapshot.
        fresh.meudir = f.ws.meudir;
        fresh.FormShow();
        abrir30(fresh, snapshot);
        // Opening the snapshot must bring up the window it was saved from, since that is the one
        // finished below.
        ASSERT_EQ(freshUi.shownWindows.back(), c.window) << c.name;
        Window& reopened = *fresh.findWindow(c.window);
        reopened.shown();
        EXPECT_EQ(entry->finish(reopened), std::nullopt) << c.name;
        EXPECT_EQ(readFileBytes(fresh.dataPath(c.report)), report) << c.name;
        EXPECT_TRUE(freshUi.messages.empty()) << c.name;
    }
}

} // namespace
} // namespace quorvel::test
