/*
 * Exercises the progressive-interest calculator through its own window object: the month-by-month
 * recalculation, the repeat button, the HTML report, the saved calculation and the start of a new
 * one. Nearly all cases first put a small table into the window's two grids, sfgts for the full
 * ladder and svalores for the typed values, then call the window's handlers as a user would and
 * read back grid cells or written files. Amounts are compared as formatted text, so rounding and
 * the decimal comma are part of what is pinned. Each test builds its own fixture, and the
 * recalculation and report tests build one per case, so no grid or file carries over.
 */
#include "common/cp1252.h"
#include "core/fgts/fgts_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// The twelve columns of a table row: month, a, b, c, d (three), e, f, g, h, label.
using Row = std::vector<std::string>;

// Two header rows; the second carries the account's opening accumulated difference.
Grid progressiveTable(const std::vector<Row>& months) {
    // Month i of the input lands in grid row i + 2, the offset used in the row numbers of the
    // tests below. Each Row must hold twelve cells, since the copy loop indexes all twelve without
    // checking the length.
    Grid grid(12, static_cast<int>(months.size()) + 2, 0, 2);
    const char* headers[] = {"Mês", "a", "b", "c", "d", "d", "d", "e", "f", "g", "h", "Moeda"};
    for (int c = 0; c < 12; ++c)
        grid.setCell(c, 0, headers[c]);
    // The first month carries on from this h just as later months do from the row above, so an
    // opening of 0,00 gives it a g of 0,00 and an h equal to its own f.
    grid.setCell(10, 1, "0,00");
    for (int r = 0; r < static_cast<int>(months.size()); ++r)
        for (int c = 0; c < 12; ++c)
            grid.setCell(c, r + 2, months[r][c]);
    return grid;
}

// Puts the table into both grids as start-up does, svalores cut to two columns.
void load(FgtsProgressiveInterest& w, const Grid& table) {
    w.sfgts = table;
    w.svalores = table;
    // Cutting after the copy leaves the month and the typed value (a) while keeping the row count,
    // so one row number addresses the same month in both grids.
    w.svalores.setColCount(2);
}

