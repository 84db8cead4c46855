#pragma once
// A table model over a core grid. The model holds a reference only: every read and every edit
// goes straight to the core Grid, so no value exists twice. Rows and columns are the grid's own
// (row 0 is the heading row of the grid, not a Qt header); fixed rows and columns are shown but
// never editable, as in a string grid.
//
// After a core operation changes the grid (cells, size, fixed counts) call reload(): the model
// resets and every attached view redraws from the grid.
#include "common/grid.h"

#include <QAbstractTableModel>
#include <QSet>

namespace quorvel::ui {

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(Grid& grid, QObject* parent = nullptr);

    Grid& grid() { return grid_; }

    // The whole grid read-only (e.g. the main window's index grid) or editable.
    void setReadOnly(bool readOnly);
    bool isReadOnly() const { return readOnly_; }
    // A single column read-only; data cells of other columns stay editable.
    void setColumnReadOnly(int col, bool readOnly);
    bool isCellEditable(int col, int row) const;

    // Re-reads the grid after the core changed it.
    void reload();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A cell was changed through the view (typing), after the grid holds the new text.
    void cellEdited(int col, int row);

private:
    bool isFixed(int col, int row) const;

    Grid& grid_;
    bool readOnly_ = false;
    QSet<int> readOnlyColumns_;
};

} // namespace quorvel::ui
