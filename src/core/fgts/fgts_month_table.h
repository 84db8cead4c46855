#pragma once
// The FGTS month tables (fgtsmes3.tab, fgtsmes6.tab) of the balance mode: one credit a row,
// quarterly through 1989 and monthly from the Collor I credit of 02/05/1990 on. The differences
// start at fixed rows, so a row missing, a date or yield that does not read, a last row cut
// short or a table that stops before the update date would give other figures without any sign:
// such a table is refused before computing.
#include "common/grid.h"

#include <optional>
#include <string>

namespace quorvel {

// Month-table columns.
constexpr int kMesDate = 0;
constexpr int kMesRate = 3;
constexpr int kMesVerao = 6;
constexpr int kMesCollor = 7;
// The first month of each difference in the month table.
constexpr int kMesFirstVerao = 1;
constexpr int kMesFirstCollor = 10;
// The credit of the Collor I month, the row before the Collor I difference starts.
constexpr const char* kCollorCreditDate = "02/05/1990";

// Why `table`, loaded from the file `name`, cannot carry the balance mode up to `updateDate`;
// nothing when it can. `endsWithLineEnd` tells whether the file's last line was written whole.
std::optional<std::string> fgtsMonthTableProblem(const Grid& table, const std::string& name,
                                                 bool endsWithLineEnd,
                                                 const std::string& updateDate);

} // namespace quorvel
