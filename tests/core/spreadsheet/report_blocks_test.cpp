// A report's loose HTML read as lines and tables, as a browser shows them.
#include "spreadsheet/report_blocks.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Reduces each block to one string so a whole report can be compared in a single assertion. A
// table becomes the marker "<table>" instead of being dropped, so a table found where only lines
// are expected makes the comparison fail.
std::vector<std::string> lines(const std::vector<ReportBlock>& blocks) {
    std::vector<std::string> out;
    for (const ReportBlock& block : blocks)
        out.push_back(block.kind == ReportBlock::Kind::Table ? "<table>" : block.text);
    return out;
}

// The markup is deliberately loose. Row and cell tags with no table around them end a line but
// open no table, "</br>" breaks like "<br>", and the title, the style and the HTML comment leave
// no text. Each line comes out trimmed, with "&nbsp;" as a plain space. The decimal and
// hexadecimal references both give "é", while the unknown "&bogus;" stays as written.
TEST(ReportBlocks, LinesBreakWhereABrowserBreaksThem) {
    const auto blocks = reportBlocks(
        "<html><head><title>Atualização</title><style>td { color: #000; }</style></head>\r\n"
        "<body><!-- <b>not text</b> --><span style=\"font-size:8.0pt\">\r\n"
        "</br> Tabela: Poupança Diária </br>\r\n"
        "<tr><td><b> Valor em conta em 06/1987 = Cz$1.000,00</b></td></tr>\r\n"
        "<p><tr><td>Plano Bresser = <b>Cz$5.000,00</b></td></tr>\r\n"
        "<b>TOTAL&nbsp;=&nbsp;22,44 X 33,00%</b><br>&lt;&amp;&gt;&#233;&#xE9;&bogus;\r\n"
        "<div align=\"center\"><center></br><b>Honorários = 9,11</b></center></div>"
        "</spam></body></html>");
    EXPECT_EQ(lines(blocks),
              (std::vector<std::string>{"Tabela: Poupança Diária",
                                        "Valor em conta em 06/1987 = Cz$1.000,00",
                                        "Plano Bresser = Cz$5.000,00", "TOTAL = 22,44 X 33,00%",
                                        "<&>éé&bogus;", "Honorários = 9,11"}));
}

// Rows have to survive tags closed in the wrong order: "</thead>" and "</tbody>" come before the
// "</tr>" of their row without adding or splitting one. The cell "unclosed" ends where the next
// "<tr>" starts. A table nested in a cell adds its text to that cell, so the outer table keeps
// four rows and no extra block appears. A "<br>" within a cell becomes a space.
TEST(ReportBlocks, TablesKeepTheirRowsAndCells) {
    const auto blocks =
        reportBlocks("<table border =1 span style=\"font-size:8.0pt\">\r\n"
                     "<thead><tr>\r\n<td><div align=Right>Data Inicial&nbsp;</div></td>"
                     "<td><div align=Right>Juros %&nbsp;</div></td></thead>\r\n</tr>\r\n"
                     "<tbody><tr>\r\n<td><div align=Right>01/03/1993&nbsp;</div></td>"
                     "<td><div align=Right><b>33,0000%</b>&nbsp;</div></td></tbody>\r\n</tr>\r\n"
                     "<tr><td></td><td>a<br>b</td><td>unclosed\r\n"
                     "<tr><td>nested <table><tr><td>inner</td></tr></table> cell</td></tr>\r\n"
                     "</table>after");
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].kind, ReportBlock::Kind::Table);
    EXPECT_EQ(blocks[0].rows, (Rows{{"Data Inicial", "Juros %"},
                                    {"01/03/1993", "33,0000%"},
                                    {"", "a b", "unclosed"},
                                    {"nested inner cell"}}));
    EXPECT_EQ(blocks[1].text, "after");
}

// Inside a skipped element only its own closing tag counts: "</b>" does not end the style, nor
// does "</scriptx>" end the script. An entity without its semicolon, as in "&amp c", stays
// literal. The title that is never closed swallows the rest of the input and yields no line.
TEST(ReportBlocks, SkippedContentEndsAtItsClosingTagInAnyCase) {
    EXPECT_EQ(lines(reportBlocks("<STYLE>p { }</b></Style>a & b &amp c<br>"
                                 "<script>x</scriptx></SCRIPT>d<title>never closed")),
              (std::vector<std::string>{"a & b &amp c", "d"}));
}

// A table without rows still yields a block, so tables keep their place in the sequence. The start
// of the second table ends the line "x", and the end of the input closes the open cell, row and
// table, keeping "1,00".
TEST(ReportBlocks, UnclosedTableAndEmptyTableStillCount) {
    const auto blocks = reportBlocks("<table></table><p>x<table><tr><td>1,00");
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_TRUE(blocks[0].rows.empty());
    EXPECT_EQ(blocks[1].text, "x");
    EXPECT_EQ(blocks[2].rows, (Rows{{"1,00"}}));
}

// The alignment is recognised with or without quotes and with spaces around the equals sign. It
// lasts only as long as its element: "JUROS" after the closed div and "fim" after the closed
// paragraph are both unjustified.
TEST(ReportBlocks, TheUsersHeaderAndFooterAreJustified) {
    const auto blocks =
        reportBlocks("<tr><td><div align=Justify><p><b>Autor: Fulano</b></p></div></td></tr>\r\n"
                     "<tr><td><div align = \"justify\">Processo nº 123</div></td></tr>\r\n"
                     "<b>JUROS</b><p align=Justify>Rodapé</p><p>fim</p>");
    ASSERT_EQ(blocks.size(), 5u);
    const bool justified[] = {true, true, false, true, false};
    for (std::size_t i = 0; i < blocks.size(); ++i)
        EXPECT_EQ(blocks[i].justified, justified[i]) << blocks[i].text;
}

} // namespace
} // namespace quorvel::test