// The ladder for one month: c = a / b, e = c x d, f = e - a, g = previous h x d, h = previous h +
// g + f. With a = 120,00, b = 0,03 and d = 0,04, c is 4.000,00, e is 160,00 and f is 40,00. Of the
// three d columns the rightmost filled one counts: in mar/86 it is 0,05, not 0,01 or 0,02, hence
// an e of 200,00.
TEST(FgtsProgressiveInterestTest, RecalcAppliesTheProgressiveLadder) {
    struct Case {
        const char* name;
        // Goes into Cipc89_90. When set, g in mar/89 and mai/90 no longer comes from the month's
        // d: on a carried 1.000,00, mai/90 gives 455,05 instead of 60,00.
        bool reflexes;
        std::vector<Row> table;    // before typing; column 1 is what the user typed
        std::vector<Row> expected; // columns 0 to 11 after recalc
    };
    // In a month of currency change the divisor applies to the previous h plus g, not to the
    // month's own f, and g is shown before the division. In mar/86: (40,00 + 2,00) / 1000 + 80,00
    // = 80,04. In jul/94: (27.500,00 + 2.750,00) / 2750 + 5,00 = 16,00. In mar/89 with the
    // reflexes: (1.000.000,00 + 1.208.083,00) / 1000 + 30,00 = 2.238,08. Lead-in months with an
    // empty a are not recomputed, which is how a case sets the h it starts from.
    const Case cases[] = {
        {"one rate: c, e and f",
         false,
         {{"fev/86", "120,00", "0,03", "", "0,04", "", "", "", "", "", "", "Cz$"}},
         {{"fev/86", "120,00", "0,03", "4.000,00", "0,04", "", "", "160,00", "40,00", "0,00",
           "40,00", "Cz$"}}},
        {"rightmost rate wins; mar/86 divides the carried amount by 1000",
         false,
         {{"fev/86", "120,00", "0,03", "", "0,04", "", "", "", "", "", "", "Cz$"},
          {"mar/86", "120,00", "0,03", "", "0,01", "0,02", "0,05", "", "", "", "", "Cz$"}},
         {{"fev/86", "120,00", "0,03", "4.000,00", "0,04", "", "", "160,00", "40,00", "0,00",
           "40,00", "Cz$"},
          {"mar/86", "120,00", "0,03", "4.000,00", "0,01", "0,02", "0,05", "200,00", "80,00",
           "2,00", "80,04", "Cz$"}}},
        {"jul/94 divides by 2750",
         false,
         {{"jun/94", "", "", "", "", "", "", "", "", "", "27.500,00", "CR$"},
          {"jul/94", "20,00", "0,08", "", "0,1", "", "", "", "", "", "", "R$"}},
         {{"jun/94", "", "", "", "", "", "", "", "", "", "27.500,00", "CR$"},
          {"jul/94", "20,00", "0,08", "250,00", "0,1", "", "", "25,00", "5,00", "2.750,00", "16,00",
           "R$"}}},
        {"mar/90 divides nothing",
         false,
         {{"fev/90", "", "", "", "", "", "", "", "", "", "1.000,00", "NCz$"},
          {"mar/90", "30,00", "0,03", "", "0,06", "", "", "", "", "", "", "Cr$"}},
         {{"fev/90", "", "", "", "", "", "", "", "", "", "1.000,00", "NCz$"},
          {"mar/90", "30,00", "0,03", "1.000,00", "0,06", "", "", "60,00", "30,00", "60,00",
           "1.090,00", "Cr$"}}},
        {"mai/90 without the reflexes takes the rate",
         false,
         {{"abr/90", "", "", "", "", "", "", "", "", "", "1.000,00", "Cr$"},
          {"mai/90", "30,00", "0,03", "", "0,06", "", "", "", "", "", "", "Cr$"}},
         {{"abr/90", "", "", "", "", "", "", "", "", "", "1.000,00", "Cr$"},
          {"mai/90", "30,00", "0,03", "1.000,00", "0,06", "", "", "60,00", "30,00", "60,00",
           "1.090,00", "Cr$"}}},
        {"mai/90 with the reflexes",
         true,
         {{"abr/90", "", "", "", "", "", "", "", "", "", "1.000,00", "Cr$"},
          {"mai/90", "30,00", "0,03", "", "0,06", "", "", "", "", "", "", "Cr$"}},
         {{"abr/90", "", "", "", "", "", "", "", "", "", "1.000,00", "Cr$"},
          {"mai/90", "30,00", "0,03", "1.000,00", "0,06", "", "", "60,00", "30,00", "455,05",
           "1.485,05", "Cr$"}}},
        {"mar/89 with the reflexes, then divided by 1000",
         true,
         {{"fev/89", "", "", "", "", "", "", "", "", "", "1.000.000,00", "Cz$"},
          {"mar/89", "30,00", "0,03", "", "0,06", "", "", "", "", "", "", "NCz$"}},
         {{"fev/89", "", "", "", "", "", "", "", "", "", "1.000.000,00", "Cz$"},
          {"mar/89", "30,00", "0,03", "1.000,00", "0,06", "", "", "60,00", "30,00", "1.208.083,00",
           "2.238,08", "NCz$"}}},
        {"an erased month keeps its cells and the next goes on from its h",
         false,
         {{"jan/91", "", "0,03", "500,00", "0,06", "", "", "30,00", "15,00", "1,00", "200,00",
           "Cr$"},
          {"fev/91", "30,00", "0,03", "", "0,06", "", "", "", "", "", "", "Cr$"}},
         {{"jan/91", "", "0,03", "500,00", "0,06", "", "", "30,00", "15,00", "1,00", "200,00",
           "Cr$"},
          {"fev/91", "30,00", "0,03", "1.000,00", "0,06", "", "", "60,00", "30,00", "12,00",
           "242,00", "Cr$"}}},
    };
    for (const Case& c : cases) {
        FgtsFixture f;
        FgtsProgressiveInterest& w = f.juros;
        load(w, progressiveTable(c.table));
        // Must be set before the edit below, because that edit is what triggers the calculation.
        w.Cipc89_90.checked = c.reflexes;
        // Typing the last month's value runs recalc over every row.
        const int last = w.svalores.rowCount() - 1;
        // Passes the value the cell already holds, so the edit starts the calculation without
        // changing the input of the case.
        w.svaloresSetEditText(1, last, w.svalores.cell(1, last));
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(w.sfgts.row(static_cast<int>(i) + 2), c.expected[i])
                << c.name << " row " << i;
        // The full grid's current row is expected to follow the row edited in svalores.
        EXPECT_EQ(w.sfgtsRow, last) << c.name;
    }
}

