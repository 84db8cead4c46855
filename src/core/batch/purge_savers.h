#pragma once
// The savings-purge wizards as the batch types savers into them: each has the plan list, the
// balance page (one row per ticked plan with its anniversary day and balance), the "Diferença"
// page and the report header of PurgePages; they differ only in how their report totals.
#include "batch/saver_entry.h"

namespace quorvel {

// The daily wizard ("Poupança Diária").
const SaverEntry& dailyWizardSavers();
// The month-by-month state wizard, whichever court's table it was saved with.
const SaverEntry& stateMonthlyWizardSavers();
// The federal-court wizard (no fees).
const SaverEntry& federalCourtWizardSavers();
// The state judicial-debt wizard (TJSP and the other accumulated court tables).
const SaverEntry& stateDebtWizardSavers();

} // namespace quorvel
