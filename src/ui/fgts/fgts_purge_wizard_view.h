#pragma once
// "Expurgos FGTS": the view of the FGTS purge wizard. A fixed dialog that stays on top: the file
// buttons above, the navigation buttons below and the pages between them in a stack without
// tabs, so only "Próximo" and "Anterior" turn them. Every widget is named like its core control
// (ControlBoundView binds them); the handlers pass to the core in one line through run().
#include "ui/widgets/wizard_view.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quorvel {
class FgtsPurgeWizard;
} // namespace quorvel

namespace quorvel::ui {

class GridView;

class FgtsPurgeWizardView : public WizardView {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 520;
    static constexpr int kClientHeight = 420;

    FgtsPurgeWizardView(quorvel::FgtsPurgeWizard& form, QWidget* parent = nullptr);

    QLabel* Label7;
    QLabel* Label8;
    QLineEdit* Dataini;
    QLineEdit* Datajuros;
    GridView* planilha;
    GridView* mes;
    GridView* Sfimes;

protected:
    // The two value labels and the page shown.
    void refreshView() override;
    // The page shown among the pages the walk shows.
    std::optional<WizardStep> wizardStep() const override;

private:
    QWidget* buildTopPanel();
    QWidget* buildBottomPanel();
    QWidget* buildPage0();
    QWidget* buildPage1();
    QWidget* buildPage2();
    QWidget* buildPage3();
    QWidget* buildPage4();
    QWidget* buildPage5();
    QWidget* buildPage6();
    QWidget* buildPage7();

    quorvel::FgtsPurgeWizard& form_;
};

} // namespace quorvel::ui
