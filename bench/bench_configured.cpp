// One full "Poupança Configurada - com os planos Collor I e II (01/1991)" computation, as the
// user runs it: the six credit months typed as balances before, the wizard walked from the first
// page to the last (loading mes3.tab, writing the backup, computing every period to DEZ/2000),
// then "Finalizar" composing the snapshot and writing federal2.html with the remuneratory
// interest columns, moratory interest and fees.
#include "common/file_io.h"
#include "common/grid.h"
#include "common/grid_file.h"
#include "configured/configured_collor2_wizard.h"
#include "core/support/silent_user_interface.h"
#include "core/support/temp_workspace.h"

#include <benchmark/benchmark.h>

#include <array>
#include <stdexcept>
#include <string>

namespace {

using namespace quorvel;

// A mes3.tab of the published layout: purge rows 1, 21, 36, 38, 40, 49, periods to DEZ/00.
void writeTable(const std::string& path) {
    static const std::array<const char*, 12> names = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                      "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
    const std::array<int, 6> purgeRows = {1, 21, 36, 38, 40, 49};
    const std::array<int, 6> purgeMonths = {1987 * 12 + 6, 1989 * 12 + 1, 1990 * 12 + 3,
                                            1990 * 12 + 4, 1990 * 12 + 5, 1991 * 12 + 1};
    Grid grid{8, 1, 0, 1};
    int row = 1;
    const auto add = [&](int month, const char* factor, const char* credited) {
        grid.setRowCount(row + 1);
        const int yy = month / 12 % 100;
        grid.setCell(0, row,
                     std::string(names[month % 12]) + "/" + (yy < 10 ? "0" : "") +
                         std::to_string(yy));
        grid.setCell(1, row, factor);
        grid.setCell(3, row, credited);
        grid.setCell(7, row, "R$");
        ++row;
    };
    for (std::size_t p = 0; p < purgeRows.size(); ++p) {
        add(purgeMonths[p], "0,4200", "0,1861");
        const int next = p + 1 < purgeRows.size() ? purgeRows[p + 1] : 1 << 30;
        for (int m = purgeMonths[p]; row < next && m <= 2000 * 12 + 11; ++m)
            add(m, "0,012345", "");
    }
    SaveToFile(path, grid);
}

// The whole road when finish is true; otherwise the walk alone, stopping on the final page with
// the computation done (table loaded, backup written), to show what "Finalizar" adds.
void run(benchmark::State& state, bool finish, bool remuneratoryColumns = true) {
    test::TempWorkspace<SilentUserInterface> desk;
    writeTable(desk.ws.dataPath("mes3.tab"));
    ConfiguredCollorIIWizard& form = desk.ws.window<ConfiguredCollorIIWizard>();
    for (auto _ : state) {
        form.shown();
        form.Dateate.text = "15/12/2000";
        form.selectRadio(form.Rsaldoant);
        form.Cjc.checked = remuneratoryColumns;
        form.Cjm.checked = true;
        form.Chonorarios.checked = true;
        for (const CreditMonth& month : form.months()) {
            month.before->setText("1234567");
            form.monthFieldExit(*month.before);
        }
        form.Datejurmorinicial.text = "10/01/1995";
        form.Datejurmorfinal.text = "10/12/2000";
        form.Ejurmor.text = "0,5";
        form.Ehonvalor.text = "10";
        if (finish) {
            if (const auto failure = form.walkToEndAndFinish())
                throw std::runtime_error(*failure);
        } else {
            while (!form.SpeedButton3.enabled)
                form.SpeedButton2Click();
        }
    }
    state.counters["rows"] = form.st.rowCount();
}

void BM_CollorIIComputationAndReport(benchmark::State& state) {
    run(state, true);
}
// The report without the three remuneratory-interest columns.
void BM_CollorIIComputationAndPlainReport(benchmark::State& state) {
    run(state, true, false);
}
void BM_CollorIIWalkToTheFinalPage(benchmark::State& state) {
    run(state, false);
}
// The calculation forces its backup to the disk and the user waits for it: the time column is
// wall time, the CPU column beside it.
BENCHMARK(BM_CollorIIComputationAndReport)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CollorIIComputationAndPlainReport)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_CollorIIWalkToTheFinalPage)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
