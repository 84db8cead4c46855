#include "shell/plan_table_editor.h"

#include "common/conventions.h"
#include "common/grid_file.h"
#include "common/grid_ops.h"
#include "common/plan_table.h"
#include "shell/workspace.h"

namespace quorvel {

namespace {
// Row 0 holds the captions and is never edited, removed or sorted.
constexpr int kFirstDataRow = 1;

// The plan month "mm/yyyy" as "yyyymm", so that a text sort is a date sort. Short or empty
// months give a short key and sort before every full one.
std::string yearMonthKey(const std::string& month) {
    const std::string year = month.size() > 3 ? month.substr(3, 4) : std::string();
    return year + month.substr(0, 2);
}
} // namespace

PlanTableEditor::PlanTableEditor(WindowContext& context)
    : WindowOf("Incluir Expurgo"), SPlanosini(context.plans), context_(context) {}

void PlanTableEditor::FormShow() {
    static const char* const captions[plan_table::kColumns] = {
        "Expurgo",
        "Data",
        "Diferença sobre o saldo anterior em %",
        "Mudança de Moeda",
        "Moeda",
        "Índice Oficial",
        "Índice Oficial Valor",
        "Índice Requerido",
        "Índice Requerido Valor",
        "Moeda Mudança"};
    for (int c = 0; c < plan_table::kColumns; ++c)
        SPlanosini.setCell(c, 0, captions[c]);
}

void PlanTableEditor::Button1Click() {
    SPlanosini.setRowCount(SPlanosini.rowCount() + 1);
}

void PlanTableEditor::Button2Click() {
    if (!context_.ui.confirm("Deseja excluir a linha?"))
        return;
    if (selectedRow_ < kFirstDataRow || selectedRow_ >= SPlanosini.rowCount())
        return;
    RemoveLinha(SPlanosini, selectedRow_);
    // The calculators read this grid at once, and item k-1 of their plan lists must stay row k.
    context_.mainWindow.refillPlanLists();
}

void PlanTableEditor::Button3Click() {
    SPlanosiniExit();

    const int keyColumn = plan_table::kColumns;
    SPlanosini.setColCount(plan_table::kColumns + 1);
    for (int r = kFirstDataRow; r < SPlanosini.rowCount(); ++r)
        SPlanosini.setCell(keyColumn, r, yearMonthKey(SPlanosini.cell(plan_table::kMonth, r)));
    Sortgrid(SPlanosini, keyColumn);
    SPlanosini.setColCount(plan_table::kColumns);

    // The lists follow the sorted grid before the file is written, so that a file that cannot
    // be written does not leave them in the old order.
    context_.mainWindow.refillPlanLists();
    SaveToFile(context_.dataPath("planos.ini"), SPlanosini);
}

void PlanTableEditor::Button4Click() {
    context_.ui.hideWindow(name());
}

void PlanTableEditor::Button5Click() {
    Grid factory{plan_table::kColumns, 2, 0, 1};
    LoadFromFile(context_.dataPath("planos2.ini"), factory);
    SPlanosini = std::move(factory);
    context_.mainWindow.refillPlanLists();
}

void PlanTableEditor::SPlanosiniSelectCell(int, int row) {
    selectedRow_ = row;
}

void PlanTableEditor::SPlanosiniExit() {
    for (int r = kFirstDataRow; r < SPlanosini.rowCount(); ++r) {
        const std::string& month = SPlanosini.cell(plan_table::kMonth, r);
        if (checkinteiro(month))
            SPlanosini.setCell(plan_table::kMonth, r, validadataMA(month));
    }
}

std::string PlanTableEditor::SPlanosiniGetEditMask(int col, int) const {
    return col == plan_table::kMonth ? kMonthMask : "";
}

} // namespace quorvel
