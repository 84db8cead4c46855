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

std::vector<double> columnWidths(const Worksheet& sheet) {
    std::vector<std::size_t> longest;
    for (std::size_t row = 0; row < sheet.rows.size(); ++row) {
        const bool heading = row < static_cast<std::size_t>(std::max(sheet.frozenRows, 0));
        const WorkbookRow& cells = sheet.rows[row];
        if (longest.size() < cells.size())
            longest.resize(cells.size(), 0);
        for (std::size_t col = 0; col < cells.size(); ++col) {
            std::size_t length = characterCount(cells[col].text);
            if (heading)
                length = std::min(length, kHeadingCharacters);
            longest[col] = std::max(longest[col], length);
        }
    }
    std::vector<double> widths;
    widths.reserve(longest.size());
    for (std::size_t length : longest)
        widths.push_back(std::clamp(static_cast<double>(length) + kMargin, kNarrowest, kWidest));
    return widths;
}

} // namespace quorvel
