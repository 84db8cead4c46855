#pragma once
// A grid of text cells addressed (col, row) as the windows write Cells[col,row]; row 0 holds
// the headings. Every tabular value of the system lives in one.
#include <string>
#include <vector>

namespace quorvel {

class Grid {
public:
    Grid(int colCount = 5, int rowCount = 5, int fixedCols = 0, int fixedRows = 1);
    Grid(const Grid&) = default;
    Grid(Grid&&) noexcept = default;
    // An assigned grid counts as changed (see revision).
    Grid& operator=(const Grid& other);
    Grid& operator=(Grid&& other) noexcept;

    int colCount() const { return colCount_; }
    int rowCount() const { return rowCount_; }
    int fixedCols() const { return fixedCols_; }
    int fixedRows() const { return fixedRows_; }

    // Growing adds empty cells; shrinking drops the cells beyond the new size.
    void setColCount(int n);
    void setRowCount(int n);
    void setFixedRows(int n) {
        fixedRows_ = n;
        ++revision_;
    }
    void setFixedCols(int n) {
        fixedCols_ = n;
        ++revision_;
    }

    // Out-of-range reads give an empty text; out-of-range writes are ignored, as a string grid
    // does with cells outside its size.
    const std::string& cell(int col, int row) const;
    void setCell(int col, int row, std::string text);

    // Makes room for the first n cells of a row, so that filling a long row allocates once.
    void reserveRow(int row, int n);
    // Cells 0 .. count-1 of a row become the texts, those past the texts empty; later cells keep
    // theirs. The texts are taken whole where the row holds nothing beyond them, as a row read
    // from a file into a fresh grid does. The columns must already reach count.
    void setLeadingCells(int row, std::vector<std::string> texts, int count);

    std::vector<std::string> row(int r) const;
    std::vector<std::string> column(int c) const;
    // Empties every cell, keeping the size.
    void clear();

    // Same size, same fixed rows and columns and the same text in every cell.
    bool operator==(const Grid& other) const;

    // Grows with every change of the size or of a cell, assignments included: a holder that
    // noted it after filling the grid can tell that the grid still holds only what it put there.
    unsigned long long revision() const { return revision_; }

private:
    int colCount_;
    int rowCount_;
    int fixedCols_;
    int fixedRows_;
    // rows_[row][col]. A row holds its cells only up to the last one ever written, so a wide
    // but sparse grid (a file with one very long line) costs memory for its text only.
    std::vector<std::vector<std::string>> rows_;
    unsigned long long revision_ = 0;
};

} // namespace quorvel
