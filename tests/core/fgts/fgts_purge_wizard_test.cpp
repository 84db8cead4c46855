/*
 * Drives the FGTS purge wizard through its fields and click handlers, then checks the pages,
 * messages, worksheets and report that result. A test fills the fields after opening the wizard,
 * and walkToEndAndFinish carries it to the end, giving nullopt on success or the refusal text.
 * Yield mode takes its correction factors from the JAM table, while balance mode reads the month
 * table of the chosen rate, which has to be saved before the walk. The table-driven tests build a
 * new fixture for each case, so no field, message or report carries over to the next.
 */
#include "common/cp1252.h"
#include "core/fgts/fgts_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quorvel::test {
namespace {

// 03/1989 and 05/1990 are the base months of Verão and Collor I; 01/2000 and 02/2000 are update
// months.
const std::vector<JamMonth> kJam = {
    {"03/1989", "2,000000", "4,000000", "NCz$"},
    {"05/1990", "5,000000", "8,000000", "Cr$"},
    {"01/2000", "10,000000", "16,000000", "R$"},
    {"02/2000", "12,000000", "20,000000", "R$"},
};

// Page 0 needs nothing more than this date to let "Próximo" through; left empty, the wizard stays
// there and shows a message.
void fillPageZero(FgtsPurgeWizard& w, const std::string& update) {
    w.Dataini.text = update;
}

// The report is stored in Windows-1252, so it is converted here to compare with the accented UTF-8
// literals of the tests.
std::string fileText(const FgtsFixture& f, const std::string& name) {
    return cp1252ToUtf8(f.report(name));
}

// Matches a whole line, since a CRLF is required on both sides. The very first line of a text
// therefore never matches, nor does a last line without its line end.
bool hasLine(const std::string& text, const std::string& line) {
    return text.find("\r\n" + line + "\r\n") != std::string::npos;
}

TEST(FgtsPurgeWizardTest, OptionsDecideWhichPagesTheWizardVisits) {
    struct Case {
        const char* name;
        bool juros, honorarios, custas;
        std::vector<int> forward;  // pages after each "Próximo" from page 0
        std::vector<int> backward; // pages after each "Anterior" from the last page
    };
    // Pages 1, 2 and 3 belong to interest, fees and costs and are skipped when their box is clear;
    // 0, 4 and 5 are visited in each case. The first case clicks once more than it needs in both
    // directions, to show that the wizard stays on 5 and on 0.
    const Case cases[] = {
        {"no option", false, false, false, {4, 5, 5}, {4, 0, 0}},
        {"all options", true, true, true, {1, 2, 3, 4, 5}, {4, 3, 2, 1, 0}},
        {"fees only", false, true, false, {2, 4, 5}, {4, 2, 0}},
        {"interest and costs", true, false, true, {1, 3, 4, 5}, {4, 3, 1, 0}},
    };
    for (const Case& c : cases) {
        FgtsFixture f;
        f.launchPurge(kJam);
        FgtsPurgeWizard& w = f.wizard;
        w.Cjuros.checked = c.juros;
        w.Chonorarios.checked = c.honorarios;
        w.Ccustas.checked = c.custas;
        fillPageZero(w, "01/01/2000");
        // Filled in for all cases, though it matters just where interest is ticked: page 1 would
        // otherwise refuse "Próximo" and the walk would stop there.
        w.Datajuros.text = "01/01/1995";
        // The step indicator counts the very pages the walk shows (the last one once).
        std::vector<int> shown{0};
        // Drops the repeated last page: {4, 5, 5} gives {0, 4, 5}.
        for (int page : c.forward)
            if (shown.back() != page)
                shown.push_back(page);
        EXPECT_EQ(w.pagesShown(), shown) << c.name;
        std::vector<int> forward;
        for (std::size_t i = 0; i < c.forward.size(); ++i) {
            w.SpeedButton2Click();
            forward.push_back(w.pageIndex);
        }
        EXPECT_EQ(forward, c.forward) << c.name;
        EXPECT_TRUE(w.Bfim.enabled) << c.name;
        std::vector<int> backward;
        for (std::size_t i = 0; i < c.backward.size(); ++i) {
            w.SpeedButton1Click();
            backward.push_back(w.pageIndex);
        }
        EXPECT_EQ(backward, c.backward) << c.name;
        // A refused step would leave a message, so an empty list confirms that no click was turned
        // down on the way.
        EXPECT_TRUE(f.ui.messages.empty()) << c.name;
    }
}

TEST(FgtsPurgeWizardTest, MissingDatesStopNextWithTheirMessages) {
    FgtsFixture f;
    f.launchPurge(kJam);
    FgtsPurgeWizard& w = f.wizard;
    w.Cjuros.checked = true;
    // Nothing is typed yet, so this click is refused and produces the first of the two messages
    // compared below.
    w.SpeedButton2Click();
    EXPECT_EQ(w.pageIndex, 0);
    // A two-digit year with trailing blanks, as a half-filled mask leaves it. Pressing "Próximo"
    // rewrites the field with the full year before moving on.
    w.Dataini.text = "01/01/00  ";
    w.SpeedButton2Click();
    EXPECT_EQ(w.Dataini.text, "01/01/2000");
    EXPECT_EQ(w.pageIndex, 1);
    w.SpeedButton2Click();
    EXPECT_EQ(w.pageIndex, 1);
    // Two refusals, two messages, in the order of the clicks; the accepted click between them adds
    // none.
    EXPECT_EQ(f.ui.messages,
              (std::vector<std::string>{"Preencha a data de atualização",
                                        "Preencha a Data de início  - juros de mora"}));
    EXPECT_FALSE(w.Bfim.enabled);
}

TEST(FgtsPurgeWizardTest, ValueLabelsFollowTheMode) {
    FgtsFixture f;
    f.launchPurge(kJam);
    FgtsPurgeWizard& w = f.wizard;
    fillPageZero(w, "01/01/2000");
    w.selectRadio(w.Rsaldo);
    w.SpeedButton2Click();
    EXPECT_EQ(w.Label7, "Valor - Extrato FGTS - Dezembro de 1988");
    EXPECT_EQ(w.Label8, "Valor - Extrato FGTS - Abril de 1990");
    // With no option ticked, one step back from page 4 lands on page 0. The mode is changed there
    // and the labels are read again after the next step forward.
    w.SpeedButton1Click();
    w.selectRadio(w.Rrendimento);
    w.SpeedButton2Click();
    EXPECT_EQ(w.Label7, "Rendimento - Extrato FGTS - Março de 1989\nValor do rendimento creditado");
    EXPECT_EQ(w.Label8, "Rendimento - Extrato FGTS - Maio de 1990\nValor do rendimento creditado");
}

// Yield mode: the difference is a fixed multiple of the yield, corrected by the JAM index of the
// update month over the index of the base month.
TEST(FgtsPurgeWizardTest, YieldModeSheetForEachPlanAndRate) {
    struct Case {
        const char* name;
        bool verao, collor, jr6;
        std::string update;
        Rows rows;         // sheet rows 1 and 2, columns 0 to 6
        std::string total; // column 4 of the "Total" row
    };
    // The 3% cases use the second column of kJam and the 6% case the third. Verão at 3%: 100,00
    // gives 35,57, and 10 / 2 = 5, so 177,85. Both at 6%: 35,27 x 16 / 4 = 141,08 and 92,50 x 16 /
    // 8 = 185,00, in total 326,08. An update on 02/01/2000 takes the 02/2000 index, 12 / 2 = 6.
    // With no index for the update the factor is 0, and the total loses its currency sign.
    const Case cases[] = {
        {"Verão only, 3%",
         true,
         false,
         false,
         "01/01/2000",
         {{"03/89", "100,00", "35,57", "5,000000", "177,85", "0,00", "177,85"},
          {"", "", "", "", "", "", ""}},
         "<b>R$ 177,85</b>"},
        {"Collor only, 3%",
         false,
         true,
         false,
         "01/01/2000",
         {{"", "", "", "", "", "", ""},
          {"05/90", "1,00", "182,12", "2,000000", "364,24", "0,00", "364,24"}},
         "<b>R$ 364,24</b>"},
        {"both, 3%",
         true,
         true,
         false,
         "01/01/2000",
         {{"03/89", "100,00", "35,57", "5,000000", "177,85", "0,00", "177,85"},
          {"05/90", "1,00", "182,12", "2,000000", "364,24", "0,00", "364,24"}},
         "<b>R$ 542,09</b>"},
        {"both, 6%",
         true,
         true,
         true,
         "01/01/2000",
         {{"03/89", "100,00", "35,27", "4,000000", "141,08", "0,00", "141,08"},
          {"05/90", "1,00", "92,50", "2,000000", "185,00", "0,00", "185,00"}},
         "<b>R$ 326,08</b>"},
        {"2nd of the month takes the next month",
         true,
         false,
         false,
         "02/01/2000",
         {{"03/89", "100,00", "35,57", "6,000000", "213,42", "0,00", "213,42"},
          {"", "", "", "", "", "", ""}},
         "<b>R$ 213,42</b>"},
        {"update after the table",
         true,
         false,
         false,
         "01/03/2000",
         {{"03/89", "100,00", "35,57", "0,000000", "0,00", "0,00", "0,00"},
          {"", "", "", "", "", "", ""}},
         "<b>0,00</b>"},
    };
    for (const Case& c : cases) {
        FgtsFixture f;
        f.launchPurge(kJam);
        FgtsPurgeWizard& w = f.wizard;
        fillPageZero(w, c.update);
        w.Cverao.checked = c.verao;
        w.Ccollor.checked = c.collor;
        // setText takes bare digits, the last two being decimals: "10000" is 100,00 and "100" is
        // 1,00.
        w.JCsaldos.setText("10000");
        w.JCollor.setText("100");
        w.selectRadio(c.jr6 ? w.JR6 : w.JR3);
        // nullopt means that the wizard reached the end and finished. The ASSERT stops the test
        // here, because the sheet checks below mean nothing after a refusal.
        ASSERT_EQ(w.walkToEndAndFinish(), std::nullopt) << c.name;
        // Row 1 belongs to Verão and row 2 to Collor I, whichever is ticked; the row of an
        // unticked plan stays blank instead of moving the other one up.
        EXPECT_EQ((Rows{w.planilha.row(1), w.planilha.row(2)}), c.rows) << c.name;
        EXPECT_EQ(w.planilha.cell(2, 4), "<b>Total</b>") << c.name;
        // Cells are addressed by column, then row: this is column 4 of row 4, the "Total" row.
        EXPECT_EQ(w.planilha.cell(4, 4), c.total) << c.name;
        // No option: Total, TOTAL GERAL, an empty row, the rate, the index.
        ASSERT_EQ(w.planilha.rowCount(), 9) << c.name;
        EXPECT_EQ(w.planilha.cell(2, 8), "<b>Indexador aplicado: </b>") << c.name;
        EXPECT_EQ(w.planilha.cell(6, 8), "<b>Tabela JAM</b>") << c.name;
        EXPECT_EQ(w.planilha.cell(6, 7), c.jr6 ? "<b>6%</b>" : "<b>3%</b>") << c.name;
        const std::string text = fileText(f, "fgt.html");
        EXPECT_TRUE(hasLine(text, "</tr>")) << c.name;
        EXPECT_NE(text.find("<td><div align=Right><b>Indexador aplicado: </b></div></td>"),
                  std::string::npos)
            << c.name;
    }
}

// 01/08/1989 to 01/01/2000 is 10 years and 5 months: 125 months at 1% a month.
TEST(FgtsPurgeWizardTest, InterestFeesAndCostsInTheSheet) {
    FgtsFixture f;
    f.launchPurge(kJam);
    FgtsPurgeWizard& w = f.wizard;
    w.Edit1.lines = {"Autor: Fulano", "Processo 1"};
    fillPageZero(w, "01/01/2000");
    w.Cjuros.checked = true;
    w.Chonorarios.checked = true;
    w.Ccustas.checked = true;
    w.Datajuros.text = "01/08/1989";
    // 12,00% a year, which is 1% a month. Over the 125 months the interest is 125% of 177,85 =
    // 222,31.
    w.Txjur.setText("1200");
    w.hono.setText("1000");
    w.cust.setText("5000");
    w.Ccollor.checked = false;
    w.JCsaldos.setText("10000");
    ASSERT_EQ(w.walkToEndAndFinish(), std::nullopt);
    EXPECT_EQ(w.planilha.row(1), (std::vector<std::string>{"03/89", "100,00", "35,57", "5,000000",
                                                           "177,85", "222,31", "400,16"}));
    // The fees are 10% of the total including interest: 400,16 x 0,10 = 40,02. The fixed costs of
    // 50,00 are added after that and bear no fees: 400,16 + 40,02 + 50,00 = 490,18.
    const Rows tail = {
        {"", "", "<b>Total</b>", "", "<b>R$ 177,85</b>", "<b>R$ 222,31</b>", "<b>R$ 400,16</b>"},
        {"", "", "<b>Honorários</b>", "", "", "", "R$ 40,02"},
        {"", "", "<b>Custas</b>", "", "", "", "R$ 50,00"},
        {"", "", "<b>TOTAL GERAL</b>", "01/01/2000", "", "", "<b>R$ 490,18</b>"},
        {"", "", "", "", "", "", ""},
        {"", "", "<b>Taxa de juros remuneratórios: </b>", "<b>Incluídos na Tabela JAM</b>", "", "",
         "<b>3%</b>"},
        {"", "", "<b>Taxa de juros moratórios: </b>", "", "", "", "<b>12,00%</b>"},
        {"", "", "<b>Indexador aplicado: </b>", "", "", "", "<b>Tabela JAM</b>"},
    };
    Rows rows;
    // Starts at the "Total" row; the plan row has been compared on its own above.
    for (int r = 4; r < w.planilha.rowCount(); ++r)
        rows.push_back(w.planilha.row(r));
    EXPECT_EQ(rows, tail);

    const std::string text = fileText(f, "fgt.html");
    // rfind with position 0 can match nowhere but at the start, so this is a prefix test. It fixes
    // the header line by line, including the memo lines, each wrapped in its own paragraph.
    EXPECT_EQ(text.rfind("<html><head>\r\n<title>Cálculos dos Expurgos da Poupança</title>\r\n"
                         "</head>\r\n<body><span style=\"font-size:8.0pt;font-family:Arial\" "
                         "align= Justify>\r\n<p>\r\n<p>Autor: Fulano</p>\r\n<p>Processo 1</p>\r\n"
                         "</p>\r\n<body>\r\n<table border =0 align=\"center\" "
                         "style=\"font-size:8.0pt;font-family:Arial\">\r\n\r\n<tr>\r\n",
                         0),
              0u);
    EXPECT_TRUE(text.ends_with("<body>\r\n</table>\r\n\r\n</span></body></html>\r\n"));
    // The snapshot is composed under the wizard's name and the window closes.
    EXPECT_EQ(f.ui.hiddenWindows.back(), "FormFGTS");
    EXPECT_FALSE(f.ws.window<SnapshotHolder>().Rgrava.empty());
}

// Balance mode over the currency changes: 02/05/1990 multiplies the Verão difference by 1,448,
// 10/08/1993 divides both by 1000 and 10/07/1994 by 2750; the credits from the update date on go.
const std::vector<CreditMonth> kCredits = creditMonths({{"01/03/1989", "0,002466"},
                                                        {"10/12/1990", "0,2"},
                                                        {"10/01/1995", "1"},
                                                        {"10/01/2000", "0,5"}});

// The cell of column `col` in the row of the credit `date`.
std::string creditCell(const Grid& mes, const std::string& date, int col) {
    // Row 0 holds the captions, so the search starts at 1.
    for (int r = 1; r < mes.rowCount(); ++r)
        if (mes.cell(0, r) == date)
            return mes.cell(col, r);
    // A missing date comes back as text that equals no amount, so the comparison fails and names
    // the date without stopping the test.
    return "no row " + date;
}

TEST(FgtsPurgeWizardTest, BalanceModeCarriesTheDifferencesAcrossTheCurrencyChanges) {
    struct Case {
        const char* name;
        bool verao, collor, juros;
        Rows summary;
    };
    const Case cases[] = {
        {"both plans, no option",
         true,
         true,
         false,
         {{"<b>Total Plano Verão:</b>", "0,22"},
          {"<b>Total Plano Collor:</b>", "3,90"},
          {"<b>Total devido em 01/01/2000:</b>", "4,12"}}},
        {"both plans with interest",
         true,
         true,
         true,
         {{"<b>Total Plano Verão:</b>", "0,22"},
          {"<b>Total Plano Collor:</b>", "3,90"},
          {"<b>Subtotal:</b>", "4,12"},
          {"<b>Juros Moratórios de 1,00% ao mês de 01/08/1989 a 01/01/2000 = 125,00%</b>", "5,15"},
          {"<b>Total devido em 01/01/2000:</b>", "9,27"}}},
        {"Collor only",
         false,
         true,
         false,
         {{"<b>Total Plano Collor:</b>", "3,90"},
          {"<b>Total devido em 01/01/2000:</b>", "3,90"},
          {"", ""}}},
    };
    for (const Case& c : cases) {
        FgtsFixture f;
        f.launchPurge(kJam);
        // The 3% rate is the wizard's default and is left as it is here, hence the table with 3 in
        // its name.
        f.save("fgtsmes3.tab", monthTable(kCredits));
        FgtsPurgeWizard& w = f.wizard;
        w.selectRadio(w.Rsaldo);
        fillPageZero(w, "01/01/2000");
        w.Cjuros.checked = c.juros;
        // Date and rate are filled in for all cases, but without Cjuros they must leave no trace
        // in the summary.
        w.Datajuros.text = "01/08/1989";
        w.Txjur.setText("1200");
        w.Cverao.checked = c.verao;
        w.Ccollor.checked = c.collor;
        w.JCsaldos.setText("100000000000");
        w.JCollor.setText("1000000000");
        ASSERT_EQ(w.walkToEndAndFinish(), std::nullopt) << c.name;
        // Nine credits to 02/05/1990, then one a month up to 10/12/1999.
        ASSERT_EQ(w.mes.rowCount(), 125) << c.name;
        EXPECT_EQ(w.mes.cell(0, 124), "10/12/1999") << c.name;
        EXPECT_EQ(w.mes.cell(0, 0), "<b>Data</b>") << c.name;
        if (c.verao) {
            const std::pair<const char*, const char*> verao[] = {
                {"01/03/1989", "166.910,59"}, {"10/04/1990", "166.910,59"},
                {"02/05/1990", "241.686,53"}, {"10/11/1990", "241.686,53"},
                {"10/12/1990", "290.023,84"}, {"10/08/1993", "290,02"},
                {"10/07/1994", "0,11"},       {"10/01/1995", "0,22"},
                {"10/12/1999", "0,22"}};
            for (const auto& [date, value] : verao)
                EXPECT_EQ(creditCell(w.mes, date, 6), value) << c.name << " " << date;
        }
        // 10.000.000,00 x 0,4480 = 4.480.000,00; x 1,2 = 5.376.000,00; / 1000 = 5.376,00; / 2750 =
        // 1,95; x 2 = 3,90. Here too the rounded 1,95 is doubled, as unrounded amounts would end
        // in 3,91. The credit of 10/01/2000 falls after the update date and is not applied.
        const std::pair<const char*, const char*> collor[] = {{"10/06/1990", "4.480.000,00"},
                                                              {"10/12/1990", "5.376.000,00"},
                                                              {"10/08/1993", "5.376,00"},
                                                              {"10/07/1994", "1,95"},
                                                              {"10/12/1999", "3,90"}};
        for (const auto& [date, value] : collor)
            EXPECT_EQ(creditCell(w.mes, date, 7), value) << c.name << " " << date;
        // The subtotal and interest rows appear just with interest: 125% of 4,12 = 5,15, in total
        // 9,27. With a single plan and no interest the grid still has three rows, the last one
        // blank.
        EXPECT_EQ(cellsOf(w.Sfimes), c.summary) << c.name;

        const std::string text = fileText(f, "fgt.html");
        // Compared with c.verao instead of expecting true, so that the line must also be absent
        // when Verão is not ticked.
        EXPECT_EQ(hasLine(text, "<p><b>Saldo em conta em 01/12/1988: </b>1.000.000.000,00 x "
                                "0,1665 x 1,879083 ÷ 1000 = 312.867,32</p>"),
                  c.verao)
            << c.name;
        EXPECT_TRUE(hasLine(text, "<p><b>Saldo em conta em 02/04/1990: </b>10.000.000,00 x "
                                  "0,4480 x 1,002466 = 4.491.047,68</p>"))
            << c.name;
    }
}

TEST(FgtsPurgeWizardTest, BackupWritesAndReadsEveryField) {
    FgtsFixture f;
    FgtsPurgeWizard& w = f.wizard;
    w.Edit1.lines = {"linha 1", "linha 2"};
    w.Dataini.text = "01/01/2000";
    w.Cjuros.checked = true;
    w.Datajuros.text = "01/08/1989";
    w.Txjur.setText("600");
    w.JCsaldos.setText("12345");
    w.selectRadio(w.JR6);
    w.selectRadio(w.Rsaldo);
    w.salvarx();
    // The layout is positional, one value per line and no names: the number of memo lines, the
    // lines themselves, then the fields in a fixed order. A field added or moved would shift all
    // those after it. The last three flags are JR3, JR6 and Rsaldo; the yield mode has no flag of
    // its own and follows from Rsaldo being false.
    EXPECT_EQ(
        f.dir.read("fgts.back"),
        "2\r\nlinha 1\r\nlinha 2\r\n01/01/2000\r\ntrue\r\nfalse\r\nfalse\r\n01/08/1989\r\n"
        "6,00\r\n0,00\r\n0,00\r\ntrue\r\n123,45\r\ntrue\r\n0,00\r\nfalse\r\ntrue\r\ntrue\r\n");

    // Clears the form first, so that the values checked after the reload can come from nowhere but
    // the backup file.
    w.ToolbarButton971Click();
    EXPECT_TRUE(w.Edit1.lines.empty());
    EXPECT_FALSE(w.Cverao.checked);
    EXPECT_TRUE(w.JR3.checked);
    w.SpeedButton8Click();
    EXPECT_EQ(w.Edit1.lines, (std::vector<std::string>{"linha 1", "linha 2"}));
    EXPECT_TRUE(w.Cjuros.checked);
    EXPECT_EQ(w.Txjur.text(), "6,00");
    EXPECT_EQ(w.JCsaldos.text(), "123,45");
    EXPECT_TRUE(w.JR6.checked);
    EXPECT_FALSE(w.JR3.checked);
    EXPECT_TRUE(w.Rsaldo.checked);
    EXPECT_FALSE(w.Rrendimento.checked);
    EXPECT_FALSE(w.Bfim.enabled);

    // Only "true" ticks.
    f.dir.write("caps.fg", "0\r\n\r\nTRUE\r\nTRUE\r\nTRUE\r\n\r\n0\r\n0\r\n0\r\nTRUE\r\n0\r\n"
                           "TRUE\r\n0\r\nTRUE\r\nfalse\r\nTRUE\r\n");
    // The flags in capitals are read as false, so even JR3 ends up clear. The final flag, Rsaldo,
    // is not ticked either, and that selects the yield mode.
    w.SabrirClick(f.dir.path("caps.fg"));
    EXPECT_FALSE(w.Cjuros.checked);
    EXPECT_FALSE(w.Cverao.checked);
    EXPECT_FALSE(w.JR3.checked);
    EXPECT_TRUE(w.Rrendimento.checked);
}

TEST(FgtsPurgeWizardTest, FinishingWithoutTheJamTableNamesIt) {
    FgtsFixture f;
    // Opening the wizard without a JAM table already gives the warning, but the window can still
    // be filled in; finishing then returns the same text and writes no report.
    f.ws.ExpurgosdoFGTS1Click();
    EXPECT_EQ(f.ui.messages,
              std::vector<std::string>{"A tabela não foi encontrada, atualize os índices"});
    f.wizard.Dataini.text = "01/01/2000";
    EXPECT_EQ(f.wizard.walkToEndAndFinish(),
              std::optional<std::string>("A tabela não foi encontrada, atualize os índices"));
    EXPECT_FALSE(f.dir.exists("fgt.html"));
}

} // namespace
} // namespace quorvel::test

