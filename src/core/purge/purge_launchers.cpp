/*
 * Opens the purge wizards from the main window and prepares them at program start. A launcher
 * turns design mode on, reloads the index grid from its table and only then shows the wizard's
 * window. The month-by-month and federal-court launchers first require their table and return
 * before changing anything when that fails; the daily and state-debt ones go straight on. Four
 * launchers share one month-by-month window, told apart by its caption, which
 * relaunchMonthlyWizard reads back to pick the launcher again.
 */
#include "purge/purge_launchers.h"

#include "common/file_io.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/settings_files.h"
#include "shell/workspace.h"

namespace quorvel {

namespace {

constexpr const char* kSavingsTable = "viduvida13.tab";
constexpr const char* kStateTable = "t0001.tab";
constexpr const char* kFederalTable = "jf.tab";

// The month-by-month wizard's launcher: the caption tells the window which court table it
// works with.
void launchMonthly(Workspace& ws, const char* tableFile, const char* caption) {
    if (!ws.requireTable(tableFile))
        return;
    ws.ui.enablePreview();
    ws.ui.setDesignMode(true);
    ws.indexLoader.reload(tableFile);
    // Must be one of the StateMonthlyWizard captions, since relaunchMonthlyWizard compares this
    // text to find the table again.
    ws.window<StateMonthlyWizard>().caption = caption;
    ws.ui.showWindow(ws.window<StateMonthlyWizard>().name());
}

} // namespace

void launchDailyWizard(Workspace& ws) {
    ws.ui.setDesignMode(true);
    ws.indexLoader.reload(kSavingsTable);
    ws.ui.showWindow(ws.window<DailyWizard>().name());
}

void launchStateDebtWizard(Workspace& ws) {
    ws.ui.setDesignMode(true);
    ws.indexLoader.reload(kStateTable);
    ws.ui.showWindow(ws.window<StateDebtWizard>().name());
}

void launchSaoPauloMonthlyWizard(Workspace& ws) {
    launchMonthly(ws, "tjsp.tab", StateMonthlyWizard::kCaptionSaoPaulo);
}

void launchMinasMonthlyWizard(Workspace& ws) {
    launchMonthly(ws, "tjmg.tab", StateMonthlyWizard::kCaptionMinas);
}

void launchParanaMonthlyWizard(Workspace& ws) {
    launchMonthly(ws, "tjpr.tab", StateMonthlyWizard::kCaptionParana);
}

void launchParanaUnpurgedMonthlyWizard(Workspace& ws) {
    launchMonthly(ws, "tjpre.tab", StateMonthlyWizard::kCaptionParanaNaoExpurgada);
}

// A caption other than the three tested, an empty one included, ends at São Paulo, so a further
// court needs a branch here as well as a launcher.
void relaunchMonthlyWizard(Workspace& ws) {
    const std::string& caption = ws.window<StateMonthlyWizard>().caption;
    if (caption == StateMonthlyWizard::kCaptionMinas)
        launchMinasMonthlyWizard(ws);
    else if (caption == StateMonthlyWizard::kCaptionParana)
        launchParanaMonthlyWizard(ws);
    else if (caption == StateMonthlyWizard::kCaptionParanaNaoExpurgada)
        launchParanaUnpurgedMonthlyWizard(ws);
    else
        launchSaoPauloMonthlyWizard(ws);
}

void launchFederalCourtWizard(Workspace& ws) {
    if (!ws.requireTable(kFederalTable))
        return;
    ws.ui.enablePreview();
    ws.ui.setDesignMode(true);
    ws.indexLoader.reload(kFederalTable);
    ws.ui.showWindow(ws.window<FederalCourtWizard>().name());
}

// The cast is unchecked: wizard has to be a PurgePages window.
void loadPurgeWizardAtStart(Workspace& ws, Window& wizard) {
    auto& pages = static_cast<PurgePages&>(wizard);
    pages.SPlanos.setRowCount(ws.plans.rowCount() + 2);
    // The lambda copies the memo pointer, not the memo, so the wizard has to exist when the
    // callback fills it.
    for (const auto& [file, memo] :
         {std::pair{"cabecalho.dat", &pages.Memo1}, std::pair{"rodape.dat", &pages.Memo2}})
        ws.loadFileAtStart(file, kMaxSettingsFileBytes, [memo](const std::string& path) {
            memo->lines = textLines(readFileBytes(path));
        });
}

CheckList* purgePlanList(Window& wizard) {
    return &static_cast<PurgePages&>(wizard).CPlanos;
}

} // namespace quorvel
