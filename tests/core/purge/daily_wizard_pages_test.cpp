// The "Poupança Diária" wizard's pages: navigation, the checks of the "Saldo" page, the
// "Diferença" base, the grid normalisations, the "Limpar" and "Gravar" buttons, "Finalizar".
#include "core/purge/daily_wizard_fixture.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "purge/purge_pages.h"
#include "shell/snapshot_holder.h"

namespace quorvel::test {
namespace {

// Verão has a currency change of 1000 and Bresser has none, so the tests can show a difference
// both with and without the division.
const std::vector<Plan> kPlans = {
    {"Plano Bresser", "06/1987", "8,04", "", "Cz$"},
    {"Plano Verão", "01/1989", "20,3700", "1000", "Cz$"},
};

// Consecutive months from 06/1987, each yielding 1% on all days. A count of 24 ends in 05/1989 and
// 19 ends in 12/1988, one month short of the Verão plan.
std::vector<IndexMonth> monthsFrom1987(int count) {
    std::vector<IndexMonth> months;
    int month = 6, year = 1987;
    for (int i = 0; i < count; ++i) {
        // The zero keeps the key in the MM/YYYY form of the plan months, which are looked up in
        // this table.
        std::string key = month < 10 ? "0" : "";
        key += std::to_string(month) + "/" + std::to_string(year);
        months.push_back({key, "1,0000", "Cz$"});
        if (++month > 12) {
            month = 1;
            ++year;
        }
    }
    return months;
}

class Tform2WizardTest : public Tform2Test {
public:
    // Set up in the constructor, so that an instance created by hand inside a test is as ready as
    // the one the framework makes.
    Tform2WizardTest() { setUpTables(kPlans, monthsFrom1987(24)); }

