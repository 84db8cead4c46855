/*
 * Collects a report as lines and turns it into the file the report view shows. addDocumentSkeleton
 * opens the document and leaves the body open; a header, the calculator's own lines and
 * addFooterLines follow, the last of these closing the document. Nothing checks that sequence: the
 * order of the calls is the order of the page. handOverReport ends the path, encoding the finished
 * lines, writing them and only then sending the view to the file.
 */
#include "report/report_skeleton.h"

#include "common/cp1252.h"
#include "common/file_io.h"
#include "common/recomputable_file.h"
#include "shell/demonstration.h"
#include "shell/workspace.h"

namespace quorvel {

std::string ReportDocument::text() const {
    std::size_t size = 0;
    // The 2 is the CR LF after each line: lines of 3 and 5 bytes reserve 5 + 7 = 12, so the text
    // is appended without regrowing.
    for (const std::string& line : lines_)
        size += line.size() + 2;
    std::string text;
    text.reserve(size);
    for (const std::string& line : lines_) {
        text += line;
        text += "\r\n";
    }
    return text;
}

// Converts line by line straight into the result, so the whole UTF-8 text is never built beside
// it.
std::string ReportDocument::cp1252Text() const {
    // Sizes are counted in UTF-8 bytes, which is room enough: a Windows-1252 character takes one
    // byte there and one to three in UTF-8 ("é" takes two).
    std::size_t size = 0;
    for (const std::string& line : lines_)
        size += line.size() + 2;
    std::string bytes;
    bytes.reserve(size);
    for (const std::string& line : lines_) {
        appendCp1252(bytes, line);
        bytes += "\r\n";
    }
    return bytes;
}

ReportFont reportFont(const Workspace& ws) {
    // The braces fill ReportFont in member order, family before size. Both are strings, so
    // swapping them would still compile.
    return {ws.Cnomefont.text, ws.Cfont.text};
}

std::string fontSpan(const ReportFont& font) {
    return "<span style=\"font-size:" + font.size + ".0pt;font-family:" + font.family + "\">";
}

std::vector<std::string> screenStyleSheet(const ReportFont& font) {
    // A plain table on screen and on paper: no fixed heights and no fixed positions, so the
    // heading row stays above its columns and every row is as tall as its text; the heading
    // and footing groups repeat on each printed page.
    const std::string size = "font-size:" + font.size + ".0pt;";
    return {
        "div.conteudodatabela {",
        "\twidth: 65%;\t/* table width will be 99% of this*/",
        "\toverflow: auto;",
        "\tmargin: 0 auto;",
        "\t}",
        "table {",
        "\twidth: 99%;\t/*100% of container produces horiz. scroll in Mozilla*/",
        "\tborder: none;",
        "\t}",
        "table>tbody {\t/* child selector syntax which IE6 and older do not support*/",
        "\toverflow: auto;",
        "\toverflow-x: hidden;",
        "\t}",
        "thead {",
        "\tdisplay: table-header-group;",
        "\t}",
        "thead td, thead th {",
        "\ttext-align: center;",
        "\t" + size,
        "\tfont-weight: bold;",
        "\tborder-top: solid 1px #d8d8d8;",
        "\t}",
        "td {",
        "\tcolor: #000;",
        "\tpadding-right: 2px;",
        "\t" + size,
        "\ttext-align: right;",
        "\tborder-bottom: solid 1px #d8d8d8;",
        "\tborder-left: solid 1px #d8d8d8;",
        "\tborder-right: solid 1px #d8d8d8;",
        "\t}",
        "tfoot {",
        "\tdisplay: table-footer-group;",
        "\t}",
        "tfoot td {",
        "\ttext-align: center;",
        "\t" + size,
        "\tfont-weight: bold;",
        "\tborder-top: solid 1px slategray;",
        "\t}",
        "td:last-child {padding-right: 20px;} /*prevent Mozilla scrollbar from hiding cell "
        "content*/",
    };
}

std::vector<std::string> printStyleSheet(const ReportFont& font) {
    return {
        "div.conteudodatabela {overflow: visible;\t}",
        "table>tbody\t{overflow: visible; }",
        "td {height: 14pt;} /*adds control for test purposes*/",
        "thead td\t{font-size:" + font.size + ".0pt;\t}",
        "tfoot td\t{text-align: center; font-size:" + font.size +
            ".0pt; border-bottom: solid 1px slategray;\t}",
        "thead\t{display: table-header-group;\t}",
        "tfoot\t{display: table-footer-group;\t}",
        "tr\t{page-break-inside: avoid;\t}",
        ".quebrapagina {   page-break-before: always;}",
    };
}

void addStyleBlock(ReportDocument& doc, const ReportFont& font) {
    doc.add("<style type=\"text/css\">");
    // The loop owns the returned vector until it ends, so its lines can be moved out instead of
    // copied.
    for (std::string& line : screenStyleSheet(font)) {
        doc.add(std::move(line));
    }
    doc.add("</style>");
    doc.add("<!-- Estilo para impressão -->");
    // The first style element names no medium and so applies on paper too. The print rules must
    // come after it: with equal selectors the later rule wins, which is how overflow becomes
    // visible in print.
    doc.add("<style type=\"text/css\" media=\"print\">");
    for (std::string& line : printStyleSheet(font)) {
        doc.add(std::move(line));
    }
    doc.add("</style>");
}

void addDocumentSkeleton(ReportDocument& doc, const ReportFont& font) {
    doc.add("<html><head>\r\n<title>Atualização</title>\r\n</head>");
    doc.add("<body>");
    doc.add("  <meta name=\"keywords\" content=\"fixed table header; non-scroll header; fixed "
            "footer; freeze header; CSS tips; print repeating headers; print repeating "
            "footers\">");
    addStyleBlock(doc, font);
}

void addHeaderLines(ReportDocument& doc, const Memo& header) {
    for (const std::string& line : header.lines) {
        doc.add("<tr><td><div align=Justify><p><b>" + line + "</b></p></div></td></tr>");
    }
    doc.add("</spam>");
}

void addFooterLines(ReportDocument& doc, const ReportFont& font, const Memo& footer) {
    doc.add(fontSpan(font));
    for (const std::string& line : footer.lines) {
        doc.add("<tr><td><div align=Justify>" + line + "</div></td></tr>");
    }
    doc.add("</span>");
    // Kept as a line of its own at the very end, because addDebtStatement looks for it to place
    // its section before it.
    doc.add("</body></html>");
}

ReportDocument withDemonstrationNotice(const ReportDocument& doc) {
    const std::vector<std::string>& lines = doc.lines();
    // Stays 0 when no line closes the head, which puts the notice first. In a report opened by
    // addDocumentSkeleton the first line holds "</head>", so this becomes 1.
    std::size_t at = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].find("</head>") != std::string::npos) {
            at = i + 1;
            break;
        }
    ReportDocument marked;
    // Runs one step past the last line so that the notice is still added when its place is the
    // end: with an empty document the single pass at 0 adds it.
    for (std::size_t i = 0; i <= lines.size(); ++i) {
        if (i == at)
            marked.add(
                std::string("<p style=\"color:#c00000;font-weight:bold;text-align:center\">") +
                kDemonstrationNotice + "</p>");
        if (i < lines.size())
            marked.add(lines[i]);
    }
    return marked;
}

std::string handOverReport(Workspace& ws, const std::string& fileName, const ReportDocument& doc) {
    const std::string path =
        ws.reportFolder.empty() ? ws.dataPath(fileName) : joinPath(ws.reportFolder, fileName);
    writeRecomputableFile(path, ws.demonstration ? withDemonstrationNotice(doc).cp1252Text()
                                                 : doc.cp1252Text());
    // The path is returned either way; the view changes page only when the file is really there.
    if (fileExists(path)) {
        ws.ui.navigate(path);
        ws.ui.enablePreview();
    }
    return path;
}

} // namespace quorvel
