/*
 * Turns loose report HTML into a flat list of text lines and tables in a single pass, without
 * building a tree. The reader's loop splits the input into comments, tags, entities and plain
 * characters; text goes to the current line outside tables and to the current cell inside them.
 * Tags decide when a line, cell, row or table is finished and stored. Missing closing tags are
 * tolerated, because a new cell or row ends the one before it and the end of the input closes what
 * is still open.
 */
#include "spreadsheet/report_blocks.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

namespace quorvel {

namespace {

std::string lowered(std::string_view text) {
    // Works byte by byte, and the lambda takes unsigned char because tolower is undefined for
    // negative values, which bytes of accented letters can be where char is signed.
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f';
}

struct Tag {
    std::string name; // lower case
    bool closing = false;
    bool justified = false; // align=justify
};

// The tag starting at html[at] == '<'; `at` moves past its '>'.
Tag readTag(std::string_view html, std::size_t& at) {
    Tag tag;
    std::size_t i = at + 1;
    if (i < html.size() && html[i] == '/') {
        tag.closing = true;
        ++i;
    }
    // The name stops at the first character that is neither letter nor digit, so "<br/>" gives
    // "br". A comment-like "<!DOCTYPE" gives an empty name.
    const std::size_t nameStart = i;
    while (i < html.size() && std::isalnum(static_cast<unsigned char>(html[i])))
        ++i;
    tag.name = lowered(html.substr(nameStart, i - nameStart));
    const std::size_t attributesStart = i;
    // Holds the quote character that opened an attribute value, or 0 outside one. A '>' within
    // quotes does not end the tag, and only the same kind of quote closes the value.
    char quote = 0;
    for (; i < html.size(); ++i) {
        if (quote) {
            if (html[i] == quote)
                quote = 0;
        } else if (html[i] == '"' || html[i] == '\'') {
            quote = html[i];
        } else if (html[i] == '>') {
            break;
        }
    }
    // Dropping blanks and quotes lets one search find every spelling: ALIGN = "Justify" becomes
    // align=justify.
    std::string attributes = lowered(html.substr(attributesStart, i - attributesStart));
    attributes.erase(std::remove_if(attributes.begin(), attributes.end(),
                                    [](char c) { return isSpace(c) || c == '"' || c == '\''; }),
                     attributes.end());
    tag.justified = attributes.find("align=justify") != std::string::npos;
    // A tag that is never closed uses up the rest of the text.
    at = i < html.size() ? i + 1 : html.size();
    return tag;
}

// Writes one to four bytes by the size of the code: 231 is below 0x800 and becomes 0xC3 0xA7.
// Codes from 0x110000 up, beyond Unicode, add nothing.
void appendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x110000) {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The entity at html[at] == '&' decoded onto `out`; `at` moves past it. An unknown one is
// kept as written.
void readEntity(std::string_view html, std::size_t& at, std::string& out) {
    // An entity is short: looking no further keeps a text full of lone "&" linear.
    const std::size_t semicolon = html.substr(at, 12).find(';');
    // The semicolon was found relative to `at`, so it is shifted to a position in html; npos is
    // passed on unshifted to keep its meaning.
    const std::size_t end = semicolon == std::string_view::npos ? semicolon : at + semicolon;
    if (end == std::string_view::npos) {
        out += '&';
        ++at;
        return;
    }
    // Lowering the name accepts "&NBSP;" and also turns the X of "&#X41;" into the x tested below.
    const std::string name = lowered(html.substr(at + 1, end - at - 1));
    std::uint32_t code = 0;
    if (name == "nbsp")
        code = ' '; // a blank to the reader: trimmed and squeezed like one
    else if (name == "amp")
        code = '&';
    else if (name == "lt")
        code = '<';
    else if (name == "gt")
        code = '>';
    else if (name == "quot")
        code = '"';
    else if (name == "apos")
        code = '\'';
    else if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x';
        const std::string digits = name.substr(hex ? 2 : 1);
        // The check keeps stoul from throwing: it never sees an empty text, a wrong digit or a
        // number too long. Seven hex digits still fit in 32 bits.
        const bool valid = !digits.empty() && digits.size() <= 7 &&
                           std::all_of(digits.begin(), digits.end(), [hex](unsigned char c) {
                               return hex ? std::isxdigit(c) != 0 : std::isdigit(c) != 0;
                           });
        if (valid)
            code = static_cast<std::uint32_t>(std::stoul(digits, nullptr, hex ? 16 : 10));
    }
    // Zero means nothing was recognised: an unknown name, bad digits or "&#0;". Only the '&' is
    // written and passed, so the characters after it are read as ordinary text.
    if (code == 0) {
        out += '&';
        ++at;
        return;
    }
    appendUtf8(out, code);
    at = end + 1;
}

// Blanks squeezed to one space and trimmed.
std::string squeezed(const std::string& text) {
    // A blank is added only after a non-blank, so none can lead and at most one can trail. That is
    // why a single pop_back is enough below.
    std::string out;
    for (char c : text) {
        if (isSpace(c)) {
            if (!out.empty() && out.back() != ' ')
                out += ' ';
        } else {
            out += c;
        }
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Where "</name" (in any case) starts from `at` on; the end of the text when it never does.
std::size_t closingTagAt(std::string_view html, std::size_t at, const std::string& name) {
    // Only the HTML side is lowered in the comparison, so name must already be lower case, as
    // readTag delivers it.
    for (std::size_t i = html.find("</", at); i != std::string_view::npos;
         i = html.find("</", i + 2)) {
        const std::string_view candidate = html.substr(i + 2, name.size());
        if (candidate.size() == name.size() &&
            std::equal(candidate.begin(), candidate.end(), name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) == b;
            }))
            return i;
    }
    return html.size();
}

bool isLineBreak(const std::string& name) {
    static const char* const kBreaking[] = {"br",    "p",  "div", "center", "tr", "td", "th",
                                            "table", "h1", "h2",  "h3",     "h4", "h5", "h6",
                                            "li",    "ul", "ol",  "body",   "hr"};
    return std::any_of(std::begin(kBreaking), std::end(kBreaking),
                       [&](const char* breaking) { return name == breaking; });
}

bool skipsContent(const std::string& name) {
    return name == "style" || name == "script" || name == "title";
}

class BlockReader {
public:
    std::vector<ReportBlock> read(std::string_view html) {
        std::size_t at = 0;
        while (at < html.size()) {
            if (html.compare(at, 4, "<!--") == 0) {
                const std::size_t end = html.find("-->", at + 4);
                at = end == std::string_view::npos ? html.size() : end + 3;
            } else if (html[at] == '<' && at + 1 < html.size() &&
                       (std::isalpha(static_cast<unsigned char>(html[at + 1])) ||
                        html[at + 1] == '/' || html[at + 1] == '!')) {
                // Reached only when a letter, '/' or '!' follows the '<'; in "a < b" the sign
                // falls through and is kept as text.
                const Tag tag = readTag(html, at);
                if (!tag.closing && skipsContent(tag.name)) {
                    // Stops on the closing tag itself, which the next round reads as a tag of its
                    // own. Closing tags must not take this branch, or the text after "</style>"
                    // would be skipped too.
                    at = closingTagAt(html, at, tag.name);
                    continue;
                }
                onTag(tag);
            } else if (html[at] == '&') {
                readEntity(html, at, text());
            } else {
                const char c = html[at++];
                // A justified block's blanks do not make the line around it the user's text.
                if (depth_ == 0 && !isSpace(c) && !justifiedTags_.empty())
                    lineJustified_ = true;
                text() += c;
            }
        }
        // The input may end in the middle of a line or of nested tables; both are stored here, the
        // tables by closing one level at a time.
        endLine();
        while (depth_ > 0)
            closeTable();
        // The blocks are moved out, so a reader serves for one text only.
        return std::move(blocks_);
    }

private:
    std::vector<ReportBlock> blocks_;
    // Outside tables: the line being read and whether a justified block holds it.
    std::string line_;
    bool lineJustified_ = false;
    std::vector<std::string> justifiedTags_;
    // Inside a table: its depth (nested tables only add text), rows, row and cell.
    int depth_ = 0;
    ReportBlock table_;
    std::vector<std::string> row_;
    std::string cell_;
    bool rowOpen_ = false;
    bool cellOpen_ = false;

