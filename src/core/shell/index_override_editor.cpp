/*
 * Edits the index override table in place: the grid is a reference to the table in the window
 * context, so a change counts before it is saved, and only SpeedButton1Click writes the file.
 * Selecting a cell records its position, which the toggle and the row removal then act on. Months
 * are normalised on leaving the grid and again on saving.
 */
#include "shell/index_override_editor.h"

#include "common/conventions.h"
#include "common/grid_file.h"
#include "common/grid_ops.h"
#include "common/plan_table.h"
#include "shell/workspace.h"

namespace quorvel {

namespace {
// Row 0 holds the captions and is never edited, removed or sorted.
constexpr int kFirstDataRow = 1;
constexpr int kImageNao = 0;
constexpr int kImageSim = 1;
} // namespace

IndexOverrideEditor::IndexOverrideEditor(WindowContext& context)
    : WindowOf("Aplicar Expurgos"), SPlanosini(context.overrides), context_(context) {}

void IndexOverrideEditor::FormShow() {
    SPlanosini.setCell(0, 0, "Data");
    SPlanosini.setCell(1, 0, "Expurgo");
    SPlanosini.setCell(2, 0, "Aplicar ao índice");
}

void IndexOverrideEditor::SpeedButton1Click() {
    // Saving does not rely on the grid having lost focus first, so the months are normalised here
    // as well.
    SPlanosiniExit();
    SaveToFile(context_.dataPath("indice.ini"), SPlanosini);
}

void IndexOverrideEditor::Button1Click() {
    SPlanosini.setRowCount(SPlanosini.rowCount() + 1);
}

void IndexOverrideEditor::Button2Click() {
    // The selection starts at 0, the caption row, and may point past the end once the grid has
    // been replaced by a shorter one.
    if (selectedRow_ >= kFirstDataRow && selectedRow_ < SPlanosini.rowCount())
        RemoveLinha(SPlanosini, selectedRow_);
}

void IndexOverrideEditor::Button4Click() {
    context_.ui.hideWindow(name());
}

void IndexOverrideEditor::Button5Click() {
    Grid factory{override_table::kColumns, 2, 0, 1};
    // Loaded into a local grid first, so that a failed read leaves the current table as it was.
    LoadFromFile(context_.dataPath("indice2.ini"), factory);
    SPlanosini = std::move(factory);
}

void IndexOverrideEditor::SPlanosiniSelectCell(int col, int row) {
    selectedCol_ = col;
    selectedRow_ = row;
    // Selecting a caption cell leaves the flag at its previous value.
    if (row >= kFirstDataRow)
        editable = col != override_table::kApply;
}

void IndexOverrideEditor::SPlanosiniClick() {
    if (selectedCol_ != override_table::kApply || selectedRow_ < kFirstDataRow)
        return;
    // An empty cell, as in a new row, becomes "Não" on the first click and "Sim" on the second.
    const bool wasNao = SPlanosini.cell(override_table::kApply, selectedRow_) == "Não";
    SPlanosini.setCell(override_table::kApply, selectedRow_, wasNao ? "Sim" : "Não");
}

void IndexOverrideEditor::SPlanosiniExit() {
    for (int r = kFirstDataRow; r < SPlanosini.rowCount(); ++r) {
        const std::string& month = SPlanosini.cell(override_table::kMonth, r);
        if (checkinteiro(month))
            SPlanosini.setCell(override_table::kMonth, r, validadataMA(month));
    }
}

std::string IndexOverrideEditor::SPlanosiniGetEditMask(int col, int) const {
    return col == override_table::kMonth ? kMonthMask : "";
}

int IndexOverrideEditor::cellImageIndex(int col, int row) const {
    if (col != override_table::kApply || row < kFirstDataRow || row >= SPlanosini.rowCount())
        return -1;
    const std::string& text = SPlanosini.cell(col, row);
    if (text == "Sim")
        return kImageSim;
    if (text == "Não")
        return kImageNao;
    return -1;
}

} // namespace quorvel
