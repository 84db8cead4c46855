/*
 * Closes a report with the debt statement when the main window asks for one, completing what the
 * calculator builds with data common to the whole calculation.
 */
#include "report/wanted_debt_statement.h"

#include "report/debt_statement_section.h"
#include "shell/statement_choice.h"
#include "tables/table_catalogue.h"

namespace quorvel {

void addWantedDebtStatement(ReportDocument& doc, const WindowContext& context,
                            std::string_view tableFile, const ReportFont& font,
                            const std::function<DebtStatement()>& build) {
    if (!debtStatementWanted(context.mainWindow))
        return;
    DebtStatement statement = build();
    // Set after build, so these replace whatever it put in the same fields.
    statement.parties = debtStatementParties(context.mainWindow);
    statement.table.origin = statementTableOrigin(context.dataDirectory, tableFile);
    addDebtStatement(doc, statement, font);
}

} // namespace quorvel
