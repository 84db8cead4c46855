#pragma once
// The step every calculator takes at "Finalizar" for the debt statement: when the calculation
// asks for it, the statement the calculator builds from its finished worksheet, with the
// parties the calculation names and the origin of the table it read, closes the report.
// Otherwise the report is left exactly as it was.
#include "report/debt_statement.h"
#include "report/report_skeleton.h"
#include "shell/window_context.h"

#include <functional>
#include <string_view>

namespace quorvel {

// `build` runs only when the statement is wanted. Throws FileError when the table file cannot
// be read for its origin.
void addWantedDebtStatement(ReportDocument& doc, const WindowContext& context,
                            std::string_view tableFile, const ReportFont& font,
                            const std::function<DebtStatement()>& build);

} // namespace quorvel