TEST(FgtsProgressiveInterestTest, RepeatCopiesTheMonthAboveOneRowAPress) {
    FgtsFixture f;
    FgtsProgressiveInterest& w = f.juros;
    load(w, progressiveTable({
                {"jan/80", "100,00", "0,03", "", "0,04", "", "", "", "", "", "", "Cr$"},
                {"fev/80", "", "0,03", "", "0,04", "", "", "", "", "", "", "Cr$"},
                {"mar/80", "", "0,03", "", "0,04", "", "", "", "", "", "", "Cr$"},
            }));
    // Row 3 is fev/80, the first month without a value; the press copies jan/80's 100,00 from row
    // 2 and moves the selection down one.
    w.svaloresSelectCell(1, 3);
    w.Button6Click();
    EXPECT_EQ(w.svalores.cell(1, 3), "100,00");
    EXPECT_EQ(w.selectedRow, 4);
    // Taken between the two presses so that the rows already computed can be compared after the
    // second recalculation; feeding a computed h back into its own row would show up here.
    const Grid once = w.sfgts;
    w.Button6Click();
    EXPECT_EQ(w.svalores.cell(1, 4), "100,00");
    // The grid has five rows, 0 to 4, so 5 is one past the last and the next press finds no row to
    // fill.
    EXPECT_EQ(w.selectedRow, 5);
    // Past the last row nothing happens.
    w.Button6Click();
    EXPECT_EQ(w.selectedRow, 5);
    // The rows computed on the first press are the same after the second.
    for (int r = 0; r <= 3; ++r)
        EXPECT_EQ(w.sfgts.row(r), once.row(r)) << r;
    // h: 33,33; then 33,33 + 1,33 + 33,33; then 67,99 + 2,72 + 33,33.
    EXPECT_EQ(w.sfgts.column(10),
              (std::vector<std::string>{"h", "0,00", "33,33", "67,99", "104,04"}));
}

// Reports are written in code page 1252; converting them lets the accented UTF-8 literals of the
// tests match.
std::string fileText(const FgtsFixture& f, const std::string& name) {
    return cp1252ToUtf8(f.report(name));
}

TEST(FgtsProgressiveInterestTest, ReportEndsAtTheChosenMonth) {
    struct Case {
        const char* name;
        std::string chosen;
        int tableRows; // rows written, headers included
        std::string total;
    };
    // The table holds two header rows plus the months up to the chosen one: 2 + 3 = 5 for mar/80,
    // 2 + 1 = 3 for jan/80. An empty choice leaves the two header rows and no amount. The total is
    // that month's h preceded by its currency label.
    const Case cases[] = {
        {"last month (default)", "mar/80", 5, "mar/80 = Cr$ 9,00"},
        {"first month", "jan/80", 3, "jan/80 = Cr$ 1,00"},
        {"empty choice", "", 2, ""},
    };
    for (const Case& c : cases) {
        FgtsFixture f;
        FgtsProgressiveInterest& w = f.juros;
        // The h values are given directly and no value is typed, so the report must print them as
        // they stand in the grid.
        load(w, progressiveTable({
                    {"jan/80", "", "", "", "", "", "", "", "", "", "1,00", "Cr$"},
                    {"fev/80", "", "", "", "", "", "", "", "", "", "4,00", "Cr$"},
                    {"mar/80", "", "", "", "", "", "", "", "", "", "9,00", "Cr$"},
                }));
        w.Memo1.lines = {"Autor: A", "Réu: B", "Processo: C"};
        w.ComboBox1.text = c.chosen;
        ASSERT_EQ(w.walkToEndAndFinish(), std::nullopt) << c.name;
        const std::string text = fileText(f, "jfgts.html");
        std::size_t rows = 0;
        // The line break between the two tags tells table rows from the Memo1 header lines, which
        // open with the tags on one line and are counted separately below.
        for (std::size_t at = text.find("<tr>\r\n<td>"); at != std::string::npos;
             at = text.find("<tr>\r\n<td>", at + 1))
            ++rows;
        EXPECT_EQ(rows, static_cast<std::size_t>(c.tableRows)) << c.name;
        EXPECT_NE(text.find("\r\n<BR><B>VALOR TOTAL DEVIDO EM: " + c.total + "</B></BR>\r\n"),
                  std::string::npos)
            << c.name;
        std::size_t headers = 0;
        for (std::size_t at = text.find("<tr><td><div align=Justify><p><b>");
             at != std::string::npos; at = text.find("<tr><td><div align=Justify><p><b>", at + 1))
            ++headers;
        EXPECT_EQ(headers, 3u) << c.name;
        // Searching backwards from position 0 can match only at the start, so this pins the
        // opening of the file, including the first Memo1 line.
        EXPECT_EQ(text.rfind("<html><head>\r\n<title>Diferenças dos Juros Progressivos no FGTS"
                             "</title>\r\n</head>\r\n<body>\r\n<span style=\"font-size:8.0pt;"
                             "font-family:Arial\">\r\n<tr><td><div align=Justify><p><b>Autor: A"
                             "</b></p></div></td></tr>\r\n",
                             0),
                  0u)
            << c.name;
        EXPECT_NE(text.find("\r\n<td><div align=Right><b>Mês</b></div></td>"), std::string::npos);
        EXPECT_TRUE(text.ends_with("<BR><B>ago/93:</B> ÷ 1000</BR>\r\n<BR><B>jul/94:</B> ÷ 2750"
                                   "</BR>\r\n<p>&nbsp;</p>\r\n</body></html>\r\n"))
            << c.name;
        EXPECT_EQ(f.ui.hiddenWindows.back(), "Form_FGTS");
    }
}

