#pragma once
// A report's HTML read as a reader sees it: lines of text and tables of cell texts, in the
// order they appear. The reports are loose HTML (rows outside tables, "</spam>", bodies inside
// bodies); this reading is as forgiving as a browser's is about them.
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

struct ReportBlock {
    enum class Kind { Line, Table };
    Kind kind = Kind::Line;
    // Line: its text, blanks squeezed, entities decoded.
    std::string text;
    // Line: inside a justified block, where the reports put the user's header and footer.
    bool justified = false;
    // Table: its rows of cell texts, as the report writes them (rows may differ in length).
    std::vector<std::vector<std::string>> rows;
};

// The blocks of a report's HTML (UTF-8). A line ends where a browser would break one (<br>,
// paragraphs, divisions, rows and cells outside a table); style, script and title contents are
// not text. A table nested in a cell adds its text to that cell.
std::vector<ReportBlock> reportBlocks(std::string_view html);

} // namespace quorvel
