#pragma once
// Index tables built from a monthly series (see series_reader.h): layout A (the yield by
// anniversary day, the currency on the first day of each month and the divisor of a change
// within it) or layout B (an accumulated index in the courts' whole-month currencies).
//
// A series line of month M holds what happened over month M: its variation in percent, its
// factor (1 + variation / 100), or, for an accumulated table, the index at the start of M as the
// courts publish their factors (already divided at each currency change). So layout A's row M
// is the variation of M, and layout B chains the variations from an index of 1 on the first
// month, so that the index of M + 1 holds the variation of M, as the courts' factors do (the
// table runs one month past the series).
#include "common/grid.h"
#include "tables/series_reader.h"

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

enum class TableLayout { A, B, Own, Marker };
enum class SeriesKind { Variation, Factor, Accumulated };

// "variacao", "fator", "acumulado" and "A", "B": false for another text.
bool parseSeriesKind(std::string_view text, SeriesKind& kind);
std::string_view seriesKindName(SeriesKind kind);
bool parseTableLayout(std::string_view text, TableLayout& layout);

struct BuiltTable {
    Grid grid;
    int firstMonth = -1; // month numbers of the first and last rows
    int lastMonth = -1;
    bool perDay = false; // the series gave 31 values a month
};

// Throws SeriesError naming the line for an empty series, months out of order, a gap, a
// repeated month, a number that cannot be read, a variation of -100% or less, a factor or an
// accumulated index not above zero, and a series that does not fit the layout.
BuiltTable buildIndexTable(const std::vector<SeriesLine>& series, TableLayout layout,
                           SeriesKind kind);

// The first and last `edge` rows of a built table as short lines ("06/1994   dia 1: 47,4300
// dia 31: 47,4300   CR$ ÷ 2750", "01/2026   0,3535007522   R$"), "..." between them.
std::vector<std::string> previewLines(const BuiltTable& built, TableLayout layout, int edge);

} // namespace quorvel