TEST(FgtsProgressiveInterestTest, SaveMarksTheCalculationAndRunsTheMainSave) {
    FgtsFixture f;
    int saves = 0;
    // Replaces the main window's save handler with a counter, so the test sees that the button
    // reaches it exactly once.
    f.ws.SsalvarClick = [&] { ++saves; };
    f.juros.Button3Click();
    EXPECT_EQ(f.ws.opx, "Form_FGTS");
    EXPECT_EQ(saves, 1);
    EXPECT_NE(f.ws.window<SnapshotHolder>().Rgrava.find("Opcao=Form_FGTS"), std::string::npos);
}

TEST(FgtsProgressiveInterestTest, CalculationFileRoundTripsAndVersionOneTwoReads) {
    FgtsFixture f;
    FgtsProgressiveInterest& w = f.juros;
    load(w, progressiveTable({{"jan/80", "5,00", "", "", "", "", "", "", "", "", "1,00", "Cr$"}}));
    w.Memo1.lines = {"Autor, \"A\"", "B"};
    w.ComboBox1.text = "jan/80";
    w.Cipc89_90.checked = true;
    w.salvarx();
    const std::string saved = f.dir.read("temp_jfgts.back");
    // The layout in order: version, chosen month, header lines as one comma-separated line, the
    // reflex choice as sim, then the row count. An item with a comma or quotes is quoted and its
    // inner quotes doubled. The count is 3 because the two header rows are saved with the month.
    EXPECT_EQ(saved.rfind("Vers 1.3\r\njan/80\r\n\"Autor, \"\"A\"\"\",B\r\nsim\r\n3\r\n", 0), 0u);

    // A second fixture does the reading, so what it shows can come only from the file.
    FgtsFixture g;
    g.dir.write("c.jfgts", saved);
    g.juros.Button2Click(g.dir.path("c.jfgts"));
    EXPECT_EQ(g.juros.Memo1.lines, w.Memo1.lines);
    EXPECT_EQ(g.juros.ComboBox1.text, "jan/80");
    EXPECT_TRUE(g.juros.Cipc89_90.checked);
    EXPECT_EQ(g.juros.sfgts.row(2), w.sfgts.row(2));
    EXPECT_EQ(g.juros.svalores.row(2), (std::vector<std::string>{"jan/80", "5,00"}));

    // Version 1.2 has no sim/nao line: the row count 1 follows the header line X directly. The
    // reflex box is expected checked, as the 1.3 file read just before left it.
    g.dir.write("old.jfgts", "Vers 1.2\r\nfev/80\r\nX\r\n1\r\nmar/80,1\r\n");
    g.juros.Button2Click(g.dir.path("old.jfgts"));
    EXPECT_EQ(g.juros.ComboBox1.text, "fev/80");
    EXPECT_TRUE(g.juros.Cipc89_90.checked);
    EXPECT_EQ(g.juros.sfgts.rowCount(), 1);
    EXPECT_EQ(g.juros.sfgts.cell(0, 0), "mar/80");

    // A file cut short leaves the window as it was.
    g.dir.write("short.jfgts", "Vers 1.3\r\nabr/80\r\nY\r\nnao\r\n5\r\nx\r\n");
    // The file announces five rows and holds one. The chosen month must still be the fev/80 of the
    // previous load, not the abr/80 read before the failure.
    EXPECT_THROW(g.juros.Button2Click(g.dir.path("short.jfgts")), FileError);
    EXPECT_EQ(g.juros.ComboBox1.text, "fev/80");
}

TEST(FgtsProgressiveInterestTest, NewReloadsTheTableAndEmptiesTheHeader) {
    FgtsFixture f;
    FgtsProgressiveInterest& w = f.juros;
    w.Memo1.lines = {"x"};
    // No fgtsjuros.tab has been saved in the fixture's directory at this point; the grid is still
    // expected to have three rows.
    w.Button1Click();
    EXPECT_TRUE(w.Memo1.lines.empty());
    EXPECT_EQ(w.sfgts.rowCount(), 3);
    SaveToFile(f.ws.dataPath("fgtsjuros.tab"), progressiveTable({{"jan/80", "", "0,03", "", "0,04",
                                                                  "", "", "", "", "", "", "Cr$"}}));
    // An edit that exists only in memory; the reload must replace it with the empty cell of the
    // saved table.
    w.sfgts.setCell(1, 2, "9,99");
    w.Button1Click();
    EXPECT_EQ(w.sfgts.cell(1, 2), "");
    // A new calculation has to cut svalores to two columns again, as the load helper above does by
    // hand.
    EXPECT_EQ(w.svalores.colCount(), 2);
    EXPECT_EQ(w.svalores.cell(0, 2), "jan/80");
}

} // namespace
} // namespace quorvel::test