    // The counter and the visible page are separate fields, and both are compared so that they
    // cannot drift apart unnoticed.
    void pressNextExpecting(int page) {
        form.SpeedButton2Click();
        EXPECT_EQ(form.pagina, page);
        EXPECT_EQ(form.ActivePageIndex, page);
    }
};

TEST_F(Tform2WizardTest, NextAndPreviousMoveTheCounterAndFinalizarWaitsForTheLastPage) {
    EXPECT_EQ(form.pagina, 0);
    EXPECT_FALSE(form.SpeedButton3.enabled);
    // Without a ticked plan the first "Próximo" would be refused and the counter would stay at 0.
    tick(0);
    for (int page = 1; page <= 6; ++page) {
        SCOPED_TRACE(page);
        pressNextExpecting(page);
        EXPECT_EQ(form.SpeedButton3.enabled, page == 6);
    }
    pressNextExpecting(6); // the last page stays
    EXPECT_TRUE(form.SpeedButton3.enabled);

    form.SpeedButton1Click();
    EXPECT_EQ(form.pagina, 5);
    EXPECT_EQ(form.ActivePageIndex, 5);
    EXPECT_FALSE(form.SpeedButton3.enabled);
    // Five clicks lead from page 5 to page 0; the other two show that the counter does not go
    // below it.
    for (int i = 0; i < 7; ++i)
        form.SpeedButton1Click();
    EXPECT_EQ(form.pagina, 0);
    EXPECT_EQ(form.ActivePageIndex, 0);
    // "Anterior" recomputes nothing.
    EXPECT_EQ(form.planilha.cell(5, 1), "0,00");
    EXPECT_TRUE(ui.messages.empty());

    // Showing the window again starts from the first page.
    walkTo(6);
    EXPECT_TRUE(form.SpeedButton3.enabled);
    // The wizard stands on the last page with "Finalizar" enabled, so showing it again has
    // something to reset.
    form.FormShow();
    EXPECT_EQ(form.pagina, 0);
    EXPECT_EQ(form.ActivePageIndex, 0);
    EXPECT_FALSE(form.SpeedButton3.enabled);
}

struct SaldoRefusal {
    const char* name;
    std::vector<int> ticked;
    const char* finalMonth; // "" keeps the table's last month
    bool emptyIndex;
    const char* message;
};

TEST_F(Tform2WizardTest, SaldoPageChecksSendTheWizardBackToTheFirstPage) {
    // The table runs from 06/1987 to 05/1989.
    const std::vector<SaldoRefusal> cases = {
        {"no plan ticked", {}, "", false, "escolha um plano"},
        {"final month after the table",
         {0},
         "06/1989",
         false,
         "A data 06/1989 não existe na tabela, atualize o índice"},
        {"no table loaded",
         {0},
         "",
         true,
         "A data 06/1987 não existe na tabela, atualize o índice"},
    };
    // Each case gets its own wizard, so that ticks, typed dates and messages do not add up from
    // one case to the next.
    for (const SaldoRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        Tform2WizardTest t;
        if (c.emptyIndex)
            t.ws.indice = Grid(8, 5, 0, 1);
        for (int i : c.ticked)
            t.tick(i);
        // Comes after the ticks, because the date goes into the last row of the plan grid, and
        // that grid is rebuilt from the ticked plans first.
        if (*c.finalMonth)
            t.setFinalMonth(c.finalMonth);
        // With an empty table the plan's own month, 06/1987, is the one reported.
        t.form.SpeedButton2Click();
        EXPECT_EQ(t.ui.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(t.form.pagina, 0);
        EXPECT_EQ(t.form.ActivePageIndex, 0);
    }

    // A plan month after the table: Verão (01/1989) against a table that ends in 12/1988.
    Tform2WizardTest t;
    t.setUpTables(kPlans, monthsFrom1987(19));
    t.tick(1);
    t.form.SpeedButton2Click();
    EXPECT_EQ(t.ui.messages,
              std::vector<std::string>{"A data 01/1989 não existe na tabela, atualize o índice"});
    EXPECT_EQ(t.form.pagina, 0);
}

TEST_F(Tform2WizardTest, ArrivingOnSaldoFillsThePlanRowsCurrencyAndCreditMonths) {
    tick(0);
    tick(1);
    setFinalMonth("03/1989");
    form.SPlanos.setCell(1, 1, "12/1999"); // typed over: plan selection puts the plan's back
    // Interest is chosen on purpose together with this index: arriving on the next page has to
    // switch it off again and lock both buttons.
    form.selectRadio(form.Rtr);
    form.selectRadio(form.RComjuros);
    pressNextExpecting(1);

    EXPECT_EQ(form.SSaldo.rowCount(), 3);
    EXPECT_EQ(form.SSaldo.row(1),
              (std::vector<std::string>{"Plano Bresser", "06/1987", "Cz$", "1", "0,00"}));
    EXPECT_EQ(form.SSaldo.cell(0, 2), "Plano Verão");
    EXPECT_EQ(form.SSaldo.cell(1, 2), "01/1989");
    EXPECT_EQ(form.SSaldo.cell(2, 2), "Cz$");
    // The ORTN/BTN/TR index has no monthly interest.
    EXPECT_TRUE(form.Rsemjuros.checked);
    EXPECT_FALSE(form.RComjuros.checked);
    EXPECT_FALSE(form.Rsemjuros.enabled);
    EXPECT_FALSE(form.RComjuros.enabled);
    // One amortization row per credit month, 07/1987 .. 03/1989.
    EXPECT_EQ(form.amortizacao.cell(0, 1), "07/1987");
    // The credits start the month after the first plan: 6 rows for 1987, 12 for 1988 and 3 for
    // 1989, so 03/1989 stands in row 21.
    EXPECT_EQ(form.amortizacao.cell(0, 21), "03/1989");

    // Defaults on the next "Próximo": an empty day is 1, an empty balance 0,00.
    form.SSaldo.setCell(3, 2, "");
    form.SSaldo.setCell(4, 2, "");
    pressNextExpecting(2);
    EXPECT_EQ(form.SSaldo.cell(3, 2), "1");
    EXPECT_EQ(form.SSaldo.cell(4, 2), "0,00");
}

struct BaseCase {
    const char* name;
    const char* saldo;
    bool naoUsarJuros;
    // An index into kPlans, which is also the item to tick.
    int plan;
    const char* percent; // SBase "Diferença %"
    const char* valor;   // SBase "Valor"
};

TEST_F(Tform2WizardTest, DiferencaIsBalanceTimesPercentOverTheCurrencyChange) {
    const std::vector<BaseCase> cases = {
        // 1.000,00 x 8,04 / 100 = 80,40.
        {"Bresser", "1.000,00", false, 0, "8,04", "80,40"},
        // 8,04 / 1,005 = 8,0000; 1.000,00 x 8 / 100 = 80,00.
        {"Bresser without remuneratory interest", "1.000,00", true, 0, "8,0000", "80,00"},
        // 1.234.567,89 x 20,37 / 100 / 1000 = 251,481279... -> 251,48.
        {"Verão with the currency change", "1.234.567,89", false, 1, "20,3700", "251,48"},
        {"no balance", "", false, 0, "8,04", "0,00"},
    };
    for (const BaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tform2WizardTest t;
        // Takes the 0,5% monthly interest out of the percentage, dividing it by 1,005 before it is
        // applied to the balance.
        t.form.Cnaou.checked = c.naoUsarJuros;
        t.tick(c.plan);
        t.setFinalMonth("05/1989");
        t.pressNextExpecting(1);
        // Row 1 for either plan: the grid lists the ticked plans alone, so Verão comes first when
        // Bresser is not chosen.
        t.form.SSaldo.setCell(4, 1, c.saldo);
        t.pressNextExpecting(2);
        EXPECT_EQ(t.form.SBase.cell(2, 1), c.percent);
        EXPECT_EQ(t.form.SBase.cell(4, 1), c.valor);
    }
}

TEST_F(Tform2WizardTest, AConversionErrorLeavesTheWizardOnThePageShown) {
    tick(0);
    pressNextExpecting(1);
    // Two commas make no number. The exception leaves through the click handler, and neither the
    // counter nor the visible page may have moved by then.
    form.SSaldo.setCell(4, 1, "1,,5");
    EXPECT_THROW(form.SpeedButton2Click(), ConversionError);
    EXPECT_EQ(form.pagina, 1);
    EXPECT_EQ(form.ActivePageIndex, 1);

    // Once the cell is corrected, the same click goes through, so the failed attempt left nothing
    // behind that blocks the wizard.
    form.SSaldo.setCell(4, 1, "1.000,00");
    pressNextExpecting(2);
    EXPECT_EQ(form.SBase.cell(4, 1), "80,40");
}

// A day above 28 becomes 28, and the user is told which plan's day changed, once for all of
// them; days up to 28 pass without a word.
TEST_F(Tform2WizardTest, ADayAbove28IsCappedAndSaidSo) {
    struct Case {
        std::vector<std::string> days;
        std::vector<std::string> expectedDays;
        std::string message; // empty: no message
    };
    // The message is given the day as typed, 31, not the 28 that replaces it.
    const std::string bresser = dayCappedMessage("Plano Bresser", "31");
    const Case cases[] = {
        {{"28", "1"}, {"28", "1"}, ""},
        {{"31", "5"}, {"28", "5"}, bresser},
        {{"31", "29"}, {"28", "28"}, bresser + "\n" + dayCappedMessage("Plano Verão", "29")},
    };
    for (const Case& c : cases) {
        // All cases run on the same form, so the messages of the previous one have to go before
        // the new ones are counted.
        ui.messages.clear();
        form.SSaldo.setRowCount(3);
        form.SSaldo.setCell(0, 1, "Plano Bresser");
        form.SSaldo.setCell(0, 2, "Plano Verão");
        for (int r = 0; r < 2; ++r)
            form.SSaldo.setCell(3, r + 1, c.days[r]);
        // Called directly, with the grid filled by hand; no plan has to be ticked and no page
        // visited.
        form.SSaldoExit();
        for (int r = 0; r < 2; ++r)
            EXPECT_EQ(form.SSaldo.cell(3, r + 1), c.expectedDays[r]) << c.days[r];
        if (c.message.empty()) {
            EXPECT_TRUE(ui.messages.empty()) << c.days[0];
        } else {
            // Two changed days still make a single message, with one line for each plan.
            ASSERT_EQ(ui.messages.size(), 1u) << c.days[0];
            EXPECT_EQ(ui.messages[0], c.message);
        }
    }
    EXPECT_NE(bresser.find("31"), std::string::npos);
    EXPECT_NE(bresser.find("28"), std::string::npos);
}

TEST_F(Tform2WizardTest, LeavingAGridNormalisesItsCells) {
    form.SSaldo.setRowCount(6);
    // Days lose leading zeros and blanks, and an empty day stays empty here; it becomes 1 on the
    // next "Próximo".
    const std::vector<std::pair<std::string, std::string>> days = {
        {"31", "28"}, {"07", "7"}, {"15", "15"}, {" 5", "5"}, {"", ""}};
    // Balances get thousands points and two decimals. A currency sign is dropped, the third
    // decimal is rounded (12,345 gives 12,35), the minus sign is kept, and an empty cell does not
    // turn into zero.
    const std::vector<std::pair<std::string, std::string>> balances = {{"1000", "1.000,00"},
                                                                       {"1.234,5", "1.234,50"},
                                                                       {"R$ 12,345", "12,35"},
                                                                       {"", ""},
                                                                       {"-3", "-3,00"}};
    for (int i = 0; i < 5; ++i) {
        form.SSaldo.setCell(3, i + 1, days[i].first);
        form.SSaldo.setCell(4, i + 1, balances[i].first);
    }
    form.SSaldoExit();
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(form.SSaldo.cell(3, i + 1), days[i].second) << days[i].first;
        EXPECT_EQ(form.SSaldo.cell(4, i + 1), balances[i].second) << balances[i].first;
    }

    form.SPlanos.setRowCount(4);
    // A month above 12 becomes 12, a two-digit year is written in full, and a mask with no digits
    // is emptied.
    form.SPlanos.setCell(1, 1, "13/2005");
    form.SPlanos.setCell(1, 2, "03/89");
    form.SPlanos.setCell(1, 3, "  /    ");
    form.SPlanosExit();
    EXPECT_EQ(form.SPlanos.column(1), (std::vector<std::string>{"Data", "12/2005", "03/1989", ""}));

    // A day past the end of its month falls back to the last one, 30 for April, whereas day 00
    // empties the cell.
    form.STJuros.setCell(0, 1, "31/04/2003");
    form.STJuros.setCell(1, 1, "01/05/85");
    form.STJuros.setCell(0, 2, "00/05/2007");
    form.STJurosExit();
    EXPECT_EQ(form.STJuros.cell(0, 1), "30/04/2003");
    EXPECT_EQ(form.STJuros.cell(1, 1), "01/05/1985");
    EXPECT_EQ(form.STJuros.cell(0, 2), "");

    // 2000 is a leap year, so the 31st falls back to the 29th and not the 28th.
    form.Jmes.setCell(1, 2, "31/02/2000");
    form.JmesExit();
    EXPECT_EQ(form.Jmes.cell(1, 2), "29/02/2000");

    // An untouched date mask left behind by an edit of the row disappears.
    form.Jmes.setCell(0, 3, "  /  /    ");
    form.Jmes.setCell(1, 3, "  /  /    ");
    form.Jmes.setCell(2, 3, "1");
    // Just the two date cells are cleaned; the typed "1" and the "Não" of the same row must
    // survive.
    form.JmesSetEditText(3);
    EXPECT_EQ(form.Jmes.row(3), (std::vector<std::string>{"", "", "1", "Não"}));
}

TEST_F(Tform2WizardTest, JurosTrimestraisTogglesOnClickAndIsNotTyped) {
    EXPECT_EQ(form.Jmes.cell(3, 1), "Não"); // written by FormShow
    form.Jmes.setCell(3, 2, "");
    // "Não" turns into "Sim" and anything else into "Não". Row 1 starts at "Não" and goes to "Sim"
    // first, while the emptied row 2 needs one click to reach "Não".
    const std::vector<std::pair<int, std::vector<std::string>>> clicks = {
        {1, {"Sim", "Não", "Sim"}}, {2, {"Não", "Sim", "Não"}}};
    for (const auto& [row, after] : clicks) {
        // JmesClick takes no cell and works on the selected one, so the selection has to come
        // first.
        form.JmesSelectCell(3, row);
        EXPECT_FALSE(form.JmesEditable);
        for (const std::string& expected : after) {
            form.JmesClick();
            EXPECT_EQ(form.Jmes.cell(3, row), expected) << "row " << row;
            EXPECT_EQ(form.JmesImageIndex(3, row), expected == "Sim" ? 1 : 0);
        }
    }
    // Outside column 3 the cell can be typed in and a click changes nothing: row 1 keeps the "Sim"
    // of its third click.
    form.JmesSelectCell(2, 1);
    EXPECT_TRUE(form.JmesEditable);
    form.JmesClick();
    EXPECT_EQ(form.Jmes.cell(3, 1), "Sim");
    EXPECT_EQ(form.Jmes.cell(2, 1), "");
}

TEST_F(Tform2WizardTest, LimparButtonsEmptyTheirGrids) {
    // The grid is made larger than its starting size, to show that the button restores 3 by 3 and
    // the captions and does more than blank the cells.
    form.STJuros.setColCount(4);
    form.STJuros.setRowCount(5);
    form.STJuros.setCell(0, 1, "01/01/2000");
    form.STJuros.setCell(2, 4, "Total");
    form.Button4Click();
    EXPECT_EQ(form.STJuros.rowCount(), 3);
    EXPECT_EQ(form.STJuros.colCount(), 3);
    EXPECT_EQ(form.STJuros.cell(0, 1), "");
    EXPECT_EQ(form.STJuros.cell(0, 0), "Data Inicial");

    form.Jmes.setRowCount(7);
    form.Jmes.setCell(0, 1, "01/01/2000");
    form.Jmes.setCell(3, 1, "Sim");
    form.Button5Click();
    EXPECT_EQ(form.Jmes.rowCount(), 5);
    // The cleared rows are not wholly empty: "Não" is put back in the last column, as when the
    // window is first shown.
    for (int r = 1; r < 5; ++r)
        EXPECT_EQ(form.Jmes.row(r), (std::vector<std::string>{"", "", "", "Não"}));

    form.amortizacao.setRowCount(3);
    form.amortizacao.setCell(0, 1, "07/1987");
    form.amortizacao.setCell(1, 1, "Pagamento");
    form.amortizacao.setCell(2, 1, "10,00");
    // The month column is kept, as it is filled from the plans and not typed by the user; just the
    // kind and the amount are cleared.
    form.Button6Click();
    EXPECT_EQ(form.amortizacao.row(1), (std::vector<std::string>{"07/1987", "", ""}));
}

TEST_F(Tform2WizardTest, GravarWritesHeaderAndFooterInWindows1252) {
    form.Memo1.lines = {"Ação de cobrança", ""};
    form.Memo2.lines = {"São Paulo"};
    form.Button2Click();
    // The literal is split before the final "a" because a hex escape takes in all hex digits that
    // follow, and "\xE7a" would be read as one number. The empty memo line still writes its own
    // CRLF.
    EXPECT_EQ(readFileBytes(ws.dataPath("cabecalho.dat")), "A\xE7\xE3o de cobran\xE7"
                                                           "a\r\n\r\n");
    EXPECT_EQ(readFileBytes(ws.dataPath("rodape.dat")), "S\xE3o Paulo\r\n");
}

TEST_F(Tform2WizardTest, FormShowWritesCaptionsAndTheTableDate) {
    EXPECT_EQ(form.Label5, "Tabela atualizada até: 05/1989");
    EXPECT_EQ(form.SSaldo.row(0),
              (std::vector<std::string>{"Expurgo", "Data", "Moeda", "Dia base", "Saldo"}));
    EXPECT_EQ(form.SBase.cell(3, 0), "Base de cálculo - valor faltante na conta em:");
    EXPECT_EQ(form.planilha.cell(7, 0), "Valor + Juros");
    EXPECT_EQ(form.Jmes.column(3),
              (std::vector<std::string>{"Juros Trimestrais", "Não", "Não", "Não", "Não"}));
    // The fixture has shown the wizard once, so each of the two windows is listed once.
    EXPECT_EQ(ui.hiddenWindows, (std::vector<std::string>{"Form5", "Form7"}));
}

TEST_F(Tform2WizardTest, EditMasksFollowTheColumnCaptions) {
    EXPECT_EQ(form.SPlanosGetEditMask(0), "");
    EXPECT_EQ(form.SPlanosGetEditMask(1), "!99/0000;1");
    EXPECT_EQ(form.SSaldoGetEditMask(3), "!00;1");
    EXPECT_EQ(form.SSaldoGetEditMask(4), "");
    EXPECT_EQ(form.SBaseGetEditMask(1), "!99/0000;1");
    EXPECT_EQ(form.SBaseGetEditMask(2), "");
    EXPECT_EQ(form.SBaseGetEditMask(3), "!99/0000;1");
    for (int col : {0, 1}) {
        EXPECT_EQ(form.STJurosGetEditMask(col), "!99/99/0000;1");
        EXPECT_EQ(form.JmesGetEditMask(col), "!99/99/0000;1");
    }
    EXPECT_EQ(form.STJurosGetEditMask(2), "");
    EXPECT_EQ(form.JmesGetEditMask(3), "");
}

class Tform2FinalizarTest : public Tform2WizardTest {
public:
    // Bresser from 06/1987 to 09/1987 with 10,00 paid in 08/1987, walked to the last page.
    void walkToLastPage(bool monthlyInterest) {
        // The order matters: the plan and the final date belong to page 0, and the balance and
        // payment are typed after reaching page 1, because arriving there fills both grids. Row 2
        // of amortizacao is 08/1987, the rows starting at 07/1987.
        tick(0);
        setFinalMonth("09/1987");
        if (monthlyInterest)
            form.selectRadio(form.RComjuros);
        walkTo(1);
        form.SSaldo.setCell(4, 1, "1.000,00");
        form.amortizacao.setCell(1, 2, "Pagamento");
        form.amortizacao.setCell(2, 2, "10,00");
        walkTo(6);
        // In a helper an ASSERT leaves just the helper; the calling test still goes on, with the
        // failure recorded.
        ASSERT_TRUE(form.SpeedButton3.enabled);
    }
};

TEST_F(Tform2FinalizarTest, WritesTheReportAndClosesTheWizard) {
    walkToLastPage(false);
    ASSERT_EQ(cell(11, 3), "10,00");
    form.SpeedButton3Click();
    // The payment is turned negative at this point and not while walking the pages, where it still
    // reads 10,00.
    EXPECT_EQ(cell(11, 3), "-10,00");
    EXPECT_EQ(cell(11, 2), "0");
    // Without monthly interest the interest column disappears and column 7 is the value.
    EXPECT_EQ(form.planilha.column(6), std::vector<std::string>(form.planilha.rowCount(), ""));
    EXPECT_EQ(cell(7, 0), "Valor");
    EXPECT_EQ(form.planilha2.cell(2, 0), "Indexador");
    EXPECT_TRUE(fileExists(ws.dataPath("teste.html")));
    EXPECT_FALSE(fileExists(ws.dataPath("teste2.html")));
    EXPECT_FALSE(form.SpeedButton3.enabled);
    EXPECT_EQ(ui.hiddenWindows.back(), "Form2");

    // Disabled, it does nothing.
    form.SpeedButton3Click();
    // A second pass would have turned the payment back to 10,00.
    EXPECT_EQ(cell(11, 3), "-10,00");
}

TEST_F(Tform2FinalizarTest, TheLastPageWritesTheBackupAndFinalizarTheSnapshot) {
    walkToLastPage(false);
    // This backup exists before "Finalizar" is pressed, as reaching the last page writes it. The
    // snapshot and the enabled save command come with "Finalizar".
    const std::string backup = readFileBytes(ws.dataPath("temp2diaria.back"));
    EXPECT_EQ(backup.rfind("Vers 1.22\r\n2\r\ntrue\r\nfalse\r\n", 0), 0u);
    EXPECT_EQ(ws.Edit1.text, "diaria");
    EXPECT_FALSE(ws.Ssalvar.enabled);

    form.SpeedButton3Click();
    EXPECT_EQ(ws.window<SnapshotHolder>().Rgrava.rfind("[opcaoini]\r\nOpcao=Form2\r\n", 0), 0u);
    EXPECT_NE(ws.window<SnapshotHolder>().Rgrava.find(
                  "\r\nSSaldo@1=\"Plano Bresser\",06/1987,Cz$,1,\"1.000,00\"\r\n"),
              std::string::npos);
    EXPECT_TRUE(ws.Ssalvar.enabled);
}

TEST_F(Tform2FinalizarTest, SaveButtonFinishesThenCopiesTheBackupToTheChosenFile) {
    walkToLastPage(false);
    // Read before the button is pressed, so the chosen file is compared with the state of the last
    // page and not with something written while finishing.
    const std::string backup = readFileBytes(ws.dataPath("temp2diaria.back"));
    const std::string chosen = ws.dataPath("calculo.e12");
    int asked = 0;
    // Stands in for the file dialog and counts its calls: the user must be asked exactly once.
    form.SpeedButton8Click([&]() -> std::optional<std::string> {
        ++asked;
        return chosen;
    });
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(form.SpeedButton3.enabled);
    EXPECT_TRUE(fileExists(ws.dataPath("teste.html")));
    EXPECT_EQ(readFileBytes(chosen), backup);
    EXPECT_EQ(ws.Edit1.text, "");
}

TEST_F(Tform2FinalizarTest, NovoAndOpeningABackupStartFromTheFirstPage) {
    walkToLastPage(false);
    form.SpeedButton18Click(); // the backup just written
    EXPECT_EQ(form.pagina, 0);
    EXPECT_EQ(form.ActivePageIndex, 0);
    EXPECT_FALSE(form.SpeedButton3.enabled);
    EXPECT_EQ(form.SSaldo.cell(4, 1), "1.000,00");
    EXPECT_TRUE(form.CPlanos.isChecked(0));

    // Nothing is typed again: the tick and balance from the backup are enough to pass the page
    // checks.
    walkTo(6);
    EXPECT_TRUE(form.SpeedButton3.enabled);
    form.ToolbarButton971Click();
    EXPECT_EQ(form.pagina, 0);
    EXPECT_FALSE(form.SpeedButton3.enabled);
    EXPECT_FALSE(form.CPlanos.isChecked(0));
    EXPECT_EQ(form.SSaldo.cell(4, 1), "");
}

TEST_F(Tform2FinalizarTest, WithTheTrIndexWritesTheSecondReport) {
    // Chosen on page 0, before the walk, since the index decides both the worksheet and which of
    // the two reports is written.
    form.selectRadio(form.Rtr);
    walkToLastPage(false);
    form.SpeedButton3Click();
    EXPECT_TRUE(fileExists(ws.dataPath("teste2.html")));
    EXPECT_FALSE(fileExists(ws.dataPath("teste.html")));
    EXPECT_EQ(ui.navigations, std::vector<std::string>{ws.dataPath("teste2.html")});
    // Every yield of the table is 1%: (1 - 0,5) / 1,005 = 0,4975...
    EXPECT_EQ(form.planilha2.cell(2, 2), "0,4975");
}

TEST_F(Tform2FinalizarTest, WithMonthlyInterestKeepsTheInterestColumns) {
    walkToLastPage(true);
    form.SpeedButton3Click();
    EXPECT_EQ(cell(6, 0), "Juros");
    EXPECT_EQ(cell(7, 0), "Juros + Valor");
    // The interest column keeps its figures here, even a zero, whereas without monthly interest
    // the whole column is blanked.
    EXPECT_EQ(cell(6, 2), "0,00");
}

TEST_F(Tform2FinalizarTest, AReportThatCannotBeWrittenLeavesTheWorksheetAsItWas) {
    walkToLastPage(false);
    const Grid before = form.planilha;
    const std::string dataDir = ws.meudir;
    // A folder that does not exist makes the writing of the report fail, while the worksheet
    // already in memory is unaffected.
    ws.meudir = dataDir + "/missing/folder";
    EXPECT_THROW(form.SpeedButton3Click(), FileError);
    EXPECT_EQ(form.planilha, before);
    // "Finalizar" stays enabled after the failure so that the user can try again. Were the payment
    // left negated by the failed attempt, the second one would turn it positive.
    EXPECT_TRUE(form.SpeedButton3.enabled);

    ws.meudir = dataDir;
    form.SpeedButton3Click();
    EXPECT_EQ(cell(11, 3), "-10,00"); // negated once
}

} // namespace
} // namespace quorvel::test
