/*
 * Puts buttons and a grid in front of a core form that does the work: a click or a grid event
 * calls the form's method of the same name. The view keeps only a reference to the form, which
 * must outlive it. Handlers that can change the plan lists also emit planListsChanged(), so that
 * other windows can follow.
 */
#include "ui/shell/plan_table_editor_view.h"

#include "shell/plan_table_editor.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/mask_delegate.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel::ui {

PlanTableEditorView::PlanTableEditorView(quorvel::PlanTableEditor& form, QWidget* parent)
    : ControlBoundView(form, parent, Qt::Window | Qt::WindowStaysOnTopHint), form_(form) {
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QHBoxLayout;
    Button1 = new QPushButton(QStringLiteral("Nova Linha"), this);
    Button2 = new QPushButton(QStringLiteral("Excluir Linha"), this);
    Button3 = new QPushButton(QStringLiteral("Gravar"), this);
    Button4 = new QPushButton(QStringLiteral("Fechar"), this);
    Button5 = new QPushButton(QStringLiteral("Restabelecer configuração original"), this);
    for (QPushButton* b : {Button1, Button2, Button3, Button4, Button5}) {
        // In a dialog, Enter presses an auto-default button; with this off, Enter pressed in the
        // grid does not trigger one of these.
        b->setAutoDefault(false);
        panel->addWidget(b);
    }
    panel->addStretch();
    layout->addLayout(panel);

    SPlanosini = gridView("SPlanosini", {90, 80, 179, 146, 64, 118, 136, 134, 132, 128});
    // The mask is asked of the form for each cell, column before row. setItemDelegate() does not
    // take ownership, so the grid is made the delegate's parent and deletes it.
    SPlanosini->setItemDelegate(new MaskDelegate(
        [this](int col, int row) {
            return QString::fromStdString(form_.SPlanosiniGetEditMask(col, row));
        },
        SPlanosini));
    layout->addWidget(SPlanosini);
    resize(1260, 360);
    bindControls();

    connect(Button1, &QPushButton::clicked, this, &PlanTableEditorView::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &PlanTableEditorView::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &PlanTableEditorView::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &PlanTableEditorView::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &PlanTableEditorView::Button5Click);
    connect(SPlanosini, &GridView::cellSelected, this, [this](int col, int row) {
        runInPlace([this, col, row] { form_.SPlanosiniSelectCell(col, row); });
    });
    onGridExit(SPlanosini, [this] { form_.SPlanosiniExit(); });
}

void PlanTableEditorView::Button1Click() {
    run([this] { form_.Button1Click(); });
}

void PlanTableEditorView::Button2Click() {
    run([this] { form_.Button2Click(); });
    // Emitted after the core call, since a listener redraws from the lists that call refills.
    emit planListsChanged();
}

void PlanTableEditorView::Button3Click() {
    run([this] { form_.Button3Click(); });
    emit planListsChanged();
}

void PlanTableEditorView::Button4Click() {
    run([this] { form_.Button4Click(); });
}

void PlanTableEditorView::Button5Click() {
    run([this] { form_.Button5Click(); });
    emit planListsChanged();
}

void PlanTableEditorView::SPlanosiniExit() {
    run([this] { form_.SPlanosiniExit(); });
}

} // namespace quorvel::ui
