#pragma once
// The report of the state judicial-debt wizard (teste.html): the header, the notes on each
// plan, the corrected amounts, the court table used, remuneratory and moratory interest, fees
// and the footer. No style sheet: the document is the font and three tables.
#include "common/grid.h"
#include "report/report_skeleton.h"

namespace quorvel {

class StateDebtWizard;
class Workspace;

// The document, from the wizard's finished state. Running the interest texts updates the
// window's kept compound amount and moratory percentage, as the report always has.
ReportDocument buildStateDebtReport(StateDebtWizard& form, const Grid& planTable,
                                    const ReportFont& font);

// Writes teste.html in the data directory and shows it in the report view. Throws FileError.
void impxStateDebt(StateDebtWizard& form, Workspace& ws);

} // namespace quorvel
