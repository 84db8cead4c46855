#pragma once
// The grid utilities every window calls.
#include "common/grid.h"

namespace quorvel {

// Exchange sort of the non-fixed rows by the text of SortCol, case-insensitive, Portuguese
// letters ordered with their base letter (á, ã, â, à next to a; ç next to c).
void Sortgrid(Grid& grid, int SortCol);
// Rows after linha move up one place; the row count drops by one when linha is a row.
void RemoveLinha(Grid& grid, int linha);
// Inserts a column after Colx that starts as a copy of Colx (moved columns pass through row
// text, so their empty cells become " ").
void InsereCol(Grid& grid, int Colx);

// Compares two texts as Sortgrid does: <0, 0, >0.
int compareTextPortuguese(const std::string& a, const std::string& b);

} // namespace quorvel
