// Backups and earlier-version files of the month-by-month state wizard (temp2.back, ".e12" of
// layout M) and the federal-court wizard (tempjf.back, ".ejf" of layout F), and its snapshot:
// a calculation saved and reopened gives the same report, byte for byte.
#include "common/file_io.h"
#include "common/grid_file.h"
#include "core/purge/monthly_wizard_fixture.h"
#include "purge/purge_backups.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"

#include <gtest/gtest.h>

namespace quorvel::test {
namespace {

// Finishes a two-plan calculation, then reopens the files it leaves behind. Each fixture's SetUp
// drives a wizard to its last page and keeps the report bytes; the reopening tests start a Fresh
// workspace on the same data directory, load a saved file and let finishAgain produce the report
// anew for comparison. The refusal tests alter one field of a good backup and check the message
// shown and which files survive. The number of plans here matters: the expected "Plano(s)
// adicionai(s)" counts are measured against it.
const std::vector<Plan> kPlans = {{"Plano Bresser", "06/1987", "8,04"},
                                  {"Plano Verão", "01/1989", "20,36", "1000"}};

// Builds 24 consecutive months, 06/1987 to 05/1989, so both plan months and the final month
// 04/1989 fall inside the table. For i = 7, 5 + 7 = 12 gives month 1 of 1988. The rates cycle from
// 1,0000 to 5,0000, and the currency changes at 01/1989.
std::vector<IndexMonth> table() {
    std::vector<IndexMonth> months;
    for (int i = 0; i < 24; ++i) {
        const int m = (5 + i) % 12 + 1;
        const int y = 1987 + (5 + i) / 12;
        months.push_back({(m < 10 ? "0" : "") + std::to_string(m) + "/" + std::to_string(y),
                          std::to_string(i % 5 + 1) + ",0000", y < 1989 ? "Cz$" : "NCz$"});
    }
    return months;
}

// Both plans ticked, balances, an amortization, monthly and procedural interest, a header.
template <class Wizard> void fillCalculation(MonthlyWizardTest<Wizard>& t) {
    SaveToFile(t.ws.dataPath("planos.ini"), t.ws.template window<PlanTableEditor>().SPlanosini);
    t.tickPlan(0);
    t.tickPlan(1);
    t.setFinal("04/1989");
    t.walk(Wizard::TBBresser);
    // A failed ASSERT leaves only this helper, so SetUp still goes on to read the report; gtest
    // then skips the test body. The message lookup is evaluated only on failure and guards against
    // an empty list.
    ASSERT_EQ(t.wizard.pagina, Wizard::TBBresser)
        << (t.ui.messages.empty() ? "" : t.ui.messages[0]);
    // Cells are addressed column first, then row, with row 0 as the header. Row 2 gets a balance
    // only.
    t.wizard.SSaldo.setCell(3, 1, "5");
    t.wizard.SSaldo.setCell(4, 1, "1.000,00");
    t.wizard.SSaldo.setCell(4, 2, "2.000.000,00");
    t.wizard.amortizacao.setCell(1, 3, "Pagamento");
    t.wizard.amortizacao.setCell(2, 3, "15,00");
    t.wizard.selectRadio(t.wizard.RComjuros);
    t.wizard.Jmes.setCell(0, 1, "01/01/1988");
    t.wizard.Jmes.setCell(1, 1, "31/12/1988");
    t.wizard.Jmes.setCell(2, 1, "0,5");
    t.wizard.STJuros.setCell(0, 1, "01/05/1989");
    t.wizard.STJuros.setCell(1, 1, "01/05/1990");
    t.wizard.STJuros.setCell(2, 1, "1,00");
    // The header is kept in cabecalho.dat ("Gravar"), which every opening reloads.
    t.wizard.Memo1.lines = {"Autor: Fulano de Tal"};
    t.wizard.Button2Click();
    t.walk(Wizard::kLastPage);
    ASSERT_EQ(t.wizard.pagina, Wizard::kLastPage)
        << (t.ui.messages.empty() ? "" : t.ui.messages[0]);
    t.wizard.SpeedButton3Click();
    ASSERT_TRUE(t.ui.messages.empty()) << t.ui.messages[0];
}

// A second workspace on the same data directory, started as the program starts.
struct Fresh {
    // The directory has to be set before FormShow, which starts the workspace on it.
    explicit Fresh(const std::string& dir) {
        ws.meudir = dir;
        ws.FormShow();
    }
    RecordingUi ui;
    // ws keeps using ui, so ui is declared first: it is then built before ws and destroyed after
    // it.
    Workspace ws{ui};
};

// Expects the caller to have loaded a file into the window already. It shows the wizard, walks it
// to the end without entering anything, and returns the bytes of the report, so whatever differs
// from the first run must come from the reopened values.
template <class Wizard> std::string finishAgain(Fresh& f) {
    Wizard& w = f.ws.window<Wizard>();
    w.FormShow();
    const FinishFailure failure = w.walkToEndAndFinish();
    EXPECT_FALSE(failure) << *failure;
    EXPECT_TRUE(f.ui.messages.empty()) << f.ui.messages[0];
    return readFileBytes(
        f.ws.dataPath(std::is_same_v<Wizard, FederalCourtWizard> ? "jf.html" : "teste.html"));
}

class MonthByMonthFiles : public MonthlyWizardTest<StateMonthlyWizard> {
protected:
    void SetUp() override {
        setUp(kPlans, table(), "tjmg.tab");
        wizard.caption = StateMonthlyWizard::kCaptionMinas;
        wizard.FormShow();
        wizard.selectRadio(wizard.Cencoge);
        wizard.Cnaou.checked = true;
        wizard.Chono.checked = true;
        wizard.Ehono.setText("10");
        fillCalculation(*this);
        report = readFileBytes(ws.dataPath("teste.html"));
    }
    std::string report;
};

TEST_F(MonthByMonthFiles, BackupAndE12ReopenToTheSameReport) {
    ASSERT_TRUE(fileExists(ws.dataPath("temp2.back")));
    // Ten characters take in the carriage return, which proves that the marker ends there and is
    // not the start of a longer one.
    ASSERT_EQ(readFileBytes(ws.dataPath("temp2.back")).substr(0, 10), "Vers 1.22\r");
    const std::string e12 = ws.dataPath("calculo.e12");
    ASSERT_EQ(Salvar1Source(ws), ws.dataPath("temp2.back"));
    Salvar1Click(ws, e12);
    const std::string saved = readFileBytes(e12);
    // With the first report gone, the reopening that follows has to write its own for the
    // comparison to succeed.
    std::filesystem::remove(ws.dataPath("teste.html"));

    {
        Fresh f(ws.meudir);
        f.ws.DbitosJudiciaisMGMTMSESmsams1Click();
        f.ws.window<StateMonthlyWizard>().SpeedButton5Click(e12);
        EXPECT_EQ(finishAgain<StateMonthlyWizard>(f), report);
        EXPECT_TRUE(f.ws.window<StateMonthlyWizard>().Cencoge.checked);
    }
    EXPECT_EQ(readFileBytes(e12), saved); // opening never writes the file
    {
        Fresh f(ws.meudir);
        f.ws.DbitosJudiciaisMGMTMSESmsams1Click();
        f.ws.window<StateMonthlyWizard>().SpeedButton18Click();
        EXPECT_EQ(finishAgain<StateMonthlyWizard>(f), report);
    }
}

TEST_F(MonthByMonthFiles, BackupListingMorePlansIsRefusedAndDeleted) {
    std::string text = readFileBytes(ws.dataPath("temp2.back"));
    // Both strings are five characters long, so only the plan count changes. Three plans in the
    // file against two in the table give the "1 Plano(s)" of the message. If the count line were
    // absent, find would return npos and replace would throw, failing the test.
    text.replace(text.find("\r\n2\r\n"), 5, "\r\n3\r\n");
    writeFileAtomic(ws.dataPath("temp2.back"), text);
    Fresh f(ws.meudir);
    f.ws.window<StateMonthlyWizard>().SpeedButton18Click();
    EXPECT_EQ(f.ui.messages, std::vector<std::string>{"O arquivo possui 1 Plano(s) adicionai(s), "
                                                      "impossível abrir, o backup será excluido"});
    EXPECT_FALSE(fileExists(f.ws.dataPath("temp2.back")));
}

TEST_F(MonthByMonthFiles, UnknownMarkerIsRefused) {
    std::string text = readFileBytes(ws.dataPath("temp2.back"));
    // Only the last digit of the marker changes; the rest of the file stays as it was written, so
    // the refusal can come from the marker alone.
    text.replace(0, 9, "Vers 1.21");
    writeFileAtomic(ws.dataPath("antigo.e12"), text);
    Fresh f(ws.meudir);
    Abrir1_Click(f.ws, f.ws.dataPath("antigo.e12"));
    EXPECT_EQ(f.ui.messages,
              std::vector<std::string>{"Este programa não abre o arquivo da versão anterior, use a "
                                       "versão 1.0"});
}

class FederalFiles : public MonthlyWizardTest<FederalCourtWizard> {
protected:
    void SetUp() override {
        setUp(kPlans, table(), "jf.tab");
        fillCalculation(*this);
        report = readFileBytes(ws.dataPath("jf.html"));
    }
    std::string report;
};

TEST_F(FederalFiles, SnapshotEjfAndBackupReopenToTheSameReport) {
    ASSERT_TRUE(ws.Ssalvar.enabled);
    const std::string snapshot = ws.dataPath("calculo.exp30");
    SsalvarClick(ws, snapshot);
    // The federal backup is written by an explicit call here, whereas the state test finds
    // temp2.back already in place after finishing.
    writeFederalBackup(ws);
    // The carriage return matters here too: without it, the state layout's "Vers 1.22" would also
    // match.
    ASSERT_EQ(readFileBytes(ws.dataPath("tempjf.back")).substr(0, 9), "Vers 1.2\r");
    const std::string ejf = ws.dataPath("calculo.ejf");
    Salvarjf(ws, ejf);
    ASSERT_TRUE(ui.messages.empty());
    std::filesystem::remove(ws.dataPath("jf.html"));

    {
        Fresh f(ws.meudir);
        // Unlike the other two routes, the snapshot needs no launcher click: opening it shows the
        // federal window itself.
        abrir30(f.ws, snapshot);
        ASSERT_EQ(f.ui.shownWindows.back(), "Form_jf");
        EXPECT_EQ(finishAgain<FederalCourtWizard>(f), report);
    }
    {
        Fresh f(ws.meudir);
        f.ws.JustiaFederal1Click();
        f.ws.window<FederalCourtWizard>().SpeedButton5Click(ejf);
        EXPECT_EQ(finishAgain<FederalCourtWizard>(f), report);
    }
    {
        Fresh f(ws.meudir);
        // The federal wizard's header comes from cabecalho.dat only through "Novo" or an opened
        // file, not at start: "Novo" first, as a user starting over would.
        f.ws.JustiaFederal1Click();
        f.ws.window<FederalCourtWizard>().ToolbarButton971Click();
        f.ws.window<FederalCourtWizard>().SpeedButton18Click();
        EXPECT_EQ(finishAgain<FederalCourtWizard>(f), report);
    }
}

TEST_F(FederalFiles, RefusedFiles) {
    writeFederalBackup(ws);
    std::string text = readFileBytes(ws.dataPath("tempjf.back"));
    std::string more = text;
    // Four plans against two in the table make two additional ones. The same text is stored as the
    // backup and as an .ejf file, to show that only the refused backup is deleted.
    more.replace(more.find("\r\n2\r\n"), 5, "\r\n4\r\n");
    writeFileAtomic(ws.dataPath("tempjf.back"), more);
    writeFileAtomic(ws.dataPath("mais.ejf"), more);
    // The copy in "more" was taken earlier, so this file keeps its correct plan count and differs
    // in the marker only.
    text.replace(0, 8, "Vers 1.9");
    writeFileAtomic(ws.dataPath("outra.ejf"), text);

    Fresh f(ws.meudir);
    // All three refusals land in one message list, so the order of these calls fixes the order
    // expected below.
    Abrirjf_Click(f.ws, f.ws.dataPath("mais.ejf"));
    Abrirjf_Click(f.ws, f.ws.dataPath("outra.ejf"));
    Abrirbacksjf(f.ws);
    EXPECT_EQ(f.ui.messages,
              (std::vector<std::string>{
                  "O arquivo possui 2 Plano(s) adicionai(s), impossível abrir",
                  "Este programa não abre o arquivo da versão anterior, use a versão 1.0",
                  "O arquivo possui 2 Plano(s) adicionai(s), impossível abrir, o backup será "
                  "excluido"}));
    EXPECT_FALSE(fileExists(f.ws.dataPath("tempjf.back")));
    EXPECT_TRUE(fileExists(f.ws.dataPath("mais.ejf")));
}

} // namespace
} // namespace quorvel::test
