#pragma once
// The reports of the "Poupança Diária" wizard, written by "Finalizar": `impx` for the savings
// index (teste.html) and `impx2` for the ORTN/BTN/TR index with the remuneratory interest shown
// apart (teste2.html, from the second worksheet).
#include "common/grid.h"
#include "purge/report_skeleton.h"

namespace quorvel {

class TForm2;
class Workspace;

// The documents, from the wizard's finished state (amortizations already negated, second
// worksheet built) and the plan table.
ReportDocument buildImpx(const TForm2& form, const Grid& planTable, const ReportFont& font);
ReportDocument buildImpx2(const TForm2& form, const Grid& planTable, const ReportFont& font);

// Write teste.html / teste2.html in the data directory and show it in the report view.
// Throws FileError when the file cannot be written.
void impx(const TForm2& form, Workspace& ws);
void impx2(const TForm2& form, Workspace& ws);

} // namespace quorvel
