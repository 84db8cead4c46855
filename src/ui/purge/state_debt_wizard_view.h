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
#include "ui/widgets/control_bound_view.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace quorvel {
class StateDebtWizard;
} // namespace quorvel

namespace quorvel::ui {

class CheckListWidget;
class GridView;
class MoneyEdit;

class StateDebtWizardView : public ControlBoundView {
    Q_OBJECT
public:
    static constexpr int kClientWidth = 550;
    static constexpr int kClientHeight = 429;

    StateDebtWizardView(quorvel::StateDebtWizard& form, QWidget* parent = nullptr);

    QStackedWidget* PageControl1;

    // Top panel.
    QPushButton* ToolbarButton971; // "Novo"
    QPushButton* SpeedButton18;    // "Abrir Backup"
    QPushButton* SpeedButton5;     // "Abrir" (invisible)
    // Bottom panel.
    QPushButton* SpeedButton4; // "Fechar"
    QPushButton* SpeedButton1; // "Anterior"
    QPushButton* SpeedButton2; // "Próximo"
    QPushButton* SpeedButton3; // "Finalizar"

    // Page 0 "Escolha o plano": plans and the correction table.
    QLabel* Label5;
    CheckListWidget* CPlanos;
    GridView* SPlanos;
    QPushButton* Button1;
    QCheckBox* Cnaou;
    QRadioButton* Rtjsp;
    QRadioButton* Rtjmg;
    QRadioButton* Rtjdf;
    QRadioButton* Rencogenexp;
    QRadioButton* Rencogeexp;
    // Page 1 "Saldo".
    GridView* SSaldo;
    // Page 2 "Diferença".
    GridView* SBase;
    // Page 3 "Juros".
    GridView* STJuros;
    QPushButton* SpeedButton6; // "Limpar"
    QPushButton* SpeedButton9; // "Nova linha"
    QCheckBox* Cprorata;       // invisible
    QRadioButton* Rcomposto;   // invisible
    QRadioButton* Rsimples;    // invisible
    QRadioButton* Rmes;        // invisible
    QCheckBox* Cjc;
    QLineEdit* Datejurcompinicial;
    QLineEdit* Datejurcompfinal;
    MoneyEdit* Ejurcomp;
    QRadioButton* Rsemjuros; // invisible
    QRadioButton* RComjuros; // invisible
    QPushButton* Button5;    // invisible
    GridView* Jmes;          // invisible
    // Page 4 "Planilha".
    GridView* planilha;
    QCheckBox* Chono;
    QRadioButton* Rpor;
    QRadioButton* Rvalor;
    MoneyEdit* Ehono;
    // Page 5 "Cabeçalho/Rodapé/Notas".
    QCheckBox* Cnotas;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPushButton* Button2;
    QPushButton* SpeedButton8; // "Para Salvar o Cálculo Clique Aqui" (invisible)

public slots:
    void ToolbarButton971Click();
    void SpeedButton18Click();
    // Asks for the ".e12" file to open.
    void SpeedButton5Click();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    // Asks where to save tempsp.back as an ".e12" file.
    void SpeedButton8Click();
    void SpeedButton6Click();
    void SpeedButton9Click();
    void Button1Click();
    void Button2Click();
    void Button5Click();
    void CPlanosClick();

protected:
    // The label of the table's last month and the page shown.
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
    QLineEdit* dateEdit(const char* name, QWidget* parent);
    void connectGridEvents();
    void connectFieldEvents();

    quorvel::StateDebtWizard& form_;
};

} // namespace quorvel::ui
