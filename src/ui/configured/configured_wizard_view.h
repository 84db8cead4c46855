#pragma once
// The view of the three configured-savings wizards ("Cálculo - Poupança Configurada" and the two
// Collor variants): a fixed 584 x 449 dialog that stays on top, the file buttons above, the
// navigation buttons below and the eleven pages in a stack without tabs. The month pages are
// laid out from the window's own credit months, so one view serves the three windows; every
// widget is named like its core control.
#include "ui/widgets/wizard_view.h"

class QLabel;

namespace quorvel {
class ConfiguredWizard;
} // namespace quorvel

namespace quorvel::ui {

class ConfiguredWizardView : public WizardView {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 584;
    static constexpr int kClientHeight = 449;

    ConfiguredWizardView(quorvel::ConfiguredWizard& form, QWidget* parent = nullptr);

    QLabel* Label47;

protected:
    void refreshView() override;
    // The page shown among the pages the walk shows.
    std::optional<WizardStep> wizardStep() const override;

private:
    QWidget* buildPage0();
    QWidget* buildPage1();
    // Pages 2 to 5: one row per credit month.
    QWidget* buildMonthPage(int page);
    QWidget* buildPage6();
    QWidget* buildPage7();
    QWidget* buildPage8();
    QWidget* buildPage9();
    void connectFieldExits();

    quorvel::ConfiguredWizard& form_;
};

} // namespace quorvel::ui
