// The batch end to end on the example daily calculation: each saver's report is the report the
// wizard writes for that saver typed in by hand, the outputs are the same bytes whatever the
// number of tasks, and a refused row leaves no report behind.
#include "batch/batch_preview.h"
#include "batch/batch_run.h"
#include "core/support/desktop_ui.h"
#include "core/support/temp_dir.h"
#include "purge/daily_wizard.h"
#include "shell/snapshot.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(QUORVEL_SOURCE_DIR) / "examples";
const std::string kModel = utf8Text(kExamples / "calculos" / "poupanca_diaria_bresser_verao.exp30");

// Rows give five identification cells, the day, then one balance per plan: "Bruno
// Lima;;;;;5;;1.234,56" has day 5, nothing for Bresser and 1.234,56 for Verão.
const char* const kHeading = "nome;cpf;banco;agencia;conta;dia;Plano Bresser;Plano Verão\n";

// A batch run on its own copy of the example tables.
struct BatchFolder {
    TempDir dir;
    BatchFolder() { copyTree(kExamples / "data", dir.root() / "data"); }

    // Each call replaces the sheet but keeps the folder, so a second run with the same output name
    // meets the files of the first.
    BatchOutcome run(const std::string& sheet, int tasks, const std::string& output = "saida") {
        dir.write("poupadores.csv", sheet);
        const std::atomic<bool> cancel{false};
        return runBatch(
            {kModel, dir.path("poupadores.csv"), dir.path(output), dir.path("data"), tasks},
            nullptr, cancel);
    }
};

// One saver typed by hand into the daily wizard.
struct TypedSaver {
    std::vector<std::string> plans; // ticked, with the balance typed on each plan's row
    std::vector<std::string> balances;
    std::string day;
    std::vector<std::string> headerLines;
};

// The report a user gets for the saver on the desktop: "Abrir" › "Versão atual" of the model,
// "Anterior" back to the first page, the plans ticked in the list, "Próximo", the day and
// balance typed on each row, "Próximo" to the last page, the header typed, "Finalizar".
std::string reportTypedByHand(const TypedSaver& saver) {
    TempDir dir;
    DesktopUi ui;
    Workspace ws(ui);
    ui.workspace = &ws;
    ws.FormCreate(dir.path("program/quorvel"), dir.path("appdata"));
    // The tables go in between the two calls: meudir is read once FormCreate has received its
    // folders, and is filled by the time FormShow runs.
    copyTree(kExamples / "data", utf8Path(ws.meudir));
    ws.FormShow();
    EXPECT_FALSE(openAndRerun(ws, kModel));
    DailyWizard& wizard = ws.window<DailyWizard>();
    while (wizard.pagina > 0)
        wizard.SpeedButton1Click();
    // Every item is assigned, not just the saver's plans, so a plan ticked in the model that this
    // saver lacks is unticked.
    for (int i = 0; i < wizard.CPlanos.count(); ++i)
        wizard.CPlanos.checked[static_cast<std::size_t>(i)] =
            std::find(saver.plans.begin(), saver.plans.end(),
                      wizard.CPlanos.items[static_cast<std::size_t>(i)]) != saver.plans.end();
    wizard.CPlanosClick();
    wizard.SpeedButton2Click();
    // Row 0 is skipped; in the others column 0 names the plan, column 3 takes the day and column 4
    // the balance. The balance is found by plan name, so the grid may list the plans in another
    // order than the saver does.
    for (int r = 1; r < wizard.SSaldo.rowCount(); ++r) {
        const auto plan =
            std::find(saver.plans.begin(), saver.plans.end(), wizard.SSaldo.cell(0, r));
        EXPECT_NE(plan, saver.plans.end());
        wizard.SSaldo.setCell(3, r, saver.day);
        wizard.SSaldo.setCell(4, r,
                              saver.balances[static_cast<std::size_t>(plan - saver.plans.begin())]);
    }
    while (wizard.pagina < PurgeWizard::kLastPage)
        wizard.SpeedButton2Click();
    for (const std::string& line : saver.headerLines)
        wizard.Memo1.lines.push_back(line);
    // Opening the model already navigates to a report. Clearing the list makes the single entry
    // expected below the one produced by SpeedButton3Click.
    ui.navigations.clear();
    wizard.SpeedButton3Click();
    EXPECT_EQ(ui.navigations.size(), 1u);
    return ui.navigations.empty() ? "" : readWholeFile(utf8Path(ui.navigations.back()));
}

