// The "Poupança Diária" worksheet, driven through the wizard's "Próximo" like a user would.
// Every expected figure is worked out by hand in the comments: each row is the row before,
// less its amortization, plus a new plan's base, times (1 + yield/100), divided by the
// period's currency divisor, rounded to cents; then times (1 + interest/100).
#include "core/purge/daily_wizard_fixture.h"
#include "purge/daily_wizard.h"
#include "shell/index_override_editor.h"

#include <functional>

namespace quorvel::test {
namespace {

// Bresser, 06/1987, 8,04% missing; balance 1.000,00 -> base 80,40 credited in 07/1987.
const std::vector<Plan> kBresser = {{"Plano Bresser", "06/1987", "8,04"}};

// Day 1 and day 2 yield differently, and each month has its own currency label, so the tests
// see which column and which month every cell came from.
std::vector<IndexMonth> bresserTable() {
    return {
        {"06/1987", "0,5000", "A06"},
        {"07/1987", "1,0000", "A07", "", {{2, "5,0000"}}},
        {"08/1987", "2,0000", "A08", "", {{2, "5,0000"}}},
        {"09/1987", "10,0000", "A09", "", {{2, "5,0000"}}},
        {"10/1987", "1,0000", "A10"},
    };
}

class Tform2PlanilhaTest : public Tform2Test {
public:
    // Ticks the plans, sets the final month, walks to "Saldo", types day and balance per
    // plan, runs `beforeWorksheet` and walks on to "Planilha".
    void runToWorksheet(const std::vector<std::pair<std::string, std::string>>& dayAndBalance,
                        const std::string& finalMonth,
                        const std::function<void()>& beforeWorksheet = {}) {
        for (int i = 0; i < static_cast<int>(dayAndBalance.size()); ++i)
            tick(i);
        setFinalMonth(finalMonth);
        walkTo(DailyWizard::TBBresser);
        ASSERT_EQ(form.pagina, DailyWizard::TBBresser)
            << (ui.messages.empty() ? "" : ui.messages[0]);
        for (int i = 0; i < static_cast<int>(dayAndBalance.size()); ++i) {
            form.SSaldo.setCell(3, i + 1, dayAndBalance[i].first);
            form.SSaldo.setCell(4, i + 1, dayAndBalance[i].second);
        }
        if (beforeWorksheet)
            beforeWorksheet();
        walkTo(DailyWizard::TabBresser);
        ASSERT_EQ(form.pagina, DailyWizard::TabBresser)
            << (ui.messages.empty() ? "" : ui.messages[0]);
    }

