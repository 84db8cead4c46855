#include "ui/shell/plan_table_editor_view.h"

#include "shell/plan_table_editor.h"
#include "ui/widgets/event_guard.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/mask_delegate.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel::ui {

PlanTableEditorView::PlanTableEditorView(quorvel::PlanTableEditor& form, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowStaysOnTopHint), form_(form) {
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Nova Linha"), this);
    Button2 = new QPushButton(QStringLiteral("Excluir Linha"), this);
    Button3 = new QPushButton(QStringLiteral("Gravar"), this);
    Button4 = new QPushButton(QStringLiteral("Fechar"), this);
    Button5 = new QPushButton(QStringLiteral("Restabelecer configuração original"), this);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) {
        b->setAutoDefault(false);
        panel->addWidget(b);
    }
    panel->addStretch();
    layout->addLayout(panel);

    SPlanosini = new GridView(form_.SPlanosini, this);
    SPlanosini->setObjectName(QStringLiteral("SPlanosini"));
    SPlanosini->setColumnWidths({90, 80, 179, 146, 64, 118, 136, 134, 132, 128});
    SPlanosini->setItemDelegate(new MaskDelegate(
        [this](int col, int row) {
            return QString::fromStdString(form_.SPlanosiniGetEditMask(col, row));
        },
        SPlanosini));
    layout->addWidget(SPlanosini);
    resize(1260, 360);

    connect(Button1, &QPushButton::clicked, this, &PlanTableEditorView::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &PlanTableEditorView::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &PlanTableEditorView::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &PlanTableEditorView::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &PlanTableEditorView::Button5Click);
    connect(SPlanosini, &GridView::cellSelected, this,
            [this](int col, int row) { form_.SPlanosiniSelectCell(col, row); });
    connect(SPlanosini, &GridView::exited, this, &PlanTableEditorView::SPlanosiniExit);
    refresh();
}

void PlanTableEditorView::refresh() {
    setWindowTitle(QString::fromStdString(form_.caption));
    SPlanosini->reload();
}

void PlanTableEditorView::showEvent(QShowEvent* event) {
    form_.FormShow();
    refresh();
    QDialog::showEvent(event);
}

void PlanTableEditorView::Button1Click() {
    form_.Button1Click();
    SPlanosini->reload();
}

void PlanTableEditorView::Button2Click() {
    form_.Button2Click();
    SPlanosini->reload();
    emit planListsChanged();
}

void PlanTableEditorView::Button3Click() {
    SPlanosini->endEdit();
    guarded(this, [this] { form_.Button3Click(); });
    SPlanosini->reload();
    emit planListsChanged();
}

void PlanTableEditorView::Button4Click() {
    form_.Button4Click();
}

void PlanTableEditorView::Button5Click() {
    guarded(this, [this] { form_.Button5Click(); });
    SPlanosini->reload();
    emit planListsChanged();
}

void PlanTableEditorView::SPlanosiniExit() {
    guarded(this, [this] { form_.SPlanosiniExit(); });
    SPlanosini->reload();
}

} // namespace quorvel::ui
