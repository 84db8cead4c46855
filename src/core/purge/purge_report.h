#pragma once
// The reports of the "Poupança Diária" wizard, written by "Finalizar": `impx` for the savings
// index (teste.html) and `impx2` for the ORTN/BTN/TR index with the remuneratory interest shown
// apart (teste2.html, from the second worksheet).
#include "common/grid.h"
#include "purge/purge_interest.h"
#include "purge/purge_statement.h"
#include "report/report_skeleton.h"

namespace quorvel {

class DailyWizard;
class Workspace;

// The documents, from the wizard's finished state (amortizations already negated, second
// worksheet built) and the plan table; `printed`, when given, receives the totals printed.
ReportDocument buildImpx(const DailyWizard& form, const Grid& planTable, const ReportFont& font,
                         PrintedTotals* printed = nullptr);
ReportDocument buildImpx2(const DailyWizard& form, const Grid& planTable, const ReportFont& font,
                          PrintedTotals* printed = nullptr);

// The total of the report "Finalizar" writes from the finished wizard: the closing row of the
// worksheet that report prints (the second worksheet with the ORTN/BTN/TR index), with the
// procedural interest of STJuros.
GrandTotal dailyReportTotal(const DailyWizard& form);

// Write teste.html / teste2.html in the data directory and show it in the report view, ended
// by the debt statement when the calculation asks for it.
// Throws FileError when the file cannot be written.
void impx(const DailyWizard& form, Workspace& ws);
void impx2(const DailyWizard& form, Workspace& ws);

} // namespace quorvel
