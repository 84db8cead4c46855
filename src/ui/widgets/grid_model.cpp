/*
 * Answers a Qt view's questions about a core Grid and writes typed text back into it. An edit
 * passes through flags, which offers an editor only where isCellEditable agrees, and then setData,
 * which stores the text before it signals. The read-only marks live here and not in the grid, and
 * changing one resets the model so that views ask for the flags again.
 */
#include "ui/widgets/grid_model.h"

#include <QApplication>
#include <QPalette>

namespace quorvel::ui {

GridModel::GridModel(Grid& grid, QObject* parent) : QAbstractTableModel(parent), grid_(grid) {}

void GridModel::setReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    reload();
}

// Column marks are kept apart from the whole-grid switch, so they still hold after
// setReadOnly(true) followed by setReadOnly(false).
void GridModel::setColumnReadOnly(int col, bool readOnly) {
    if (readOnly)
        readOnlyColumns_.insert(col);
    else
        readOnlyColumns_.remove(col);
    reload();
}

// Takes the column first, unlike Qt's index(row, column). With one fixed column and one fixed row,
// (0, 5) and (3, 0) are fixed and (1, 1) is not.
bool GridModel::isFixed(int col, int row) const {
    return col < grid_.fixedCols() || row < grid_.fixedRows();
}

bool GridModel::isCellEditable(int col, int row) const {
    return !readOnly_ && !isFixed(col, row) && !readOnlyColumns_.contains(col);
}

// An empty reset is enough because the model caches no cell. Views lose their current cell in it,
// which GridView::reload makes up for.
void GridModel::reload() {
    beginResetModel();
    endResetModel();
}

int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.rowCount();
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : grid_.colCount();
}

QVariant GridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const int col = index.column();
    const int row = index.row();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return QString::fromStdString(grid_.cell(col, row));
    case Qt::ToolTipRole:
        // A heading wider than its column still reads in full.
        if (isFixed(col, row))
            return QString::fromStdString(grid_.cell(col, row));
        return {};
    case Qt::BackgroundRole:
        // Fixed cells look like the grid's heading band.
        if (isFixed(col, row))
            return QApplication::palette().button();
        return {};
    case Qt::ForegroundRole:
        if (isFixed(col, row))
            return QApplication::palette().buttonText();
        return {};
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int col = index.column();
    const int row = index.row();
    grid_.setCell(col, row, value.toString().toStdString());
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit cellEdited(col, row);
    return true;
}

Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled;
    // A fixed cell is enabled but cannot be selected; a read-only data cell still can.
    if (!isFixed(index.column(), index.row()))
        f |= Qt::ItemIsSelectable;
    if (isCellEditable(index.column(), index.row()))
        f |= Qt::ItemIsEditable;
    return f;
}

} // namespace quorvel::ui
