/*
 * Turns a list of items or a grid row into one line of comma-separated text and reads such a line
 * back into items or cells. Writing quotes the items that reading would otherwise split or alter,
 * and both sides use the same test for blanks, so the two must change together. Reading moves one
 * position through the text: past an item, the blanks after it and at most one comma. The check
 * for closed quotes makes the same walk without keeping the items.
 */
#include "common/row_text.h"

#include <algorithm>

namespace quorvel {
namespace {

bool isBlankOrControl(char c) {
    // The cast keeps the bytes of UTF-8 characters (0x80 and up) from counting as blanks where
    // char is signed.
    return static_cast<unsigned char>(c) <= ' ';
}

bool needsQuotes(const std::string& item) {
    return std::any_of(item.begin(), item.end(),
                       [](char c) { return isBlankOrControl(c) || c == '"' || c == ','; });
}

std::string quoted(const std::string& item) {
    std::string out;
    out.reserve(item.size() + 2);
    out += '"';
    for (char c : item) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

// Reads a quoted item starting at the opening quote; a doubled quote stands for one. Without a
// closing quote the item runs to the end of the text.
std::string readQuoted(std::string_view text, std::size_t& pos) {
    std::string item;
    ++pos;
    while (pos < text.size()) {
        const std::size_t quote = std::min(text.find('"', pos), text.size());
        item.append(text.substr(pos, quote - pos));
        // When no quote is found this is one past the end of the text; the clamp after the loop
        // brings it back, so callers can go on comparing pos with the size.
        pos = quote + 1;
        if (quote == text.size())
            break;
        if (pos < text.size() && text[pos] == '"') {
            item += '"';
            ++pos;
            continue;
        }
        break;
    }
    pos = std::min(pos, text.size());
    return item;
}

void skipBlanks(std::string_view text, std::size_t& pos) {
    while (pos < text.size() && isBlankOrControl(text[pos]))
        ++pos;
}

std::vector<std::string> itemsForCells(std::string_view text) {
    auto items = fromRowText(text);
    // A blank marks a cell whose item was present but empty, apart from a cell the text has no
    // item for, which the restoring functions set to an empty string.
    for (auto& item : items)
        if (item.empty())
            item.push_back(' ');
    return items;
}

} // namespace

std::string toRowText(const std::vector<std::string>& items) {
    // An empty text reads back as no items at all, so a single empty item needs its quotes. Two
    // empty items need none: "," reads back as two.
    if (items.size() == 1 && items.front().empty())
        return "\"\"";
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0)
            out += ',';
        out += needsQuotes(items[i]) ? quoted(items[i]) : items[i];
    }
    return out;
}

void appendRowText(std::string& out, const Grid& grid, int row) {
    const int count = grid.colCount();
    // The same special case as in toRowText; both must give the same text for the same row.
    if (count == 1 && grid.cell(0, row).empty()) {
        out += "\"\"";
        return;
    }
    for (int c = 0; c < count; ++c) {
        if (c > 0)
            out += ',';
        const std::string& item = grid.cell(c, row);
        if (!needsQuotes(item)) {
            out += item;
            continue;
        }
        out += '"';
        for (char ch : item) {
            if (ch == '"')
                out += '"';
            out += ch;
        }
        out += '"';
    }
}

std::vector<std::string> fromRowText(std::string_view text) {
    // The largest std::size_t stands for no limit.
    return fromRowText(text, static_cast<std::size_t>(-1));
}

std::vector<std::string> fromRowText(std::string_view text, std::size_t maxItems) {
    std::vector<std::string> items;
    // Every comma may start an item: one allocation for the row.
    items.reserve(std::min<std::size_t>(
        maxItems, 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), ','))));
    std::size_t pos = 0;
    skipBlanks(text, pos);
    while (pos < text.size() && items.size() < maxItems) {
        if (text[pos] == '"') {
            items.push_back(readQuoted(text, pos));
        } else {
            const std::size_t start = pos;
            // Standing on a comma, this reads nothing and adds an empty item, so "a,,b" gives "a",
            // "" and "b". A quote inside an unquoted item is an ordinary character.
            while (pos < text.size() && !isBlankOrControl(text[pos]) && text[pos] != ',')
                ++pos;
            items.emplace_back(text.substr(start, pos - start));
        }
        skipBlanks(text, pos);
        // The comma is optional: "a b" gives two items, as the blank already ended the first.
        if (pos < text.size() && text[pos] == ',') {
            // A comma that ends the text leaves the loop nothing to read, so its empty item is
            // added here, within the limit: "a," gives "a" and "".
            if (pos + 1 == text.size() && items.size() < maxItems)
                items.emplace_back();
            ++pos;
            skipBlanks(text, pos);
        }
    }
    return items;
}

bool rowTextQuotesClosed(std::string_view text) {
    std::size_t pos = 0;
    skipBlanks(text, pos);
    while (pos < text.size()) {
        if (text[pos] == '"') {
            // The same walk as readQuoted, without keeping the item.
            bool closed = false;
            ++pos;
            while (pos < text.size()) {
                // A quote followed by another is part of the item; one followed by anything else
                // closes it. So "\"a\"\"" is still open at its end, while "\"a\"" is closed.
                if (text[pos++] != '"')
                    continue;
                if (pos < text.size() && text[pos] == '"') {
                    ++pos;
                    continue;
                }
                closed = true;
                break;
            }
            if (!closed)
                return false;
        } else {
            while (pos < text.size() && !isBlankOrControl(text[pos]) && text[pos] != ',')
                ++pos;
        }
        skipBlanks(text, pos);
        if (pos < text.size() && text[pos] == ',') {
            ++pos;
            skipBlanks(text, pos);
        }
    }
    return true;
}

void restoreRow(Grid& grid, int row, std::string_view text) {
    const auto items = itemsForCells(text);
    // Each column is written, so no old value survives: "a,," restored into four columns gives
    // "a", " ", " " and an empty cell.
    for (int c = 0; c < grid.colCount(); ++c)
        grid.setCell(c, row, c < static_cast<int>(items.size()) ? items[c] : std::string());
}

void restoreColumn(Grid& grid, int col, std::string_view text) {
    const auto items = itemsForCells(text);
    for (int r = 0; r < grid.rowCount(); ++r)
        grid.setCell(col, r, r < static_cast<int>(items.size()) ? items[r] : std::string());
}

} // namespace quorvel
