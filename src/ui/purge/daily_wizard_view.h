#pragma once
// "Expurgos da Poupança": the view of the "Poupança Diária" wizard over the core DailyWizardView. A
// fixed 548 x 446 dialog that stays on top: the file buttons above, the navigation buttons below
// and, between them, the pages in a stack without tabs, so only the wizard turns them.
//
// Every widget is named like its core control and shows it (ControlBoundView binds them): grids
// edit the core grids in place, check boxes, radio buttons, memos, the check list and the amount
// field write straight into theirs. Every handler passes to the core in one or two lines through
// run() and the whole window is then redrawn from the core, the page shown included.
#include "ui/purge/purge_wizard_pages.h"

class QCheckBox;
class QPushButton;
class QRadioButton;

namespace quorvel {
class DailyWizard;
class PurgeWizard;
} // namespace quorvel

namespace quorvel::ui {

class GridView;

class DailyWizardView : public PurgeWizardViewOf<quorvel::PurgeWizard> {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 548;
    static constexpr int kClientHeight = 446;

    DailyWizardView(quorvel::DailyWizard& form, QWidget* parent = nullptr);

protected:
    // The variants of the wizard (month-by-month state courts, federal court) show the same
    // pages with their own options on page 0, without fees (federal) and without page 7.
    enum class Kind { Daily, StateMonthly, Federal };
    DailyWizardView(quorvel::PurgeWizard& form, Kind kind, QWidget* parent);

public:
    // Page 0 "Escolha o plano", beside the shared plans.
    QPushButton* Button3;
    QRadioButton* Rtr = nullptr;
    QRadioButton* Rpoup = nullptr;
    // The month-by-month state wizard's ENCOGE pair, in place of Rtr and Rpoup.
    QRadioButton* Cencoge = nullptr;
    QRadioButton* Cencogeexp = nullptr;
    // Page 3 "Juros", beside the shared grids.
    QPushButton* Button4;
    // Page 4 "Amortização", then the shared fee fields.
    QPushButton* Button6;
    GridView* amortizacao;
    // Page 7, never shown.
    GridView* planilha2 = nullptr;

public slots:
    // Asks for the ".e12" file to open (".ejf" in the federal-court wizard).
    void SpeedButton5Click() override;
    // "Finalizar", then asks where to save the calculation as an ".e12" file.
    void SpeedButton8Click() override;
    void Button3Click();
    void Button4Click();
    void Button6Click();

protected:
    // The label of the table's last month, the "Juros Trimestrais" lock and the page shown.
    void refreshView() override;

private:
    QWidget* buildPage0();
    QWidget* buildPage3();
    QWidget* buildPage4();
    QWidget* buildPage5();
    QWidget* buildPage6();
    QWidget* buildPage7();
    void connectGridEvents();

    Kind kind_;
};

} // namespace quorvel::ui
