// One full "Poupança Diária" calculation, as the user runs it: four plans from 06/1987 to the
// last month of a 480-month index table, monthly interest on, amortizations, the wizard walked
// from the first page to the last (writing the backup), "Finalizar" writing teste.html and
// composing the snapshot, and the ORTN/BTN/TR report teste2.html written from the same state.
// A second case stops at the last page, to show the wizard's own share. The month-by-month state
// wizard and the federal-court wizard run the same calculation to their own report, each from a
// fresh workspace as a re-run starts, the state wizard reading its table from the data
// directory. The calculations force their backups to the disk, which the user waits for: the
// time column is wall time (the CPU column beside it).
#include "common/grid_file.h"
#include "core/support/temp_workspace.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/purge_report.h"
#include "purge/state_monthly_wizard.h"
#include "shell/plan_table_editor.h"
#include "shell/workspace.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace {

using namespace quorvel;

class SilentUi : public UserInterface {
public:
    void message(const std::string& text) override { lastMessage = text; }
    bool confirm(const std::string&) override { return false; }
    void navigate(const std::string&) override {}
    void setDesignMode(bool) override {}
    void enablePreview() override {}
    void showWindow(const std::string&) override {}
    void hideWindow(const std::string&) override {}
    void closeMainWindow() override {}
    void startProgram(const std::string&, const std::string&) override {}

    std::string lastMessage;
};

std::string monthKey(int monthIndex) { // 0 is 06/1987
    const int month = (5 + monthIndex) % 12 + 1;
    const int year = 1987 + (5 + monthIndex) / 12;
    std::string key = month < 10 ? "0" : "";
    key += std::to_string(month) + "/" + std::to_string(year);
    return key;
}

void fillTables(Workspace& ws, PurgeWizard& f, int kMonths = 480) {
    ws.indice = Grid(34, kMonths + 1, 0, 1);
    for (int i = 0; i < kMonths; ++i) {
        const int r = i + 1;
        ws.indice.setCell(0, r, monthKey(i));
        for (int day = 1; day <= 31; ++day)
            ws.indice.setCell(day, r, "0," + std::to_string(5000 + (i * 37 + day * 11) % 4000));
        ws.indice.setCell(32, r, i < 20 ? "Cz$" : "NCz$");
        ws.indice.setCell(33, r, i == 19 ? "1000" : "");
    }

    Grid& plans = ws.window<PlanTableEditor>().SPlanosini;
    plans = Grid(10, 5, 0, 1);
    const char* rows[4][10] = {
        {"Plano Bresser", "06/1987", "8,04", "", "Cz$", "IPC", "26,06", "LBC", "18,02", ""},
        {"Plano Verão", "01/1989", "20,3700", "1000", "Cz$", "IPC", "42,72", "LFT", "22,35",
         "NCz$"},
        {"Plano Collor I", "04/1990", "44,80", "", "NCz$", "IPC", "44,80", "BTN", "0,00", ""},
        {"Plano Collor II", "02/1991", "13,69", "", "Cr$", "IPC", "21,87", "TRD", "7,00", ""},
    };
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 10; ++c)
            plans.setCell(c, r + 1, rows[r][c]);

    f.CPlanos.clear();
    for (int r = 0; r < 4; ++r) {
        f.CPlanos.add(rows[r][0]);
        f.CPlanos.checked[r] = true;
    }
    // The click in the plan list (the federal wizard selects plans only there).
    f.CPlanosClick();
    f.selectRadio(f.RComjuros);
    f.Jmes.setCell(0, 1, "01/07/1987");
    f.Jmes.setCell(1, 1, "31/12/2010");
    f.Jmes.setCell(2, 1, "0,5");
    f.Jmes.setCell(0, 2, "01/01/2011");
    f.Jmes.setCell(1, 2, "31/12/2030");
    f.Jmes.setCell(2, 2, "1");
    f.Jmes.setCell(3, 2, "Sim");
    f.Memo1.lines = {"Ação de cobrança - planilha de cálculo"};
    f.Memo2.lines = {"São Paulo"};
}

// Shows the wizard and walks to the "Saldo" page, where the balances and payments are typed;
// stride: an amortization every that many credit months.
void typeBalances(PurgeWizard& f, SilentUi& ui, int stride = 60) {
    f.FormShow();
    f.SpeedButton2Click();
    if (f.pagina != DailyWizard::TBBresser)
        throw std::runtime_error("the wizard stopped: " + ui.lastMessage);
    for (int r = 1; r < f.SSaldo.rowCount(); ++r) {
        f.SSaldo.setCell(3, r, std::to_string(r * 5));
        f.SSaldo.setCell(4, r, "12.345,67");
    }
    for (int r = stride == 1 ? 1 : 12; r < f.amortizacao.rowCount(); r += stride) {
        f.amortizacao.setCell(1, r, "Pagamento parcial");
        f.amortizacao.setCell(2, r, "100,00");
    }
}

