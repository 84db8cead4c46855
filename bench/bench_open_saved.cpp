// Every example calculation opened as a re-run opens it: a fresh workspace on a copy of the
// example data directory starts (reading its settings and tables), reads the file and loads the
// index tables its calculator names; an ".exp30" file has its report redone as well (the other
// kinds are finished by the command's own code, outside the core). The wall column carries the disk
// (the report and backups are written); on a shared machine compare it with the CPU column.
#include "common/errors.h"
#include "core/support/silent_user_interface.h"
#include "core/support/temp_dir.h"
#include "shell/saved_calculation.h"
#include "shell/workspace.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace quorvel;
namespace fs = std::filesystem;

const fs::path kExamples = fs::path(QUORVEL_SOURCE_DIR) / "examples";

void BM_OpenSavedCalculation(benchmark::State& state, const fs::path& example) {
    const test::TempDir dir;
    fs::copy(kExamples / "data", dir.path(), fs::copy_options::recursive);
    const fs::path calculation = fs::path(dir.path()) / example.filename();
    fs::copy_file(example, calculation);
    for (auto _ : state) {
        SilentUserInterface ui;
        Workspace ws{ui};
        ws.meudir = dir.path();
        ws.headlessRerun = true; // as quorvel-cli report: no table the calculation does not name
        ws.FormShow({});         // the start: fgtsjuros.tab, planos.ini, indice.ini
        try {
            openDocument(ws, calculation.string());
        } catch (const FileError& refused) { // a kind the desktop opens from a menu of its own
            state.SkipWithError(refused.what());
            break;
        }
        benchmark::DoNotOptimize(ws.indice.rowCount());
    }
}

const bool registered = [] {
    for (const auto& entry : fs::directory_iterator(kExamples / "calculos"))
        benchmark::RegisterBenchmark(
            ("BM_OpenSavedCalculation/" + entry.path().filename().string()).c_str(),
            BM_OpenSavedCalculation, entry.path())
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    return true;
}();

} // namespace
