#include "purge/federal_court_wizard.h"

#include "purge/monthly_report.h"
#include "purge/purge_backups.h"
#include "shell/snapshot.h"
#include "shell/workspace.h"

namespace quorvel {

namespace {

// As the month-by-month state wizard, but "Próximo" leaves the plan selection to the clicks in
// the plan list.
PurgeVariant federalCourt() {
    PurgeVariant v = PurgeVariant::monthByMonth();
    v.selectPlansOnNext = false;
    return v;
}

} // namespace

FederalCourtWizard::FederalCourtWizard(WindowContext& context)
    : PurgeWizard(context, "Justiça Federal", federalCourt(),
                  {abrirpoupxjf, Abrirbacksjf, Abrirjf_Click}) {
    Button3.visible = false;
    SpeedButton18.caption = "Abrir Backup";
}

void FederalCourtWizard::writeReport() {
    impxJf(*this, context_.mainWindow);
}

void FederalCourtWizard::afterReport() {
    salvarx(context_.mainWindow, name());
}

} // namespace quorvel
