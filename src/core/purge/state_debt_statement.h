#pragma once
// The debt statement of the state judicial-debt wizard: each plan's missing amount corrected in
// one step by the court's accumulated table, compound remuneratory interest, simple moratory
// interest and fees, with the figures its report printed.
#include "common/grid.h"
#include "purge/state_debt_report.h"
#include "report/debt_statement.h"

#include <string>

namespace quorvel {

class StateDebtWizard;

// The principal of each plan is its amount converted to the currency of the final month by the
// currency changes the court tables make in between; the correction is what the printed
// corrected amount adds to it.
DebtStatement stateDebtStatement(const StateDebtWizard& form, const Grid& planTable,
                                 const std::string& dataDirectory, const StateDebtPrinted& printed,
                                 const StatementParties& parties);

} // namespace quorvel