    std::string& text() { return depth_ > 0 ? cell_ : line_; }

    void endLine() {
        // A line of nothing but blanks gives no block, yet its state is still reset for the next
        // one.
        std::string text = squeezed(line_);
        if (!text.empty()) {
            ReportBlock block;
            block.text = std::move(text);
            block.justified = lineJustified_;
            blocks_.push_back(std::move(block));
        }
        line_.clear();
        lineJustified_ = false;
    }

    void endCell() {
        // An empty cell is kept as an empty text, so the cells after it stay in their columns.
        // Text between cells, with none open, is dropped by the clear.
        if (cellOpen_)
            row_.push_back(squeezed(cell_));
        cell_.clear();
        cellOpen_ = false;
    }

    void endRow() {
        endCell();
        // Nothing is stored when no row is open, so "</tr><tr>" ends the row once and adds no
        // empty one between.
        if (rowOpen_)
            table_.rows.push_back(std::move(row_));
        row_.clear();
        rowOpen_ = false;
    }

    void closeTable() {
        // Closing a nested table only lowers the depth; the outer cell stays open and goes on
        // collecting text.
        if (--depth_ > 0)
            return;
        endRow();
        table_.kind = ReportBlock::Kind::Table;
        blocks_.push_back(std::move(table_));
        table_ = ReportBlock{};
    }

    void onTag(const Tag& tag) {
        if (tag.name == "table") {
            if (!tag.closing) {
                // The line before an outer table is stored first, which keeps the blocks in
                // reading order.
                if (depth_ == 0)
                    endLine();
                else
                    cell_ += ' ';
                ++depth_;
            } else if (depth_ > 0) {
                closeTable();
            }
            return;
        }
        // Inside nested tables a tag counts only as a blank, so words of neighbouring cells do not
        // run together.
        if (depth_ > 1) {
            cell_ += ' ';
            return;
        }
        if (depth_ == 1) {
            onTableTag(tag);
            return;
        }
        // Pushing before endLine does not mark the line this tag ends: lineJustified_ is set by
        // the characters read, not by the stack.
        if (tag.justified && !tag.closing)
            justifiedTags_.push_back(tag.name);
        if (isLineBreak(tag.name))
            endLine();
        if (tag.closing && !justifiedTags_.empty() && justifiedTags_.back() == tag.name)
            justifiedTags_.pop_back();
    }

    void onTableTag(const Tag& tag) {
        // Both the opening and the closing tag end the current row; only the opening one starts
        // another.
        if (tag.name == "tr") {
            endRow();
            rowOpen_ = !tag.closing;
        } else if (tag.name == "td" || tag.name == "th") {
            endCell();
            if (!tag.closing) {
                // A cell opens its row by itself, so cells without a "<tr>" are kept:
                // "<td>a<td>b</table>" gives one row of a and b.
                rowOpen_ = true;
                cellOpen_ = true;
            }
        } else if (isLineBreak(tag.name)) {
            cell_ += ' ';
        }
    }
};

} // namespace

std::vector<ReportBlock> reportBlocks(std::string_view html) {
    return BlockReader().read(html);
}

} // namespace quorvel
