// The state judicial-debt wizard's report: the lines of the document in order, the interest
// texts, the four closings of remuneratory and moratory interest and the fees, checked against
// the texts the report is known to carry.
#include "common/cp1252.h"
#include "common/file_io.h"
#include "core/purge/state_debt_wizard_fixture.h"
#include "purge/state_debt_report.h"

#include <algorithm>

namespace quorvel::test {
namespace {

using W = StateDebtWizard;
using Lines = std::vector<std::string>;

// The expected lines are compared as whole strings, so the size and face here must stay in step
// with the {"Arial", "8"} font that reportLines passes: "8" comes out as "8.0pt".
const char* const kSpan = "<span style=\"font-size:8.0pt;font-family:Arial\">";

// The font is fixed here instead of being read from the workspace, so the expected markup depends
// on nothing but the form and the plan table.
Lines reportLines(StateDebtTest& t) {
    return buildStateDebtReport(t.form, t.ws.plans, {"Arial", "8"}).lines();
}

// The lines after the court table's report line up to the footer's opening "</br></br>" table.
Lines closing(const Lines& lines) {
    // The search uses a prefix because the rest of this line names the court table, which varies
    // with the selected radio button.
    const auto table = std::find_if(lines.begin(), lines.end(), [](const std::string& l) {
        return l.starts_with("<tr><td> Tabela: ");
    });
    // This is an exact match. The header and court tables open with "<table border =0 span ...",
    // so they cannot be mistaken for the footer.
    const auto footer = std::find(lines.begin(), lines.end(),
                                  "<table style=\"font-size:8.0pt;font-family:Arial\">");
    // Without this check a missing marker, or markers too close together, would build a vector
    // from a reversed range. The empty result makes the caller's comparison fail instead.
    if (table == lines.end() || footer == lines.end() || table + 2 > footer - 1)
        return {};
    // The +2 skips the table line and the "</span>" after it, and the -1 drops the "</br></br>"
    // just before the footer table. What remains starts at the closing's own "</br></br>".
    return Lines(table + 2, footer - 1);
}

// One plan corrected to a total of R$ 1.000,00 (100,00 from 2 to 20), on the last page.
void finishedWithThousand(StateDebtTest& t) {
    // The plan of 06/1987 is corrected from the following month: 1.000,00 x 10% = 100,00 in
    // 07/1987, then 100,00 / 2 x 20 = 1.000,00 in 01/2002.
    t.setUp({{
                "Plano A",
                "06/1987",
                "10",
                "",
                "Cz$",
            }},
            {{"07/1987", "2,0000", "Cz$"}, {"01/2002", "20,0000", "R$"}});
    // The tick comes first because setFinalMonth runs CPlanosx and then writes into the last row
    // of SPlanos, so the plan selection has to be settled by then.
    t.tick(0);
    t.setFinalMonth("01/2002");
    t.walkTo(W::TBBresser);
    t.setBalance(1, "1", "1.000,00");
    t.walkTo(W::kLastPage);
    // A fatal assertion returns from this helper alone. The calling test carries on, so a failure
    // here can be followed by others that are mere consequences.
    ASSERT_EQ(t.form.pagina, W::kLastPage) << t.firstMessage();
    // Row 0 of planilha holds the headings, row 1 the single plan and row 2 the total. The
    // closings below start from this figure.
    ASSERT_EQ(t.form.planilha.cell(4, 2), "R$ 1.000,00");
}

// Calls jur directly and checks both of its results: the returned text and the amount it leaves in
// jurosCompostos, which follow different rules for short periods and empty input.
TEST(StateDebtReport, RemuneratoryInterestText) {
    struct Case {
        std::string from, to, rate, text, kept;
    };
    // Interest is compounded by whole months: 1,005 to the 24th power gives 12,716%, shown as
    // 12,72%. The amount uses the rounded rate, hence 127,20 and not 127,16. One month keeps
    // 1.000,00 x 0,50% = 5,00, and fourteen days count as no month and keep 0,00.
    const std::vector<Case> cases = {
        {"01/01/2000", "01/01/2002", "0,50",
         "<p><b>JUROS REMUNERATÓRIOS</p><p>De01/01/2000 a 01/01/2002: 24(meses) x 0,50% = "
         "12,72%</b></p><p><b>VALOR DOS JUROS: R$ 1.000,00 x 12,72% = 127,20</b></p>",
         "127,20"},
        // One month prints nothing but still replaces the kept amount.
        {"01/01/2000", "01/02/2000", "0,50", "", "5,00"},
        {"01/01/2000", "15/01/2000", "0,50", "", "0,00"},
        // An empty date or rate: nothing, and the kept amount stays.
        {"  /  /    ", "01/02/2000", "0,50", "", "antes"},
        {"01/01/2000", "01/01/2002", "", "", "antes"},
    };
    for (const Case& c : cases) {
        StateDebtTest t;
        // A text that no calculation can produce, so an untouched field is told apart from one
        // overwritten with "0,00".
        t.form.jurosCompostos = "antes";
        // The rate goes both into the edit box and into the call, so the two sources agree in each
        // case.
        t.form.Ejurcomp.setText(c.rate);
        EXPECT_EQ(t.form.jur(c.from, c.to, c.rate, "JUROS REMUNERATÓRIOS", "R$ 1.000,00"), c.text)
            << c.from << " " << c.to;
        EXPECT_EQ(t.form.jurosCompostos, c.kept) << c.from << " " << c.to;
    }
}

// Moratory interest is simple, not compounded: months times rate. Unlike jur, jur2 adds to a
// running percentage, so several rows of the moratory grid can be summed.
TEST(StateDebtReport, MoratoryInterestText) {
    struct Case {
        std::string from, to, rate, text;
        long double added;
    };
    // From 01/01/2000 to 16/03/2001 there are 14 whole months and the odd days are dropped, so 14
    // x 0,5% = 7,00%. A single month gives no text and adds nothing, and neither does an empty
    // rate.
    const std::vector<Case> cases = {
        {"01/01/2000", "01/02/2000", "1", "", 0},
        {"01/01/2000", "01/03/2000", "1",
         "<b>De 01/01/2000 a 01/03/2000: 2(meses) x 1% = 2,00%</b>", 2},
        {"01/01/2000", "16/03/2001", "0,5",
         "<b>De 01/01/2000 a 16/03/2001: 14(meses) x 0,5% = 7,00%</b>", 7},
        {"01/01/2000", "01/03/2000", "", "", 0},
    };
    for (const Case& c : cases) {
        StateDebtTest t;
        // Starting from 1 instead of 0 shows that jur2 adds to the total: the two-month case must
        // end at 3, where a replacement would leave 2.
        t.form.jurosMoratorios = 1;
        EXPECT_EQ(t.form.jur2(c.from, c.to, c.rate), c.text) << c.to;
        // Exact comparison of floating-point values works here because 1, 2 and 7 have exact
        // binary forms. Rates giving other fractions would need a tolerance.
        EXPECT_EQ(t.form.jurosMoratorios, 1 + c.added) << c.to;
    }
}

// Compares the whole document, so an added, lost or moved line fails here even when the narrower
// tests below still pass.
TEST(StateDebtReport, DocumentLinesInOrder) {
    StateDebtTest t;
    finishedWithThousand(t);
    // Memo1 supplies the rows of the table at the top and Memo2 those of the footer table. The
    // accented text also shows that the lines are UTF-8 at this stage.
    t.form.Memo1.lines = {"Autor: Fulano"};
    t.form.Memo2.lines = {"São Paulo"};
    // With the notes off, the "<p>&nbsp;</p>" line directly follows the header table.
    t.form.Cnotas.checked = false;
    const Lines lines = reportLines(t);
    const Lines expected = {
        "<html><head>\r\n<title>Atualização</title>\r\n</head>",
        "<body>",
        kSpan,
        "<table border =0 span style=\"font-size:8.0pt;font-family:Arial\">",
        "<tr><td><div align=Justify><b>Autor: Fulano</b></div></td></tr>",
        "</table></span>",
        "<p>&nbsp;</p>",
        "</span></table>",
        "<table border =0 span style=\"font-size:8.0pt;font-family:Arial\">",
        "<tr>\r\n<td><div align=Right>Data Inicial</div></td><td><div align=Right>Data "
        "Final</div></td><td><div align=Right>Valor</div></td><td><div align=Right>Índice de "
        "Correção</div></td><td><div align=Right>Valor Corrigido</div></td>",
        "</tr>",
        "<tr>\r\n<td><div align=Right>01/07/1987</div></td><td><div "
        "align=Right>01/01/2002</div></td><td><div align=Right>Cz$ 100,00</div></td><td><div "
        "align=Right>:2,0000 X 20,0000</div></td><td><div align=Right>1.000,00</div></td>",
        "</tr>",
        "<tr>\r\n<td><div align=Right><b></b></div></td><td><div align=Right><b></b></div></td>"
        "<td><div align=Right><b></b></div></td><td><div align=Right><b>Total</b></div></td><td>"
        "<div align=Right><b>R$ 1.000,00</b></div></td>",
        "</tr>",
        "</table>",
        kSpan,
        "<tr><td> Tabela: Débitos Judiciais Tribunal de Justiça de São Paulo </td></tr>",
        "</span>",
        "</br></br>",
        "<div align=\"Center\">",
        "<Center>",
        kSpan,
        "<b>TOTAL = R$ 1.000,00</b>",
        "</Center>",
        "</div>",
        "</span>",
        "</br></br>",
        "<table style=\"font-size:8.0pt;font-family:Arial\">",
        "<tr><td><div align=Justify>São Paulo</div></td></tr>",
        "</span></table>",
        "</body></html>",
    };
    EXPECT_EQ(lines, expected);
}

// Checks the notes block with and without the 0,5% interest, which is compounded onto each index
// and not added to it, whatever the printed "+" suggests.
TEST(StateDebtReport, NotesExplainEachPlan) {
    struct Case {
        bool naoUsarJuros;
        Lines notes;
    };
    // With interest, 1,1802 x 1,005 gives 18,6101% and 1,2606 x 1,005 gives 26,6903%, a difference
    // of 8,0802%. Without it, 26,06 - 18,02 = 8,04. The amount stays 100,00 in both cases because
    // it follows the plan's own 10%, not the printed difference.
    const std::vector<Case> cases = {
        {false,
         {"<p><tr><td><b>Plano A - saldo em conta em 1/06/1987 = Cz$1.000,00</b></td></tr>",
          "<p><tr><td> Percentual de correção monetária com base na variação da LBC para "
          "06/1987: 18,02. </td></tr>",
          "<p><tr><td> Variação com base no IPC para 07/1987: 26,06 </td></tr>",
          "<p><tr><td> 18,02 + 0,5% de juros = 18,6101% </td></tr>",
          "<p><tr><td> 26,06 + 0,5% de juros = 26,6903% </td></tr>",
          "<p><tr><td> 26,6903% - 18,6101% = <b>8,0802%</b> </td></tr>",
          "<p><tr><td> Valor faltante em conta em 07/1987 = 1.000,00X 8,0802% = <b>Cz$ "
          "100,00</b></td></tr>"}},
        {true,
         {"<p><tr><td><b>Plano A - saldo em conta em 1/06/1987 = Cz$1.000,00</b></td></tr>",
          "<p><tr><td> Percentual de correção monetária com base na variação da LBC para "
          "06/1987: 18,02. </td></tr>",
          "<p><tr><td> Variação com base no IPC para 07/1987: 26,06 </td></tr>",
          "<p><tr><td> 18,02 = 18,0200% </td></tr>", "<p><tr><td> 26,06 = 26,0600% </td></tr>",
          "<p><tr><td> 26,0600% - 18,0200% = <b>8,0400%</b> </td></tr>",
          "<p><tr><td> Valor faltante em conta em 07/1987 = 1.000,00X 8,0400% = <b>Cz$ "
          "100,00</b></td></tr>"}},
    };
    for (const Case& c : cases) {
        StateDebtTest t;
        finishedWithThousand(t);
        Grid& plans = t.ws.plans;
        // These cells must be set after finishedWithThousand, because setUp replaces ws.plans.
        // Columns 5 and 6 hold the name and figure of the index applied, 7 and 8 those of the
        // index compared with it.
        plans.setCell(5, 1, "LBC");
        plans.setCell(6, 1, "18,02");
        plans.setCell(7, 1, "IPC");
        plans.setCell(8, 1, "26,06");
        // Cnotas is left as the form starts it, and the notes appear. The tests that want a report
        // without them clear it.
        t.form.Cnaou.checked = c.naoUsarJuros;
        Lines expected = {kSpan, "<tr><td></td></tr>\r"};
        expected.insert(expected.end(), c.notes.begin(), c.notes.end());
        expected.insert(expected.end(), {"</span>", "<p>&nbsp;</p>"});
        const Lines lines = reportLines(t);
        // std::search needs one unbroken run, so a stray line between two notes fails as well as a
        // wrong one.
        const auto at = std::search(lines.begin(), lines.end(), expected.begin(), expected.end());
        EXPECT_NE(at, lines.end()) << c.naoUsarJuros;
        // Five lines come before: the head, the body, the span, and the opening and closing of the
        // header table, which has no rows because Memo1 is not filled here.
        EXPECT_EQ(at - lines.begin(), 5) << c.naoUsarJuros; // right after the header table
    }
}

// Runs the closing through its combinations. Remuneratory interest goes into the total first,
// moratory interest is taken on the result, and the fee is worked out last.
TEST(StateDebtReport, ClosingOfInterestAndFees) {
    const std::string remuneratory =
        "<p><b>JUROS REMUNERATÓRIOS</p><p>De01/01/2000 a 01/01/2002: 24(meses) x 0,50% = "
        "12,72%</b></p><p><b>VALOR DOS JUROS: R$ 1.000,00 x 12,72% = 127,20</b></p>";
    const std::string moratoryRow = "<b>De 01/01/2000 a 01/03/2000: 2(meses) x 1% = 2,00%</b>";
    struct Case {
        std::string name;
        bool cjc;
        bool moratory;
        int fee; // 0 none, 1 percentage, 2 value
        Lines closing;
    };
    // In "both", 1.000,00 + 127,20 = 1.127,20, 2% of that is 22,54 and the sum is 1.149,74. The
    // percentage fee is 10% of 1.000,00, giving 1.100,00. The fixed fee of 500,00 is added to
    // 1.020,00, giving 1.520,00.
    const std::vector<Case> cases = {
        {"neither",
         false,
         false,
         0,
         {"</br></br>", "<div align=\"Center\">", "<Center>", kSpan, "<b>TOTAL = R$ 1.000,00</b>",
          "</Center>", "</div>", "</span>"}},
        {"remuneratory",
         true,
         false,
         0,
         {"</br></br>", kSpan, remuneratory, "<b>TOTAL = 127,20 + R$ 1.000,00 = 1.127,20</b>",
          "</span>"}},
        {"moratory",
         false,
         true,
         0,
         {"</br></br>", "<div align=\"Rigth\">", kSpan, "<b>JUROS MORATÓRIOS</b>", "</br></br>",
          moratoryRow, "</br></br>", "", kSpan, "</br></br>",
          "<b>VALOR DOS JUROS MORATÓRIOS = R$ 1.000,00 X 2,00% = R$ 20,00</b>", "</br></br>",
          "<b>VALOR DEVIDO (TOTAL + JUROS) = 1.020,00</b>", "</span>", "</center>", "</div>"}},
        {"both",
         true,
         true,
         0,
         {"</br></br>",
          kSpan,
          remuneratory,
          "<b>TOTAL = 127,20 + R$ 1.000,00 = 1.127,20</b>",
          "</span>",
          "</br></br>",
          "<div align=\"Rigth\">",
          kSpan,
          "<b>JUROS MORATÓRIOS</b>",
          "</br></br>",
          moratoryRow,
          "</br></br>",
          "",
          kSpan,
          "</br></br>",
          "<b>VALOR DOS JUROS MORATÓRIOS = 1.127,20 X 2,00% = 22,54</b>",
          "</br></br>",
          "<b>VALOR DEVIDO (TOTAL + JUROS) = 1.149,74</b>",
          "</span>",
          "</center>",
          "</div>"}},
        {"fee as a percentage",
         false,
         false,
         1,
         {"</br></br>", "<div align=\"Center\">", "<Center>", kSpan, "<b>TOTAL = R$ 1.000,00</b>",
          "</Center>", "</div>", "</span>", kSpan,
          "</br></br><b>HONORÁRIOS = 1.000,00 X 10,00% = 100,00</b>",
          "</br><b>VALOR DEVIDO + HONORÁRIOS = 1.100,00</b>", "</span>"}},
        {"fee as a value after moratory interest",
         false,
         true,
         2,
         {"</br></br>",
          "<div align=\"Rigth\">",
          kSpan,
          "<b>JUROS MORATÓRIOS</b>",
          "</br></br>",
          moratoryRow,
          "</br></br>",
          "",
          kSpan,
          "</br></br>",
          "<b>VALOR DOS JUROS MORATÓRIOS = R$ 1.000,00 X 2,00% = R$ 20,00</b>",
          "</br></br>",
          "<b>VALOR DEVIDO (TOTAL + JUROS) = 1.020,00</b>",
          "</span>",
          "</center>",
          "</div>",
          kSpan,
          "</br></br><b>Honorários = 500,00</b>",
          "</br><b>TOTAL + Honorários = 1.520,00</b>",
          "</span>"}},
    };
    for (const Case& c : cases) {
        StateDebtTest t;
        finishedWithThousand(t);
        t.form.Cnotas.checked = false;
        t.form.Cjc.checked = c.cjc;
        // The dates and the rate are filled in for each case, so the closings without remuneratory
        // interest show that the Cjc box decides, not empty fields.
        t.form.Datejurcompinicial.text = "01/01/2000";
        t.form.Datejurcompfinal.text = "01/01/2002";
        t.form.Ejurcomp.setText("50");
        if (c.moratory) {
            // The second row has a start date but no end date: its line is empty.
            t.form.STJuros.setCell(0, 1, "01/01/2000");
            t.form.STJuros.setCell(1, 1, "01/03/2000");
            t.form.STJuros.setCell(2, 1, "1");
            t.form.STJuros.setCell(0, 2, "01/06/2000");
        }
        // The fee fields below are set even when no fee is wanted, so an unchecked Chono alone has
        // to keep the fee lines out.
        t.form.Chono.checked = c.fee != 0;
        t.form.selectRadio(c.fee == 2 ? t.form.Rvalor : t.form.Rpor);
        // The edit takes bare digits with the last two as decimals: "50000" is 500,00 and "1000"
        // is 10,00.
        t.form.Ehono.setText(c.fee == 2 ? "50000" : "1000");
        EXPECT_EQ(closing(reportLines(t)), c.closing) << c.name;
    }
}

TEST(StateDebtReport, FinalizarWritesTheReportAndComposesTheSnapshot) {
    StateDebtTest t;
    finishedWithThousand(t);
    // The extra column makes the later check for 3 meaningful: finishing has to bring the grid
    // back to its width.
    t.form.STJuros.setColCount(4);
    t.form.SpeedButton3Click();
    const std::string report = readFileBytes(t.ws.dataPath("teste.html"));
    // The file is written in code page 1252 while the builder returns UTF-8, so the bytes are
    // converted before comparing. The font now comes from the workspace, as it does for the
    // written report.
    EXPECT_EQ(cp1252ToUtf8(report),
              buildStateDebtReport(t.form, t.ws.plans, reportFont(t.ws)).text());
    EXPECT_EQ(t.ui.navigations.back(), t.ws.dataPath("teste.html"));
    EXPECT_EQ(t.ui.hiddenWindows.back(), "Form5");
    EXPECT_TRUE(t.ws.Ssalvar.enabled);
    EXPECT_FALSE(t.form.SpeedButton3.enabled);
    EXPECT_EQ(t.form.STJuros.colCount(), 3);
    // A second press does nothing until the last page is reached again.
    std::filesystem::remove(std::filesystem::u8path(t.ws.dataPath("teste.html")));
    // The file was removed first, so its absence afterwards proves that this press wrote nothing.
    t.form.SpeedButton3Click();
    EXPECT_FALSE(t.dir.exists("teste.html"));
}

} // namespace
} // namespace quorvel::test
