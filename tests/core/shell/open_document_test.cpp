// A calculation file named at start opens in the window its kind belongs to.
#include "common/errors.h"
#include "configured/configured_collor2_wizard.h"
#include "configured/configured_savings_wizard.h"
#include "core/shell/shell_fixture.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/saved_calculation.h"
#include "shell/window_registry.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quorvel::test {
namespace {

namespace fs = std::filesystem;

// A workspace started on a copy of the example data directory, with the example calculations
// copied under the names a case gives them.
struct ExampleWorkspace : ShellFixture {
    // The example tables are copied before start(), so the workspace finds them when it starts.
    // EXPECT is used because a constructor cannot contain gtest's ASSERT macros, which return from
    // the function.
    ExampleWorkspace() {
        copyTree(fs::path(QUORVEL_SOURCE_DIR) / "examples" / "data",
                 utf8Path(root.path(dataDir())));
        EXPECT_TRUE(start());
    }
    // Returns the path of the copy in the form openDocument takes. The new name lets a case vary
    // the letter case, accents and spaces while the contents stay those of the example.
    std::string example(const std::string& name, const std::string& copiedAs) const {
        copyTree(fs::path(QUORVEL_SOURCE_DIR) / "examples" / "calculos" / name,
                 utf8Path(root.path("calculos/" + copiedAs)));
        return root.path("calculos/" + copiedAs);
    }
};

// The copied names mix upper and lower case in the extension, for instance "DIARIA.EXP30" and
// "Collor II.Ex21", so the kind must be recognised whatever the case. Both daily cases use the
// same example and must end in the same window.
TEST(OpenDocument, EachKindOpensInItsWindow) {
    const struct {
        const char* example;
        const char* copiedAs;
        std::string window;
        bool reportRedone; // the report view shows the opened calculation's own report
    } cases[] = {
        {"poupanca_diaria_bresser_verao.exp30", "Diária.exp30",
         std::string(savedNameOf<DailyWizard>()), true},
        {"poupanca_diaria_bresser_verao.exp30", "DIARIA.EXP30",
         std::string(savedNameOf<DailyWizard>()), true},
        {"debitos_judiciais_tjsp_bresser_verao.e12", "estadual.E12",
         std::string(savedNameOf<StateDebtWizard>()), false},
        {"poupanca_configurada_bresser_verao.e20", "configurada.e20",
         std::string(savedNameOf<ConfiguredSavingsWizard>()), false},
        {"poupanca_configurada_collor_0191.ex21", "Collor II.Ex21",
         std::string(savedNameOf<ConfiguredCollorIIWizard>()), false},
        {"justica_federal_bresser_verao.ejf", "federal.EJF",
         std::string(savedNameOf<FederalCourtWizard>()), false},
    };
    for (const auto& c : cases) {
        // A new workspace for each case keeps windows, messages and navigations of one kind out of
        // the checks of the next.
        ExampleWorkspace f;
        const std::string path = f.example(c.example, c.copiedAs);
        openDocument(f.ws, path);
        EXPECT_TRUE(f.ui.messages.empty()) << c.copiedAs << ": " << f.ui.messages.front();
        // front() on an empty list is undefined, so this check has to stop the test before the
        // next line.
        ASSERT_FALSE(f.ui.shownWindows.empty()) << c.copiedAs;
        EXPECT_EQ(f.ui.shownWindows.front(), c.window) << c.copiedAs;
        const bool navigatedToReport =
            !f.ui.navigations.empty() && f.ui.navigations.back().ends_with(".html");
        // Compared in both directions: the daily snapshots must end on an .html page, and the
        // other kinds must not.
        EXPECT_EQ(navigatedToReport, c.reportRedone) << c.copiedAs;
    }
}

// Opening a month-by-month calculation loads its court's table four times (the launcher,
// "Abrir", the table choice after it and on "Próximo"): the file is parsed once.
TEST(OpenDocument, AMonthByMonthRerunParsesItsTableOnce) {
    ExampleWorkspace f;
    const std::string path = f.example("debitos_mg_mes_a_mes_bresser_verao.e12", "mg.e12");
    const FileOpener* minas = nullptr;
    // The monthly window has an opener for each court choice; this picks the one for "mg", whose
    // table is checked below as tjmg.tab.
    for (const FileOpener& opener : windowEntryOf(typeid(StateMonthlyWizard)).opens)
        if (opener.choice == "mg")
            minas = &opener;
    ASSERT_NE(minas, nullptr);
    // Counting from here leaves out whatever was parsed while the workspace started, so the
    // difference covers only opening and finishing.
    const int atStart = f.ws.indexLoader.filesParsed();
    EXPECT_EQ(minas->open(f.ws, path), savedNameOf<StateMonthlyWizard>());
    EXPECT_EQ(windowEntryOf(typeid(StateMonthlyWizard)).finish(f.ws.window<StateMonthlyWizard>()),
              std::nullopt);
    EXPECT_EQ(f.ws.indexLoader.loadedTable(), "tjmg.tab");
    EXPECT_EQ(f.ws.indexLoader.filesParsed() - atStart, 1);
}

TEST(OpenDocument, WhatIsNotACalculationIsRefused) {
    ExampleWorkspace f;
    // The contents look like saved settings, yet the file must be refused.
    f.root.write("calculos/notas.txt", "[opcaoini]\r\nOpcao=Form2\r\n");
    f.root.write("calculos/sem extensao", "estados\r\n");
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {f.root.path("calculos/notas.txt"),
         notACalculationMessage(f.root.path("calculos/notas.txt"))},
        {f.root.path("calculos/sem extensao"),
         notACalculationMessage(f.root.path("calculos/sem extensao"))},
        {f.root.path("calculos/falta.exp30"),
         "Não foi possível abrir o arquivo " + f.root.path("calculos/falta.exp30")},
        {f.root.path("calculos/falta.e12"),
         "Não foi possível abrir o arquivo " + f.root.path("calculos/falta.e12")},
    };
    for (const auto& c : cases) {
        // One workspace serves all the cases, so windows recorded earlier are cleared before each
        // attempt.
        f.ui.shownWindows.clear();
        try {
            openDocument(f.ws, c.path);
            // Reached only when openDocument returns without throwing. An exception other than
            // FileError is not caught here and fails the test as well.
            ADD_FAILURE() << c.path << " was opened";
        } catch (const FileError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        // The refusal has to come before any window is shown, for wrong kinds and for absent files
        // alike.
        EXPECT_TRUE(f.ui.shownWindows.empty()) << c.path;
    }
}

} // namespace
} // namespace quorvel::test
