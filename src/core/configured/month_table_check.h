#pragma once
// The month tables of the configured wizards (mes.tab, mes2.tab, mes3.tab) hold their purge rows
// at fixed positions and are run row by row up to the update month. A row missing, a yield that
// does not read as a number, a last row cut short or a table that stops before the update month
// would give other figures without any sign, so such a table is refused before computing.
#include "common/grid.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// Why `table`, loaded from the file `name`, cannot carry a computation up to the month of
// `updateDate` with its purge rows at `purgeRows`; nothing when it can. `endsWithLineEnd` tells
// whether the file's last line was written whole.
std::optional<std::string> monthTableProblem(const Grid& table, const std::string& name,
                                             bool endsWithLineEnd,
                                             const std::vector<int>& purgeRows,
                                             const std::string& updateDate);

} // namespace quorvel
