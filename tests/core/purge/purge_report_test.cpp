// The two reports of the "Poupança Diária" wizard and the frame all reports share, checked line
// by line against the texts the reports are known to carry.
#include "purge/purge_report.h"

#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "core/support/recording_ui.h"
#include "core/support/temp_workspace.h"
#include "purge/daily_wizard.h"
#include "shell/plan_table_editor.h"
#include "shell/workspace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using Lines = std::vector<std::string>;
using Rows = std::vector<std::vector<std::string>>;

// Replaces the data rows of a grid (the caption row stays), widening it for the widest row.
void setRows(Grid& grid, const Rows& rows) {
    for (const auto& row : rows) {
        // The width is never reduced, so a grid filled twice keeps the wider shape and the shorter
        // rows are blanked up to it.
        grid.setColCount(std::max(grid.colCount(), static_cast<int>(row.size())));
    }
    grid.setRowCount(static_cast<int>(rows.size()) + 1);
    for (int r = 1; r <= static_cast<int>(rows.size()); ++r) {
        for (int c = 0; c < grid.colCount(); ++c) {
            const auto& row = rows[r - 1];
            grid.setCell(c, r, c < static_cast<int>(row.size()) ? row[c] : "");
        }
    }
}

// Unlike setRows this writes only the cells given: it neither enlarges the grid nor clears what
// lies to the right. Callers size the grid first, and cells left over from an earlier setup stay
// in place.
void setRow(Grid& grid, int row, const std::vector<std::string>& cells) {
    for (int c = 0; c < static_cast<int>(cells.size()); ++c) {
        grid.setCell(c, row, cells[c]);
    }
}

// The position of `expected` as consecutive lines of `lines`, or -1.
int findSequence(const Lines& lines, const Lines& expected) {
    // The lines have to follow each other without a gap, so a match also proves that nothing was
    // printed between them. Callers test for zero or more, because a match on the first line is
    // position 0.
    const auto at = std::search(lines.begin(), lines.end(), expected.begin(), expected.end());
    return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
}

int findLine(const Lines& lines, const std::string& line) {
    // The whole line has to be equal. An entry such as "<body>\r\n<table>\r\n" is therefore not
    // found when "<table>" is looked for.
    return findSequence(lines, {line});
}

