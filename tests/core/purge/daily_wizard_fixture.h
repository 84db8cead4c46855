#pragma once
// A workspace for driving the "Poupança Diária" wizard in tests: a recording user interface, a
// data directory of its own, and small index and plan tables built row by row, so each case
// shows every figure its expectations are computed from.
#include "core/support/recording_ui.h"
#include "core/support/temp_workspace.h"
#include "purge/daily_wizard.h"
#include "shell/plan_table_editor.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace quorvel::test {

// One month of a layout-A index table: every anniversary day yields `yield` unless `byDay`
// says otherwise.
struct IndexMonth {
    std::string month;
    std::string yield;
    std::string currency = "Cz$";
    std::string divisor = "";
    std::map<int, std::string> byDay = {};
};

inline Grid indexTable(const std::vector<IndexMonth>& months) {
    Grid grid(34, static_cast<int>(months.size()) + 1, 0, 1);
    grid.setCell(0, 0, "Mês");
    for (int r = 1; r <= static_cast<int>(months.size()); ++r) {
        const IndexMonth& m = months[r - 1];
        grid.setCell(0, r, m.month);
        for (int day = 1; day <= 31; ++day) {
            const auto special = m.byDay.find(day);
            grid.setCell(day, r, special != m.byDay.end() ? special->second : m.yield);
        }
        grid.setCell(32, r, m.currency);
        grid.setCell(33, r, m.divisor);
    }
    return grid;
}

// One plan-table row: name, month, missing percentage, currency change, currency.
struct Plan {
    std::string name;
    std::string month;
    std::string percent;
    std::string currencyChange = "";
    std::string currency = "Cz$";
};

inline Grid planTable(const std::vector<Plan>& plans) {
    Grid grid(10, static_cast<int>(plans.size()) + 1, 0, 1);
    grid.setCell(0, 0, "Expurgo");
    grid.setCell(1, 0, "Data");
    for (int r = 1; r <= static_cast<int>(plans.size()); ++r) {
        const Plan& p = plans[r - 1];
        grid.setCell(0, r, p.name);
        grid.setCell(1, r, p.month);
        grid.setCell(2, r, p.percent);
        grid.setCell(3, r, p.currencyChange);
        grid.setCell(4, r, p.currency);
    }
    return grid;
}

// Public throughout, so a table-driven test can build a fresh one per case.
// The workspace (`ws`, `ui`) works on a temporary data directory of its own.
class Tform2Test : public ::testing::Test, public TempWorkspace<RecordingUi> {
public:
    // A fixture built by hand as one case of a table-driven test runs no body of its own.
    void TestBody() override {}

    // Loads the tables, lists the plans in CPlanos as start-up does and shows the wizard.
    void setUpTables(const std::vector<Plan>& plans, const std::vector<IndexMonth>& months) {
        ws.window<PlanTableEditor>().SPlanosini = planTable(plans);
        ws.indice = indexTable(months);
        form.CPlanos.clear();
        for (const Plan& p : plans)
            form.CPlanos.add(p.name);
        form.FormShow();
    }

    void tick(int item) { form.CPlanos.checked[item] = true; }

    // The final date of the calculation ("Atualizar até"), typed on page 0.
    void setFinalMonth(const std::string& month) {
        form.CPlanosx();
        form.SPlanos.setCell(1, form.SPlanos.rowCount() - 1, month);
    }

    // Walks "Próximo" until the page counter reaches `page` (or stops moving).
    void walkTo(int page) {
        while (form.pagina < page) {
            const int before = form.pagina;
            form.SpeedButton2Click();
            if (form.pagina <= before)
                return;
        }
    }

    std::string cell(int col, int row) const { return form.planilha.cell(col, row); }

    DailyWizard& form = ws.window<DailyWizard>();
};

} // namespace quorvel::test