void walkToLastPage(PurgeWizard& f, SilentUi& ui, int stride = 60) {
    typeBalances(f, ui, stride);
    while (f.pagina < DailyWizard::kLastPage) {
        const int before = f.pagina;
        f.SpeedButton2Click();
        if (f.pagina <= before)
            throw std::runtime_error("the wizard stopped: " + ui.lastMessage);
    }
}

// A workspace on its own scratch data directory with the tables filled in, removed afterwards.
template <class Wizard = DailyWizard> struct BenchDesk : test::TempWorkspace<SilentUi> {
    explicit BenchDesk(int months = 480) { fillTables(ws, ws.window<Wizard>(), months); }
    // On a data directory shared with other workspaces.
    explicit BenchDesk(const test::TempDir& shared) : test::TempWorkspace<SilentUi>(shared) {
        fillTables(ws, ws.window<Wizard>(), 480);
    }
};

void BM_PurgeFullCalculation(benchmark::State& state) {
    BenchDesk<> desk;
    DailyWizard& f = desk.ws.window<DailyWizard>();
    for (auto _ : state) {
        typeBalances(f, desk.ui);
        if (const auto failure = f.walkToEndAndFinish())
            throw std::runtime_error("the calculation stopped: " + *failure);
        impx2(f, desk.ws);
        benchmark::DoNotOptimize(f.planilha.cell(5, f.planilha.rowCount() - 1));
    }
    state.counters["worksheet_rows"] = f.planilha.rowCount();
}
BENCHMARK(BM_PurgeFullCalculation)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same calculation up to the last page (the backup included), without the reports and the
// snapshot: the wizard's own share.
void BM_PurgeWizardPages(benchmark::State& state) {
    BenchDesk<> desk;
    DailyWizard& f = desk.ws.window<DailyWizard>();
    for (auto _ : state) {
        walkToLastPage(f, desk.ui);
        benchmark::DoNotOptimize(f.planilha.cell(5, f.planilha.rowCount() - 1));
    }
}
BENCHMARK(BM_PurgeWizardPages)->Unit(benchmark::kMillisecond)->UseRealTime();

// The month-by-month state wizard (teste.html and its backup temp2.back) and the federal-court
// wizard (jf.html and the snapshot) over the same tables, report included. The state wizard runs
// under the MG caption, so that it loads tjmg.tab (the same table, written to the data directory)
// when it reaches the balances, as the user's re-run of an MG calculation does. A workspace parses
// a table file once however often it reloads it, so every iteration starts a fresh workspace on
// the same data directory, as every re-run does; starting it and closing it are not timed.
template <class Wizard> void BM_MonthlyFullCalculation(benchmark::State& state) {
    const test::TempDir data;
    constexpr bool minas = std::is_same_v<Wizard, StateMonthlyWizard>;
    if constexpr (minas) {
        const BenchDesk<Wizard> tables(data);
        SaveToFile(tables.ws.dataPath("tjmg.tab"), tables.ws.indice);
    }
    int rows = 0;
    long long tablesParsed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto desk = std::make_unique<BenchDesk<Wizard>>(data);
        Wizard& f = desk->ws.template window<Wizard>();
        if constexpr (minas)
            f.caption = StateMonthlyWizard::kCaptionMinas;
        state.ResumeTiming();
        typeBalances(f, desk->ui);
        if (const auto failure = f.walkToEndAndFinish())
            throw std::runtime_error("the calculation stopped: " + *failure);
        benchmark::DoNotOptimize(f.planilha.cell(5, f.planilha.rowCount() - 1));
        state.PauseTiming();
        rows = f.planilha.rowCount();
        tablesParsed += desk->ws.indexLoader.filesParsed();
        desk.reset();
        state.ResumeTiming();
    }
    state.counters["worksheet_rows"] = rows;
    state.counters["tables_parsed"] =
        benchmark::Counter(static_cast<double>(tablesParsed), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_MonthlyFullCalculation<StateMonthlyWizard>)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MonthlyFullCalculation<FederalCourtWizard>)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The wizard's pages on an index table of range(0) months with an amortization every range(1)
// credit months: the time should grow with the worksheet's rows, not with rows times
// amortizations.
void BM_PurgeAmortizations(benchmark::State& state) {
    BenchDesk<> desk(static_cast<int>(state.range(0)));
    DailyWizard& f = desk.ws.window<DailyWizard>();
    for (auto _ : state) {
        walkToLastPage(f, desk.ui, static_cast<int>(state.range(1)));
        benchmark::DoNotOptimize(f.planilha.cell(5, f.planilha.rowCount() - 1));
    }
    state.counters["worksheet_rows"] = f.planilha.rowCount();
}
BENCHMARK(BM_PurgeAmortizations)
    ->Args({480, 60})
    ->Args({480, 1})
    ->Args({4800, 60})
    ->Args({4800, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
