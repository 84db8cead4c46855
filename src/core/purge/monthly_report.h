#pragma once
// The reports of the month-by-month state wizard (teste.html) and of the federal-court wizard
// (jf.html): the frame of the "Poupança Diária" report with their own notes, worksheet table,
// interest and fee lines.
#include "common/grid.h"
#include "purge/purge_statement.h"
#include "report/report_skeleton.h"

namespace quorvel {

class StateMonthlyWizard;
class FederalCourtWizard;
class Workspace;

// The documents, from the wizard's finished state (amortizations already negated) and the plan
// table; `printed`, when given, receives the totals printed.
ReportDocument buildImpxMensal(const StateMonthlyWizard& form, const Grid& planTable,
                               const ReportFont& font, PrintedTotals* printed = nullptr);
ReportDocument buildImpxJf(const FederalCourtWizard& form, const Grid& planTable,
                           const ReportFont& font, PrintedTotals* printed = nullptr);

// Write teste.html / jf.html in the data directory and show it in the report view, ended by the
// debt statement when the calculation asks for it. A total row
// of the procedural interest without a digit is set to "0" in STJuros, as the report reads it.
// Throws FileError when the file cannot be written.
void impxMensal(StateMonthlyWizard& form, Workspace& ws);
void impxJf(FederalCourtWizard& form, Workspace& ws);

} // namespace quorvel
