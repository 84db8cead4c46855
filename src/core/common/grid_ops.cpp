#include "common/grid_ops.h"

#include "common/row_text.h"
#include "common/utf8.h"

#include <cstddef>
#include <string_view>
#include <utility>

namespace quorvel {
namespace {

// Decodes one UTF-8 character at text[i] and advances i; a byte that starts no valid sequence
// is taken as a character of its own, so every text has an order.
char32_t nextChar(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    return decodeUtf8(text, i).value_or(lead);
}

// Lower case for the Latin-1 letters (the accented capitals sit 0x20 below their small forms).
char32_t lower(char32_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7))
        return c + 0x20;
    return c;
}

// The letter an accented small letter is written on: "á", "ã", "â", "à" are "a", "ç" is "c".
char32_t baseLetter(char32_t c) {
    static constexpr std::u32string_view kAccented = U"àáâãäåçèéêëìíîïñòóôõöùúûüýÿ";
    static constexpr std::u32string_view kBase = U"aaaaaaceeeeiiiinooooouuuuyy";
    const auto at = kAccented.find(c);
    return at == std::u32string_view::npos ? c : kBase[at];
}

int compareBy(const std::string& a, const std::string& b, char32_t (*key)(char32_t)) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        const char32_t x = key(nextChar(a, i));
        const char32_t y = key(nextChar(b, j));
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

char32_t primaryKey(char32_t c) {
    return baseLetter(lower(c));
}

} // namespace

// Letters compare first without their accents and case; texts equal in that way are then
// ordered by their accents ("a" before "á" before "b"), never by case.
int compareTextPortuguese(const std::string& a, const std::string& b) {
    if (const int primary = compareBy(a, b, primaryKey))
        return primary;
    return compareBy(a, b, lower);
}

void Sortgrid(Grid& grid, int SortCol) {
    const int first = grid.fixedRows();
    for (int a = first; a < grid.rowCount() - 1; ++a)
        for (int b = a + 1; b < grid.rowCount(); ++b)
            if (compareTextPortuguese(grid.cell(SortCol, a), grid.cell(SortCol, b)) > 0) {
                auto rowA = grid.row(a);
                auto rowB = grid.row(b);
                for (int c = 0; c < grid.colCount(); ++c) {
                    grid.setCell(c, a, std::move(rowB[static_cast<std::size_t>(c)]));
                    grid.setCell(c, b, std::move(rowA[static_cast<std::size_t>(c)]));
                }
            }
}

void RemoveLinha(Grid& grid, int linha) {
    // A number that names no row removes nothing (moving "the rows after it" up would lose
    // row 0 for a negative one, and clear the last row for one beyond the end).
    if (linha < 0 || linha >= grid.rowCount())
        return;
    for (int r = linha; r < grid.rowCount() - 1; ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(c, r, grid.cell(c, r + 1));
    grid.setRowCount(grid.rowCount() - 1);
}

void InsereCol(Grid& grid, int Colx) {
    // A negative column number names no column; shifting from it would blank column 0.
    if (Colx < 0)
        return;
    grid.setColCount(grid.colCount() + 1);
    // Each column moves one place right as its saved row text read back would: an empty cell
    // arrives as a single blank, any other text unchanged.
    for (int c = grid.colCount() - 1; c > Colx; --c)
        for (int r = 0; r < grid.rowCount(); ++r) {
            const std::string& moved = grid.cell(c - 1, r);
            grid.setCell(c, r, moved.empty() ? std::string(" ") : moved);
        }
}

} // namespace quorvel