namespace quorvel::test {
namespace {

// A month table that cannot carry the balance mode is refused on leaving the plan page, naming
// the table and the credit: the differences would otherwise start in other months, take 0 for
// an unreadable yield or stop before the update date under a report that names it.
TEST(FgtsPurgeWizardTest, DamagedMonthTableIsRefusedNamingTheCredit) {
    // `damage` edits the list of credits before it is written, `named` lists texts the message
    // must contain, and `cutLastLine` shortens the finished file, which an edit of the list cannot
    // do.
    struct Case {
        const char* what;
        std::function<void(std::vector<CreditMonth>&)> damage;
        std::string update;
        std::vector<std::string> named;
        bool cutLastLine = false;
    };
    const auto erase = [](const std::string& date) {
        // The date is captured by value because the returned function runs long after this call,
        // when the reference parameter may no longer refer to a live string. The inner lambda is
        // used on the spot and can capture by reference.
        return [date](std::vector<CreditMonth>& credits) {
            std::erase_if(credits, [&](const CreditMonth& m) { return m.date == date; });
        };
    };
    const auto setRate = [](const std::string& date, const std::string& rate) {
        return [date, rate](std::vector<CreditMonth>& credits) {
            for (CreditMonth& m : credits)
                if (m.date == date)
                    m.rate = rate;
        };
    };
    // A gap in the monthly credits is reported with the credits on either side of it, and a
    // missing quarter with the credit found after it. The case that stops too early needs no
    // damage: the table ends on 10/12/2000, before the update date 15/02/2001.
    const std::vector<Case> cases = {
        {"a month missing after Collor I",
         erase("10/03/1995"),
         "01/01/2000",
         {"10/02/1995", "10/04/1995"}},
        {"a quarter missing in 1989", erase("01/06/1989"), "01/01/2000", {"01/09/1989"}},
        {"an unreadable yield", setRate("10/05/1996", "abc"), "01/01/2000", {"10/05/1996", "abc"}},
        {"an unreadable date",
         [](std::vector<CreditMonth>& c) { c[20].date = "10/13/1991"; },
         "01/01/2000",
         {"10/13/1991"}},
        {"a table that stops before the update date",
         [](std::vector<CreditMonth>&) {},
         "15/02/2001",
         {"10/12/2000", "15/02/2001"}},
        {"the last row cut short",
         [](std::vector<CreditMonth>&) {},
         "01/01/2000",
         {"termina no meio"},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FgtsFixture f;
        f.launchPurge(kJam);
        // A copy for each case, so the damage done in one does not reach the next.
        std::vector<CreditMonth> credits = kCredits;
        c.damage(credits);
        f.save("fgtsmes3.tab", monthTable(credits));
        if (c.cutLastLine) {
            // Dropping the last 8 bytes leaves the final row unfinished, while the rows before it
            // stay whole.
            const std::string bytes = readFileBytes(f.ws.dataPath("fgtsmes3.tab"));
            writeFileAtomic(f.ws.dataPath("fgtsmes3.tab"), bytes.substr(0, bytes.size() - 8));
        }
        FgtsPurgeWizard& w = f.wizard;
        w.selectRadio(w.Rsaldo);
        fillPageZero(w, c.update);
        w.JCsaldos.setText("100000");
        EXPECT_NE(w.walkToEndAndFinish(), std::nullopt);
        // The refusal has to come before anything is written: no report may exist, not even a
        // partial one.
        EXPECT_FALSE(fileExists(f.ws.dataPath("fgt.html")));
        ASSERT_FALSE(f.ui.messages.empty());
        const std::string& message = f.ui.messages.back();
        EXPECT_NE(message.find("fgtsmes3.tab"), std::string::npos) << message;
        for (const std::string& name : c.named)
            EXPECT_NE(message.find(name), std::string::npos) << message;
    }
}

TEST(FgtsPurgeWizardTest, MissingMonthTableIsRefused) {
    FgtsFixture f;
    f.launchPurge(kJam);
    FgtsPurgeWizard& w = f.wizard;
    w.selectRadio(w.Rsaldo);
    // The rate decides which month table is looked for. With JR6 the message must name the 6%
    // table, not the 3% one.
    w.selectRadio(w.JR6);
    fillPageZero(w, "01/01/2000");
    EXPECT_NE(w.walkToEndAndFinish(), std::nullopt);
    ASSERT_FALSE(f.ui.messages.empty());
    EXPECT_NE(f.ui.messages.back().find("fgtsmes6.tab"), std::string::npos);
    EXPECT_FALSE(fileExists(f.ws.dataPath("fgt.html")));
}

} // namespace
} // namespace quorvel::test