// The three rows cover both plans, Verão alone and Bresser alone. Empty identification cells must
// add no header line: Ana's bank, branch and account are joined in one line, while Bruno and Carla
// have only their names.
TEST(BatchRun, EachReportIsTheWizardsReportForTheSaverTypedByHand) {
    BatchFolder batch;
    const BatchOutcome outcome =
        batch.run(std::string(kHeading) +
                      "Ana Souza;529.982.247-25;Banco do Povo;0012;34.567-8;10;5.000,00;12.000,00\n"
                      "Bruno Lima;;;;;5;;1.234,56\n"
                      "Carla Dias;;;;;31;2500;\n",
                  2);
    EXPECT_EQ(outcome.computed, 3);
    EXPECT_EQ(outcome.refused, 0);
    const struct {
        const char* file;
        TypedSaver saver;
    } cases[] = {
        {"00002_Ana_Souza.html",
         {{"Plano Bresser", "Plano Verão"},
          {"5.000,00", "12.000,00"},
          "10",
          {"Poupador: Ana Souza", "CPF: 529.982.247-25",
           "Banco: Banco do Povo - Agência: 0012 - Conta: 34.567-8"}}},
        {"00003_Bruno_Lima.html", {{"Plano Verão"}, {"1.234,56"}, "5", {"Poupador: Bruno Lima"}}},
        {"00004_Carla_Dias.html", {{"Plano Bresser"}, {"2500"}, "31", {"Poupador: Carla Dias"}}},
    };
    for (const auto& c : cases) {
        const std::string batchReport = batch.dir.read(std::string("saida/") + c.file);
        ASSERT_FALSE(batchReport.empty()) << c.file;
        EXPECT_EQ(batchReport, reportTypedByHand(c.saver)) << c.file;
    }
}

TEST(BatchRun, SameBytesWhateverTheNumberOfTasks) {
    std::string sheet = kHeading;
    // Days run 1, 4, ... 25 and Bresser balances 1000,00 to 1296,00, so no two savers share an
    // input. Savers 0, 3 and 6 leave Verão empty, which mixes one-plan and two-plan rows among the
    // tasks.
    for (int i = 0; i < 9; ++i)
        sheet += "Poupador " + std::to_string(i) + ";;;;;" + std::to_string(3 * i + 1) + ";" +
                 std::to_string(1000 + 37 * i) + ",00;" + (i % 3 ? "2.000,50" : "") + "\n";
    // Day 0 is below the accepted 1 to 31, so this row is refused and the comparison also covers a
    // refusal.
    sheet += "Recusado;;;;;0;1,00;\n";
    BatchFolder one;
    BatchFolder four;
    const BatchOutcome first = one.run(sheet, 1);
    const BatchOutcome second = four.run(sheet, 4);
    EXPECT_EQ(first.computed, 9);
    EXPECT_EQ(first.refused, 1);
    EXPECT_EQ(second.computed, first.computed);
    EXPECT_EQ(second.refused, first.refused);
    const auto outputs = folderContents(one.dir.root() / "saida");
    // The total is 20, which leaves no room for a report or calculation of the refused row.
    EXPECT_EQ(outputs.size(), 9u * 2 + 2); // report and calculation per saver, the summary
    EXPECT_EQ(outputs, folderContents(four.dir.root() / "saida"));
}

// With one task the three savers are computed one after another, so a day, balance or ticked plan
// left over from an earlier saver would change the third report.
TEST(BatchRun, ASaverAfterOthersGetsTheReportItGetsAlone) {
    BatchFolder after;
    after.run(std::string(kHeading) + "Primeiro;;;;;28;9.999,99;\n"
                                      "Segundo;;;;;1;;7,00\n"
                                      "Terceiro;;;;;15;300,00;400,00\n",
              1);
    BatchFolder alone;
    alone.run(std::string(kHeading) + "\n\nTerceiro;;;;;15;300,00;400,00\n", 1);
    const std::string report = alone.dir.read("saida/00004_Terceiro.html");
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(after.dir.read("saida/00004_Terceiro.html"), report);
}

