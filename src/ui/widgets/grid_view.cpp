/*
 * Shows a core Grid as a string grid and turns Qt's selection, click and focus changes into the
 * grid's own signals. The constructor builds the model and wires the click and focus signals,
 * while currentChanged reports moves of the current cell. A model reset drops that cell, so reload
 * wraps the model's own reload, applies the remembered widths again and puts the cell back.
 */
#include "ui/widgets/grid_view.h"

#include <QApplication>
#include <QHeaderView>

namespace quorvel::ui {

namespace {
// A string grid's default row height.
constexpr int kRowHeight = 24;
constexpr int kDefaultColumnWidth = 64;
} // namespace

GridView::GridView(Grid& grid, QWidget* parent)
    : QTableView(parent), model_(new GridModel(grid, this)) {
    setModel(model_);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    verticalHeader()->setDefaultSectionSize(kRowHeight);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditingEnabled(true);
    setTabKeyNavigation(true);
    connect(this, &QTableView::clicked, this,
            [this](const QModelIndex& i) { emit cellClicked(i.column(), i.row()); });
    // The grid is left when another control of its own window takes the focus; switching to
    // another window or program keeps the grid the window's active control.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // Qt passes null for `now` when the program loses the focus and for `old` when it regains
        // it; neither counts as leaving, nor does moving into the cell editor.
        if (old && now && ownsWidget(old) && !ownsWidget(now) && now->window() == window())
            emit exited();
    });
}

bool GridView::ownsWidget(const QWidget* w) const {
    return w == this || isAncestorOf(w);
}

void GridView::setColumnWidths(std::initializer_list<int> widths) {
    widths_ = QList<int>(widths.begin(), widths.end());
    for (int c = 0; c < widths_.size(); ++c)
        setColumnWidth(c, widths_[c]);
}

void GridView::reload() {
    const QModelIndex current = currentIndex();
    model_->reload();
    for (int c = 0; c < widths_.size(); ++c)
        setColumnWidth(c, widths_[c]);
    // The old row and column are looked up afresh; if the grid has shrunk below them, the new
    // index is invalid and no cell is current.
    if (current.isValid()) {
        // currentChanged runs inside setCurrentIndex, so the flag needs to cover just that call.
        reloading_ = true;
        setCurrentIndex(model_->index(current.row(), current.column()));
        reloading_ = false;
    }
}

void GridView::setEditingEnabled(bool on) {
    setEditTriggers(on ? QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                             QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked
                       : QAbstractItemView::NoEditTriggers);
}

void GridView::endEdit() {
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        // Commit comes before close: closing alone would drop the typed text, which reaches the
        // grid through the delegate's setModelData.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void GridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (current.isValid() && !reloading_)
        emit cellSelected(current.column(), current.row());
}

} // namespace quorvel::ui
