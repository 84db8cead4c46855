#pragma once
// A string-grid look-alike over a core grid: a QTableView on a GridModel with the Qt headers
// hidden (the grid's own row 0 is its heading band), string-grid row heights, editing on a key
// press or a double click, and the grid events the windows hook into:
//
//   cellSelected(col, row)  the current cell moved (OnSelectCell)
//   cellClicked(col, row)   a mouse click on a cell (OnClick)
//   exited()                another control of the grid's window took the keyboard focus
//                           from the grid or its cell editor (OnExit)
//
// Per-column behaviour comes from delegates: MaskDelegate for masked month/date cells,
// PictureDelegate for cells that show a small picture. Read-only grids and read-only columns
// are set on the model (model()->setReadOnly / setColumnReadOnly).
#include "common/grid.h"
#include "ui/widgets/grid_model.h"

#include <QTableView>

#include <initializer_list>

namespace quorvel::ui {

class GridView : public QTableView {
    Q_OBJECT
public:
    explicit GridView(Grid& grid, QWidget* parent = nullptr);

    GridModel* gridModel() const { return model_; }
    Grid& grid() const { return model_->grid(); }

    // Pixel widths, column 0 first; columns beyond the list keep the default width.
    void setColumnWidths(std::initializer_list<int> widths);
    // Re-reads the grid after a core operation; widths and the current cell survive the reset
    // (restoring the current cell is not a new selection: cellSelected stays quiet).
    void reload();
    // Whether typing or a double click opens a cell editor (a grid's goEditing option).
    void setEditingEnabled(bool on);
    // Commits and closes the cell editor, if one is open (before a save reads the grid).
    void endEdit();

    int currentCol() const { return currentIndex().column(); }
    int currentRow() const { return currentIndex().row(); }

signals:
    void cellSelected(int col, int row);
    void cellClicked(int col, int row);
    void exited();

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    bool ownsWidget(const QWidget* w) const;

    GridModel* model_;
    QList<int> widths_;
    bool reloading_ = false;
};

} // namespace quorvel::ui
