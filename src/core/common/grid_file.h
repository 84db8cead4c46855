#pragma once
// The grid file: one line per row, every cell followed by TAB, every line by CR LF,
// Windows-1252, no byte-order mark.
#include "common/grid.h"

#include <string>
#include <string_view>

namespace quorvel {

std::string gridToFileBytes(const Grid& grid);
// Loads file bytes into the grid: the grid grows and never shrinks; cells the file does not
// reach keep their contents. A byte-order mark selects UTF-8 or UTF-16 (LE/BE), otherwise
// Windows-1252; CR LF, LF and CR end lines.
void loadGridFromBytes(std::string_view bytes, Grid& grid);

// SaveToFile: writes atomically, replacing the file. Throws FileError.
void SaveToFile(const std::string& path, const Grid& grid);
// LoadFromFile: throws FileError when the file cannot be opened.
void LoadFromFile(const std::string& path, Grid& grid);

} // namespace quorvel
