#pragma once
// The notes the purge reports print for each ticked plan: which plans are ticked, and the
// paragraphs explaining how each plan's missing amount was found (balance, index credited,
// index due, their difference and the amount missing from the account).
#include "common/controls.h"
#include "common/grid.h"
#include "report/report_skeleton.h"

#include <vector>

namespace quorvel {

// A plan the user ticked: its plan-table row and its row in SSaldo and SBase (the n-th ticked
// plan uses row n).
struct TickedPlan {
    int tableRow;
    int gridRow;
};
std::vector<TickedPlan> tickedPlans(const CheckList& CPlanos, const Grid& planTable);

struct PlanExplanationStyle {
    // The first paragraph in bold as a whole ("<p><tr><td><b>name ... = MoedaSaldo</b>"), as the
    // state wizard writes it, instead of bold on the amount only.
    bool boldFirstLine = false;
    // With remuneratory interest each index is shown plus 0,5% of interest (0,5 + 1,005 x
    // index); without it the index stands for itself.
    bool withRemuneratoryInterest = true;
};

// One group of paragraphs per ticked plan, from SSaldo, SBase and the plan table.
void addPlanExplanations(ReportDocument& doc, const Grid& SSaldo, const Grid& SBase,
                         const Grid& planTable, const std::vector<TickedPlan>& plans,
                         const PlanExplanationStyle& style);

} // namespace quorvel
