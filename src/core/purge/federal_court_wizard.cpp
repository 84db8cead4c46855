#include "purge/federal_court_wizard.h"

#include "purge/monthly_report.h"
#include "shell/backup.h"
#include "shell/snapshot.h"
#include "shell/workspace.h"

namespace quorvel {

namespace {

PurgeVariant federalCourt() {
    PurgeVariant v;
    v.requireTickedPlan = false;
    v.selectPlansOnNext = false;
    v.currencyFromIndexTable = true;
    v.percentInProceduralInterest = true;
    v.percentInInterestColumn = true;
    v.usesOverrideTable = false;
    v.carriedCutByCurrencyChange = false;
    v.minusOnEveryAmortizationText = true;
    return v;
}

} // namespace

FederalCourtWizard::FederalCourtWizard(WindowContext& context)
    : PurgeWizard(context, "Justiça Federal", federalCourt()) {
    Button3.visible = false;
    SpeedButton18.caption = "Abrir Backup";
}

void FederalCourtWizard::writeReport() {
    impxJf(*this, context_.mainWindow);
}

void FederalCourtWizard::afterReport() {
    salvarx(context_.mainWindow, name());
}

void FederalCourtWizard::ToolbarButton971Click() {
    startOver();
    abrirpoupxjf(context_.mainWindow);
}

void FederalCourtWizard::SpeedButton18Click() {
    startOver();
    Abrirbacksjf(context_.mainWindow);
}

void FederalCourtWizard::SpeedButton5Click(const std::string& path) {
    startOver();
    Abrirjf_Click(context_.mainWindow, path);
}

} // namespace quorvel