TEST(BatchRun, TheSavedCalculationReopensToTheSameReport) {
    BatchFolder batch;
    batch.run(std::string(kHeading) + "Ana;;;;;7;;3.210,00\n", 1);
    RecordingUi ui;
    Workspace ws(ui);
    // Pointing meudir at the batch's own tables makes both reports come from the same data, so the
    // comparison tests what the .exp30 kept.
    ws.meudir = batch.dir.path("data");
    ws.FormShow();
    EXPECT_FALSE(openAndRerun(ws, batch.dir.path("saida/00002_Ana.exp30")));
    ASSERT_FALSE(ui.navigations.empty());
    EXPECT_EQ(readWholeFile(utf8Path(ui.navigations.back())),
              batch.dir.read("saida/00002_Ana.html"));
}

TEST(BatchRun, ARefusedRowLeavesNoReportNotEvenAnEarlierOne) {
    BatchFolder batch;
    EXPECT_EQ(batch.run(std::string(kHeading) + "Ana;;;;;7;100,00;\n", 1).computed, 1);
    ASSERT_TRUE(batch.dir.exists("saida/00002_Ana.html"));
    // The row keeps its line and name, hence the stem 00002_Ana, and only the balance changes: in
    // 100.00 the dot is followed by two digits, which is not a thousands group. The files of the
    // first run must then be gone.
    const BatchOutcome again = batch.run(std::string(kHeading) + "Ana;;;;;7;100.00;\n", 1);
    EXPECT_EQ(again.refused, 1);
    EXPECT_FALSE(batch.dir.exists("saida/00002_Ana.html"));
    EXPECT_FALSE(batch.dir.exists("saida/00002_Ana.exp30"));
    EXPECT_NE(batch.dir.read("saida/resumo.csv").find("recusada;\"saldo do Plano Bresser ilegível"),
              std::string::npos);
}

TEST(BatchRun, CancelledBeforeTheFirstRowComputesNothingAndSaysSo) {
    BatchFolder batch;
    batch.dir.write("poupadores.csv", std::string(kHeading) + "Ana;;;;;7;100,00;\n");
    // The flag is set before the call, which is why runBatch is called directly: BatchFolder::run
    // passes one that stays false. The summary is still written and records the cancellation.
    const std::atomic<bool> cancel{true};
    const BatchOutcome outcome = runBatch({kModel, batch.dir.path("poupadores.csv"),
                                           batch.dir.path("saida"), batch.dir.path("data"), 2},
                                          nullptr, cancel);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.computed, 0);
    EXPECT_FALSE(batch.dir.exists("saida/00002_Ana.html"));
    EXPECT_NE(batch.dir.read("saida/resumo.csv").find("cancelado"), std::string::npos);
}

TEST(BatchRun, PreviewShowsTheFirstRowsAndTheRefusedOnesWithoutWritingAnything) {
    BatchFolder batch;
    batch.dir.write("poupadores.csv", std::string(kHeading) + "Ana;;;;;7;100,00;\n"
                                                              "Bia;;;;;40;;1,00\n"
                                                              "Caio;;;;;8;;2,00\n");
    // The limit of 2 keeps Ana and Bia, whose day 40 is refused. Caio is valid but third, so he
    // counts in rowCount and has no entry in rows.
    const BatchPreview preview =
        previewBatch(kModel, batch.dir.path("poupadores.csv"), batch.dir.path("data"), 2);
    EXPECT_EQ(preview.layout.plans, (std::vector<std::string>{"Plano Bresser", "Plano Verão"}));
    EXPECT_EQ(preview.rowCount, 3);
    ASSERT_EQ(preview.rows.size(), 2u);
    EXPECT_FALSE(preview.rows[0].refused());
    EXPECT_EQ(preview.rows[1].reason(), "dia de aniversário \"40\" inválido (de 1 a 31)");
    EXPECT_FALSE(batch.dir.exists("saida"));
}

} // namespace
} // namespace quorvel::test
