#pragma once
// A workspace for driving the state judicial-debt wizard in tests: a recording user interface, a
// data directory of its own, a plan table and small accumulated court tables (layout B: month,
// accumulated index, currency) written as files, so each case shows every figure its
// expectations come from.
#include "common/file_io.h"
#include "common/grid_file.h"
#include "core/purge/daily_wizard_fixture.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_dir.h"
#include "purge/state_debt_wizard.h"
#include "shell/plan_table_editor.h"
#include "shell/workspace.h"

#include <string>
#include <vector>

namespace quorvel::test {

// One month of a layout-B table.
struct CourtMonth {
    std::string month;
    std::string index;
    std::string currency;
};

inline Grid courtTable(const std::vector<CourtMonth>& months) {
    Grid grid(3, static_cast<int>(months.size()) + 1, 0, 1);
    grid.setCell(0, 0, "Mês");
    grid.setCell(1, 0, "Índice");
    grid.setCell(2, 0, "Moeda");
    for (int r = 1; r <= static_cast<int>(months.size()); ++r) {
        grid.setCell(0, r, months[r - 1].month);
        grid.setCell(1, r, months[r - 1].index);
        grid.setCell(2, r, months[r - 1].currency);
    }
    return grid;
}

// Every correction table of the wizard.
inline const std::vector<std::string>& courtTableFiles() {
    static const std::vector<std::string> files = {
        StateDebtWizard::kTjspTable, StateDebtWizard::kTjmgTable, StateDebtWizard::kTjdfTable,
        StateDebtWizard::kEncogeNaoExpurgadaTable, StateDebtWizard::kEncogeExpurgadaTable};
    return files;
}

// Public throughout, so a table-driven test can build a fresh one per case.
class StateDebtTest : public ::testing::Test {
public:
    StateDebtTest() { ws.meudir = dir.path(); }
    void TestBody() override {}

    // Writes the plan table and t0001.tab, lists the plans as start-up does and opens the wizard
    // from its launcher; the court tables named get the same months.
    void setUp(const std::vector<Plan>& plans, const std::vector<CourtMonth>& months,
               const std::vector<std::string>& tables = courtTableFiles()) {
        SaveToFile(ws.dataPath("planos.ini"), planTable(plans));
        SaveToFile(ws.dataPath("t0001.tab"), courtTable(months));
        for (const std::string& table : tables)
            SaveToFile(ws.dataPath(table), courtTable(months));
        ws.plans = planTable(plans);
        ws.refillPlanLists();
        ws.DbitosJudiciaisSoPaulo1Click();
        form.FormShow();
    }

    void tick(int item) { form.CPlanos.checked[item] = true; }

    // The final month ("Data Atual"), typed on page 0.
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

    // Types a plan row's anniversary day and balance on page 1.
    void setBalance(int row, const std::string& day, const std::string& balance) {
        form.SSaldo.setCell(3, row, day);
        form.SSaldo.setCell(4, row, balance);
    }

    std::string firstMessage() const { return ui.messages.empty() ? "" : ui.messages[0]; }

    TempDir dir;
    RecordingUi ui;
    Workspace ws{ui};
    StateDebtWizard& form = ws.window<StateDebtWizard>();
};

} // namespace quorvel::test
