#pragma once
// The itemised statement of a finished FGTS progressive-interest calculation, read from the
// month table its report printed.
#include "report/debt_statement.h"

namespace quorvel {

class FgtsProgressiveInterest;

// The statement of the calculation whose report "Finalizar" has just written (the parties are
// left empty). Each month's JAM the bank failed to credit (column f) is principal, expressed in
// the currency of the last month printed through the currency changes after it; the rest of the
// accumulated difference (column h) is the JAM the differences earned since (column g, and the
// reflexes of the IPC of 01/89 and 04/90 when chosen): correction with the progressive interest
// inside it, whose yearly rates and months the statement lists. There is no moratory interest,
// fee or cost in this calculation.
DebtStatement fgtsProgressiveDebtStatement(const FgtsProgressiveInterest& calculator);

} // namespace quorvel
