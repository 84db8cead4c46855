/*
 * Opens a calculation file by running the wizards' click handlers and returns the saved name of
 * the wizard the file belongs to. The daily and state openings read the first line before running
 * a handler, so a refused file throws FileError before any window is touched. The monthly openings
 * share openMonthly, which launches the court's wizard first and looks at the first line only once
 * the file is open. The federal opening goes straight to its handler.
 */
#include "purge/earlier_version_openers.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/purge_backups.h"
#include "purge/purge_launchers.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

namespace quorvel {

namespace {

constexpr std::string_view kStateMarker = "estados";

// The first line of the file, read without touching any window.
std::string fileMarker(const std::string& path) {
    // The size is checked first because the whole file is read into memory just to get one line.
    requireFileSizeAtMost(path, kMaxBackupBytes);
    const std::string text = cp1252ToUtf8(readFileBytes(path));
    // Without a line break find_first_of gives npos and the whole text is the marker. An empty
    // file gives an empty marker, which is neither the state marker nor a daily version.
    return text.substr(0, text.find_first_of("\r\n"));
}

bool isDailyVersion(const std::string& marker) {
    return marker == "Vers 1.2" || marker == "Vers 1.21" || marker == "Vers 1.22";
}

// The month-by-month wizard's "Abrir" after the court's launcher.
std::string_view openMonthly(Workspace& ws, const std::string& path, void (*launch)(Workspace&)) {
    launch(ws);
    // Must be read between the two calls: the launcher has loaded the court's table by now, and
    // opening the file replaces it.
    const std::string table = ws.indexLoader.loadedTable();
    Abrir1_Click(ws, path);
    // A state file belongs to another wizard, so the table choice of the monthly window is not run
    // for it.
    if (fileMarker(path) == kStateMarker)
        return savedNameOf<StateDebtWizard>();
    StateMonthlyWizard& form = ws.window<StateMonthlyWizard>();
    form.indicesab();
    // "Abrir" loads tjmg.tab; a caption the table choice takes no table for keeps its own.
    if (form.chosenTable().empty() && !table.empty())
        ws.indexLoader.reload(table);
    return savedNameOf<StateMonthlyWizard>();
}

} // namespace

std::string_view openDailyOrStateFile(Workspace& ws, const std::string& path) {
    const std::string marker = fileMarker(path);
    // This test has to stay ahead of the handler, which acts on the windows.
    if (marker != kStateMarker && !isDailyVersion(marker))
        throw FileError("o arquivo " + path +
                        " não é um cálculo de versão anterior que o programa abra.");
    // Abrir1Click is not the Abrir1_Click that openMonthly calls; the names differ only by the
    // underscore.
    Abrir1Click(ws, path);
    return marker == kStateMarker ? savedNameOf<StateDebtWizard>() : savedNameOf<DailyWizard>();
}

std::string_view openStateFile(Workspace& ws, const std::string& path) {
    const std::string marker = fileMarker(path);
    if (marker != kStateMarker)
        throw FileError("o arquivo não é um cálculo de Débitos Judiciais (estados): a primeira "
                        "linha é \"" +
                        marker + "\".");
    Abrir1Click(ws, path);
    return savedNameOf<StateDebtWizard>();
}

std::string_view openSaoPauloMonthlyFile(Workspace& ws, const std::string& path) {
    return openMonthly(ws, path, launchSaoPauloMonthlyWizard);
}

std::string_view openMinasMonthlyFile(Workspace& ws, const std::string& path) {
    return openMonthly(ws, path, launchMinasMonthlyWizard);
}

std::string_view openParanaMonthlyFile(Workspace& ws, const std::string& path) {
    return openMonthly(ws, path, launchParanaMonthlyWizard);
}

std::string_view openParanaUnpurgedMonthlyFile(Workspace& ws, const std::string& path) {
    return openMonthly(ws, path, launchParanaUnpurgedMonthlyWizard);
}

std::string_view openFederalFile(Workspace& ws, const std::string& path) {
    Abrirjf_Click(ws, path);
    return savedNameOf<FederalCourtWizard>();
}

} // namespace quorvel
