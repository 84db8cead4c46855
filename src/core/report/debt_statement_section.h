#pragma once
// The section "Demonstrativo do débito (art. 524 do CPC)" that closes a report when the
// calculation asks for it: plain text and small tables, each table opening with its heading
// row, readable without colours and narrow enough for an A4 page in portrait.
#include "report/debt_statement.h"
#include "report/report_skeleton.h"

#include <string>
#include <vector>

namespace quorvel {

inline constexpr const char* kDebtStatementTitle = "Demonstrativo do débito (art. 524 do CPC)";

// The section's lines, in the report font, starting on a new printed page.
std::vector<std::string> debtStatementLines(const DebtStatement& statement, const ReportFont& font);

// Adds the section after everything the report holds, before the line that closes the document
// ("</body></html>", the last one holding it), so that the file stays one well-formed page; at
// the end when there is no such line. Nothing before that point changes.
void addDebtStatement(ReportDocument& doc, const DebtStatement& statement, const ReportFont& font);

// The reconciliation as one sentence: "principal 1.000,00 + correção ... = total 1.234,56".
std::string reconciliationSentence(const StatementReconciliation& reconciliation);

// Text made safe inside the report's HTML: &, <, > and " written as entities.
std::string htmlText(const std::string& text);

} // namespace quorvel
