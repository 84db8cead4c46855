// The main window's menus and buttons that open windows and start the updater. Each window's
// launcher is its own (listed in its window-registry entry): the items here name it.
#include "common/file_io.h"
#include "shell/about_box.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"
#include "updater/update_server.h"

#include <stdexcept>

namespace quorvel {

// Walks the registry in order and runs the first launcher whose menuItem equals the given text
// exactly, case included. The handlers below pass a fixed name, which must match a registry entry
// letter for letter, so renaming one side alone makes the item throw.
void Workspace::launchFromMenu(std::string_view menuItem) {
    for (const WindowEntry& entry : windowRegistry())
        for (const Launcher& launcher : entry.launchers)
            if (launcher.menuItem == menuItem) {
                // The search ends with this launch: if two launchers carried the same name, the
                // later one would not run.
                launcher.launch(*this);
                return;
            }
    throw std::logic_error("no window launched by " + std::string(menuItem));
}

// Can be called for a table that is not in use: nothing happens unless the loader currently holds
// exactly this table and its file is in the data folder.
void Workspace::reloadIndex(const std::string& tableFile) {
    if (tableFile != indexLoader.loadedTable() || !fileExists(dataPath(tableFile)))
        return;
    // The loader reads a file replaced since it was parsed again.
    indexLoader.reload(tableFile);
}

// Tells the user when the table is absent, but only the return value stops the work: a caller has
// to give up by itself on false.
bool Workspace::requireTable(const std::string& tableFile) {
    if (fileExists(dataPath(tableFile)))
        return true;
    ui.message("tabela inexistente - faça a atualização das tabelas");
    return false;
}

// --- Main menu "Calcular" -------------------------------------------------------------------

void Workspace::PoupanaDiria1Click() {
    launchFromMenu("PoupanaDiria1");
}

void Workspace::PoupanaJustiaFederal1Click() {
    launchFromMenu("PoupanaJustiaFederal1");
}

void Workspace::PoupanaConfiguradacomPlanoCollorIeII1Click() {
    launchFromMenu("PoupanaConfiguradacomPlanoCollorIeII1");
}

void Workspace::PoupanaConfiguradacomPlanoCollorIeII0119911Click() {
    launchFromMenu("PoupanaConfiguradacomPlanoCollorIeII0119911");
}

void Workspace::DbitosJudiciaisSoPaulo1Click() {
    launchFromMenu("DbitosJudiciaisSoPaulo1");
}

void Workspace::DbitosJudiciaisSoPaulomsams2Click() {
    launchFromMenu("DbitosJudiciaisSoPaulomsams2");
}

void Workspace::DbitosJudiciaisMGMTMSESmsams1Click() {
    launchFromMenu("DbitosJudiciaisMGMTMSESmsams1");
}

void Workspace::JustiaFederal1Click() {
    launchFromMenu("JustiaFederal1");
}

void Workspace::Fechar1Click() {
    Close();
}

// --- Main menu "Ajuda" ----------------------------------------------------------------------

void Workspace::Ajuda1Click() {
    // Preview goes on first, then the page is shown if it is installed. A missing page is passed
    // over without a message.
    ui.enablePreview();
    const std::string helpPage = joinPath(dataPath("images"), "index.htm");
    if (fileExists(helpPage))
        ui.showPage(helpPage);
    // Outside the if on purpose of order: design mode ends up off whether or not the page was
    // found.
    ui.setDesignMode(false);
}

void Workspace::Sobre2Click() {
    // The box's own FormShow runs before the UI is asked to show the window by its name.
    window<AboutBox>().FormShow();
    ui.showWindow(window<AboutBox>().name());
}

// --- Pop-up of "Calcular" -------------------------------------------------------------------

void Workspace::MenuItem1Click() {
    // Turns the preview on and then goes through the main menu's handler, so the registry is
    // searched for "PoupanaDiria1", not for this item's own name.
    ui.enablePreview();
    PoupanaDiria1Click();
}

void Workspace::PoupanaJustiaFederal2Click() {
    ui.enablePreview();
    PoupanaJustiaFederal1Click();
}

// The pop-up's Collor items show the wizard as the main menu's do, after preview and design on.
void Workspace::PoupanaConfiguradacomPlanoCollor1Click() {
    ui.enablePreview();
    ui.setDesignMode(true);
    PoupanaConfiguradacomPlanoCollorIeII1Click();
}

void Workspace::PoupanaConfiguradacomPlanoCollorIeII0119912Click() {
    ui.enablePreview();
    ui.setDesignMode(true);
    PoupanaConfiguradacomPlanoCollorIeII0119911Click();
}

void Workspace::MenuItem2Click() {
    ui.enablePreview();
    DbitosJudiciaisSoPaulo1Click();
}

// Forwards straight to the main menu's handler, without switching the preview on first as
// MenuItem2Click does.
void Workspace::DbitosJudiciaisSPmsams1Click() {
    DbitosJudiciaisSoPaulomsams2Click();
}

void Workspace::DbitosJudiciaisPRmsams1Click() {
    // Looked up under its own name, so the registry needs a launcher for this pop-up item itself.
    launchFromMenu("DbitosJudiciaisPRmsams1");
}

void Workspace::DbitosJudiciaisPRmsamsexpurgado1Click() {
    launchFromMenu("DbitosJudiciaisPRmsamsexpurgado1");
}

void Workspace::JustiaFederal2Click() {
    JustiaFederal1Click();
}

// --- Pop-up of "FGTS" -----------------------------------------------------------------------

void Workspace::ExpurgosdoFGTS1Click() {
    launchFromMenu("ExpurgosdoFGTS1");
}

void Workspace::FGTSJurosProgressivos1Click() {
    launchFromMenu("FGTSJurosProgressivos1");
}

// --- Pop-up of "Atualizar" ------------------------------------------------------------------

void Workspace::Atualizaodosndices1Click() {
    // The marker file win98.ini selects download.exe; without it the name is tabsync.exe on
    // Windows and tabsync elsewhere.
    const std::string updater =
        fileExists(programPath("win98.ini")) ? "download.exe" : updaterProgramName();
    // Checked before the question, so nobody agrees to end the program for an updater that is not
    // there.
    if (!fileExists(programPath(updater))) {
        ui.message("atualizador não encontrado");
        return;
    }
    // startUpdater starts the other program and then closes this window, hence the consent first.
    // A refusal leaves everything as it was.
    if (ui.confirm("Para atualizar os índices o programa será finalizado, continuar?"))
        startUpdater(updater);
}

void Workspace::PginadeatualizaodosoftwarenaInternet1Click() {
    ui.setDesignMode(false);
    // The update page lives on the same server as the index package.
    std::string server = withScheme(updateServerAddress(meudir));
    // Leaves exactly one slash before the page name: an address ending in "/" or "//" gives the
    // same result as one without. The empty test must come first, because back() on an empty
    // string is undefined.
    while (!server.empty() && server.back() == '/')
        server.pop_back();
    ui.showPage(server + "/viduvida_update.htm");
}

// --- Speed buttons --------------------------------------------------------------------------

void Workspace::SpeedButton4Click() {
    // Changes only the enabled flag of Ssalvar; no window is launched.
    Ssalvar.enabled = false;
}

void Workspace::SpeedButton8Click() {
    launchFromMenu("SpeedButton8");
}

void Workspace::SpeedButton2Click() {
    Close();
}

} // namespace quorvel
