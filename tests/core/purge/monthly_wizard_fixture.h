#pragma once
// A workspace for driving the month-by-month state wizard and the federal-court wizard in
// tests: the daily wizard's fixture tables, written to the data directory as the court tables
// the wizards load, and a walk through the pages.
#include "common/grid_file.h"
#include "core/purge/daily_wizard_fixture.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_monthly_wizard.h"

namespace quorvel::test {

// Sets the report columns 5 to 9 of plan-table row `row` (1-based).
inline void setPlanIndexes(Grid& plans, int row, const std::string& official,
                           const std::string& officialValue, const std::string& claimed,
                           const std::string& claimedValue, const std::string& newCurrency = "") {
    plans.setCell(5, row, official);
    plans.setCell(6, row, officialValue);
    plans.setCell(7, row, claimed);
    plans.setCell(8, row, claimedValue);
    plans.setCell(9, row, newCurrency);
}

template <class Wizard> class MonthlyWizardTest : public Tform2Test {
public:
    // Lists the plans, writes `months` as `tableFile` and loads it into the index grid.
    void setUp(const std::vector<Plan>& plans, const std::vector<IndexMonth>& months,
               const std::string& tableFile) {
        ws.window<PlanTableEditor>().SPlanosini = planTable(plans);
        writeTable(tableFile, months);
        ws.indice = indexTable(months);
        wizard.CPlanos.clear();
        for (const Plan& p : plans)
            wizard.CPlanos.add(p.name);
        wizard.FormShow();
    }

    void writeTable(const std::string& file, const std::vector<IndexMonth>& months) {
        SaveToFile(ws.dataPath(file), indexTable(months));
    }

    void tickPlan(int item) { wizard.CPlanos.checked[item] = true; }

    void setFinal(const std::string& month) {
        wizard.CPlanosx();
        wizard.SPlanos.setCell(1, wizard.SPlanos.rowCount() - 1, month);
    }

    void walk(int page) {
        while (wizard.pagina < page) {
            const int before = wizard.pagina;
            wizard.SpeedButton2Click();
            if (wizard.pagina <= before)
                return;
        }
    }

    std::string sheet(int col, int row) const { return wizard.planilha.cell(col, row); }

    Wizard& wizard = ws.window<Wizard>();
};

} // namespace quorvel::test
