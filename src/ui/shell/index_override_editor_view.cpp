/*
 * Puts the core index-override form on screen as a row of buttons over an editable grid. Clicks
 * and grid events go to the core form through run or runInPlace, and the grid's delegates ask the
 * same form for the edit mask and the picture of each cell. The form is held by reference, so it
 * must outlive this view.
 */
#include "ui/shell/index_override_editor_view.h"

#include "shell/index_override_editor.h"
#include "ui/widgets/grid_view.h"
#include "ui/widgets/mask_delegate.h"
#include "ui/widgets/picture_delegate.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorvel::ui {

namespace {
// Zero-based, so this is the third column, the one 112 wide.
constexpr int kApplyColumn = 2;
}

IndexOverrideEditorView::IndexOverrideEditorView(quorvel::IndexOverrideEditor& form,
                                                 QWidget* parent)
    : ControlBoundView(form, parent, Qt::Window | Qt::WindowStaysOnTopHint), form_(form) {
    auto* layout = new QVBoxLayout(this);
    auto* panel = new QHBoxLayout;
    SpeedButton1 = new QPushButton(QStringLiteral("Gravar"), this);
    Button1 = new QPushButton(QStringLiteral("Nova Linha"), this);
    Button2 = new QPushButton(QStringLiteral("Excluir Linha"), this);
    Button4 = new QPushButton(QStringLiteral("Fechar"), this);
    Button5 = new QPushButton(QStringLiteral("Restabelecer configuração original"), this);
    // In a dialog an auto-default button would answer Enter, which here belongs to the cell being
    // edited.
    for (QPushButton* b : {SpeedButton1, Button1, Button2, Button4, Button5}) {
        b->setAutoDefault(false);
        panel->addWidget(b);
    }
    panel->addStretch();
    layout->addLayout(panel);

    SPlanosini = gridView("SPlanosini", {64, 134, 112});
    // The mask is asked for by column and row when needed, so it follows the form's current state.
    SPlanosini->setItemDelegate(new MaskDelegate(
        [this](int col, int row) {
            return QString::fromStdString(form_.SPlanosiniGetEditMask(col, row));
        },
        SPlanosini));
    // The image list: image 0 for "Não", image 1 for "Sim".
    SPlanosini->setItemDelegateForColumn(
        kApplyColumn,
        new PictureDelegate(
            {noPicture(), yesPicture()},
            [this](int col, int row) { return form_.cellImageIndex(col, row); }, SPlanosini));
    layout->addWidget(SPlanosini);
    resize(620, 360);
    // Comes after the buttons and the grid are created, since binding needs them to exist.
    bindControls();

    connect(SpeedButton1, &QPushButton::clicked, this, &IndexOverrideEditorView::SpeedButton1Click);
    connect(Button1, &QPushButton::clicked, this, &IndexOverrideEditorView::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &IndexOverrideEditorView::Button2Click);
    connect(Button4, &QPushButton::clicked, this, &IndexOverrideEditorView::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &IndexOverrideEditorView::Button5Click);
    connect(SPlanosini, &GridView::cellSelected, this,
            &IndexOverrideEditorView::SPlanosiniSelectCell);
    connect(SPlanosini, &GridView::cellClicked, this, &IndexOverrideEditorView::SPlanosiniClick);
    // Leaving the grid is not one of its signals here, so it is hooked apart from the connections
    // above.
    onGridExit(SPlanosini, [this] { form_.SPlanosiniExit(); });
}

void IndexOverrideEditorView::SpeedButton1Click() {
    run([this] { form_.SpeedButton1Click(); });
}

void IndexOverrideEditorView::Button1Click() {
    run([this] { form_.Button1Click(); });
}

void IndexOverrideEditorView::Button2Click() {
    run([this] { form_.Button2Click(); });
}

void IndexOverrideEditorView::Button4Click() {
    run([this] { form_.Button4Click(); });
}

void IndexOverrideEditorView::Button5Click() {
    run([this] { form_.Button5Click(); });
}

void IndexOverrideEditorView::SPlanosiniSelectCell(int col, int row) {
    // The core handles the selection first because it may change editable, which the next
    // statement reads to open or close the cell for typing.
    runInPlace([this, col, row] { form_.SPlanosiniSelectCell(col, row); });
    // The "Aplicar ao índice" cells are toggled by clicks, never typed into.
    SPlanosini->setEditingEnabled(form_.editable);
}

void IndexOverrideEditorView::SPlanosiniClick() {
    run([this] { form_.SPlanosiniClick(); });
}

void IndexOverrideEditorView::SPlanosiniExit() {
    run([this] { form_.SPlanosiniExit(); });
}

} // namespace quorvel::ui
