#pragma once
// "Expurgos da Poupança": the view of the "Poupança Diária" wizard over the core DailyWizardView. A
// fixed 548 x 446 dialog that stays on top: the file buttons above, the navigation buttons below
// and, between them, the pages in a stack without tabs, so only the wizard turns them.
//
// Every widget is named like its core control and shows it (ControlBoundView binds them): grids
// edit the core grids in place, check boxes, radio buttons, memos, the check list and the amount
// field write straight into theirs. Every handler passes to the core in one or two lines through
// run() and the whole window is then redrawn from the core, the page shown included.
#include "ui/widgets/control_bound_view.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

namespace quorvel {
class DailyWizard;
class PurgeWizard;
} // namespace quorvel

namespace quorvel::ui {

class CheckListWidget;
class GridView;
class MoneyEdit;

class DailyWizardView : public ControlBoundView {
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
    QStackedWidget* PageControl1;

    // Top panel.
    QPushButton* ToolbarButton971; // "Novo"
    QPushButton* SpeedButton18;    // "Abrir último Backup"
    QPushButton* SpeedButton5;     // "Abrir" (invisible)
    // Bottom panel.
    QPushButton* SpeedButton4; // "Fechar"
    QPushButton* SpeedButton1; // "Anterior"
    QPushButton* SpeedButton2; // "Próximo"
    QPushButton* SpeedButton3; // "Finalizar"

    // Page 0 "Escolha o plano".
    QLabel* Label5;
    CheckListWidget* CPlanos;
    GridView* SPlanos;
    QPushButton* Button1;
    QPushButton* Button3;
    QRadioButton* Rtr = nullptr;
    QRadioButton* Rpoup = nullptr;
    QCheckBox* Cnaou = nullptr;
    // The month-by-month state wizard's ENCOGE pair, in place of Rtr and Rpoup.
    QRadioButton* Cencoge = nullptr;
    QRadioButton* Cencogeexp = nullptr;
    // Page 1 "Saldo".
    QLabel* Lmoeda;
    GridView* SSaldo;
    // Page 2 "Diferença".
    GridView* SBase;
    // Page 3 "Juros".
    QCheckBox* Cprorata;
    QPushButton* Button4;
    GridView* STJuros;
    QRadioButton* Rcomposto;
    QRadioButton* Rsimples;
    QRadioButton* Rmes;
    QRadioButton* Rsemjuros;
    QRadioButton* RComjuros;
    QPushButton* Button5;
    GridView* Jmes;
    // Page 4 "Amortização".
    QPushButton* Button6;
    GridView* amortizacao;
    QCheckBox* Chono = nullptr;
    QRadioButton* Rpor = nullptr;
    QRadioButton* Rvalor = nullptr;
    MoneyEdit* Ehono = nullptr;
    // Page 5 "Planilha".
    GridView* planilha;
    // Page 6 "Cabeçalho/Rodapé/Notas".
    QCheckBox* Cnotas;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPushButton* Button2;
    QPushButton* SpeedButton8; // "Para Salvar o Cálculo Clique Aqui" (invisible)
    // Page 7, never shown.
    GridView* planilha2 = nullptr;

public slots:
    void ToolbarButton971Click();
    void SpeedButton18Click();
    // Asks for the ".e12" file to open.
    void SpeedButton5Click();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void SpeedButton3Click();
    void SpeedButton4Click();
    // "Finalizar", then asks where to save the calculation as an ".e12" file.
    void SpeedButton8Click();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void CPlanosClick();

protected:
    // The label of the table's last month, the "Juros Trimestrais" lock and the page shown.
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
    void connectGridEvents();

    quorvel::PurgeWizard& form_;
    Kind kind_;
};

} // namespace quorvel::ui
