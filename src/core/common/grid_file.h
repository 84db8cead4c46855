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

// The one limit of every table load (at start, by the launchers, by the editors): the real
// tables are a few hundred kilobytes with lines of a few hundred bytes, and a damaged or foreign
// file beyond these would take minutes and gigabytes to load.
constexpr long long kMaxTableFileBytes = 8LL * 1024 * 1024;
constexpr long long kMaxTableLineBytes = 64LL * 1024;

// SaveToFile: writes atomically, replacing the file. Throws FileError.
void SaveToFile(const std::string& path, const Grid& grid);
// LoadFromFile: throws FileError when the file is not a regular file, cannot be opened, is
// larger than kMaxTableFileBytes or has a line longer than kMaxTableLineBytes; the grid is
// untouched then.
void LoadFromFile(const std::string& path, Grid& grid);
// Throws FileError (naming path) when a line of bytes is longer than kMaxTableLineBytes.
void requireTableLinesAtMost(std::string_view bytes, const std::string& path);

} // namespace quorvel
