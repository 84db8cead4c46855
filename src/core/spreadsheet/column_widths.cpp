/*
 * Measures how wide each column must be from the longest cell text seen so far. Rows are fed one
 * at a time to add, which keeps a running maximum per column, and widths turns those maxima into
 * bounded figures; columnWidths does both for a finished sheet.
 */
#include "spreadsheet/column_widths.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr std::size_t kHeadingCharacters = 20;
constexpr double kMargin = 2;
constexpr double kNarrowest = 8;
constexpr double kWidest = 60;

// Characters of a UTF-8 text: every byte that does not continue a character.
std::size_t characterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

void ColumnWidths::add(const WorkbookRow& row, bool heading) {
    // Rows may differ in length: the list grows to the longest row and never shrinks.
    if (longest_.size() < row.size())
        longest_.resize(row.size(), 0);
    for (std::size_t col = 0; col < row.size(); ++col) {
        std::size_t length = characterCount(row[col].text);
        if (heading)
            length = std::min(length, kHeadingCharacters);
        longest_[col] = std::max(longest_[col], length);
    }
}

std::vector<double> ColumnWidths::widths() const {
    std::vector<double> widths;
    widths.reserve(longest_.size());
    // 3 characters plus the margin give 5, raised to 8; 70 give 72, cut to 60.
    for (std::size_t length : longest_)
        widths.push_back(std::clamp(static_cast<double>(length) + kMargin, kNarrowest, kWidest));
    return widths;
}

std::vector<double> columnWidths(const Worksheet& sheet) {
    ColumnWidths widths;
    // A negative frozenRows must become 0 before the cast, or every row would count as a heading.
    for (std::size_t row = 0; row < sheet.rows.size(); ++row)
        widths.add(sheet.rows[row], row < static_cast<std::size_t>(std::max(sheet.frozenRows, 0)));
    return widths.widths();
}

} // namespace quorvel
