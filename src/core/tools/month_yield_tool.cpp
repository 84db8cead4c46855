#include "tools/month_yield_tool.h"

namespace quorvel {

MonthYieldTool::MonthYieldTool(WindowContext&) : WindowOf("Rendimento no mês") {}

} // namespace quorvel