    void expectColumn(int col, const std::vector<std::string>& rowsFrom1) {
        for (int r = 1; r <= static_cast<int>(rowsFrom1.size()); ++r)
            EXPECT_EQ(cell(col, r), rowsFrom1[r - 1]) << "column " << col << ", row " << r;
    }
};

TEST_F(Tform2PlanilhaTest, OnePlanRowsBaseRowAndClosingRow) {
    setUpTables(kBresser, bresserTable());
    runToWorksheet({{"1", "1.000,00"}}, "09/1987");

    // Final month 09/1987 is three months after 06/1987: three credit rows and the closing row.
    EXPECT_EQ(form.planilha.rowCount(), 5);
    EXPECT_EQ(form.SBase.cell(4, 1), "80,40"); // 1000 x 8,04 / 100
    expectColumn(4, {"07/1987", "08/1987", "09/1987", ""});
    expectColumn(1, {"", "07/1987", "08/1987", "09/1987"});
    expectColumn(2, {"", "1,0000", "2,0000", "10,0000"});
    expectColumn(0, {"", "A07", "A08", "A09"});
    // Each row's credit-month currency; the closing row keeps its period's.
    expectColumn(3, {"A07", "A08", "A09", "A09"});
    expectColumn(6, {"0", "0", "0", ""});
    expectColumn(11, {"", "0", "0", "0"});
    // 80,40 x 1,01 = 81,204 -> 81,20; x 1,02 = 82,824 -> 82,82; x 1,10 = 91,102 -> 91,10.
    expectColumn(5, {"80,40", "81,20", "82,82", "91,10"});
    expectColumn(7, {"80,40", "81,20", "82,82", ""});
    EXPECT_TRUE(ui.messages.empty());
}

struct OnePlanCase {
    const char* name;
    const char* day;
    std::function<void(Tform2Test&)> setUp; // after the tables are loaded
    std::function<void(DailyWizard&)> beforeWorksheet;
    std::vector<std::string> valor;          // column 5, rows 1..4
    std::vector<std::string> valorMaisJuros; // column 7, rows 1..4
};

TEST_F(Tform2PlanilhaTest, OnePlanYieldDayOverrideDivisorInterestAmortization) {
    const std::vector<OnePlanCase> cases = {
        // Day 2 yields 5% every month: 80,40 x 1,05 = 84,42; x 1,05 = 88,641 -> 88,64;
        // x 1,05 = 93,072 -> 93,07.
        {"day 2 column",
         "2",
         {},
         {},
         {"80,40", "84,42", "88,64", "93,07"},
         {"80,40", "84,42", "88,64", ""}},
        // The override table replaces 08/1987 by 3%; its "Não" row for 09/1987 is ignored:
        // 81,20 x 1,03 = 83,636 -> 83,64; x 1,10 = 92,004 -> 92,00.
        {"index override",
         "1",
         [](Tform2Test& t) {
             Grid& o = t.ws.window<IndexOverrideEditor>().SPlanosini;
             o.setRowCount(3);
             o.setCell(0, 1, "08/1987");
             o.setCell(1, 1, "3,0000");
             o.setCell(2, 1, "Sim");
             o.setCell(0, 2, "09/1987");
             o.setCell(1, 2, "50,0000");
             o.setCell(2, 2, "Não");
         },
         {},
         {"80,40", "81,20", "83,64", "92,00"},
         {"80,40", "81,20", "83,64", ""}},
        // A currency change of 1000 in 09/1987: 82,82 x 1,10 / 1000 = 0,091102 -> 0,09.
        {"currency divisor 1000",
         "1",
         [](Tform2Test& t) { t.ws.indice.setCell(33, 4, "1000"); },
         {},
         {"80,40", "81,20", "82,82", "0,09"},
         {"80,40", "81,20", "82,82", ""}},
        // Monthly interest 1% from 07/1987: the first row gets none; 81,20 x 1,01 = 82,012
        // -> 82,01; 82,01 x 1,02 = 83,6502 -> 83,65, x 1,01 = 84,4865 -> 84,49;
        // 84,49 x 1,10 = 92,939 -> 92,94.
        {"monthly interest",
         "1",
         {},
         [](DailyWizard& f) {
             f.Jmes.setCell(0, 1, "01/07/1987");
             f.Jmes.setCell(1, 1, "31/12/1987");
             f.Jmes.setCell(2, 1, "1");
             f.selectRadio(f.RComjuros);
         },
         {"80,40", "81,20", "83,65", "92,94"},
         {"80,40", "82,01", "84,49", ""}},
        // 10,00 paid in 08/1987 comes off before the 09/1987 credit's yield:
        // (81,20 - 10,00) x 1,02 = 72,624 -> 72,62; x 1,10 = 79,882 -> 79,88.
        {"amortization",
         "1",
         {},
         [](DailyWizard& f) {
             for (int r = 1; r < f.amortizacao.rowCount(); ++r)
                 if (f.amortizacao.cell(0, r) == "08/1987") {
                     f.amortizacao.setCell(1, r, "Pagamento");
                     f.amortizacao.setCell(2, r, "10,00");
                 }
         },
         {"80,40", "81,20", "72,62", "79,88"},
         {"80,40", "81,20", "72,62", ""}},
    };
    for (const OnePlanCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tform2PlanilhaTest t; // a fresh wizard and tables per case
        t.setUpTables(kBresser, bresserTable());
        if (c.setUp)
            c.setUp(t);
        t.runToWorksheet({{c.day, "1.000,00"}}, "09/1987", [&] {
            if (c.beforeWorksheet)
                c.beforeWorksheet(t.form);
        });
        t.expectColumn(5, c.valor);
        t.expectColumn(7, c.valorMaisJuros);
        EXPECT_TRUE(t.ui.messages.empty());
    }
}

// Three made-up plans a month or two apart, so every rule of the carried amount shows:
//   Plano A 01/2000 10%      day 1, balance 1.000,00      -> base 100,00
//   Plano B 03/2000 5%, 1000 day 2, balance 2.000.000,00  -> base 2.000.000 x 5% / 1000 = 100,00
//   Plano C 04/2000 1%       day 1, balance 1.000,00      -> base 10,00
// 03/2000 carries a currency divisor of 1000.
const std::vector<Plan> kThreePlans = {
    {"Plano A", "01/2000", "10,0000"},
    {"Plano B", "03/2000", "5,0000", "1000", "Cr$"},
    {"Plano C", "04/2000", "1,0000"},
};

std::vector<IndexMonth> threePlanTable() {
    return {
        {"01/2000", "0,1000", "Cr$"},
        {"02/2000", "1,0000", "Cr$", "", {{2, "7,0000"}}},
        {"03/2000", "2,0000", "NCr$", "1000", {{2, "10,0000"}}},
        {"04/2000", "3,0000", "NCr$", "", {{2, "20,0000"}}},
        {"05/2000", "4,0000", "NCr$", "", {{2, "30,0000"}}},
    };
}

TEST_F(Tform2PlanilhaTest, TwoPlansCarryTheAmountAcrossTheCurrencyChange) {
    setUpTables(kThreePlans, threePlanTable());
    runToWorksheet({{"1", "1.000,00"}, {"2", "2.000.000,00"}}, "05/2000");

    EXPECT_EQ(form.SBase.cell(4, 1), "100,00");
    EXPECT_EQ(form.SBase.cell(4, 2), "100,00");
    // Plano A: rows 1-2 credited 02 and 03/2000; row 3 is Plano B's first row (credit 04).
    EXPECT_EQ(form.planilha.rowCount(), 6);
    expectColumn(4, {"02/2000", "03/2000", "04/2000", "05/2000", ""});
    // Row 2: 100,00 x 1,01 = 101,00.
    // Row 3, period 03/2000 read again with Plano B's day 2 (10%) and divisor 1000:
    //   101,00 x 1,10 / 1000 = 0,1111 -> 0,11.
    // Row 4, period 04/2000 day 2 (20%): (0,11 + Plano B's base 100,00) x 1,20 = 120,132
    //   -> 120,13.
    // Row 5 (closing), period 05/2000 day 2 (30%): 120,13 x 1,30 = 156,169 -> 156,17.
    expectColumn(2, {"", "1,0000", "10,0000", "20,0000", "30,0000"});
    expectColumn(5, {"100,00", "101,00", "0,11", "120,13", "156,17"});
    expectColumn(7, {"100,00", "101,00", "0,11", "120,13", ""});
    // Plano B's second row: its balance, percentage and base; the amount carried from
    // Plano A before the period's yield, converted: 101,00 / 1000 = 0,101 -> 0,10; the sum
    // 100,00 + 0,10 = 100,10.
    EXPECT_EQ(cell(10, 4), "2.000.000,00");
    EXPECT_EQ(cell(9, 4), "5,0000");
    EXPECT_EQ(cell(12, 4), "100,00");
    EXPECT_EQ(cell(13, 4), "0,10");
    EXPECT_EQ(cell(14, 4), "100,10");
    EXPECT_EQ(cell(15, 4), "Plano B");
    for (int r : {1, 2, 3, 5})
        EXPECT_EQ(cell(12, r), "") << "row " << r;
    EXPECT_TRUE(ui.messages.empty());
}

TEST_F(Tform2PlanilhaTest, ThreePlansAddEachBaseOnTheirSecondRow) {
    setUpTables(kThreePlans, threePlanTable());
    runToWorksheet({{"1", "1.000,00"}, {"2", "2.000.000,00"}, {"1", "1.000,00"}}, "05/2000");

    EXPECT_EQ(form.SBase.cell(4, 3), "10,00"); // 1000 x 1 / 100
    EXPECT_EQ(form.planilha.rowCount(), 6);
    // Rows 1-3 as with two plans. Row 4 is Plano C's first row: period 04/2000 now read with
    // Plano C's day 1 (3%): (0,11 + 100,00) x 1,03 = 103,1133 -> 103,11.
    // Row 5 (closing), period 05/2000 day 1 (4%): (103,11 + Plano C's base 10,00) x 1,04
    //   = 117,6344 -> 117,63; a plan's second row always gets its interest column.
    expectColumn(5, {"100,00", "101,00", "0,11", "103,11", "117,63"});
    expectColumn(7, {"100,00", "101,00", "0,11", "103,11", "117,63"});
    // Plano B's addition stays on row 4, Plano C's is on row 5; Plano C's carried amount is
    // row 3's 0,11 (no currency change): 10,00 + 0,11 = 10,11.
    EXPECT_EQ(cell(12, 4), "100,00");
    EXPECT_EQ(cell(15, 4), "Plano B");
    EXPECT_EQ(cell(12, 5), "10,00");
    EXPECT_EQ(cell(13, 5), "0,11");
    EXPECT_EQ(cell(14, 5), "10,11");
    EXPECT_EQ(cell(15, 5), "Plano C");
    EXPECT_EQ(cell(10, 5), "1.000,00");
}

TEST_F(Tform2PlanilhaTest, RebuildsWithAChangedBalanceAfterGoingBack) {
    setUpTables(kBresser, bresserTable());
    runToWorksheet({{"1", "1.000,00"}}, "09/1987");
    ASSERT_EQ(cell(5, 4), "91,10");

    while (form.pagina > DailyWizard::TBBresser)
        form.SpeedButton1Click();
    form.SSaldo.setCell(4, 1, "2.000,00");
    walkTo(DailyWizard::TabBresser);
    // 2000 x 8,04% = 160,80; x 1,01 = 162,408 -> 162,41; x 1,02 = 165,6582 -> 165,66;
    // x 1,10 = 182,226 -> 182,23.
    expectColumn(5, {"160,80", "162,41", "165,66", "182,23"});
    EXPECT_EQ(form.planilha.rowCount(), 5);
}

struct RefusedCase {
    const char* name;
    std::vector<Plan> plans;
    std::vector<IndexMonth> table;
    std::vector<std::pair<std::string, std::string>> dayAndBalance;
    const char* finalMonth;
    const char* message;
    int page; // where the wizard sends the user
};

TEST_F(Tform2PlanilhaTest, RefusesToComputeWhatTheTableCannotSupport) {
    std::vector<IndexMonth> holeForDay1 = bresserTable();
    holeForDay1[2].byDay[1] = "";
    std::vector<IndexMonth> holeInPlanC = threePlanTable();
    holeInPlanC[4].byDay[1] = "";
    const std::vector<RefusedCase> cases = {
        // Day 0 would read the month key "07/1987" as a yield.
        {"day 0",
         kBresser,
         bresserTable(),
         {{"0", "1.000,00"}},
         "09/1987",
         "Dia base inválido para o Plano Bresser: digite um dia de 1 a 28",
         DailyWizard::TBBresser},
        {"missing yield, first plan",
         kBresser,
         holeForDay1,
         {{"1", "1.000,00"}},
         "09/1987",
         "O rendimento de 08/1987 para o dia base 1 não existe na tabela, atualize o índice",
         DailyWizard::Tab01},
        // A later plan's block would stop at the hole and drop the rest of the calculation.
        {"missing yield, later plan",
         kThreePlans,
         holeInPlanC,
         {{"1", "1.000,00"}, {"2", "2.000.000,00"}, {"1", "1.000,00"}},
         "05/2000",
         "O rendimento de 05/2000 para o dia base 1 não existe na tabela, atualize o índice",
         DailyWizard::Tab01},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.name);
        Tform2PlanilhaTest t;
        t.setUpTables(c.plans, c.table);
        for (int i = 0; i < static_cast<int>(c.dayAndBalance.size()); ++i)
            t.tick(i);
        t.setFinalMonth(c.finalMonth);
        t.walkTo(DailyWizard::TBBresser);
        for (int i = 0; i < static_cast<int>(c.dayAndBalance.size()); ++i) {
            t.form.SSaldo.setCell(3, i + 1, c.dayAndBalance[i].first);
            t.form.SSaldo.setCell(4, i + 1, c.dayAndBalance[i].second);
        }
        t.walkTo(DailyWizard::TabBresser);
        ASSERT_EQ(t.ui.messages.size(), 1u);
        EXPECT_EQ(t.ui.messages[0], c.message);
        EXPECT_EQ(t.form.pagina, c.page);
        EXPECT_EQ(t.form.ActivePageIndex, c.page);
        EXPECT_FALSE(t.form.SpeedButton3.enabled);
    }
}

TEST(Tform2Trx, SplitsTheSavingsYieldIntoIndexAndRemuneratoryInterest) {
    RecordingUi ui;
    Workspace ws{ui};
    DailyWizard& f = ws.window<DailyWizard>();
    f.FormShow();
    f.planilha.setRowCount(6);
    f.planilha.setCell(4, 1, "07/1987");
    f.planilha.setCell(5, 1, "80,40");
    f.planilha.setCell(15, 2, "Plano X");
    // (1 + x/100) = (1 + t/100) x 1,005, so t = (x - 0,5) / 1,005.
    const std::vector<std::pair<std::string, std::string>> yields = {
        {"0,5000", "0,0000"}, {"", "0,00"}, {"1,0025", "0,5000"}, {"10,5500", "10,0000"}};
    for (int i = 0; i < 4; ++i)
        f.planilha.setCell(2, i + 2, yields[i].first);

    f.trx();

    EXPECT_EQ(f.planilha2.colCount(), 18);
    EXPECT_EQ(f.planilha2.rowCount(), 6);
    EXPECT_EQ(f.planilha2.cell(2, 0), "Indexador");
    EXPECT_EQ(f.planilha2.cell(3, 0), "Juros Remuneratórios");
    EXPECT_EQ(f.planilha2.cell(0, 0), "Moeda do inicio do período de rendimento");
    EXPECT_EQ(f.planilha2.cell(4, 0), "Rendimento (%)");
    EXPECT_EQ(f.planilha2.cell(6, 1), "07/1987");
    EXPECT_EQ(f.planilha2.cell(7, 1), "80,40");
    EXPECT_EQ(f.planilha2.cell(17, 2), "Plano X");
    EXPECT_EQ(f.planilha2.cell(2, 1), "");
    EXPECT_EQ(f.planilha2.cell(3, 1), "");
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(yields[i].first);
        EXPECT_EQ(f.planilha2.cell(2, i + 2), yields[i].second);
        EXPECT_EQ(f.planilha2.cell(3, i + 2), "0,5%");
        EXPECT_EQ(f.planilha2.cell(4, i + 2), yields[i].first);
    }
}

} // namespace
} // namespace quorvel::test
