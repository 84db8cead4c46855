#pragma once
// What the daily and the state-debt wizard views share: the file buttons above, the navigation
// buttons below, the plan choice of page 0, the balance and difference pages, the fee fields and
// the header/footer/notes page, with the handlers that pass straight to the core. The widgets are
// named like the core controls of both windows; PurgeWizardViewOf ties them to the core window.
#include "ui/widgets/wizard_view.h"

#include <functional>

class QCheckBox;
class QGridLayout;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace quorvel {
class PurgeWizard;
class StateDebtWizard;
} // namespace quorvel

namespace quorvel::ui {

class CheckListWidget;
class GridView;
class MoneyEdit;

class PurgeWizardPages : public WizardView {
    Q_OBJECT
public:
    // Top panel.
    QPushButton* ToolbarButton971; // "Novo"
    QPushButton* SpeedButton18;    // "Abrir último Backup" ("Abrir Backup" in the state-debt view)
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
    QCheckBox* Cnaou = nullptr;
    // Page 1 "Saldo".
    QLabel* Lmoeda;
    GridView* SSaldo;
    // Page 2 "Diferença".
    GridView* SBase;
    // Page 3 "Juros": the procedural interest, then the monthly interest.
    GridView* STJuros;
    QCheckBox* Cprorata;
    QRadioButton* Rcomposto;
    QRadioButton* Rsimples;
    QRadioButton* Rmes;
    QRadioButton* Rsemjuros;
    QRadioButton* RComjuros;
    QPushButton* Button5;
    GridView* Jmes;
    // Page "Planilha".
    GridView* planilha;
    // The fees (none in the federal-court wizard).
    QCheckBox* Chono = nullptr;
    QRadioButton* Rpor = nullptr;
    QRadioButton* Rvalor = nullptr;
    MoneyEdit* Ehono = nullptr;
    // Page "Cabeçalho/Rodapé/Notas".
    QCheckBox* Cnotas;
    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QPushButton* Button2;
    QPushButton* SpeedButton8; // "Para Salvar o Cálculo Clique Aqui" (invisible)

public slots:
    virtual void ToolbarButton971Click() = 0;
    virtual void SpeedButton18Click() = 0;
    virtual void SpeedButton5Click() = 0;
    virtual void SpeedButton2Click() = 0;
    virtual void SpeedButton1Click() = 0;
    virtual void SpeedButton3Click() = 0;
    virtual void SpeedButton4Click() = 0;
    virtual void SpeedButton8Click() = 0;
    virtual void Button1Click() = 0;
    virtual void Button2Click() = 0;
    virtual void Button5Click() = 0;
    virtual void CPlanosClick() = 0;

protected:
    // The edit mask of a grid column.
    using ColumnMask = std::function<QString(int col)>;

    using WizardView::WizardView;

    QWidget* buildTopPanel();
    QWidget* buildBottomPanel();
    // Page 0's layout holding the label of the table's last month (Label5) and the box of plans
    // (CPlanos beside SPlanos); the view adds its own choices below.
    QVBoxLayout* layOutPlanChoice(QWidget* page, const ColumnMask& plansMask);
    // Page 1. The daily wizards mask the balance cells and name the caption Lmoeda; the
    // state-debt wizard does neither.
    QWidget* buildBalancePage(const ColumnMask& balanceMask, bool namedCaption);
    // Page 2.
    QWidget* buildDifferencePage();
    // Chono, Rpor, Rvalor and the "Honorários" amount Ehono.
    QGridLayout* layOutFeeFields(QWidget* page);
    // The header and footer memos, Button2, an optional note in red about the
    // statements to join, the text saying the calculation is complete and SpeedButton8.
    QWidget* buildNotesPage(const QString& completeText, bool statementNote);
};

// The shared pages over the core window `Form`: the handlers that pass straight to it, the page
// shown and the grid events both windows handle alike. Opening and saving a calculation file
// (SpeedButton5Click, SpeedButton8Click) are left to the view.
template <class Form> class PurgeWizardViewOf : public PurgeWizardPages {
public:
    void ToolbarButton971Click() override;
    void SpeedButton18Click() override;
    void SpeedButton2Click() override;
    void SpeedButton1Click() override;
    void SpeedButton3Click() override;
    void SpeedButton4Click() override;
    void Button1Click() override;
    void Button2Click() override;
    void Button5Click() override;
    void CPlanosClick() override;

protected:
    PurgeWizardViewOf(Form& form, QSize size, QWidget* parent);

    // Every page up to the last one is walked; a page after it is never shown.
    std::optional<WizardStep> wizardStep() const override;
    // The exits of the plan, balance, difference and interest grids, and the interest grid's
    // typed dates.
    void connectSharedGridEvents();

    Form& form_;
};

extern template class PurgeWizardViewOf<quorvel::PurgeWizard>;
extern template class PurgeWizardViewOf<quorvel::StateDebtWizard>;

} // namespace quorvel::ui
