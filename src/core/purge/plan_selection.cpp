#include "purge/plan_selection.h"

#include "common/conventions.h"
#include "common/dates.h"
#include "common/grid_ops.h"
#include "common/index_table.h"
#include "common/plan_table.h"

#include <algorithm>

namespace quorvel {

namespace {
// Without remuneratory interest the purge excludes the 0,5% the account would have earned.
constexpr long double kRemuneratoryFactor = 1.005L;
} // namespace

void CPlanosx(const Grid& planTable, const CheckList& CPlanos, const Grid& indice, Grid& SPlanos,
              Grid& SBase, const PlanSelectionOptions& options) {
    const std::string typedFinalDate = SPlanos.cell(plan_table::kMonth, SPlanos.rowCount() - 1);

    // One row per plan-table row plus the final-date row; the hidden third column carries the
    // percentage until SBase is filled.
    SPlanos.setRowCount(std::max(planTable.rowCount() + 1, 2));
    SPlanos.setColCount(3);
    for (int r = 1; r < SPlanos.rowCount(); ++r)
        for (int c = 0; c < SPlanos.colCount(); ++c)
            SPlanos.setCell(c, r, "");

    for (int k = 1; k < planTable.rowCount(); ++k) {
        if (!CPlanos.isChecked(k - 1))
            continue;
        for (int c = plan_table::kName; c <= plan_table::kMissingPercent; ++c)
            SPlanos.setCell(c, k, planTable.cell(c, k));
    }

    const int finalRow = SPlanos.rowCount() - 1;
    SPlanos.setCell(plan_table::kName, finalRow, options.finalRowCaption);
    SPlanos.setCell(plan_table::kMonth, finalRow,
                    checkinteiro(typedFinalDate) ? typedFinalDate : latestMonth(indice));

    // Unticked plans (and plans without a month) leave no row behind.
    for (int r = 1; r < SPlanos.rowCount() - 1;) {
        if (checkinteiro(SPlanos.cell(plan_table::kMonth, r)))
            ++r;
        else
            RemoveLinha(SPlanos, r);
    }

    if (SPlanos.rowCount() > 2)
        SBase.setRowCount(SPlanos.rowCount() - 1);
    for (int i = 1; i < SPlanos.rowCount() - 1; ++i) {
        const std::string& month = SPlanos.cell(plan_table::kMonth, i);
        SBase.setCell(0, i, SPlanos.cell(plan_table::kName, i));
        SBase.setCell(1, i, month);
        const std::string& percent = SPlanos.cell(plan_table::kMissingPercent, i);
        SBase.setCell(2, i,
                      options.naoUsarJuros
                          ? formatFloat("0.0000", RemovePontoPlain(percent) / kRemuneratoryFactor)
                          : percent);
        SBase.setCell(3, i, nextMonthKey(month));
    }

    SPlanos.setColCount(2);
}

} // namespace quorvel
