// The main window's menus and buttons that open calculators and start the updater. Each
// launcher prepares the index grid and the report view, then shows its window.
#include "common/file_io.h"
#include "common/grid_file.h"
#include "configured/configured_collor2_wizard.h"
#include "configured/configured_collor_wizard.h"
#include "configured/configured_savings_wizard.h"
#include "fgts/fgts_progressive_interest.h"
#include "fgts/fgts_purge_wizard.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/about_box.h"
#include "shell/workspace.h"
#include "tools/month_yield_tool.h"
#include "updater/update_server.h"

namespace quorvel {

namespace {
constexpr const char* kSavingsTable = "viduvida13.tab";
constexpr const char* kStateTable = "t0001.tab";
constexpr const char* kFederalTable = "jf.tab";
constexpr const char* kFgtsTable = "fgts.tab";
} // namespace

void Workspace::resetIndex() {
    indiceFile.clear();
    indice.clear();
    indice.setRowCount(2);
    indice.setColCount(1);
}

void Workspace::loadIndex(const std::string& tableFile) {
    LoadFromFile(dataPath(tableFile), indice);
    indiceFile = tableFile;
}

void Workspace::reloadIndex(const std::string& tableFile) {
    if (tableFile != indiceFile || !fileExists(dataPath(tableFile)))
        return;
    resetIndex();
    loadIndex(tableFile);
}

bool Workspace::requireTable(const std::string& tableFile) {
    if (fileExists(dataPath(tableFile)))
        return true;
    ui.message("tabela inexistente - faça a atualização das tabelas");
    return false;
}

void Workspace::launchStateMonthByMonth(const std::string& tableFile, const char* windowCaption) {
    if (!requireTable(tableFile))
        return;
    ui.enablePreview();
    ui.setDesignMode(true);
    resetIndex();
    loadIndex(tableFile);
    // The caption tells the window which court table it works with.
    window<StateMonthlyWizard>().caption = windowCaption;
    ui.showWindow(window<StateMonthlyWizard>().name());
}

void Workspace::launchFederal() {
    if (!requireTable(kFederalTable))
        return;
    ui.enablePreview();
    ui.setDesignMode(true);
    resetIndex();
    loadIndex(kFederalTable);
    ui.showWindow(window<FederalCourtWizard>().name());
}

// --- Main menu "Calcular" -------------------------------------------------------------------

void Workspace::PoupanaDiria1Click() {
    ui.setDesignMode(true);
    resetIndex();
    if (fileExists(dataPath(kSavingsTable)))
        loadIndex(kSavingsTable);
    ui.showWindow(window<DailyWizard>().name());
}

void Workspace::PoupanaJustiaFederal1Click() {
    ui.setDesignMode(true);
    ui.showWindow(window<ConfiguredSavingsWizard>().name());
}

void Workspace::PoupanaConfiguradacomPlanoCollorIeII1Click() {
    ui.showWindow(window<ConfiguredCollorWizard>().name());
}

void Workspace::PoupanaConfiguradacomPlanoCollorIeII0119911Click() {
    ui.showWindow(window<ConfiguredCollorIIWizard>().name());
}

void Workspace::DbitosJudiciaisSoPaulo1Click() {
    ui.setDesignMode(true);
    resetIndex();
    if (fileExists(dataPath(kStateTable)))
        loadIndex(kStateTable);
    ui.showWindow(window<StateDebtWizard>().name());
}

void Workspace::DbitosJudiciaisSoPaulomsams2Click() {
    launchStateMonthByMonth("tjsp.tab", StateMonthlyWizard::kCaptionSaoPaulo);
}

void Workspace::DbitosJudiciaisMGMTMSESmsams1Click() {
    launchStateMonthByMonth("tjmg.tab", StateMonthlyWizard::kCaptionMinas);
}

void Workspace::JustiaFederal1Click() {
    launchFederal();
}

void Workspace::Fechar1Click() {
    Close();
}

// --- Main menu "Ajuda" ----------------------------------------------------------------------

void Workspace::Ajuda1Click() {
    ui.enablePreview();
    const std::string helpPage = joinPath(dataPath("images"), "index.htm");
    if (fileExists(helpPage))
        ui.showPage(helpPage);
    ui.setDesignMode(false);
}

void Workspace::Sobre2Click() {
    window<AboutBox>().FormShow();
    ui.showWindow(window<AboutBox>().name());
}

// --- Pop-up of "Calcular" -------------------------------------------------------------------

void Workspace::MenuItem1Click() {
    ui.enablePreview();
    PoupanaDiria1Click();
}

void Workspace::PoupanaJustiaFederal2Click() {
    ui.enablePreview();
    PoupanaJustiaFederal1Click();
}

void Workspace::PoupanaConfiguradacomPlanoCollor1Click() {
    ui.enablePreview();
    ui.setDesignMode(true);
    ui.showWindow(window<ConfiguredCollorWizard>().name());
}

void Workspace::PoupanaConfiguradacomPlanoCollorIeII0119912Click() {
    ui.enablePreview();
    ui.setDesignMode(true);
    ui.showWindow(window<ConfiguredCollorIIWizard>().name());
}

void Workspace::MenuItem2Click() {
    ui.enablePreview();
    DbitosJudiciaisSoPaulo1Click();
}

void Workspace::DbitosJudiciaisSPmsams1Click() {
    DbitosJudiciaisSoPaulomsams2Click();
}

void Workspace::DbitosJudiciaisPRmsams1Click() {
    launchStateMonthByMonth("tjpr.tab", StateMonthlyWizard::kCaptionParana);
}

void Workspace::DbitosJudiciaisPRmsamsexpurgado1Click() {
    launchStateMonthByMonth("tjpre.tab", StateMonthlyWizard::kCaptionParanaNaoExpurgada);
}

void Workspace::JustiaFederal2Click() {
    launchFederal();
}

// --- Pop-up of "FGTS" -----------------------------------------------------------------------

void Workspace::ExpurgosdoFGTS1Click() {
    ui.enablePreview();
    ui.setDesignMode(true);
    if (!fileExists(dataPath(kFgtsTable))) {
        ui.message("A tabela não foi encontrada, atualize os índices");
        return;
    }
    // The FGTS table is loaded over what the grid holds, without a reset.
    loadIndex(kFgtsTable);
    window<FgtsPurgeWizard>().pageIndex = 0;
    ui.showWindow(window<FgtsPurgeWizard>().name());
}

void Workspace::FGTSJurosProgressivos1Click() {
    ui.enablePreview();
    ui.setDesignMode(true);
    ui.showWindow(window<FgtsProgressiveInterest>().name());
}

// --- Pop-up of "Atualizar" ------------------------------------------------------------------

void Workspace::Atualizaodosndices1Click() {
    const std::string updater =
        fileExists(programPath("win98.ini")) ? "download.exe" : updaterProgramName();
    if (!fileExists(programPath(updater))) {
        ui.message("atualizador não encontrado");
        return;
    }
    if (ui.confirm("Para atualizar os índices o programa será finalizado, continuar?"))
        startUpdater(updater);
}

void Workspace::PginadeatualizaodosoftwarenaInternet1Click() {
    ui.setDesignMode(false);
    // The update page lives on the same server as the index package.
    std::string server = withScheme(updateServerAddress(meudir));
    while (!server.empty() && server.back() == '/')
        server.pop_back();
    ui.showPage(server + "/viduvida_update.htm");
}

// --- Speed buttons --------------------------------------------------------------------------

void Workspace::SpeedButton4Click() {
    Ssalvar.enabled = false;
}

void Workspace::SpeedButton8Click() {
    ui.showWindow(window<MonthYieldTool>().name());
}

void Workspace::SpeedButton2Click() {
    Close();
}

} // namespace quorvel
