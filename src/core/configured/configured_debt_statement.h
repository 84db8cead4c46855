#pragma once
// The itemised statement of a finished configured-savings calculation, read from its report's
// month table and the figures printed below it.
#include "report/debt_statement.h"

namespace quorvel {

class ConfiguredWizard;

// The statement of the calculation whose report "Finalizar" has just written (the parties are
// left empty). The month table's differences are the principal, expressed in the update
// month's currency; the rest of the updated value is the correction with the savings' 0,5%
// a month, both in the table's yield; the moratory interest is the amount added to the total.
// The fees are printed beside that total, not in it, so the reconciliation leaves them out and
// the fee sentence says so.
DebtStatement configuredDebtStatement(const ConfiguredWizard& wizard);

} // namespace quorvel
