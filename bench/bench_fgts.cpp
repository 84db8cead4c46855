// The two FGTS calculators as the user runs them, reports included.
// Balance mode: a 400-credit table in fgtsmes3.tab (loaded by "Próximo" from page 4, as on the
// screen), the JAM index over those months, moratory interest, fees and costs; the wizard
// walked from the first page and "Finalizar" writing fgt.html and composing the snapshot.
// Progressive interest: 400 credit months typed, the table recomputed after the last keystroke
// and "Finalizar" writing jfgts.html and composing the snapshot.
#include "common/conventions.h"
#include "common/grid_file.h"
#include "core/support/silent_user_interface.h"
#include "core/support/temp_workspace.h"
#include "fgts/fgts_progressive_interest.h"
#include "fgts/fgts_purge_wizard.h"
#include "shell/workspace.h"

#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

namespace {

using namespace quorvel;

constexpr int kMonths = 400;

std::string twoDigits(int n) {
    std::string text = std::to_string(n);
    if (n < 10)
        text.insert(text.begin(), '0');
    return text;
}

// Month i of the JAM index, from 03/1989 on.
int yearOf(int i) {
    return 1989 + (2 + i) / 12;
}
int monthOf(int i) {
    return (2 + i) % 12 + 1;
}

// Credit i of the month table, dated as the published tables date them (the wizard refuses any
// other calendar): quarterly through 1989, then the 10th of each month, the Collor I credit on
// 02/05/1990. Credit 399 is 10/12/2022.
std::string creditDate(int i) {
    if (i < 4)
        return "01/" + twoDigits(3 + 3 * i) + "/1989";
    const int month = 1990 * 12 + (i - 4);
    return (month == 1990 * 12 + 4 ? "02/" : "10/") + twoDigits(month % 12 + 1) + "/" +
           std::to_string(month / 12);
}
// The day after the last credit's month: the table reaches the update date.
constexpr const char* kUpdateDate = "01/01/2023";
// The index covers the update date.
constexpr int kIndexMonths = kMonths + 12;

struct BenchDesk : test::TempWorkspace<SilentUserInterface> {
    BenchDesk() {
        Grid index(9, kIndexMonths + 1, 0, 1);
        for (int i = 0; i < kIndexMonths; ++i) {
            index.setCell(0, i + 1, twoDigits(monthOf(i)) + "/" + std::to_string(yearOf(i)));
            index.setCell(6, i + 1, formatfloatx("0.000000", 1 + i * 0.01L));
            index.setCell(7, i + 1, formatfloatx("0.000000", 1 + i * 0.02L));
            index.setCell(8, i + 1, "R$");
        }
        Grid credits(8, kMonths + 1, 0, 1);
        credits.setCell(0, 0, "Data");
        credits.setCell(3, 0, "Rendimento");
        for (int i = 0; i < kMonths; ++i) {
            credits.setCell(0, i + 1, creditDate(i));
            credits.setCell(3, i + 1, "0,0" + std::to_string(1 + i % 9));
        }
        SaveToFile(ws.dataPath("fgts.tab"), index);
        SaveToFile(ws.dataPath("fgtsmes3.tab"), credits);
    }
};

void BM_FgtsBalanceMode(benchmark::State& state) {
    BenchDesk desk;
    desk.ws.ExpurgosdoFGTS1Click();
    FgtsPurgeWizard& f = desk.ws.window<FgtsPurgeWizard>();
    f.selectRadio(f.Rsaldo);
    f.Edit1.lines = {"Ação de cobrança - FGTS"};
    f.Dataini.text = kUpdateDate;
    f.Datajuros.text = "01/01/2000";
    f.Cjuros.checked = f.Chonorarios.checked = f.Ccustas.checked = true;
    f.Txjur.setText("1200");
    f.hono.setText("1000");
    f.cust.setText("15000");
    f.JCsaldos.setText("123456789");
    f.JCollor.setText("9876543");
    for (auto _ : state) {
        f.FormShow();
        if (const auto failure = f.walkToEndAndFinish())
            throw std::runtime_error("the calculation stopped: " + *failure);
        benchmark::DoNotOptimize(f.Sfimes.cell(1, f.Sfimes.rowCount() - 1));
    }
    state.counters["month_rows"] = f.mes.rowCount();
}
// The calculation forces its backup to the disk and the user waits for it: the time column is
// wall time, the CPU column beside it.
BENCHMARK(BM_FgtsBalanceMode)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FgtsProgressiveInterest(benchmark::State& state) {
    BenchDesk desk;
    FgtsProgressiveInterest& f = desk.ws.window<FgtsProgressiveInterest>();
    f.sfgts = Grid(12, kMonths + 2, 0, 2);
    f.sfgts.setCell(10, 1, "0,00");
    const char* labels[] = {"jan", "fev", "mar", "abr", "mai", "jun",
                            "jul", "ago", "set", "out", "nov", "dez"};
    for (int i = 0; i < kMonths; ++i) {
        const int r = i + 2;
        f.sfgts.setCell(0, r, std::string(labels[i % 12]) + "/" + twoDigits((70 + i / 12) % 100));
        f.sfgts.setCell(2, r, "0,03");
        f.sfgts.setCell(4 + (i / 120) % 3, r, "0,0" + std::to_string(4 + (i / 120) % 3));
        f.sfgts.setCell(11, r, "R$");
    }
    f.svalores = f.sfgts;
    f.svalores.setColCount(2);
    for (int r = 2; r < f.svalores.rowCount(); ++r)
        f.svalores.setCell(1, r, "123,45");
    f.ComboBox1.text = f.sfgts.cell(0, f.sfgts.rowCount() - 1);
    f.Cipc89_90.checked = true;
    f.Memo1.lines = {"Ação de cobrança - juros progressivos"};
    for (auto _ : state) {
        f.svaloresSetEditText(1, kMonths + 1, "123,45");
        if (const auto failure = f.walkToEndAndFinish())
            throw std::runtime_error("the calculation stopped: " + *failure);
        benchmark::DoNotOptimize(f.sfgts.cell(10, kMonths + 1));
    }
}
// Wall time, as above.
BENCHMARK(BM_FgtsProgressiveInterest)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
