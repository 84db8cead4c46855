#pragma once
// The frame every calculator report shares: the document is built as a list of lines, opens
// with the head and the screen and print style sheets, wraps its text in the report font, and
// is handed to the report view as a Windows-1252 file with CR LF line ends.
#include "common/controls.h"

#include <cstddef>
#include <string>
#include <vector>

namespace quorvel {

class Workspace;

// Report lines in the order written. A line may itself hold "\r\n" (a few fixed texts do);
// every line is followed by CR LF in the file.
class ReportDocument {
public:
    void add(std::string line) { lines_.push_back(std::move(line)); }
    const std::vector<std::string>& lines() const { return lines_; }
    // The whole document as UTF-8 text, every line ended by CR LF.
    std::string text() const;
    // The same text in Windows-1252, as the report file holds it, built in one pass.
    std::string cp1252Text() const;

private:
    std::vector<std::string> lines_;
};

// Room reserved for one cell of a report table (its markup and a typical amount): a row's text
// is made once at its full size instead of being regrown cell by cell.
constexpr std::size_t kTableCellRoom = 64;

// The report font of the main window's "Configurar Fonte" tab: `Cnomefont` and `Cfont`.
struct ReportFont {
    std::string family; // F
    std::string size;   // S, in points: "8" is written "8.0pt"
};
ReportFont reportFont(const Workspace& ws);

// "<span style=\"font-size:S.0pt;font-family:F\">".
std::string fontSpan(const ReportFont& font);

// The rules inside the two <style> elements, one text a line. A report whose style differs in a
// few lines takes these and replaces those lines.
std::vector<std::string> screenStyleSheet(const ReportFont& font);
std::vector<std::string> printStyleSheet(const ReportFont& font);

// The two <style> elements: the screen style, a comment line, the print style.
void addStyleBlock(ReportDocument& doc, const ReportFont& font);

// The opening of a report: head, keywords and the style block.
void addDocumentSkeleton(ReportDocument& doc, const ReportFont& font);

// The user's header (Memo1): one bold justified row per line, then the closing "</spam>" the
// stored reports have always carried.
void addHeaderLines(ReportDocument& doc, const Memo& header);

// The user's footer (Memo2) in the report font, and the end of the document.
void addFooterLines(ReportDocument& doc, const ReportFont& font, const Memo& footer);

// The document with the demonstration notice as its first visible line: a paragraph of its
// own right after the line that closes the head (first of all when there is none).
ReportDocument withDemonstrationNotice(const ReportDocument& doc);

// Writes the document to `fileName` in the data directory (or Workspace::reportFolder), replacing
// it, then shows it in the report view and enables "Visualizar Impressão". In the demonstration
// mode the document carries the notice (withDemonstrationNotice); otherwise it is written as it is.
// Returns the path written. Throws FileError; the view then keeps its page.
std::string handOverReport(Workspace& ws, const std::string& fileName, const ReportDocument& doc);

} // namespace quorvel
