#include "common/grid_file.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/utf8.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <optional>

namespace quorvel {
namespace {

// UTF-16 code units to UTF-8. A lone surrogate becomes U+FFFD (later "?"); an odd final byte
// is not a code unit and is dropped.
std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t i) -> char32_t {
        const auto first = static_cast<unsigned char>(bytes[2 * i]);
        const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
        return bigEndian ? (char32_t{first} << 8 | second) : (char32_t{second} << 8 | first);
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char32_t unit = unitAt(i);
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units) {
            const char32_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                appendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        appendUtf8(out, unit >= 0xD800 && unit <= 0xDFFF ? char32_t{0xFFFD} : unit);
    }
    return out;
}

bool startsWith(std::string_view bytes, std::string_view prefix) {
    return bytes.substr(0, prefix.size()) == prefix;
}

// A byte-order mark selects UTF-8 or UTF-16: the text after it, in Windows-1252, with "?" for
// what the code page cannot hold. Without a mark the bytes already are Windows-1252: nothing.
std::optional<std::string> convertedToCp1252(std::string_view bytes) {
    if (startsWith(bytes, "\xEF\xBB\xBF"))
        return utf8ToCp1252(bytes.substr(3));
    if (startsWith(bytes, "\xFF\xFE"))
        return utf8ToCp1252(utf16ToUtf8(bytes.substr(2), false));
    if (startsWith(bytes, "\xFE\xFF"))
        return utf8ToCp1252(utf16ToUtf8(bytes.substr(2), true));
    return std::nullopt;
}

// Whether any byte of the text is outside ASCII: an OR over every byte without an early exit,
// which the compiler turns into a few wide operations per line.
bool hasNonAscii(std::string_view text) {
    unsigned char bits = 0;
    for (const char c : text)
        bits |= static_cast<unsigned char>(c);
    return (bits & 0x80) != 0;
}

// One line fills row j. The line gets a TAB appended and, while more than one character
// remains, the text up to the next TAB fills the next column. The remaining text always ends
// with that appended TAB, so the loop runs while unread characters of the line itself remain:
// "a" gives one cell, "a<TAB>" one cell, "a<TAB><TAB>" two cells ("a" and ""), an empty line none.
// The cells are cut at the TABs found cell by cell (most cells are a few bytes or empty, so a
// library search per cell would cost more than it saves); a line with a byte outside ASCII has
// its cells converted from Windows-1252. `pieces` is scratch space kept from line to line.
void loadLine(std::string_view line, int row, Grid& grid, std::vector<std::string_view>& pieces) {
    if (row >= grid.rowCount())
        grid.setRowCount(row + 1);
    pieces.clear();
    std::size_t written = 0; // up to the last non-empty cell, which the row must hold anyway
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t cellEnd = static_cast<std::size_t>(
            std::find(line.begin() + static_cast<std::ptrdiff_t>(start), line.end(), '\t') -
            line.begin());
        pieces.push_back(line.substr(start, cellEnd - start));
        if (cellEnd > start)
            written = pieces.size();
        start = cellEnd + 1;
    }
    const int cells = static_cast<int>(pieces.size());
    // Growing one column per cell, as the load does, ends at the same count as growing once.
    if (cells > grid.colCount())
        grid.setColCount(cells);
    std::vector<std::string> texts;
    texts.reserve(written);
    const bool plain = !hasNonAscii(line);
    for (std::size_t i = 0; i < written; ++i)
        texts.push_back(plain ? std::string(pieces[i]) : cp1252ToUtf8(pieces[i]));
    grid.setLeadingCells(row, std::move(texts), cells);
}

// The next CR or LF at or after a position, found with one memchr per kind of line end and
// not one per byte: each search result is kept until the walk passes it.
class LineEnds {
public:
    explicit LineEnds(std::string_view text)
        : text_(text), cr_(find('\r', 0)), lf_(find('\n', 0)) {}
    std::size_t next(std::size_t from) {
        if (cr_ < from)
            cr_ = find('\r', from);
        if (lf_ < from)
            lf_ = find('\n', from);
        return std::min(cr_, lf_);
    }

private:
    std::size_t find(char c, std::size_t from) const {
        if (from >= text_.size())
            return text_.size();
        const void* at = std::memchr(text_.data() + from, c, text_.size() - from);
        return at ? static_cast<std::size_t>(static_cast<const char*>(at) - text_.data())
                  : text_.size();
    }
    std::string_view text_;
    std::size_t cr_;
    std::size_t lf_;
};

} // namespace

std::string gridToFileBytes(const Grid& grid) {
    std::string bytes;
    for (int r = 0; r < grid.rowCount(); ++r) {
        for (int c = 0; c < grid.colCount(); ++c) {
            bytes += utf8ToCp1252(grid.cell(c, r));
            bytes += '\t';
        }
        bytes += "\r\n";
    }
    return bytes;
}

void loadGridFromBytes(std::string_view bytes, Grid& grid) {
    const std::optional<std::string> converted = convertedToCp1252(bytes);
    const std::string_view text = converted ? std::string_view(*converted) : bytes;
    // Lines end at CR LF, LF or a lone CR; a final line without an ending counts, and a text
    // ending in a line break has no extra empty line after it.
    int row = 0;
    std::size_t start = 0;
    LineEnds ends(text);
    std::vector<std::string_view> pieces;
    while (start < text.size()) {
        const std::size_t end = ends.next(start);
        loadLine(text.substr(start, end - start), row++, grid, pieces);
        const bool crLf = end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n';
        start = end + (crLf ? 2 : 1);
    }
}

void SaveToFile(const std::string& path, const Grid& grid) {
    writeFileAtomic(path, gridToFileBytes(grid));
}

void requireTableLinesAtMost(std::string_view bytes, const std::string& path) {
    LineEnds ends(bytes);
    for (std::size_t start = 0; start < bytes.size();) {
        const std::size_t end = ends.next(start);
        if (end - start > static_cast<std::size_t>(kMaxTableLineBytes))
            throw FileError("O arquivo " + path + " tem uma linha com mais de " +
                            std::to_string(kMaxTableLineBytes) +
                            " bytes e não é uma tabela; ele não foi lido.");
        start = end + 1;
    }
}

void LoadFromFile(const std::string& path, Grid& grid) {
    // A folder, a device or a file larger than any table is refused before it is read.
    if (!fileExists(path))
        throw FileError("Não foi possível abrir o arquivo " + path);
    requireFileSizeAtMost(path, kMaxTableFileBytes);
    const std::string bytes = readFileBytes(path);
    if (bytes.size() > static_cast<std::size_t>(kMaxTableFileBytes))
        throw FileError("O arquivo " + path + " é grande demais e não foi lido.");
    requireTableLinesAtMost(bytes, path);
    loadGridFromBytes(bytes, grid);
}

} // namespace quorvel
