#pragma once
// The views of the month-by-month state wizard and of the federal-court wizard: the "Poupança
// Diária" view with their own page-0 options, 550 x 448.
#include "ui/purge/daily_wizard_view.h"

namespace quorvel {
class FederalCourtWizard;
class StateMonthlyWizard;
} // namespace quorvel

namespace quorvel::ui {

class StateMonthlyWizardView : public DailyWizardView {
    Q_OBJECT
public:
    StateMonthlyWizardView(quorvel::StateMonthlyWizard& form, QWidget* parent = nullptr);
};

class FederalCourtWizardView : public DailyWizardView {
    Q_OBJECT
public:
    FederalCourtWizardView(quorvel::FederalCourtWizard& form, QWidget* parent = nullptr);
};

} // namespace quorvel::ui
