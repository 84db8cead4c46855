/*
 * Stores each row as a vector that may be shorter than the grid is wide, and lets cell() answer
 * for the missing tail with an empty text. The other methods keep two rules: rows_ has rowCount_
 * entries, and no row is longer than colCount_. Changes to size or text also raise revision_,
 * which IndexLoader relies on to see whether its table is untouched.
 */
#include "common/grid.h"

#include <algorithm>
#include <utility>

namespace quorvel {
namespace {
// cell() returns a reference, so its empty answer needs an object that outlives the call.
const std::string kEmpty;
}

Grid::Grid(int colCount, int rowCount, int fixedCols, int fixedRows)
    : colCount_(std::max(colCount, 0)), rowCount_(std::max(rowCount, 0)), fixedCols_(fixedCols),
      fixedRows_(fixedRows), rows_(static_cast<std::size_t>(rowCount_)) {}

// An assigned grid takes a revision past both its own and the other's, so that neither an
// earlier revision of its own nor one copied along reads as unchanged.
Grid& Grid::operator=(const Grid& other) {
    // Revision 3 assigned from revision 7 becomes 8.
    const unsigned long long revision = std::max(revision_, other.revision_) + 1;
    colCount_ = other.colCount_;
    rowCount_ = other.rowCount_;
    fixedCols_ = other.fixedCols_;
    fixedRows_ = other.fixedRows_;
    rows_ = other.rows_;
    revision_ = revision;
    return *this;
}

Grid& Grid::operator=(Grid&& other) noexcept {
    const unsigned long long revision = std::max(revision_, other.revision_) + 1;
    colCount_ = other.colCount_;
    rowCount_ = other.rowCount_;
    fixedCols_ = other.fixedCols_;
    fixedRows_ = other.fixedRows_;
    // The source gives up its rows but keeps its counts, so it needs setRowCount or an assignment
    // before its cells are read again.
    rows_ = std::move(other.rows_);
    revision_ = revision;
    return *this;
}

void Grid::setColCount(int n) {
    ++revision_;
    n = std::max(n, 0);
    // Stored cells past the new width must go, or a later widening would bring their old text
    // back. Growing touches no row.
    if (n < colCount_)
        for (auto& cells : rows_)
            if (cells.size() > static_cast<std::size_t>(n))
                cells.resize(static_cast<std::size_t>(n));
    colCount_ = n;
}

void Grid::setRowCount(int n) {
    ++revision_;
    n = std::max(n, 0);
    rows_.resize(static_cast<std::size_t>(n));
    rowCount_ = n;
}

const std::string& Grid::cell(int col, int row) const {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_)
        return kEmpty;
    const auto& cells = rows_[static_cast<std::size_t>(row)];
    const auto c = static_cast<std::size_t>(col);
    return c < cells.size() ? cells[c] : kEmpty;
}

void Grid::setCell(int col, int row, std::string text) {
    if (col < 0 || row < 0 || col >= colCount_ || row >= rowCount_)
        return;
    ++revision_;
    auto& cells = rows_[static_cast<std::size_t>(row)];
    const auto c = static_cast<std::size_t>(col);
    if (c >= cells.size()) {
        // An empty text past the stored end already reads as empty, so the row stays short, though
        // the revision has grown.
        if (text.empty())
            return;
        cells.resize(c + 1);
    }
    cells[c] = std::move(text);
}

void Grid::reserveRow(int row, int n) {
    if (row >= 0 && row < rowCount_ && n > 0)
        rows_[static_cast<std::size_t>(row)].reserve(
            static_cast<std::size_t>(std::min(n, colCount_)));
}

void Grid::setLeadingCells(int row, std::vector<std::string> texts, int count) {
    if (row < 0 || row >= rowCount_)
        return;
    ++revision_;
    auto& cells = rows_[static_cast<std::size_t>(row)];
    const std::size_t given = std::min(texts.size(), static_cast<std::size_t>(colCount_));
    texts.resize(given);
    if (cells.size() <= given) {
        cells = std::move(texts);
        return;
    }
    // With 6 stored cells, 2 texts and a count of 4, replaced is 4: cells 0 and 1 take the texts,
    // 2 and 3 are emptied, 4 and 5 stay.
    const std::size_t replaced =
        std::min(cells.size(), std::max(given, static_cast<std::size_t>(std::max(count, 0))));
    for (std::size_t c = 0; c < replaced; ++c) {
        if (c < given)
            cells[c] = std::move(texts[c]);
        else
            cells[c].clear();
    }
}

// Always colCount_ texts, padded with empty ones; a row outside the grid gives only empty texts.
std::vector<std::string> Grid::row(int r) const {
    std::vector<std::string> cells(static_cast<std::size_t>(colCount_));
    for (int c = 0; c < colCount_; ++c)
        cells[static_cast<std::size_t>(c)] = cell(c, r);
    return cells;
}

std::vector<std::string> Grid::column(int c) const {
    std::vector<std::string> cells(static_cast<std::size_t>(rowCount_));
    for (int r = 0; r < rowCount_; ++r)
        cells[static_cast<std::size_t>(r)] = cell(c, r);
    return cells;
}

void Grid::clear() {
    ++revision_;
    for (auto& cells : rows_)
        cells.clear();
}

bool Grid::operator==(const Grid& other) const {
    if (colCount_ != other.colCount_ || rowCount_ != other.rowCount_ ||
        fixedCols_ != other.fixedCols_ || fixedRows_ != other.fixedRows_)
        return false;
    for (int r = 0; r < rowCount_; ++r) {
        // Stored lengths may differ between equal rows, since trailing empty cells may or may not
        // be stored; comparing up to the longer one through cell() evens that out. Revisions play
        // no part.
        const auto width =
            static_cast<int>(std::max(rows_[static_cast<std::size_t>(r)].size(),
                                      other.rows_[static_cast<std::size_t>(r)].size()));
        for (int c = 0; c < width; ++c)
            if (cell(c, r) != other.cell(c, r))
                return false;
    }
    return true;
}

} // namespace quorvel
