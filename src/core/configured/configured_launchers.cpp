/*
 * Starts each configured-savings wizard by showing its window under the name the window itself
 * reports.
 */
#include "configured/configured_launchers.h"

#include "configured/configured_collor2_wizard.h"
#include "configured/configured_collor_wizard.h"
#include "configured/configured_savings_wizard.h"
#include "shell/workspace.h"

namespace quorvel {

void launchConfiguredSavingsWizard(Workspace& ws) {
    // Design mode is switched on before the window is shown; the other two launchers leave the
    // mode as it is.
    ws.ui.setDesignMode(true);
    ws.ui.showWindow(ws.window<ConfiguredSavingsWizard>().name());
}

void launchConfiguredCollorWizard(Workspace& ws) {
    ws.ui.showWindow(ws.window<ConfiguredCollorWizard>().name());
}

void launchConfiguredCollorIIWizard(Workspace& ws) {
    ws.ui.showWindow(ws.window<ConfiguredCollorIIWizard>().name());
}

} // namespace quorvel
