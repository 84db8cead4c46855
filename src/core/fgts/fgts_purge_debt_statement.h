#pragma once
// The itemised statement of a finished FGTS purge calculation, read from the worksheet its
// report printed: the yield-mode sheet, or the balance mode's month table and summary.
#include "report/debt_statement.h"

namespace quorvel {

class FgtsPurgeWizard;

// The statement of the calculation whose report "Finalizar" has just written (the parties are
// left empty). Each plan's difference is the principal, expressed in the currency of the update
// date; the rest of the corrected value is the JAM correction with the account's remuneratory
// interest; moratory interest, fees and costs are the worksheet's own lines, all inside the
// total it prints.
DebtStatement fgtsPurgeDebtStatement(const FgtsPurgeWizard& wizard);

} // namespace quorvel
