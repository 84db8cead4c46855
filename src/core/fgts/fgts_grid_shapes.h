#pragma once
// The grid widths the FGTS calculators compute with: a snapshot that gives one of these grids
// another width is damaged and is refused before anything is restored.
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

struct FgtsGridShape {
    std::string_view grid;
    long long columns;
    bool atLeast; // the width is a minimum (a month table may carry extra columns)
};

// " tem N colunas (deve ter M)" for a width the window cannot compute with; nothing for a
// width it takes or for a grid it does not list.
template <std::size_t N>
std::optional<std::string> damagedFgtsGrid(const FgtsGridShape (&shapes)[N], std::string_view grid,
                                           long long columns) {
    if (columns <= 0)
        return std::nullopt;
    for (const FgtsGridShape& shape : shapes) {
        if (shape.grid != grid)
            continue;
        if (shape.atLeast ? columns >= shape.columns : columns == shape.columns)
            return std::nullopt;
        return " tem " + std::to_string(columns) + (columns == 1 ? " coluna" : " colunas") +
               " (deve ter " + (shape.atLeast ? "ao menos " : "") + std::to_string(shape.columns) +
               ")";
    }
    return std::nullopt;
}

} // namespace quorvel
