// One state judicial-debt calculation, as the user runs it: four plans corrected with a
// 700-month court table (layout B, loaded from the data directory at the correction, as the
// wizard does), remuneratory and moratory interest and fees, the wizard walked from the first
// page to the last and "Finalizar" writing teste.html and composing the snapshot. A second case
// builds the report alone from the finished state.
#include "common/conventions.h"
#include "common/grid_file.h"
#include "core/support/silent_user_interface.h"
#include "purge/state_debt_report.h"
#include "purge/state_debt_wizard.h"
#include "shell/workspace.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace quorvel;

constexpr int kMonths = 700;

std::string monthKey(int monthIndex) { // 0 is 01/1960
    const int month = monthIndex % 12 + 1;
    const int year = 1960 + monthIndex / 12;
    return (month < 10 ? "0" : "") + std::to_string(month) + "/" + std::to_string(year);
}

Grid courtTable() {
    Grid table(3, kMonths + 1, 0, 1);
    table.setCell(0, 0, "Mês");
    table.setCell(1, 0, "Fator");
    table.setCell(2, 0, "Moeda");
    long double index = 1;
    for (int i = 0; i < kMonths; ++i) {
        table.setCell(0, i + 1, monthKey(i));
        table.setCell(1, i + 1, formatfloatx("#,##0.000000", index));
        table.setCell(2, i + 1, i < 360 ? "Cz$" : "R$");
        index *= 1.0L + (i % 7 + 1) / 300.0L;
    }
    return table;
}

struct BenchDesk {
    explicit BenchDesk(const char* folder)
        : dir(std::filesystem::temp_directory_path() / folder), ws{ui} {
        std::filesystem::create_directories(dir);
        ws.meudir = dir.string();
        const Grid table = courtTable();
        SaveToFile(ws.dataPath(StateDebtWizard::kTjspTable), table);
        ws.indice = table;
        ws.plans = Grid(10, 5, 0, 1);
        const char* rows[4][10] = {
            {"Plano Bresser", "06/1987", "8,0802", "", "Cz$", "LBC", "18,02", "IPC", "26,06", ""},
            {"Plano Verão", "01/1989", "20,47185", "1000", "Cz$", "LFT", "22,35", "IPC", "42,72",
             "NCz$"},
            {"Plano Collor I", "04/1990", "45,0240", "", "Cr$", "BTNF", "0,00", "IPC", "44,80", ""},
            {"Plano Collor II", "01/1991", "13,27605", "", "Cr$", "TRD", "7,00", "BTNF", "20,21",
             ""},
        };
        StateDebtWizard& f = ws.window<StateDebtWizard>();
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 10; ++c)
                ws.plans.setCell(c, r + 1, rows[r][c]);
            f.CPlanos.add(rows[r][0]);
            f.CPlanos.checked[r] = true;
        }
        f.Cjc.checked = true;
        f.Datejurcompinicial.text = "01/07/1987";
        f.Datejurcompfinal.text = "01/03/1993";
        f.Ejurcomp.setText("50");
        f.STJuros.setCell(0, 1, "01/03/1993");
        f.STJuros.setCell(1, 1, "01/12/2010");
        f.STJuros.setCell(2, 1, "1");
        f.STJuros.setCell(0, 2, "01/12/2010");
        f.STJuros.setCell(1, 2, monthKey(kMonths - 1).insert(0, "01/"));
        f.STJuros.setCell(2, 2, "0,5");
        f.Chono.checked = true;
        f.Ehono.setText("1000");
        f.Memo1.lines = {"Ação de cobrança - planilha de cálculo"};
        f.Memo2.lines = {"São Paulo"};
    }
    ~BenchDesk() { std::filesystem::remove_all(dir); }

    void walkToLastPage() {
        StateDebtWizard& f = ws.window<StateDebtWizard>();
        f.FormShow();
        while (f.pagina < StateDebtWizard::kLastPage) {
            const int before = f.pagina;
            f.SpeedButton2Click();
            if (f.pagina == StateDebtWizard::TBBresser)
                for (int r = 1; r < f.SSaldo.rowCount(); ++r) {
                    f.SSaldo.setCell(3, r, std::to_string(r * 5));
                    f.SSaldo.setCell(4, r, "12.345,67");
                }
            if (f.pagina <= before)
                throw std::runtime_error("the wizard stopped");
        }
    }

    std::filesystem::path dir;
    SilentUserInterface ui;
    Workspace ws;
};

void BM_StateDebtFullCalculation(benchmark::State& state) {
    BenchDesk desk("quorvel-bench-state-debt");
    StateDebtWizard& f = desk.ws.window<StateDebtWizard>();
    for (auto _ : state) {
        desk.walkToLastPage();
        f.SpeedButton3Click();
        benchmark::DoNotOptimize(f.planilha.cell(4, f.planilha.rowCount() - 1));
    }
    state.counters["table_months"] = desk.ws.indice.rowCount() - 1;
}
// The calculation forces its backup to the disk and the user waits for it: the time column is
// wall time, the CPU column beside it.
BENCHMARK(BM_StateDebtFullCalculation)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StateDebtReport(benchmark::State& state) {
    BenchDesk desk("quorvel-bench-state-debt-report");
    StateDebtWizard& f = desk.ws.window<StateDebtWizard>();
    desk.walkToLastPage();
    for (auto _ : state) {
        const ReportDocument doc = buildStateDebtReport(f, desk.ws.plans, reportFont(desk.ws));
        benchmark::DoNotOptimize(doc.lines().size());
    }
}
BENCHMARK(BM_StateDebtReport)->Unit(benchmark::kMicrosecond);

} // namespace
