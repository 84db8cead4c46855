#pragma once
// The report of the state judicial-debt wizard (teste.html): the header, the notes on each
// plan, the corrected amounts, the court table used, remuneratory and moratory interest, fees
// and the footer. No style sheet: the document is the font and three tables.
#include "common/grid.h"
#include "report/report_skeleton.h"

#include <optional>
#include <string>

namespace quorvel {

class StateDebtWizard;
class Workspace;

// The figures the report printed after the correction table.
struct StateDebtPrinted {
    std::string corrected;                   // the "Total" row's corrected amount
    std::optional<std::string> remuneratory; // the compound remuneratory interest
    std::optional<std::string> moratory;     // "VALOR DOS JUROS MORATÓRIOS"
    std::optional<std::string> fee;          // the fee, when printed
    std::string feeBasis;                    // how the fee was reached, as a sentence
    std::string reportTotal;                 // the last total line's figure
};

// The document, from the wizard's finished state; `printed`, when given, receives the figures
// printed. Running the interest texts updates the window's kept compound amount and moratory
// percentage, as the report always has.
ReportDocument buildStateDebtReport(StateDebtWizard& form, const Grid& planTable,
                                    const ReportFont& font, StateDebtPrinted* printed = nullptr);

// Writes teste.html in the data directory and shows it in the report view, ended by the debt
// statement when the calculation asks for it. Throws FileError.
void impxStateDebt(StateDebtWizard& form, Workspace& ws);

} // namespace quorvel
