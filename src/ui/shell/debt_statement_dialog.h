#pragma once
// "Demonstrativo do débito...": whether the calculation's report ends with the itemised
// statement of the debt, and the parties and process it names. A thin view over the
// workspace's statement choice (shell/statement_choice.h): it shows a copy and hands it back
// on "OK"; the next "Finalizar" uses it and saves it with the calculation.
#include "shell/statement_choice.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace quorvel::ui {

class DebtStatementDialog : public QDialog {
    Q_OBJECT
public:
    explicit DebtStatementDialog(const StatementChoice& choice, QWidget* parent = nullptr);

    // The choice as the fields now hold it.
    StatementChoice choice() const;

    QCheckBox* CIncluir;
    QLineEdit* EExequente;
    QLineEdit* ECpfExequente;
    QLineEdit* EExecutado;
    QLineEdit* ECpfExecutado;
    QLineEdit* EProcesso;
};

} // namespace quorvel::ui
