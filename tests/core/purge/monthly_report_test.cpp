// The reports of the month-by-month state wizard (teste.html) and the federal-court wizard
// (jf.html), checked line by line against the texts they are known to carry.
#include "common/conventions.h"
#include "core/purge/monthly_wizard_fixture.h"
#include "purge/monthly_report.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quorvel::test {
namespace {

using Lines = std::vector<std::string>;

// This font is passed to each report built here. The size text "8" comes out as "font-size:8.0pt"
// in the expected lines, so changing it means changing those literals too.
const ReportFont kFont{"Arial", "8"};

// Compares whole entries and gives the index of the first equal one, or -1 when there is none.
// Callers test for >= 0 to prove a line is present and for -1 to prove it is absent. An entry may
// itself contain "\r\n", and those characters have to match as well.
int findLine(const Lines& lines, const std::string& line) {
    const auto at = std::find(lines.begin(), lines.end(), line);
    return at == lines.end() ? -1 : static_cast<int>(at - lines.begin());
}

// A finished calculation of one ticked plan, set directly in the grids.
template <class Wizard> struct Finished : MonthlyWizardTest<Wizard> {
    // Sets the data by hand instead of walking the wizard pages, so a report can be checked
    // without the calculation. An empty `change` stands for a plan without a currency divisor;
    // `official` and `claimed` are percentages as text and may be empty.
    Finished(const std::string& month, const std::string& change, const std::string& official,
             const std::string& claimed) {
        // The base class depends on the template parameter, hence `this->` and `.template` before
        // the window type. The assignment replaces the whole plan table, so the report columns
        // have to be set after it.
        this->ws.template window<PlanTableEditor>().SPlanosini =
            planTable({{"Plano", month, "20,36", change, "Cz$"}});
        setPlanIndexes(plans(), 1, "IPC", official, "INPC", claimed, "NCz$");
        // The list is emptied first so that item 0 is the one plan in row 1 of the plan table;
        // ticks and plans are matched by position.
        this->wizard.CPlanos.clear();
        this->wizard.CPlanos.add("Plano");
        this->wizard.CPlanos.checked[0] = true;
        Wizard& w = this->wizard;
        // The form is shown before the grids are filled, so nothing that showing it sets up can
        // overwrite the rows written below.
        w.FormShow();
        w.SSaldo.setRowCount(2);
        for (int c = 0; c < 5; ++c)
            w.SSaldo.setCell(c, 1,
                             std::vector<std::string>{"Plano", month, "Cz$", "1", "1.000,00"}[c]);
        w.SBase.setRowCount(2);
        for (int c = 0; c < 5; ++c)
            w.SBase.setCell(
                c, 1, std::vector<std::string>{"Plano", month, "20,36", "02/1989", "203,60"}[c]);
        // One heading row plus the three data rows below, which is why array row r goes to grid
        // row r + 1.
        w.planilha.setRowCount(4);
        // The amounts agree with one another: 20,36% of 1.000,00 is 203,60; 1% more gives 205,636,
        // shown as 205,64; less the payment of 10,00 and plus 1% gives 197,59. The payment sits in
        // column 11 of the last row with its description in column 8. The first row has just eight
        // cells, so its columns from 8 on are left untouched.
        const std::vector<std::vector<std::string>> rows = {
            {"Cz$", "", "", "Cz$", "01/1989", "203,60", "", "203,60"},
            {"NCz$", "01/1989", "1", "NCz$", "02/1989", "205,64", "0%", "205,64", "", "", "", "0"},
            {"NCz$", "02/1989", "1", "NCz$", "03/1989", "197,59", "0%", "197,59", "Pagamento", "",
             "", "-10,00"}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < static_cast<int>(rows[r].size()); ++c)
                w.planilha.setCell(c, r + 1, rows[r][c]);
    }
    // Returns a reference into the workspace, not a copy, so changes made through it reach the
    // table that is handed to the report builders.
    Grid& plans() { return this->ws.template window<PlanTableEditor>().SPlanosini; }
};

using StateReport = Finished<StateMonthlyWizard>;
using FederalReport = Finished<FederalCourtWizard>;

// Builds the expected notes row for a plan set up by `Finished`: the balance 1.000,00, the 20,36%
// and the 203,60 are fixed here and have to follow that constructor. `interest` is printed twice,
// once beside each index. An empty percentage still leaves its "%" sign in the cell.
std::string notesRow(const std::string& month, const std::string& b, const std::string& d,
                     const std::string& e, const std::string& g, const std::string& interest) {
    return "<tr><td>" + month + "</td><td>1.000,00</td><td>" + b + "%</td><td>" + interest +
           "</td><td>" + d + "</td><td>" + e + "%</td><td>" + interest + "</td><td>" + g +
           "</td><td>20,36%</td><td>203,60</td></tr>";
}

// Two plans carry the divisor "1000", yet the balance is divided for 01/1989 and left whole for
// 06/1987. The expected numbers are worked out here in long double and formatted with the same
// function and mask, so rounding cannot differ from a typed literal.
TEST(StateMonthlyReport, NotesRowDividesOnlyTheVeraoMonth) {
    struct Case {
        std::string month;
        std::string change;
        bool cnaou;
        std::string official, claimed;
        long double d, g; // the corrected balances before formatting
    };
    // With interest, a percentage p becomes the factor (p * 1.005 + 0.5) / 100 + 1: for 20 that is
    // 20,1 + 0,5 = 20,6%, or 1.206. With Cnaou ticked the plain percentage counts, so 10 gives
    // 1.1. An empty claimed percentage leads to a balance of 0 and not to 1.000,00.
    const std::vector<Case> cases = {
        {"01/1989", "1000", false, "20", "", 1000.0L * 1.206L / 1000, 0},
        {"06/1987", "1000", false, "20", "", 1000.0L * 1.206L, 0},
        {"01/1989", "1000", true, "10", "30", 1000.0L * 1.1L / 1000, 1000.0L * 1.3L / 1000},
        {"06/1987", "", true, "10", "30", 1000.0L * 1.1L, 1000.0L * 1.3L},
        {"06/1987", "", false, "22,36", "70,28", 1000 * ((22.36L * 1.005L + 0.5L) / 100 + 1),
         1000 * ((70.28L * 1.005L + 0.5L) / 100 + 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month + (c.cnaou ? " Cnaou" : ""));
        StateReport t(c.month, c.change, c.official, c.claimed);
        // Ticking Cnaou changes two things in the row: the interest cells read "0,0%" instead of
        // "0,5%", and the balances lose the half percent.
        t.wizard.Cnaou.checked = c.cnaou;
        const Lines lines = buildImpxMensal(t.wizard, t.plans(), kFont).lines();
        EXPECT_GE(
            findLine(lines, notesRow(c.month, c.official, formatfloatx(kMoney, c.d), c.claimed,
                                     formatfloatx(kMoney, c.g), c.cnaou ? "0,0%" : "0,5%")),
            0);
    }
    // The figures the notes are known to show for these two plans.
    StateReport verao("01/1989", "1000", "20", "");
    // 1000 * 1.206 / 1000 is 1.206, shown with two decimals as 1,21. The literals here do not go
    // through the formatter, so they also guard against a mistake shared by the report and the
    // computed cases above.
    EXPECT_GE(findLine(buildImpxMensal(verao.wizard, verao.plans(), kFont).lines(),
                       notesRow("01/1989", "20", "1,21", "", "0,00", "0,5%")),
              0);
    StateReport bresser("06/1987", "1000", "20", "");
    // Same percentage and same divisor as before, but another month: the balance stays at
    // 1.206,00.
    EXPECT_GE(findLine(buildImpxMensal(bresser.wizard, bresser.plans(), kFont).lines(),
                       notesRow("06/1987", "20", "1.206,00", "", "0,00", "0,5%")),
              0);
}

// The line naming the indexes depends on the wizard's caption, and for Minas also on whether
// Cencoge is ticked. It is looked for by its place, directly above the heading of the statement,
// so a line that is right but misplaced fails as well.
TEST(StateMonthlyReport, IndexLineFollowsTheCaption) {
    struct Case {
        const char* caption;
        bool encoge;
        std::string line; // empty: no such line
    };
    // The closing "\r" belongs to the entry and has to match. The second Paraná text also carries
    // a "</p>" that the first one lacks.
    const std::vector<Case> cases = {
        {StateMonthlyWizard::kCaptionSaoPaulo, false,
         "<tr><td> Índices usados: Tribunal de Justiça de São Paulo (OTN / IPC / INPC / IPC-r / "
         "INPC) </td></tr>\r"},
        {StateMonthlyWizard::kCaptionMinas, true,
         "<tr><td> Índices usados: OTN/IPC/BTN/IPC/INPC/IPC-r/INPC </td></tr>\r"},
        {StateMonthlyWizard::kCaptionMinas, false,
         "<tr><td> Índices usados: OTN/BTN/TR/IPC-r/INPC </td></tr>\r"},
        {StateMonthlyWizard::kCaptionParana, false,
         "<tr><td> Índices usados: BTN/TR/OTN/BTN/TR/IPC-R/MÉDIA INPC+IGP-DI </td></tr>\r"},
        {StateMonthlyWizard::kCaptionParanaNaoExpurgada, false,
         "<tr><td> Índices usados: BTN/TR/OTN/BTN/TR/IPC-R/MÉDIA INPC+IGP-DI (tabela não "
         "expurgada: IPC 12/88 70,28 - IPC 01/89 42,72 - IPC 03/90 84,32 - IPC 04/90 "
         "44,80)</p></td></tr>\r"},
        {StateMonthlyWizard::kCaptionDesign, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        StateReport t("06/1987", "", "10", "20");
        // The constructor has already shown the form, and the caption is changed afterwards
        // without showing it again. The report therefore has to read the caption at the moment it
        // is built.
        t.wizard.caption = c.caption;
        t.wizard.Cencoge.checked = c.encoge;
        const Lines lines = buildImpxMensal(t.wizard, t.plans(), kFont).lines();
        const int demo =
            findLine(lines, "</br></br> DEMONSTRATIVO DAS DIFERENÇAS DEVIDAS </br></br>");
        // Stops here when the heading is missing, since the index demo - 1 below would otherwise
        // lie outside the list.
        ASSERT_GT(demo, 0);
        // For the design caption the entry above the heading is the font span itself, which proves
        // that no index line was written, not even a blank one.
        if (c.line.empty())
            EXPECT_EQ(lines[demo - 1], "<span style=\"font-size:8.0pt;font-family:Arial\">");
        else
            EXPECT_EQ(lines[demo - 1], c.line);
    }
}

// With Cnotas off, the notes section drops out entirely: the memo text, the closing "</spam>", two
// blank paragraphs and the worksheet table follow one another directly. The tag is spelled this
// way in the expected output and has to be matched as it stands.
TEST(StateMonthlyReport, WithoutNotesTheHeaderLeadsToTheWorksheet) {
    StateReport t("06/1987", "", "10", "20");
    t.wizard.Cnotas.checked = false;
    t.wizard.Memo1.lines = {"Autor"};
    const Lines lines = buildImpxMensal(t.wizard, t.plans(), kFont).lines();
    const int spam = findLine(lines, "</spam>");
    ASSERT_GT(spam, 0);
    EXPECT_EQ(lines[spam - 1], "<tr><td><div align=Justify><p><b>Autor</b></p></div></td></tr>");
    EXPECT_EQ(lines[spam + 1], "<tr><td><p>&nbsp;</p></td></tr>");
    EXPECT_EQ(lines[spam + 2], "<p>&nbsp;</p>");
    // A single entry can span several physical lines; this one holds two line breaks, so offsets
    // count entries and not lines of the finished page.
    EXPECT_EQ(lines[spam + 3], "<body>\r\n<table border =0  span "
                               "style=\"font-size:8.0pt;font-family:Arial\">\r\n");
}

// The last worksheet row has an amortization of -10,00. It is printed as a line of its own before
// that row, with the row's month from column 1 (02/1989), the description from column 8 and the
// amount from column 11.
TEST(StateMonthlyReport, WorksheetAmortizationAboveItsRowAndBoldClosingRow) {
    StateReport t("06/1987", "", "10", "20");
    const Lines lines = buildImpxMensal(t.wizard, t.plans(), kFont).lines();
    const std::string amortization =
        "<tr>\r\n<td><td><td><td><td>02/1989&nbsp;<td><td><div align=Left>Pagamento&nbsp;</div>"
        "<td><div align=Right>-10,00&nbsp;</div></td></td></td></td></td></td></td></td></tr>";
    const int at = findLine(lines, amortization);
    ASSERT_GT(at, 0);
    // Column 11 of the same row gives an empty line; then the closing row, in bold.
    EXPECT_EQ(lines[at + 1], "");
    // `rfind` with position 0 can match at the very start only, so this is a starts-with check.
    // The rest of the row is left open; the next check covers its last ten characters, the length
    // of "</td></tr>".
    EXPECT_EQ(lines[at + 2].rfind("<tr>\r\n<td><div align=Right><b>NCz$&nbsp;</b></div></td>", 0),
              0u);
    EXPECT_EQ(lines[at + 2].substr(lines[at + 2].size() - 10), "</td></tr>");
    EXPECT_EQ(lines[at + 3], "</table>");
    EXPECT_EQ(lines[0], "<html><head><title>Atualização</title>");
    // The worksheet's heading repeats on each printed page instead of floating over the rows.
    EXPECT_GE(findLine(lines, "\tdisplay: table-header-group;"), 0);
    EXPECT_EQ(findLine(lines, "\tposition:relative;"), -1);
    EXPECT_EQ(findLine(lines, ".quebrapagina {   page-break-before: always;}"), -1);
    // The blank after "</head>" is part of the entry.
    EXPECT_GE(findLine(lines, "</style></head> "), 0);
}

// Covers the closing sums with and without procedural interest, and the fee as a percentage or as
// an amount. With 12% interest, 197,59 becomes 221,30; a fee of 10% on that is 22,13 and the grand
// total 243,43. With a fixed fee of 500,00 and no interest the total is 697,59.
TEST(StateMonthlyReport, TotalsAndFees) {
    struct Case {
        const char* name;
        bool interest;
        bool fee;
        bool asPercent;
        Lines expected; // consecutive lines
    };
    // The closing row's corrected value is 197,59.
    const std::vector<Case> cases = {
        {"no interest",
         false,
         false,
         false,
         {"<b>TOTAL = 197,59</b>", "<p>&nbsp;</p>", "</Center>", "</div>", "<p>&nbsp;<p/>",
          "<div align=\"Center\">", "<Center>",
          "<span style=\"font-size:8.0pt;font-family:Arial\">"}},
        {"12% interest, fee 10%",
         true,
         true,
         true,
         {"<b>TOTAL = 197,59 X 12,00% = " + formatfloatx(kMoney, 197.59L * 12 / 100 + 197.59L) +
              "</b>",
          "<p>&nbsp;</p>", "</center>", "</div>", "<p>&nbsp;<p/>", "<div align=\"Center\">",
          "<Center>",
          "</br><b>Honorários = " + formatfloatx(kMoney, 197.59L * 1.12L) +
              " X 10,00% = " + formatfloatx(kMoney, 197.59L * 1.12L * 10 / 100) + "</b>",
          "</br><b>TOTAL + Honorários= " + formatfloatx(kMoney, 197.59L * 1.12L * 1.1L) + "</b>"}},
        {"fee as value",
         false,
         true,
         false,
         {"</br><b>Honorários = 500,00</b>",
          "</br><b>TOTAL + Honorários = " + formatfloatx(kMoney, 197.59L + 500) + "</b>"}},
    };
    // The expected runs differ in small ways that count, because entries are compared exactly:
    // "</Center>" against "</center>", and "Honorários= " for a percentage against "Honorários = "
    // for an amount.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StateReport t("06/1987", "", "10", "20");
        if (c.interest) {
            // The interest grid gets a heading row, one period of twelve months at 1,00, and a
            // total row. The report's "12,00%" is the total row's text, while the period row keeps
            // four decimals.
            Grid& j = t.wizard.STJuros;
            j.setColCount(4);
            j.setRowCount(3);
            for (int col = 0; col < 4; ++col) {
                j.setCell(
                    col, 1,
                    std::vector<std::string>{"01/01/2000", "01/01/2001", "1,00", "12,0000%"}[col]);
                j.setCell(col, 2, std::vector<std::string>{"", "", "Total", "12,00%"}[col]);
            }
        }
        t.wizard.Chono.checked = c.fee;
        // The chosen radio button decides how the text in Ehono is read: "10,00" is a percentage
        // under Rpor, "500,00" an amount of money under Rvalor.
        t.wizard.selectRadio(c.asPercent ? t.wizard.Rpor : t.wizard.Rvalor);
        t.wizard.Ehono.setText(c.asPercent ? "10,00" : "500,00");
        const Lines lines = buildImpxMensal(t.wizard, t.plans(), kFont).lines();
        // Searches for the expected entries as one unbroken run, so their order and the absence of
        // anything between them are checked too.
        const auto at =
            std::search(lines.begin(), lines.end(), c.expected.begin(), c.expected.end());
        EXPECT_NE(at, lines.end());
        // A failed search would say nothing about what was built, so the entries with totals or
        // fees are added to the log. "Honor" stops short of the accented letter.
        if (at == lines.end())
            for (const std::string& line : lines)
                if (line.find("TOTAL") != std::string::npos ||
                    line.find("Honor") != std::string::npos)
                    ADD_FAILURE() << line;
        if (c.interest) {
            // The interest table is checked apart from the sums because it stands elsewhere in the
            // report. All four cells of the period are in one entry.
            EXPECT_GE(findLine(lines, "<tr>\r\n<td><div align=Right>01/01/2000&nbsp;</div></td>"
                                      "<td><div align=Right>01/01/2001&nbsp;</div></td><td><div "
                                      "align=Right>1,00&nbsp;</div></td><td><div "
                                      "align=Right>12,0000%&nbsp;</div></td>"),
                      0);
        }
    }
}

// The missing amount is shown in the new currency when the plan has a divisor and in the old one
// when it has none. The amount itself, 203,60, comes from the fixture's grids and is the same in
// both cases; the divisor appears just as ": 1000" in the text.
TEST(FederalCourtReport, PlanNotesNameTheCurrencyOfTheMissingAmount) {
    struct Case {
        std::string change;
        std::string lastLine;
    };
    // The half percent of interest is compounded on each index: 10 becomes 10,55 and 30 becomes
    // 30,65, a difference of 20,1 points. The difference is taken from the unrounded values and
    // then formatted with four decimals.
    const long double o = 10 * 1.005L + 0.5L;
    const long double q = 30 * 1.005L + 0.5L;
    const std::string diff = formatfloatx("#,##0.0000", q - o);
    const std::vector<Case> cases = {
        {"1000", "<p><tr><td> Valor faltante em conta em 02/1989 = 1.000,00X " + diff +
                     "% : 1000 = <b>NCz$ 203,60</b></td></tr>"},
        {"", "<p><tr><td> Valor faltante em conta em 02/1989 = 1.000,00X " + diff +
                 "% = <b>Cz$ 203,60</b></td></tr>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        FederalReport t("01/1989", c.change, "10", "30");
        const Lines lines = buildImpxJf(t.wizard, t.plans(), kFont).lines();
        // The whole block has to appear in this order without a gap. The 20,3600 near its end is
        // the plan's own percentage from SBase in four decimals, not the 20,1 points worked out
        // from the two indexes.
        const Lines expected = {
            "<tr><td> Índices usados: Justiça Federal (OTN/IPC/BTN/IPC/INPC/IPCA/UFIR/IPCA-E) "
            "</td></tr>\r",
            "<p><tr><td>Plano - saldo em conta em 1/01/1989 = <b>Cz$1.000,00</b></td></tr>",
            "<p><tr><td> Percentual de correção monetária com base na variação da IPC para "
            "01/1989: 10. </td></tr>",
            "<p><tr><td> Variação com base no INPC para 02/1989: 30 </td></tr>",
            "<p><tr><td> 10 + 0,5% de juros = " + formatfloatx("#,##0.0000", o) + "% </td></tr>",
            "<p><tr><td> 30 + 0,5% de juros = " + formatfloatx("#,##0.0000", q) + "% </td></tr>",
            "<p><tr><td> " + formatfloatx("#,##0.0000", q) + "% - " +
                formatfloatx("#,##0.0000", o) + "% = <b>" + diff + "%</b> </td></tr>",
            c.lastLine,
            "</span>",
            "<tr><td><p>&nbsp;</p></td></tr>",
            "<tr><td><p>&nbsp;</p></td></tr>",
            "<tr><td><b> Valor em conta em 01/1989 = Cz$1.000,00</b></td></tr>",
            "<tr><td><b> Diferença faltante em conta no mês seguinte em % = 20,3600</b></td></tr>",
            "<p>&nbsp;</p>",
        };
        const auto at = std::search(lines.begin(), lines.end(), expected.begin(), expected.end());
        EXPECT_NE(at, lines.end());
        // No fee lines, one blank paragraph before the footer.
        EXPECT_EQ(findLine(lines, "<p>&nbsp;<p/>"), -1);
        // The footer takes up the last three entries, so the one before it is the blank paragraph
        // that would otherwise be preceded by the fee lines.
        const int footer = static_cast<int>(lines.size()) - 3;
        EXPECT_EQ(lines[footer - 1], "<p>&nbsp;</p>");
        EXPECT_EQ(lines[0], "<html><head><title>Atualização</title>");
        // The second entry opens the document again with its own heading, all in one entry with
        // embedded line breaks.
        EXPECT_EQ(lines[1], "<html><head>\r\n<title>Atualização</title>\r\n</head>");
    }
}

} // namespace
} // namespace quorvel::test
