/*
 * Lays out the calculator's window and passes its events to the core form. Button clicks go
 * straight to the form; selecting or editing a cell of svalores reports its column and row. After
 * an edit the computed table sfgts is reloaded and the row the form remembers in sfgtsRow is made
 * current. The grids and the top panel must exist before bindControls, and the grid signals are
 * connected after it.
 */
#include "ui/fgts/fgts_progressive_interest_view.h"

#include "fgts/fgts_progressive_interest.h"
#include "ui/widgets/file_dialogs.h"
#include "ui/widgets/grid_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QVBoxLayout>

namespace quorvel::ui {

namespace {

// Used only for opening: the save button calls Button3Click without a path.
constexpr const char* kJfgtsFilter = "JFGTS (*.jfgts)|*.jfgts";
constexpr const char* kJfgtsSuffix = "jfgts";

} // namespace

FgtsProgressiveInterestView::FgtsProgressiveInterestView(quorvel::FgtsProgressiveInterest& form,
                                                         QWidget* parent)
    : ControlBoundView(form, parent, Qt::Window | Qt::WindowStaysOnTopHint), form_(form) {
    resize(900, 560);

    auto* splitter = new QSplitter(Qt::Horizontal, this);
    svalores = gridView("svalores", {70, 110}, false, splitter);
    sfgts = gridView("sfgts", {60, 80, 70, 80, 70, 70, 70, 80, 80, 80, 90, 50}, true, splitter);
    splitter->addWidget(svalores);
    splitter->addWidget(sfgts);
    // Extra width goes to sfgts, the second pane; svalores has no stretch of its own.
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(buildTopPanel());
    layout->addWidget(splitter, 1);

    bindControls();

    connect(svalores, &GridView::cellSelected, this, [this](int col, int row) {
        runInPlace([this, col, row] { form_.svaloresSelectCell(col, row); });
    });
    // The typed value is already in the cell; the table beside it is recomputed at once.
    connect(svalores->gridModel(), &GridModel::cellEdited, this, [this](int col, int row) {
        runInPlace([this, col, row] {
            form_.svaloresSetEditText(col, row, form_.svalores.cell(col, row));
        });
        // The reload has to come before refreshView, which checks the remembered row against the
        // form's new row count and then takes its index from the grid's model.
        sfgts->reload();
        refreshView();
    });
}

QWidget* FgtsProgressiveInterestView::buildTopPanel() {
    auto* panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* header = memo("Memo1", panel);
    header->setFixedHeight(70);
    QPushButton* novo = button("Button1", panel);
    QPushButton* abrir = button("Button2", panel);
    QPushButton* salvar = button("Button3", panel);
    QPushButton* repetir = button("Button6", panel);
    QPushButton* finalizar = button("Button4", panel);
    QPushButton* fechar = button("Button5", panel);
    QComboBox* months = comboBox("ComboBox1", panel);
    months->setEditable(true);
    QCheckBox* reflexes = checkBox("Cipc89_90", panel);

    auto* grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(QStringLiteral("Cabeçalho"), panel), 0, 0);
    grid->addWidget(header, 1, 0, 1, 8);
    // The six buttons take columns 0 to 5, the label 6 and the month list 7. That makes the eight
    // columns the header and the option below span, so another button means raising both spans.
    int col = 0;
    for (QPushButton* b : {novo, abrir, salvar, repetir, finalizar, fechar})
        grid->addWidget(b, 2, col++);
    grid->addWidget(new QLabel(QStringLiteral("Cálcular até:"), panel), 2, col++);
    grid->addWidget(months, 2, col++);
    grid->addWidget(reflexes, 3, 0, 1, 8);

    onClick(novo, [this] { form_.Button1Click(); });
    onClick(abrir, [this] {
        const std::optional<std::string> path = FileDialogs::openFile(
            this, QString::fromLatin1(kJfgtsFilter), QString::fromLatin1(kJfgtsSuffix));
        // Without a chosen file the form is not called and the current calculation stays.
        if (path)
            form_.Button2Click(*path);
    });
    onClick(salvar, [this] { form_.Button3Click(); });
    onClick(repetir, [this] { form_.Button6Click(); });
    onClick(finalizar, [this] { form_.Button4Click(); });
    onClick(fechar, [this] { form_.Button5Click(); });
    return panel;
}

void FgtsProgressiveInterestView::refreshView() {
    // Selecting here is not the user's selection: the remembered cell stays as the core set it.
    const QSignalBlocker blocker(sfgts);
    // A negative row, or one past the end such as 0 in an empty table, leaves the current cell
    // alone.
    const int row = form_.sfgtsRow;
    if (row >= 0 && row < form_.sfgts.rowCount())
        sfgts->setCurrentIndex(sfgts->model()->index(row, 0));
}

} // namespace quorvel::ui
