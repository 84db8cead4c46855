// The batch on each savings-purge wizard that takes savers: the state judicial-debt wizard, the
// month-by-month wizard under the MG and PR tables and the federal-court wizard. Each saver's
// report is the report the wizard writes for that saver typed in by hand on the desktop, and the
// summary's total is the one the report prints.
#include "batch/batch_model.h"
#include "batch/batch_run.h"
#include "batch/batch_task.h"
#include "core/support/desktop_ui.h"
#include "core/support/temp_dir.h"
#include "purge/purge_pages.h"
#include "shell/saved_calculation.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(QUORVEL_SOURCE_DIR) / "examples";

// A workspace on the example tables, as the desktop starts.
struct DesktopWorkspace {
    TempDir dir;
    DesktopUi ui;
    Workspace ws{ui};
    DesktopWorkspace() {
        ui.workspace = &ws;
        ws.FormCreate(dir.path("program/quorvel"), dir.path("appdata"));
        copyTree(kExamples / "data", utf8Path(ws.meudir));
        ws.FormShow();
    }
};

struct TypedSaver {
    std::vector<std::string> plans; // ticked, with the balance typed on each plan's row
    std::vector<std::string> balances;
    std::string day;
    std::string name;
};

// The report a user gets for the saver on the desktop: the model opened ("Abrir" › "Versão
// atual" of a snapshot, or the chosen wizard's "Abrir" of an earlier version's file),
// "Anterior" back to the first page, the plans ticked in the list, "Próximo", the day and
// balance typed on each row, "Próximo" until "Finalizar" is enabled, the saver's name added to
// the header, "Finalizar".
std::string reportTypedByHand(const std::string& model, const std::string& choice,
                              const TypedSaver& saver) {
    DesktopWorkspace desktop;
    std::string calculator;
    if (choice.empty()) {
        EXPECT_FALSE(openAndRerun(desktop.ws, model));
        calculator = readSnapshotText(model).file.readString("opcaoini", "Opcao");
    } else {
        RerunRequest request;
        request.calculation = model;
        request.choice = choice;
        calculator = openPrepared(desktop.ws, prepareOpening(request)).name();
    }
    auto& wizard = dynamic_cast<PurgePages&>(*desktop.ws.findWindow(calculator));
    while (wizard.pagina > 0)
        wizard.SpeedButton1Click();
    for (int i = 0; i < wizard.CPlanos.count(); ++i)
        wizard.CPlanos.checked[static_cast<std::size_t>(i)] =
            std::find(saver.plans.begin(), saver.plans.end(),
                      wizard.CPlanos.items[static_cast<std::size_t>(i)]) != saver.plans.end();
    wizard.CPlanosClick();
    wizard.SpeedButton2Click();
    for (int r = 1; r < wizard.SSaldo.rowCount(); ++r) {
        const auto plan =
            std::find(saver.plans.begin(), saver.plans.end(), wizard.SSaldo.cell(0, r));
        EXPECT_NE(plan, saver.plans.end());
        if (plan == saver.plans.end())
            continue;
        wizard.SSaldo.setCell(3, r, saver.day);
        wizard.SSaldo.setCell(4, r,
                              saver.balances[static_cast<std::size_t>(plan - saver.plans.begin())]);
    }
    for (int page = 0; page < 10 && !wizard.SpeedButton3.enabled; ++page)
        wizard.SpeedButton2Click();
    wizard.Memo1.lines.push_back("Poupador: " + saver.name);
    desktop.ui.navigations.clear();
    wizard.SpeedButton3Click();
    EXPECT_EQ(desktop.ui.navigations.size(), 1u);
    return desktop.ui.navigations.empty() ? ""
                                          : readWholeFile(utf8Path(desktop.ui.navigations.back()));
}

// The summary's cells of the saver's line (its first cell is the row number).
std::vector<std::string> summaryLine(const std::string& summary, long long row) {
    std::istringstream lines(summary);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(std::to_string(row) + ";"))
            continue;
        if (line.ends_with('\r'))
            line.pop_back();
        std::vector<std::string> cells;
        std::string cell;
        std::istringstream fields(line);
        while (std::getline(fields, cell, ';'))
            cells.push_back(cell);
        return cells;
    }
    return {};
}

struct WizardCase {
    const char* name;
    const char* example;
    const char* choice; // the wizard opening an earlier version's file; empty for a snapshot
    // The saver's ".exp30" reopens to the same report; without it the snapshot would reopen
    // under another court's table, and none is written.
    bool savesCalculation;
};

class BatchWizards : public ::testing::TestWithParam<WizardCase> {};

