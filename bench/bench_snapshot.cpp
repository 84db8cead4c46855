// Composing the snapshot of all eleven calculator windows and reading it back, for a daily
// calculation of four plans over 480 months: the worksheets are the bulk of it (16 and 18
// columns of about 480 rows), then the FGTS month grids and the plan tables.
#include "common/file_io.h"
#include "core/support/silent_user_interface.h"
#include "fgts/fgts_progressive_interest.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/plan_table_editor.h"
#include "shell/snapshot.h"
#include "shell/snapshot_holder.h"
#include "shell/workspace.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace {

using namespace quorvel;

using SilentUi = SilentUserInterface;

// Also used as a row index: the read-back benchmarks look at cell (15, kMonths), which exists
// because fillWorksheet makes kMonths + 3 rows.
constexpr int kMonths = 480;

// The offset 5 puts index 0 in June, and the year turns when 5 + monthIndex reaches 12: index 6
// gives 12/1987, index 7 gives 01/1988.
std::string monthKey(int monthIndex) { // 0 is 06/1987
    const int month = (5 + monthIndex) % 12 + 1;
    const int year = 1987 + (5 + monthIndex) / 12;
    std::string key(month < 10 ? "0" : "");
    key += std::to_string(month);
    key += '/';
    key += std::to_string(year);
    return key;
}

// Replaces the grid with 483 rows, row 0 for the headings and 1 to 482 for data. Every value is
// derived from row and column, so each run composes the same text.
void fillWorksheet(Grid& grid, int columns) {
    grid = Grid(columns, kMonths + 3, 0, 1);
    for (int c = 0; c < columns; ++c)
        grid.setCell(c, 0, "Coluna " + std::to_string(c) + " do cálculo");
    for (int r = 1; r < grid.rowCount(); ++r) {
        grid.setCell(0, r, "NCz$");
        grid.setCell(1, r, monthKey(r));
        grid.setCell(2, r, "0," + std::to_string(5000 + r % 4000));
        // The product makes neighbouring cells differ: row 480, column 15 holds 1000 + 7200,
        // written "8200.123,45".
        for (int c = 3; c < columns; ++c)
            grid.setCell(c, r, std::to_string(1000 + r * c) + ".123,45");
    }
}

// Fills the windows directly, without walking a wizard, so the cells hold plausible text rather
// than computed results. Plan i goes to row i + 1 of each table, below the heading row.
void fillCalculation(Workspace& ws) {
    DailyWizard& f = ws.window<DailyWizard>();
    const char* plans[] = {"Plano Bresser", "Plano Verão", "Plano Collor I", "Plano Collor II"};
    ws.window<PlanTableEditor>().SPlanosini = Grid(10, 5, 0, 1);
    f.SPlanos.setRowCount(6);
    f.SSaldo.setRowCount(5);
    f.SBase.setRowCount(5);
    for (int i = 0; i < 4; ++i) {
        f.CPlanos.add(plans[i]);
        // Set after the add, which creates the entry at this index. Only the daily wizard's plans
        // are ticked; the other three wizards just receive the names.
        f.CPlanos.checked[i] = true;
        ws.window<StateDebtWizard>().CPlanos.add(plans[i]);
        ws.window<FederalCourtWizard>().CPlanos.add(plans[i]);
        ws.window<StateMonthlyWizard>().CPlanos.add(plans[i]);
        for (int c = 0; c < 10; ++c)
            ws.window<PlanTableEditor>().SPlanosini.setCell(
                c, i + 1, std::string(plans[i]) + " " + std::to_string(c));
        f.SPlanos.setCell(0, i + 1, plans[i]);
        // Twelve months apart: 06/1987, 06/1988, 06/1989 and 06/1990.
        f.SPlanos.setCell(1, i + 1, monthKey(i * 12));
        for (int c = 0; c < 5; ++c) {
            f.SSaldo.setCell(c, i + 1, "1.000," + std::to_string(10 + i));
            f.SBase.setCell(c, i + 1, "8,04");
        }
    }
    f.Memo1.lines = {"Autor: Fulano de Tal", "Réu: Banco Exemplo S.A.", "Processo nº 0001/2024"};
    f.Memo2.lines = {"São Paulo, 1 de janeiro de 2024"};
    f.Ehono.setText("1000");
    fillWorksheet(f.planilha, 16);
    fillWorksheet(f.planilha2, 18);
    fillWorksheet(ws.window<FgtsProgressiveInterest>().sfgts, 12);
    fillWorksheet(ws.window<FgtsProgressiveInterest>().svalores, 2);
}

// A folder of its own for the files, removed when the program ends.
struct ScratchFolder {
    ScratchFolder() {
        // The process id keeps two runs at the same time from sharing, and then deleting, one
        // folder.
        path = std::filesystem::temp_directory_path() /
               ("quorvel-bench-snapshot-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        // The overload taking an error code reports a failed removal there instead of throwing,
        // since an exception leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

std::string folder() {
    // Built on the first call and destroyed at normal exit, so a run that selects only the
    // composing benchmark creates no folder.
    static const ScratchFolder scratch;
    return scratch.path.string();
}

void BM_ComposeAllWindows(benchmark::State& state) {
    SilentUi ui;
    Workspace ws(ui);
    fillCalculation(ws);
    for (auto _ : state) {
        salvarx(ws, "Form2");
        benchmark::DoNotOptimize(ws.window<SnapshotHolder>().Rgrava.data());
    }
    // Multiplies the last snapshot's size by the iterations, which is right only while the loop
    // leaves the calculation unchanged.
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) *
                            static_cast<long long>(ws.window<SnapshotHolder>().Rgrava.size()));
}
BENCHMARK(BM_ComposeAllWindows)->Unit(benchmark::kMillisecond);

// Saving the composed text and reading the file back into all windows.
void BM_SaveAndReadAllWindows(benchmark::State& state) {
    SilentUi ui;
    Workspace ws(ui);
    fillCalculation(ws);
    // Composed once, outside the loop: the time covers writing and reading, not composing.
    salvarx(ws, "Form2");
    const std::string path = joinPath(folder(), "calculo.exp30");
    for (auto _ : state) {
        SsalvarClick(ws, path);
        // Reads into the same workspace that was saved, so later passes run on windows already
        // restored from the file.
        novox(ws, path);
        benchmark::DoNotOptimize(ws.window<DailyWizard>().planilha.cell(15, kMonths));
    }
}
// Saving forces the file to the disk: wall time.
BENCHMARK(BM_SaveAndReadAllWindows)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReadAllWindows(benchmark::State& state) {
    SilentUi ui;
    Workspace ws(ui);
    fillCalculation(ws);
    salvarx(ws, "Form2");
    const std::string path = joinPath(folder(), "leitura.exp30");
    // Written once before timing starts, so the loop measures reading alone and the wait for the
    // disk write stays out of it. The file name differs from the other benchmark's, so neither
    // depends on the other having run.
    SsalvarClick(ws, path);
    for (auto _ : state) {
        novox(ws, path);
        benchmark::DoNotOptimize(ws.window<DailyWizard>().planilha.cell(15, kMonths));
    }
}
BENCHMARK(BM_ReadAllWindows)->Unit(benchmark::kMillisecond);

} // namespace
