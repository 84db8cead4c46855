/*
 * Shows the report's debt-statement choice as a form and reads it back. The constructor copies the
 * given choice into a check box and five line edits, and choice() builds a new value from those
 * widgets. The choice passed in is never written to, so a caller that ignores a cancelled dialog
 * has nothing to undo.
 */
#include "ui/shell/debt_statement_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorvel::ui {

namespace {

// The edit starts without a parent; the dialog takes ownership when the form is added to its
// layout.
QLineEdit* field(const char* name, const std::string& text) {
    auto* edit = new QLineEdit(QString::fromStdString(text));
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

// Trims both ends, so a field holding only spaces comes back empty.
std::string text(const QLineEdit* edit) {
    return edit->text().trimmed().toStdString();
}

} // namespace

DebtStatementDialog::DebtStatementDialog(const StatementChoice& choice, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("DemonstrativoDoDebito"));
    setWindowTitle(QStringLiteral("Demonstrativo do débito"));
    CIncluir = new QCheckBox(QStringLiteral("Incluir demonstrativo"));
    CIncluir->setObjectName(QStringLiteral("CIncluir"));
    CIncluir->setChecked(choice.include);
    const StatementParties& parties = choice.parties;
    EExequente = field("EExequente", parties.creditor);
    ECpfExequente = field("ECpfExequente", parties.creditorTaxId);
    EExecutado = field("EExecutado", parties.debtor);
    ECpfExecutado = field("ECpfExecutado", parties.debtorTaxId);
    EProcesso = field("EProcesso", parties.processNumber);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Exequente:"), EExequente);
    form->addRow(QStringLiteral("CPF/CNPJ do exequente:"), ECpfExequente);
    form->addRow(QStringLiteral("Executado:"), EExecutado);
    form->addRow(QStringLiteral("CPF/CNPJ do executado:"), ECpfExecutado);
    form->addRow(QStringLiteral("Número do processo:"), EProcesso);

    auto* note = new QLabel(QStringLiteral(
        "O relatório termina com o \"Demonstrativo do débito (art. 524 do CPC)\" a partir do "
        "próximo \"Finalizar\"; a escolha e as partes são salvas com o cálculo."));
    // Without wrapping, this one long sentence would set the dialog's minimum width.
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CIncluir);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(buttons);
}

// The parties are filled by position: the order here must match the members of StatementParties
// (creditor, its tax id, debtor, its tax id, process number).
StatementChoice DebtStatementDialog::choice() const {
    return {CIncluir->isChecked(),
            {text(EExequente), text(ECpfExequente), text(EExecutado), text(ECpfExecutado),
             text(EProcesso)}};
}

} // namespace quorvel::ui
