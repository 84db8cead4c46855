#include "shell/ticked_plans.h"

#include "common/conventions.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/plan_table.h"
#include "common/row_text.h"
#include "shell/workspace.h"

namespace quorvel {

void refuseTickedPlan(const Workspace& ws, const std::string& path, const std::string& plan,
                      const std::string& window, bool positionExists, bool savedTable) {
    std::string why = savedTable ? "a tabela de planos gravada no cálculo não o traz"
                                 : "a tabela de planos atual (planos.ini) não o traz";
    if (!savedTable && !fileExists(ws.dataPath("planos.ini")))
        why = "a tabela de planos (planos.ini) não existe ou não pode ser lida";
    else if (positionExists)
        why += " nessa posição";
    throw FileError("O arquivo " + path + " não pode ser refeito: o plano marcado \"" + plan +
                    "\" na janela " + window + " não pode ser calculado, pois " + why + ".");
}

void requireTickedPlansInTable(const Workspace& ws, const std::vector<std::string>& lines,
                               const Grid& plans, const std::string& window,
                               const std::string& path) {
    // Line 2: the plan count; then the ticks; then the plan grid's row count and its rows, the
    // ticked plans in list order and the final-date row last.
    const int count = strToInt(lines.at(1));
    if (count >= plans.rowCount())
        return;
    const std::size_t gridAt = 2 + static_cast<std::size_t>(count);
    const int savedRows = strToInt(lines.at(gridAt));
    int savedPlan = 1;
    for (int i = 0; i < count; ++i) {
        if (lines.at(2 + static_cast<std::size_t>(i)) != "true")
            continue;
        const int row = i + 1;
        const std::string& tableName = plans.cell(plan_table::kName, row);
        const std::string& tableMonth = plans.cell(plan_table::kMonth, row);
        // A plan without a month is left out of the plan grid, now as when the file was saved.
        if (!checkinteiro(tableMonth))
            continue;
        if (savedPlan >= savedRows - 1)
            refuseTickedPlan(ws, path, tableName, window, true, false);
        const std::vector<std::string> saved =
            fromRowText(lines.at(gridAt + static_cast<std::size_t>(savedPlan)), 2);
        ++savedPlan;
        const std::string savedName = saved.empty() ? std::string() : saved[0];
        const std::string savedMonth = saved.size() < 2 ? std::string() : saved[1];
        if (savedName != tableName || savedMonth != tableMonth)
            refuseTickedPlan(ws, path, savedName + " (" + savedMonth + ")", window, true, false);
    }
    // A plan the file computed that no ticked plan of the table stands for any more.
    if (savedPlan < savedRows - 1) {
        const std::vector<std::string> saved =
            fromRowText(lines.at(gridAt + static_cast<std::size_t>(savedPlan)), 1);
        refuseTickedPlan(ws, path, saved.empty() ? std::string() : saved[0], window, false, false);
    }
}

} // namespace quorvel
