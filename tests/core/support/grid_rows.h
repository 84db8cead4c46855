#pragma once
// Grids written as literal rows in tests: {{"a", "b"}, {"c", ""}} is a 2 x 2 grid.
#include "common/grid.h"

#include <string>
#include <vector>

namespace quorvel::test {

using Rows = std::vector<std::vector<std::string>>;

inline Grid gridOf(const Rows& rows) {
    Grid grid(static_cast<int>(rows.empty() ? 0 : rows[0].size()), static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid.setCell(static_cast<int>(c), static_cast<int>(r), rows[r][c]);
    return grid;
}

inline Rows cellsOf(const Grid& grid) {
    Rows rows;
    for (int r = 0; r < grid.rowCount(); ++r)
        rows.push_back(grid.row(r));
    return rows;
}

} // namespace quorvel::test