bool containsLineWith(const Lines& lines, const std::string& part) {
    // This accepts a fragment anywhere in a line, which suits the checks that a text is absent
    // from the whole report.
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

std::string cell(const std::string& text) {
    return "<td><div align=Right>" + text + "</div></td>";
}
std::string boldCell(const std::string& text) {
    return "<td><div align=Right><b>" + text + "</b></div></td>";
}
// An empty cell of an ordinary row is printed with a non-breaking space. The bold closing row does
// not do this: an empty cell there is boldCell(""), with nothing inside the tags.
const std::string kBlankCell = "<td><div align=Right>&nbsp;</div></td>";

// A plan-table row: name, month, percentage, currency change, currency, official index and its
// value, claimed index and its value, currency after the change.
std::vector<std::string> bresser(std::string official = "22,36", std::string claimed = "70,28") {
    // Only the two index values vary between tests. The columns are found by position, so a new
    // one has to go at the end or every expectation on the notes shifts.
    return {"Plano Bresser", "06/1987", "8,04", "", "Cz$", "LBC", official, "IPC", claimed, ""};
}
std::vector<std::string> verao() {
    // The fourth column holds the divisor of the currency change and the last one the currency
    // after it. In bresser both are empty, meaning that the currency stays the same.
    return {"Plano Verão", "01/1989", "20,36", "1000",  "Cz$",
            "LFT",         "22,36",   "IPC",   "70,28", "NCz$"};
}

// The workspace (`ws`, `ui`) works on a temporary data directory of its own.
class PurgeReportTest : public ::testing::Test, public test::TempWorkspace<test::RecordingUi> {
protected:
    // The base class with the workspace and the members declared at the end of this class are
    // built before this body runs, so form can be used here.
    PurgeReportTest() {
        // One plan, 06/1987, balance 1.000,00, final month 12/1987.
        usePlans({bresser()}, {true});
        // The columns are plan, month, currency, day of the month and balance. In SBase below they
        // are plan, month, percentage, credit month and missing amount, which agrees with the
        // balance: 1.000,00 x 8,04% = 80,40.
        setRows(form.SSaldo, {{"Plano Bresser", "06/1987", "Cz$", "1", "1.000,00"}});
        setRows(form.SBase, {{"Plano Bresser", "06/1987", "8,04", "07/1987", "80,40"}});
        setRows(form.SPlanos, {{"Plano Bresser", "06/1987"}, {"Atualizar até", "12/1987"}});
        // One blank row stands for no procedural interest, so the total is printed alone unless a
        // test fills this grid.
        setRows(form.STJuros, {{"", "", ""}});
        // The caption row, one credit row and the closing row. The grid has to have its rows
        // before setRow writes to them.
        form.planilha.setRowCount(3);
        setRow(form.planilha, 1, {"", "", "", "", "07/1987", "80,40", "0", "80,40"});
        setRow(form.planilha, 2, {"Cz$", "12/1987", "", "", "", "1.000,00", "", ""});
        form.Cnotas.checked = true;
    }

    // The plan table and the tick list run in parallel: entry i of the list belongs to row i + 1
    // of the table, below the caption. Both are replaced together so that they cannot get out of
    // step, and the list is emptied first because add appends.
    void usePlans(const Rows& plans, const std::vector<bool>& ticked) {
        Grid& table = ws.window<PlanTableEditor>().SPlanosini;
        setRows(table, plans);
        form.CPlanos.clear();
        for (std::size_t i = 0; i < plans.size(); ++i) {
            form.CPlanos.add(plans[i][0]);
            form.CPlanos.checked[i] = ticked[i];
        }
    }

    Lines impxLines() {
        // The report is built in memory from what the form holds at the moment of the call and
        // nothing is written to disk. A test that changes the form has to call this again to see
        // the effect.
        return buildImpx(form, ws.window<PlanTableEditor>().SPlanosini, font).lines();
    }
    Lines impx2Lines() {
        return buildImpx2(form, ws.window<PlanTableEditor>().SPlanosini, font).lines();
    }

    DailyWizard& form = ws.window<DailyWizard>();
    ReportFont font{"Verdana", "10"};
};

TEST(ReportSkeletonTest, FontSpanCarriesSizeAndFamily) {
    // The size arrives as the text "8" and is printed with one decimal and the unit, while the
    // family is copied as it is.
    EXPECT_EQ(fontSpan({"Arial", "8"}), "<span style=\"font-size:8.0pt;font-family:Arial\">");
}

TEST(ReportSkeletonTest, DocumentOpensWithHeadKeywordsAndBothStyleSheets) {
    ReportDocument doc;
    addDocumentSkeleton(doc, {"Verdana", "10"});
    const Lines& lines = doc.lines();
    ASSERT_GE(lines.size(), 4u);
    // One entry of the document may hold several printed lines: the head is a single entry with
    // line breaks inside. Positions in these tests count entries, not lines of the finished file.
    EXPECT_EQ(lines[0], "<html><head>\r\n<title>Atualização</title>\r\n</head>");
    EXPECT_EQ(lines[1], "<body>");
    EXPECT_EQ(lines[2], "  <meta name=\"keywords\" content=\"fixed table header; non-scroll "
                        "header; fixed footer; freeze header; CSS tips; print repeating headers; "
                        "print repeating footers\">");
    EXPECT_EQ(lines[3], "<style type=\"text/css\">");

    // Both style sheets end with the same line. The search returns the first one, which closes the
    // sheet for the screen.
    const int screenEnd = findLine(lines, "</style>");
    ASSERT_GT(screenEnd, 3);
    const Lines screen(lines.begin() + 4, lines.begin() + screenEnd);

    // Selectors, declarations and comments in their order, each declaration on its own line
    // indented with a tab (the last rule sits on one line).
    struct Expected {
        std::string start; // how the line begins
        std::string comment = "";
    };
    const std::vector<Expected> screenRules = {
        {"div.conteudodatabela"},
        {"\twidth: 65%;", "/* table width will be 99% of this*/"},
        {"\toverflow: auto;"},
        {"\tmargin: 0 auto;"},
        {"table {"},
        {"\twidth: 99%;", "/*100% of container produces horiz. scroll in Mozilla*/"},
        {"\tborder: none;"},
        {"table>tbody", "/* child selector syntax which IE6 and older do not support*/"},
        {"\toverflow: auto;"},
        {"\toverflow-x: hidden;"},
        {"thead {"},
        {"\tdisplay: table-header-group;"},
        {"thead td, thead th"},
        {"\ttext-align: center;"},
        {"\tfont-size:10.0pt;"},
        {"\tfont-weight: bold;"},
        {"\tborder-top: solid 1px #d8d8d8;"},
        {"td {"},
        {"\tcolor: #000;"},
        {"\tpadding-right: 2px;"},
        {"\tfont-size:10.0pt;"},
        {"\ttext-align: right;"},
        {"\tborder-bottom: solid 1px #d8d8d8;"},
        {"\tborder-left: solid 1px #d8d8d8;"},
        {"\tborder-right: solid 1px #d8d8d8;"},
        {"tfoot {"},
        {"\tdisplay: table-footer-group;"},
        {"tfoot td"},
        {"\ttext-align: center;"},
        {"\tfont-size:10.0pt;"},
        {"\tfont-weight: bold;"},
        {"\tborder-top: solid 1px slategray;"},
        {"td:last-child {padding-right: 20px;}",
         "/*prevent Mozilla scrollbar from hiding cell content*/"},
    };
    // The position only moves forward, so each rule has to come after the one before it. That is
    // what tells repeated declarations apart, such as "overflow: auto;" under the container and
    // again under the table body. Extra lines between two rules are passed over, and a missing
    // rule sends the search to the end, where the assertion reports it.
    std::size_t next = 0;
    for (const Expected& e : screenRules) {
        while (next < screen.size() && screen[next].rfind(e.start, 0) != 0) {
            ++next;
        }
        ASSERT_LT(next, screen.size()) << "missing or out of order: " << e.start;
        EXPECT_NE(screen[next].find(e.comment), std::string::npos) << screen[next];
        ++next;
    }

    // The print sheet is compared entry by entry with its tabs and spaces, more strictly than the
    // screen sheet above.
    const Lines print = {
        "<!-- Estilo para impressão -->",
        "<style type=\"text/css\" media=\"print\">",
        "div.conteudodatabela {overflow: visible;\t}",
        "table>tbody\t{overflow: visible; }",
        "td {height: 14pt;} /*adds control for test purposes*/",
        "thead td\t{font-size:10.0pt;\t}",
    };
    const int printStart = findSequence(lines, print);
    // The print sheet has to start in the entry right after the end of the screen sheet.
    ASSERT_EQ(printStart, screenEnd + 1);
    // This one entry is checked only for how it begins and for three declarations it has to
    // contain, so the spacing inside it is free.
    const std::string& tfoot = lines[printStart + print.size()];
    EXPECT_EQ(tfoot.rfind("tfoot td", 0), 0u) << tfoot;
    for (const char* declaration :
         {"text-align: center;", "font-size:10.0pt;", "border-bottom: solid 1px slategray;"}) {
        EXPECT_NE(tfoot.find(declaration), std::string::npos) << declaration;
    }
    const Lines printRest = {
        "thead\t{display: table-header-group;\t}",
        "tfoot\t{display: table-footer-group;\t}",
        "tr\t{page-break-inside: avoid;\t}",
        ".quebrapagina {   page-break-before: always;}",
        "</style>",
    };
    EXPECT_EQ(findSequence(lines, printRest), printStart + static_cast<int>(print.size()) + 1);
    // The count closes the check: six print entries, the footer entry and the five that follow
    // have to be the last ones, so the skeleton adds nothing after the second sheet.
    EXPECT_EQ(lines.size(), printStart + print.size() + 1 + printRest.size());

    // A plain table: nothing positioned, no fixed height, no script expression, so the heading
    // row never floats over the figures nor piles its cells up in print.
    for (const std::string& line : lines) {
        // The height is banned only with this exact value, since the print sheet itself sets a
        // cell height of 14pt.
        for (const char* banned : {"position", "height: 200px", "expression("})
            EXPECT_EQ(line.find(banned), std::string::npos) << line;
    }
}

TEST_F(PurgeReportTest, HeaderAndFooterFrameTheReport) {
    form.Memo1.lines = {"Processo 123", "Autor: José"};
    form.Memo2.lines = {"São Paulo, 1 de março de 2007"};
    // Both reports are built with the same memos and have to carry the same frame. The font span
    // follows directly on the last style sheet, so nothing may come between the skeleton and the
    // heading.
    for (const Lines& lines : {impxLines(), impx2Lines()}) {
        const std::string span = "<span style=\"font-size:10.0pt;font-family:Verdana\">";
        EXPECT_GE(
            findSequence(lines,
                         {"</style>", span,
                          "<tr><td><div align=Justify><p><b>Processo 123</b></p></div></td></tr>",
                          "<tr><td><div align=Justify><p><b>Autor: José</b></p></div></td></tr>",
                          "</spam>"}),
            0);
        // Taking the last four entries proves that the closing text ends the document. Its lines
        // are justified like those of the heading but are neither bold nor wrapped in a paragraph.
        const Lines end(lines.end() - 4, lines.end());
        EXPECT_EQ(end, (Lines{span,
                              "<tr><td><div align=Justify>São Paulo, 1 de março de "
                              "2007</div></td></tr>",
                              "</span>", "</body></html>"}));
    }

    form.Memo1.lines.clear();
    form.Memo2.lines.clear();
    const Lines lines = impxLines();
    // With empty memos the opening and closing tags still have to be there, one right after the
    // other, so the rest of the document keeps its structure.
    EXPECT_GE(findSequence(lines, {"</style>", fontSpan(font), "</spam>"}), 0);
    EXPECT_EQ(Lines(lines.end() - 3, lines.end()),
              (Lines{fontSpan(font), "</span>", "</body></html>"}));
}

TEST_F(PurgeReportTest, NotesShowTheCorrectedBalances) {
    // The headings of the two reports differ only in column c: the first adds "(aplicado pelo
    // Banco)" to the interest and the second does not.
    const std::string heading1 =
        "<tr><td>Data</td><td>a) Saldo</td><td>b) Índice aplicado pelo Banco</td><td>c) Juros "
        "remuneratórios (aplicado pelo Banco)</td><td>d) Saldo corrigido (a x (b + c))</td><td>e) "
        "INPC-IBGE</td><td>f) Juros remuneratórios</td><td>g) Saldo corrigido (a x (e + "
        "f))</td><td>Percentual devido</td><td>Diferença devida (g - d)</td></tr>";
    const std::string heading2 =
        "<tr><td>Data</td><td>a) Saldo</td><td>b) Índice aplicado pelo Banco</td><td>c) Juros "
        "remuneratórios</td><td>d) Saldo corrigido (a x (b + c))</td><td>e) INPC-IBGE</td><td>f) "
        "Juros remuneratórios</td><td>g) Saldo corrigido (a x (e + f))</td><td>Percentual "
        "devido</td><td>Diferença devida (g - d)</td></tr>";
    struct Case {
        std::string name;
        std::vector<std::string> plan;
        bool naoUsarJuros;
        std::string impxRow, impx2Row;
    };
    // The interest multiplies the corrected balance: 1.000,00 x 1,2236 x 1,005 = 1.229,72 and
    // 1.000,00 x 1,7028 x 1,005 = 1.711,31. The last two figures are copied from SBase and not
    // derived from this row.
    const std::string bresserRow =
        "<tr><td>06/1987</td><td>1.000,00</td><td>22,36%</td><td>0,5%</td><td>1.229,72</td>"
        "<td>70,28%</td><td>0,5%</td><td>1.711,31</td><td>8,04%</td><td>80,40</td></tr>";
    // In 01/1989 the result is divided by the 1000 of the plan table, so 1.229,72 becomes 1,23,
    // while the same divisor in 03/1990 has no effect. Without remuneratory interest the factor
    // 1,005 drops out: 1.000,00 x 1,2236 = 1.223,60. An empty or "-" index is printed as typed and
    // its corrected balance is 0,00.
    const std::vector<Case> cases = {
        {"Bresser", bresser(), false, bresserRow, bresserRow},
        {"Verão, balance typed before the cut of three zeros", verao(), false,
         "<tr><td>01/1989</td><td>1.000,00</td><td>22,36%</td><td>0,5%</td><td>1,23</td>"
         "<td>70,28%</td><td>0,5%</td><td>1,71</td><td>8,04%</td><td>80,40</td></tr>",
         "<tr><td>01/1989</td><td>1.000,00</td><td>22,36%</td><td>0,5%</td><td>1,23</td>"
         "<td>70,28%</td><td>0,5%</td><td>1,71</td><td>8,04%</td><td>80,40</td></tr>"},
        {"a currency change outside 01/1989 divides nothing",
         {"Plano Collor", "03/1990", "8,04", "1000", "NCz$", "BTN", "22,36", "IPC", "70,28", "Cr$"},
         false,
         "<tr><td>03/1990</td><td>1.000,00</td><td>22,36%</td><td>0,5%</td><td>1.229,72</td>"
         "<td>70,28%</td><td>0,5%</td><td>1.711,31</td><td>8,04%</td><td>80,40</td></tr>",
         "<tr><td>03/1990</td><td>1.000,00</td><td>22,36%</td><td>0,5%</td><td>1.229,72</td>"
         "<td>70,28%</td><td>0,5%</td><td>1.711,31</td><td>8,04%</td><td>80,40</td></tr>"},
        {"without remuneratory interest (the second report keeps it)", bresser(), true,
         "<tr><td>06/1987</td><td>1.000,00</td><td>22,36%</td><td>0,0%</td><td>1.223,60</td>"
         "<td>70,28%</td><td>0,0%</td><td>1.702,80</td><td>8,04%</td><td>80,40</td></tr>",
         bresserRow},
        {"missing index values", bresser("", "-"), false,
         "<tr><td>06/1987</td><td>1.000,00</td><td>%</td><td>0,5%</td><td>0,00</td>"
         "<td>-%</td><td>0,5%</td><td>0,00</td><td>8,04%</td><td>80,40</td></tr>",
         "<tr><td>06/1987</td><td>1.000,00</td><td>%</td><td>0,5%</td><td>0,00</td>"
         "<td>-%</td><td>0,5%</td><td>0,00</td><td>8,04%</td><td>80,40</td></tr>"},
    };
    for (const Case& c : cases) {
        usePlans({c.plan}, {true});
        // Only the month of the balance row follows the plan. SBase keeps the values of the
        // fixture, which is why every case shows 8,04% and 80,40, even for the plan whose own
        // percentage is 20,36.
        form.SSaldo.setCell(1, 1, c.plan[1]);
        form.Cnaou.checked = c.naoUsarJuros;
        // In the first report the notes come right after the font span, under a title line. The
        // check on the second report starts at the table itself.
        EXPECT_GE(findSequence(impxLines(), {fontSpan(font), "</br> Tabela: Poupança Diária </br>",
                                             "<table>", heading1, c.impxRow, "</table></br>"}),
                  0)
            << c.name;
        EXPECT_GE(findSequence(impx2Lines(), {"<table>", heading2, c.impx2Row, "</table></br>"}), 0)
            << c.name;
    }
}

TEST_F(PurgeReportTest, NotesFollowThePlanTableAndTheTickedRows) {
    // The plan in the middle is not ticked, and SSaldo and SBase hold rows only for the ticked
    // ones. The third plan therefore has to be paired with the second row of those grids; using
    // the position in the plan table would read the wrong row.
    usePlans({bresser(),
              {"Plano Collor", "03/1990", "84,32", "", "NCz$", "BTN", "0", "IPC", "84,32", ""},
              verao()},
             {true, false, true});
    setRows(form.SSaldo, {{"Plano Bresser", "06/1987", "Cz$", "1", "1.000,00"},
                          {"Plano Verão", "01/1989", "Cz$", "1", "2.000,00"}});
    setRows(form.SBase, {{"Plano Bresser", "06/1987", "8,04", "07/1987", "80,40"},
                         {"Plano Verão", "01/1989", "20,36", "02/1989", "0,41"}});
    const Lines lines = impxLines();
    // A failed search gives -1, which the addition turns into 0, so the assertion below also
    // covers a missing table. Otherwise this is the position of the heading row, and the plans
    // follow it.
    const int heading = findLine(lines, "<table>") + 1;
    ASSERT_GT(heading, 0);
    EXPECT_EQ(lines[heading + 1].rfind("<tr><td>06/1987</td><td>1.000,00</td>", 0), 0u);
    // 2.000,00 x 1,2236 x 1,005 = 2.459,44, divided by 1000 gives 2,46, and the claimed index
    // gives 3,42 in the same way.
    EXPECT_EQ(lines[heading + 2],
              "<tr><td>01/1989</td><td>2.000,00</td><td>22,36%</td><td>0,5%</td><td>2,46</td>"
              "<td>70,28%</td><td>0,5%</td><td>3,42</td><td>20,36%</td><td>0,41</td></tr>");
    // The table has to close here, which proves that the plan left unticked produced no row.
    EXPECT_EQ(lines[heading + 3], "</table></br>");
}

TEST_F(PurgeReportTest, WithoutNotesTheFirstPlanLinesRemain) {
    form.Cnotas.checked = false;
    // The values are given unformatted and the report has to bring them to shape: 1234,5 is
    // printed as 1.234,50 and the percentage 8,04 with four decimals as 8,0400.
    form.SSaldo.setCell(4, 1, "1234,5");
    form.SBase.setCell(2, 1, "8,04");
    for (const Lines& lines : {impxLines(), impx2Lines()}) {
        EXPECT_FALSE(containsLineWith(lines, "Tabela: Poupança Diária"));
        EXPECT_FALSE(containsLineWith(lines, "a) Saldo"));
        // With the notes off the heading is followed directly by these lines, in both reports, and
        // the sequence runs on into the opening of the worksheet table, so no piece of the notes
        // can remain between them.
        EXPECT_GE(findSequence(lines,
                               {"</spam>", "<tr><td><p>&nbsp;</p></td></tr>",
                                "<tr><td><p>&nbsp;</p></td></tr>",
                                "<tr><td><b> Valor em conta em 06/1987 = Cz$1.234,50</b></td></tr>",
                                "<tr><td><b> Diferença faltante em conta no mês seguinte em % = "
                                "8,0400</b></td></tr>",
                                "<p>&nbsp;</p>", "</span></table>", "<body>\r\n<table>\r\n"}),
                  0);
    }
}

TEST_F(PurgeReportTest, SecondReportExplainsEachPlan) {
    usePlans({bresser(), verao()}, {true, true});
    // The fourth column supplies the day in the text and is printed without a leading zero: "1"
    // gives 1/06/1987 and "15" gives 15/01/1989.
    setRows(form.SSaldo, {{"Plano Bresser", "06/1987", "Cz$", "1", "1.000,00"},
                          {"Plano Verão", "01/1989", "Cz$", "15", "2.000,00"}});
    setRows(form.SBase, {{"Plano Bresser", "06/1987", "48,2596", "07/1987", "482,60"},
                         {"Plano Verão", "01/1989", "48,2596", "02/1989", "0,97"}});
    const Lines lines = impx2Lines();
    // The percentages are worked out from the indexes: 1,2236 x 1,005 gives 22,9718%, 1,7028 x
    // 1,005 gives 71,1314%, and the difference is 48,1596%. The missing amount is not recomputed
    // from it but taken from SBase, as is the month in which it falls due. For 01/1989 the line
    // also shows the division by 1000 and switches to the new currency, NCz$.
    const Lines expected = {
        "</table></br>",
        "<p><tr><td>Plano Bresser - saldo em conta em 1/06/1987 = <b>Cz$1.000,00</b></td></tr>",
        "<p><tr><td> Percentual de correção monetária com base na variação da LBC para 06/1987: "
        "22,36. </td></tr>",
        "<p><tr><td> Variação com base no IPC para 07/1987: 70,28 </td></tr>",
        "<p><tr><td> 22,36 + 0,5% de juros = 22,9718% </td></tr>",
        "<p><tr><td> 70,28 + 0,5% de juros = 71,1314% </td></tr>",
        "<p><tr><td> 71,1314% - 22,9718% = <b>48,1596%</b> </td></tr>",
        "<p><tr><td> Valor faltante em conta em 07/1987 = 1.000,00X 48,1596% = <b>Cz$ "
        "482,60</b></td></tr>",
        "<p><tr><td>Plano Verão - saldo em conta em 15/01/1989 = <b>Cz$2.000,00</b></td></tr>",
        "<p><tr><td> Percentual de correção monetária com base na variação da LFT para 01/1989: "
        "22,36. </td></tr>",
        "<p><tr><td> Variação com base no IPC para 02/1989: 70,28 </td></tr>",
        "<p><tr><td> 22,36 + 0,5% de juros = 22,9718% </td></tr>",
        "<p><tr><td> 70,28 + 0,5% de juros = 71,1314% </td></tr>",
        "<p><tr><td> 71,1314% - 22,9718% = <b>48,1596%</b> </td></tr>",
        "<p><tr><td> Valor faltante em conta em 02/1989 = 2.000,00X 48,1596% : 1000 = <b>NCz$ "
        "0,97</b></td></tr>",
        "</table>",
        "</span>",
        "<tr><td><p>&nbsp;</p></td></tr>",
    };
    EXPECT_GE(findSequence(lines, expected), 0);

    // Without one of the index values only the lines of the other remain.
    usePlans({bresser("", "70,28")}, {true});
    const Lines partial = impx2Lines();
    EXPECT_GE(findSequence(partial,
                           {"<p><tr><td> Variação com base no IPC para 07/1987: 70,28 </td></tr>",
                            "<p><tr><td> 70,28 + 0,5% de juros = 71,1314% </td></tr>", "</table>",
                            "</span>"}),
              0);
}

// The first report's worksheet: captions, a carried row, an amortization, a second plan's
// addition and the bold closing row.
TEST_F(PurgeReportTest, WorksheetTableOfTheFirstReport) {
    Grid& p = form.planilha;
    // The rows have to exist before they are filled, and the fixture made only three. The first
    // eight columns are printed as cells; those to the right feed the extra lines for
    // amortizations and additions.
    p.setRowCount(5);
    setRow(p, 0,
           {"Moeda do inicio do período de rendimento", "Período de Rendimento", "Rendimento (%)",
            "Moeda do inicio do mês de crédito em conta", "Mês do crédito em conta",
            "Valor corrigido a partir da base de cálculo", "", "Valor"});
    setRow(p, 1, {"", "", "", "Cz$", "07/1987", "80,40", "0", "80,40"});
    setRow(p, 2,
           {"Cz$", "07/1987", "10,0000", "Cz$", "08/1987", "88,44", "0", "88,44", "", "", "", "0"});
    // Column 8 holds the description and column 11 the amount of the amortization. The month shown
    // with it is that of column 1, the period the row starts from, and not the credit month in
    // column 4.
    setRow(p, 3,
           {"Cz$", "08/1987", "10,0000", "Cz$", "09/1987", "42,28", "0", "42,28", "Pagamento", "",
            "", "-50,00", "", "", "", ""});
    // The last row of the grid is the closing row. Column 12 holds the amount added for another
    // plan and column 15 the name of that plan; both end up in one line printed before the row
    // itself.
    setRow(p, 4,
           {"Cz$", "09/1987", "", "", "", "95,00", " ", "95,00", "", "20,36", "1.000,00", "0",
            "5,00", "4,00", "9,00", "Plano Verão"});

    const std::string bodyStart = "<tbody><tr>\r\n";
    // What the columns on the right yield comes before the row's own cells. A filled column with
    // nothing to show, such as "0" in column 11, still leaves an empty entry, while a column
    // without text leaves none. These empty entries become blank lines in the file, so they belong
    // to the expected text. The month in the total is the final month from SPlanos, 12/1987, and
    // not the 09/1987 of the closing row.
    const Lines expected = {
        "<body>\r\n<table>\r\n",
        "<thead><tr>\r\n" + cell("Moeda do inicio do período de rendimento") +
            cell("Período de Rendimento") + cell("Rendimento (%)") +
            cell("Moeda do inicio do mês de crédito em conta") + cell("Mês do crédito em conta") +
            cell("Valor corrigido a partir da base de cálculo") + kBlankCell + cell("Valor") +
            "</thead>",
        "</tr>",
        bodyStart + kBlankCell + kBlankCell + kBlankCell + cell("Cz$") + cell("07/1987") +
            cell("80,40") + cell("0") + cell("80,40") + "</tbody>",
        "</tr>",
        "", // column 11 holds "0"
        bodyStart + cell("Cz$") + cell("07/1987") + cell("10,0000") + cell("Cz$") +
            cell("08/1987") + cell("88,44") + cell("0") + cell("88,44") + "</tbody>",
        "</tr>",
        "<tr>\r\n<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>08/1987<td>&nbsp;<td><div "
        "align=Left>Pagamento</div><td><div "
        "align=Right>-50,00</div></td></td></td></td></td></td></td></td></tr>",
        "",
        bodyStart + cell("Cz$") + cell("08/1987") + cell("10,0000") + cell("Cz$") +
            cell("09/1987") + cell("42,28") + cell("0") + cell("42,28") + "</tbody>",
        "</tr>",
        "", // 9
        "", // 10
        "", // 11
        "<tr>\r\n<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td><b><div "
        "align=Left>Adição - diferença faltante em conta em 09/1987 referente ao plano Plano "
        "Verão</div></b><td><b><div "
        "align=Right>5,00</div></b></td></td></td></td></td></td></td></td></tr>",
        "", // 13
        "", // 14
        "", // 15
        bodyStart + boldCell("Cz$") + boldCell("09/1987") + boldCell("") + boldCell("") +
            boldCell("") + boldCell("95,00") + boldCell(" ") + boldCell("95,00") + "</tbody>",
        "</tr>",
        "</table>",
        fontSpan(font),
        "<p>&nbsp;</p>",
        "<div align=\"Center\">",
        "<Center>",
        "</br><b>TOTAL  em 12/1987 = 95,00</b>",
    };
    EXPECT_GE(findSequence(impxLines(), expected), 0);
}

TEST_F(PurgeReportTest, WorksheetTableOfTheSecondReport) {
    Grid& p = form.planilha2;
    // This grid belongs to the second report and has two more printed columns than the first, so
    // description, amortization, addition and plan name stand at columns 10, 13, 14 and 17.
    p.setRowCount(4);
    const std::vector<std::string> captions = {"Moeda do inicio do período de rendimento",
                                               "Período de Rendimento",
                                               "Indexador",
                                               "Juros Remuneratórios",
                                               "Rendimento (%)",
                                               "Moeda do inicio do mês de crédito em conta",
                                               "Mês do crédito em conta",
                                               "Valor corrigido a partir da base de cálculo",
                                               "Juros",
                                               "Juros + Valor"};
    setRow(p, 0, captions);
    setRow(p, 1, {"", "", "", "", "", "Cz$", "07/1987", "1.000,00", "0", "1.000,00"});
    // The amortization is taken off what the previous row carried: 1.000,00 - 100,00 = 900,00,
    // which the report prints in its own line ahead of this row. The yield of 10% on 900,00 then
    // gives the 990,00 shown here.
    setRow(p, 2,
           {"Cz$", "07/1987", "9,4527", "0,5%", "10,0000", "Cz$", "08/1987", "990,00", "0",
            "990,00", "Pagamento", "", "", "-100,00"});
    // The "0" in column 13 stands for no amortization and leaves only an empty entry. The addition
    // from column 14 is printed before the bold closing row.
    setRow(p, 3,
           {"Cz$", "08/1987", "", "", "", "", "", "990,00", "", "", "", "", "", "0", "5,00", "4,00",
            "9,00", "Plano Verão"});

    std::string captionLine = "<thead><tr>\r\n";
    for (const std::string& c : captions) {
        captionLine += cell(c);
    }
    // The amortization line spans all ten columns and shows the reduced balance in the last one,
    // unlike the first report, which prints only the description and the amount.
    const Lines expected = {
        "<body>\r\n<table>\r\n",
        captionLine + "</thead>",
        "</tr>",
        "<tbody><tr>\r\n" + kBlankCell + kBlankCell + kBlankCell + kBlankCell + kBlankCell +
            cell("Cz$") + cell("07/1987") + cell("1.000,00") + cell("0") + cell("1.000,00") +
            "</tbody>",
        "</tr>",
        "<td><div align=Right>&nbsp;</div></td><td><div align=Right>07/1987</div></td><td><div "
        "align=Right>&nbsp;</div></td><td><div align=Right>&nbsp;</div></td><td><div "
        "align=Right>&nbsp;</div></td><td><div align=Right>&nbsp;</div></td><td><div "
        "align=Left>Pagamento</div></td><td><div align=Right>-100,00</div></td><td><div "
        "align=Right>&nbsp;</div></td><td><div align=Right>900,00</div></td>",
        "", // column 13
        "<tbody><tr>\r\n" + cell("Cz$") + cell("07/1987") + cell("9,4527") + cell("0,5%") +
            cell("10,0000") + cell("Cz$") + cell("08/1987") + cell("990,00") + cell("0") +
            cell("990,00") + "</tbody>",
        "</tr>",
        "", // 13
        "<tr>\r\n<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td><b><div "
        "align=Left>Adição - diferença faltante em conta em 08/1987 referente ao plano Plano "
        "Verão</div></b><td><b><div "
        "align=Right>5,00</div></b><td>&nbsp;<td>&nbsp;</td></td></td></td></td></td></td></td></"
        "td></td></tr>",
        "", // 15
        "", // 16
        "", // 17
        "<tbody><tr>\r\n" + boldCell("Cz$") + boldCell("08/1987") + boldCell("") + boldCell("") +
            boldCell("") + boldCell("") + boldCell("") + boldCell("990,00") + boldCell("") +
            boldCell("") + "</tbody>",
        "</tr>",
        "</table>",
        fontSpan(font),
        "<p>&nbsp;</p>",
        "<div align=\"Center\">",
        "<Center>",
        "<b>TOTAL  em 12/1987 = 990,00</b>",
    };
    EXPECT_GE(findSequence(impx2Lines(), expected), 0);
}

TEST_F(PurgeReportTest, ProceduralInterestTableAndTotal) {
    form.planilha.setCell(5, 2, "1.000,00");
    // The second report takes its total from its own grid, which needs its rows before the closing
    // row can be written. The column differs too: 7 here, 5 in the first report's grid.
    form.planilha2.setRowCount(3);
    form.planilha2.setCell(7, 2, "1.000,00");
    Grid& j = form.STJuros;
    // setRow does not widen a grid, so the fourth column is created before the captions are
    // written. setRows then fills the rows below and leaves row 0 alone.
    j.setColCount(4);
    setRow(j, 0, {"Data Inicial", "Data Final", "Juros %", ""});
    setRows(j, {{"01/01/2000", "01/11/2000", "1", "10,0000"},
                {"01/01/2001", "01/12/2001", "0,5", "5,5000"},
                {"", "", "Total", "15,50"}});
    // The grid is printed as it stands, total row included. The fourth caption is empty and
    // becomes a blank cell, as do the two empty cells before "Total".
    const Lines table = {
        "<p>&nbsp;</p>",
        "<div align=\"center\">",
        "<center>",
        "<b>JUROS</b>",
        "<body>\r\n<table>\r\n",
        "<thead><tr>\r\n" + cell("Data Inicial") + cell("Data Final") + cell("Juros %") +
            kBlankCell + "</thead>",
        "</tr>",
        "<tbody><tr>\r\n" + cell("01/01/2000") + cell("01/11/2000") + cell("1") + cell("10,0000") +
            "</tbody>",
        "</tr>",
        "<tbody><tr>\r\n" + cell("01/01/2001") + cell("01/12/2001") + cell("0,5") + cell("5,5000") +
            "</tbody>",
        "</tr>",
        "<tbody><tr>\r\n" + kBlankCell + kBlankCell + cell("Total") + cell("15,50") + "</tbody>",
        "</tr>",
        "</table>",
        "<p>&nbsp;</p>",
    };
    const Lines impx = impxLines();
    const int at = findSequence(impx, table);
    ASSERT_GE(at, 0);
    // The grand total has to start in the entry right after the table: 1.000,00 x 1,155 =
    // 1.155,00, with the percentage from the last row of the interest grid.
    const int after = at + static_cast<int>(table.size());
    EXPECT_EQ(Lines(impx.begin() + after, impx.begin() + after + 4),
              (Lines{"</br><b>TOTAL em 12/1987 = 1.000,00 X 15,50% = 1.155,00</b>", "<p>&nbsp;</p>",
                     "</center>", "</div>"}));
    // The wording differs between the reports in the line break tag and in the spaces after TOTAL,
    // and the comparison is exact, so each has its own expected text.
    EXPECT_GE(findLine(impx2Lines(), "<b>TOTAL  em 12/1987 = 1.000,00 X 15,50% = 1.155,00</b>"), 0);
}

TEST_F(PurgeReportTest, FeeLines) {
    struct Case {
        std::string name;
        bool withInterest;
        bool asPercentage;
        std::string ehono; // digits typed
        Lines expected;
    };
    // The typed digits include two decimals: "50000" is 500,00 and "1000" is 10,00. The fee is
    // based on the total with interest: 1.155,00 x 10% = 115,50, giving 1.270,50, while a fee by
    // value is simply added. Only the percentage form shows the calculation in its line.
    const std::vector<Case> cases = {
        {"value on 1.000,00",
         false,
         false,
         "50000",
         {"<div align=\"Center\">", "<Center>", "</br><b>Honorários = 500,00</b>",
          "</br><b>TOTAL + Honorários = 1.500,00</b>", "<p>&nbsp;</p>", "</Center>", "</div>",
          "<p>&nbsp;</p>"}},
        {"percentage on 1.155,00",
         true,
         true,
         "1000",
         {"<div align=\"Center\">", "<Center>",
          "</br><b>Honorários = 1.155,00 X 10,00% = 115,50</b>",
          "</br><b>TOTAL + Honorários= 1.270,50</b>", "<p>&nbsp;</p>", "</Center>", "</div>",
          "<p>&nbsp;</p>"}},
        {"value on 1.155,00",
         true,
         false,
         "1000",
         {"</br><b>Honorários = 10,00</b>", "</br><b>TOTAL + Honorários = 1.165,00</b>"}},
    };
    // The fixture fills only the first report's grid, so the same total is placed in the second
    // one to let both reports be checked against one expected text.
    form.planilha2.setRowCount(3);
    form.planilha2.setCell(7, 2, "1.000,00");
    for (const Case& c : cases) {
        if (c.withInterest) {
            setRows(form.STJuros, {{"01/01/2000", "01/11/2000", "1", "10,0000"},
                                   {"01/01/2001", "01/12/2001", "0,5", "5,5000"},
                                   {"", "", "Total", "15,50"}});
        } else {
            // The blank row also clears the interest left by the previous case. Without it a case
            // meant to have no interest would be charged on 1.155,00.
            setRows(form.STJuros, {{"", "", ""}});
        }
        form.Chono.checked = true;
        form.selectRadio(c.asPercentage ? form.Rpor : form.Rvalor);
        form.Ehono.setText(c.ehono);
        EXPECT_GE(findSequence(impxLines(), c.expected), 0) << c.name;
        EXPECT_GE(findSequence(impx2Lines(), c.expected), 0) << c.name;
    }

    // With fees switched off the surrounding tags are still printed, with nothing between them but
    // the blank paragraph. The digits of the last case are still in the field and must not be
    // used.
    form.Chono.checked = false;
    EXPECT_GE(findSequence(impxLines(), {"<div align=\"Center\">", "<Center>", "<p>&nbsp;</p>",
                                         "</Center>", "</div>", "<p>&nbsp;</p>"}),
              0);
    EXPECT_FALSE(containsLineWith(impxLines(), "Honorários"));
}

// The whole road of one calculation: an amortization typed for 08/1987 is taken off before the
// yield of the row whose previous row was credited in 08/1987, and the report shows it negative.
TEST_F(PurgeReportTest, FinalizarFilesTheAmortizationAsADeduction) {
    // Column 0 holds the month, columns 1 to 31 the rate for each day and column 32 the currency.
    // Every day yields 10%, so the result does not depend on which day of the month is chosen.
    Grid indice(34, 5, 0, 1);
    const std::vector<std::string> months = {"06/1987", "07/1987", "08/1987", "09/1987"};
    for (int r = 1; r <= 4; ++r) {
        indice.setCell(0, r, months[r - 1]);
        for (int day = 1; day <= 31; ++day) {
            indice.setCell(day, r, "10");
        }
        indice.setCell(32, r, "Cz$");
    }
    // The index table has to be in place before the wizard is shown and walked through, because
    // its figures feed the yields of the worksheet.
    ws.indice = indice;
    usePlans({bresser()}, {true});
    form.FormShow();
    form.CPlanosx();
    // The final month stands in the last row of SPlanos, below the plans, and can be set only
    // after CPlanosx has filled that grid. It ends the list of credit months at 09/1987.
    form.SPlanos.setCell(1, form.SPlanos.rowCount() - 1, "09/1987");

    // Moving on to the balance page also prepares the grids used below. If the step is refused the
    // page does not change, and the last message shown to the user is printed with the failure.
    form.SpeedButton2Click(); // "Saldo"
    ASSERT_EQ(form.pagina, 1) << (ui.messages.empty() ? "" : ui.messages.back());
    form.SSaldo.setCell(3, 1, "1");
    form.SSaldo.setCell(4, 1, "1.000,00");
    // Row 1 is 07/1987, the month after the plan, so 08/1987 is row 2. This is checked before
    // typing so that the amortization cannot land in another month unnoticed.
    ASSERT_EQ(form.amortizacao.cell(0, 2), "08/1987");
    form.amortizacao.setCell(1, 2, "Pagamento");
    form.amortizacao.setCell(2, 2, "10,00");
    // An empty result means that the wizard reached its end; otherwise the last message is
    // reported.
    ASSERT_EQ(form.walkToEndAndFinish(), std::nullopt)
        << (ui.messages.empty() ? "" : ui.messages.back());
    // 1.000,00 x 8,04% = 80,40 is the starting value for the chain of yields below.
    ASSERT_EQ(form.SBase.cell(4, 1), "80,40");

    // 80,40 -> 88,44 (credited in 08/1987) -> (88,44 - 10,00) x 1,1 = 86,28 -> 94,91.
    EXPECT_EQ(form.planilha.cell(5, 3), "86,28");
    // The amount was typed as 10,00 and is stored with a minus sign in the worksheet, beside a
    // value from which it has already been taken off. The sign is for display and must not lead to
    // a second deduction.
    EXPECT_EQ(form.planilha.cell(11, 3), "-10,00");
    const std::string path = ws.dataPath("teste.html");
    ASSERT_EQ(ui.navigations, Lines{path});
    // The file is written in code page 1252 and has to be converted before it is compared with the
    // UTF-8 texts in this source.
    const std::string report = cp1252ToUtf8(readFileBytes(path));
    EXPECT_NE(
        report.find("<tr>\r\n<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>&nbsp;<td>08/1987<td>&nbsp;<td>"
                    "<div align=Left>Pagamento</div><td><div align=Right>-10,00</div></td>"
                    "</td></td></td></td></td></td></td></tr>\r\n"),
        std::string::npos);
    EXPECT_NE(report.find("</br><b>TOTAL  em 09/1987 = 94,91</b>\r\n"), std::string::npos);
}

TEST_F(PurgeReportTest, ReportsAreFiledInTheDataDirectoryAndShown) {
    form.Memo1.lines = {"Ação de cobrança"};
    impx(form, ws);
    const std::string path = ws.dataPath("teste.html");
    // The raw bytes are read without conversion, because this test is about the encoding and the
    // line ends as they are on disk: ç and ã have to be the single bytes E7 and E3.
    const std::string bytes = readFileBytes(path);
    EXPECT_EQ(bytes.rfind("<html><head>\r\n<title>Atualiza\xE7\xE3o</title>\r\n</head>\r\n"
                          "<body>\r\n",
                          0),
              0u);
    // The text is split after \xE7 because a hexadecimal escape takes in every hexadecimal digit
    // that follows. Joined to the next letter, "a", it would be read as one larger number.
    EXPECT_NE(bytes.find("<tr><td><div align=Justify><p><b>A\xE7\xE3o de "
                         "cobran\xE7"
                         "a</b></p></div></td></tr>\r\n</spam>\r\n"),
              std::string::npos);
    // The entry already ends with a line break and writing the document adds another after each
    // entry, hence the blank line in the file.
    EXPECT_NE(bytes.find("<body>\r\n<table>\r\n\r\n"), std::string::npos);
    const std::string ending = "</span>\r\n</body></html>\r\n";
    // Without this check a file shorter than the ending would make the unsigned subtraction below
    // wrap around and substr throw.
    ASSERT_GE(bytes.size(), ending.size());
    EXPECT_EQ(bytes.substr(bytes.size() - ending.size()), ending);
    // The first line feed has to be the second half of a carriage return and line feed pair.
    EXPECT_EQ(bytes.find('\n', 0), bytes.find("\r\n", 0) + 1);
    EXPECT_EQ(ui.navigations, Lines{path});
    EXPECT_EQ(ui.previewEnables, 1);

    impx2(form, ws);
    const std::string path2 = ws.dataPath("teste2.html");
    EXPECT_TRUE(fileExists(path2));
    // The second report goes to a file of its own and is shown after the first. Each report
    // enables the preview once, so the count rises to two.
    EXPECT_EQ(ui.navigations, (Lines{path, path2}));
    EXPECT_EQ(ui.previewEnables, 2);
}

TEST_F(PurgeReportTest, AReportThatCannotBeWrittenLeavesTheViewAlone) {
    // The data directory is pointed at a folder that does not exist, so opening the file for
    // writing fails.
    ws.meudir = dataDir().path("missing/folder");
    EXPECT_THROW(impx(form, ws), FileError);
    // The error has to leave impx before it touches the view. If the order were reversed, the user
    // would be sent to a page that was not written.
    EXPECT_TRUE(ui.navigations.empty());
    EXPECT_EQ(ui.previewEnables, 0);
}

} // namespace
} // namespace quorvel