TEST_P(BatchWizards, EachReportIsTheWizardsReportForTheSaverTypedByHand) {
    TempDir dir;
    copyTree(kExamples / "data", dir.root() / "data");
    const std::string model = utf8Text(kExamples / "calculos" / GetParam().example);
    const std::string choice = GetParam().choice;
    const BatchModel opened = readBatchModel(model, choice);
    const std::vector<std::string> plans =
        BatchTask(opened, dir.path("data"), "", "").layout().plans;
    ASSERT_GE(plans.size(), 2u);

    // Every plan; only the last; only the first, on a day the wizard takes as 28.
    const std::vector<TypedSaver> savers{
        {plans, std::vector<std::string>(plans.size(), "5.000,00"), "10", "Ana Souza"},
        {{plans.back()}, {"1.234,56"}, "5", "Bruno Lima"},
        {{plans.front()}, {"2500"}, "31", "Carla Dias"},
    };
    std::string sheet = "nome;dia";
    for (const std::string& plan : plans)
        sheet += ";" + plan;
    sheet += "\n";
    for (const TypedSaver& saver : savers) {
        sheet += saver.name + ";" + saver.day;
        for (const std::string& plan : plans) {
            const auto typed = std::find(saver.plans.begin(), saver.plans.end(), plan);
            sheet +=
                ";" + (typed == saver.plans.end()
                           ? std::string()
                           : saver.balances[static_cast<std::size_t>(typed - saver.plans.begin())]);
        }
        sheet += "\n";
    }
    dir.write("poupadores.csv", sheet);
    const std::atomic<bool> cancel{false};
    const BatchOutcome outcome = runBatch(
        {model, dir.path("poupadores.csv"), dir.path("saida"), dir.path("data"), 2, choice},
        nullptr, cancel);
    EXPECT_EQ(outcome.computed, 3);
    EXPECT_EQ(outcome.refused, 0);

    const std::string summary = dir.read("saida/resumo.csv");
    const std::size_t totalColumn = 7 + 2 * plans.size() + 3;
    const char* const files[] = {"00002_Ana_Souza.html", "00003_Bruno_Lima.html",
                                 "00004_Carla_Dias.html"};
    for (std::size_t i = 0; i < savers.size(); ++i) {
        const std::string report = dir.read(std::string("saida/") + files[i]);
        ASSERT_FALSE(report.empty()) << files[i];
        EXPECT_EQ(report, reportTypedByHand(model, choice, savers[i])) << files[i];
        const std::vector<std::string> line = summaryLine(summary, static_cast<long long>(i) + 2);
        ASSERT_GT(line.size(), totalColumn) << files[i];
        EXPECT_NE(line[totalColumn], "0,00") << files[i];
        EXPECT_NE(report.find(line[totalColumn]), std::string::npos)
            << files[i] << ": total " << line[totalColumn];

        const std::string calculation =
            "saida/" + std::string(files[i]).substr(0, std::string(files[i]).size() - 5) + ".exp30";
        EXPECT_EQ(dir.exists(calculation), GetParam().savesCalculation) << calculation;
        if (GetParam().savesCalculation) {
            DesktopWorkspace reopened;
            EXPECT_FALSE(openAndRerun(reopened.ws, dir.path(calculation)));
            ASSERT_FALSE(reopened.ui.navigations.empty());
            EXPECT_EQ(readWholeFile(utf8Path(reopened.ui.navigations.back())), report)
                << calculation;
        } else {
            std::string cells;
            for (const std::string& cell : line)
                cells += cell + ";";
            EXPECT_NE(cells.find("cálculo não salvo em .exp30"), std::string::npos) << cells;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, BatchWizards,
    ::testing::Values(
        WizardCase{"EstadualTjsp", "debitos_judiciais_tjsp_bresser_verao.exp30", "", true},
        WizardCase{"MesAMesMg", "debitos_mg_mes_a_mes_bresser_verao.e12", "mg", false},
        WizardCase{"MesAMesPr", "debitos_mg_mes_a_mes_bresser_verao.e12", "pr", false},
        WizardCase{"JusticaFederal", "justica_federal_bresser_verao.exp30", "", true}),
    [](const ::testing::TestParamInfo<WizardCase>& info) { return std::string(info.param.name); });

TEST(BatchWizards, AnFgtsModelIsRefusedWithItsReason) {
    TempDir dir;
    copyTree(kExamples / "data", dir.root() / "data");
    dir.write("poupadores.csv", "nome;dia;Plano Verão\nAna;1;1,00\n");
    const std::atomic<bool> cancel{false};
    try {
        runBatch({utf8Text(kExamples / "calculos" / "fgts_expurgos_verao_collor.exp30"),
                  dir.path("poupadores.csv"), dir.path("saida"), dir.path("data"), 1},
                 nullptr, cancel);
        FAIL() << "the FGTS model was taken";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("uma conta do FGTS não se lança como um saldo por "
                                             "plano"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_FALSE(dir.exists("saida"));
}

} // namespace
} // namespace quorvel::test
