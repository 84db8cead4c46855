#pragma once
// "Cálculos por Estado - Débitos Judiciais São Paulo e ENCOGE": the view of the state
// judicial-debt wizard over the core StateDebtWizard. A fixed 550 x 429 dialog that stays on
// top: the file buttons above, the navigation buttons below and the six pages between them in a
// stack without tabs.
//
// Every widget is named like its core control and shows it (ControlBoundView binds them): grids
// edit the core grids in place, check boxes, radio buttons, date fields, memos, the check list
// and the amount fields write straight into theirs. Every handler passes to the core in one line
// through run() and the whole window is then redrawn from the core, the page shown included.
#include "ui/purge/purge_wizard_pages.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorvel {
class StateDebtWizard;
} // namespace quorvel

namespace quorvel::ui {

class GridView;
class MoneyEdit;

class StateDebtWizardView : public PurgeWizardViewOf<quorvel::StateDebtWizard> {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 550;
    static constexpr int kClientHeight = 429;

    StateDebtWizardView(quorvel::StateDebtWizard& form, QWidget* parent = nullptr);

    // Page 0 "Escolha o plano": the shared plans, then the correction table.
    QRadioButton* Rtjsp;
    QRadioButton* Rtjmg;
    QRadioButton* Rtjdf;
    QRadioButton* Rencogenexp;
    QRadioButton* Rencogeexp;
    // Page 3 "Juros": the shared interest controls are invisible but STJuros.
    QPushButton* SpeedButton6; // "Limpar"
    QPushButton* SpeedButton9; // "Nova linha"
    QCheckBox* Cjc;
    QLineEdit* Datejurcompinicial;
    QLineEdit* Datejurcompfinal;
    MoneyEdit* Ejurcomp;
    // Page 4 "Planilha" holds the shared fee fields; page 5 is the shared notes page.

public slots:
    // Asks for the ".e12" file to open.
    void SpeedButton5Click() override;
    // Asks where to save tempsp.back as an ".e12" file.
    void SpeedButton8Click() override;
    void SpeedButton6Click();
    void SpeedButton9Click();

protected:
    // The label of the table's last month and the page shown.
    void refreshView() override;

private:
    QWidget* buildPage0();
    QWidget* buildPage3();
    QWidget* buildPage4();
    QLineEdit* dateEdit(const char* name, QWidget* parent);
    void connectFieldEvents();
};

} // namespace quorvel::ui
