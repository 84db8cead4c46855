/*
 * Creates the state and federal variants by handing the daily view's protected constructor the
 * form and its matching Kind, on which later casts rely.
 */
#include "ui/purge/monthly_wizard_views.h"

#include "purge/federal_court_wizard.h"
#include "purge/state_monthly_wizard.h"

namespace quorvel::ui {

StateMonthlyWizardView::StateMonthlyWizardView(quorvel::StateMonthlyWizard& form, QWidget* parent)
    : DailyWizardView(form, Kind::StateMonthly, parent) {}

FederalCourtWizardView::FederalCourtWizardView(quorvel::FederalCourtWizard& form, QWidget* parent)
    : DailyWizardView(form, Kind::Federal, parent) {}

} // namespace quorvel::ui
