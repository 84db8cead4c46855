// Opens arbitrary bytes as a saved calculation (".exp30") in a fresh workspace: whatever the
// file says, reading ends normally or with a FileError refusal, no grid outgrows the limits, and
// the restored windows compose again. A reopened FGTS calculation is finished as quorvel-cli
// does: it writes its report or stops with a message, whatever its grids hold.
#include "common/errors.h"
#include "common/file_io.h"
#include "core/support/silent_user_interface.h"
#include "fgts/fgts_progressive_interest.h"
#include "fgts/fgts_purge_wizard.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "shell/index_override_editor.h"
#include "shell/plan_table_editor.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>

#include <unistd.h>

namespace {

using namespace quorvel;

using SilentUi = SilentUserInterface;

const std::string& folder() {
    static const std::string path = [] {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("quorvel-fuzz-snapshot-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        // The FGTS purge wizard's launcher needs its JAM index to open a calculation.
        writeFileAtomic((dir / "fgts.tab").string(), "M\t\t\t\t\t\tJ3\tJ6\tMoeda\t\r\n"
                                                     "03/1989\t\t\t\t\t\t2,0\t4,0\tNCz$\t\r\n"
                                                     "05/1990\t\t\t\t\t\t5,0\t8,0\tCr$\t\r\n"
                                                     "01/2000\t\t\t\t\t\t10,0\t16,0\tR$\t\r\n");
        return dir.string();
    }();
    return path;
}

// Cells a composition would write for the window's grids.
template <class Window> long long gridCells(Window& window) {
    long long cells = 0;
    window.visit([&](const char*, auto& control) {
        if constexpr (std::is_same_v<std::decay_t<decltype(control)>, Grid>) {
            if (control.rowCount() > kMaxGridRows || control.colCount() > kMaxGridColumns)
                std::abort();
            cells += static_cast<long long>(control.rowCount()) * control.colCount();
        }
    });
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = joinPath(folder(), "calculo.exp30");
    writeFileAtomic(path, std::string_view(reinterpret_cast<const char*>(data), size));

    SilentUi ui;
    Workspace ws(ui);
    ws.meudir = folder();
    for (const char* plan : {"Plano Bresser", "Plano Verão", "Plano Collor"}) {
        ws.window<DailyWizard>().CPlanos.add(plan);
        ws.window<StateDebtWizard>().CPlanos.add(plan);
    }
    try {
        abrir30(ws, path);
    } catch (const FileError&) {
        return 0;
    }
    long long cells = 0;
    cells += gridCells(ws.window<DailyWizard>()) + gridCells(ws.window<PlanTableEditor>()) +
             gridCells(ws.window<IndexOverrideEditor>()) + gridCells(ws.window<StateDebtWizard>()) +
             gridCells(ws.window<FgtsProgressiveInterest>()) +
             gridCells(ws.window<FgtsPurgeWizard>()) + gridCells(ws.window<FederalCourtWizard>());
    // Composing a few million cells is correct but slow; the fuzzer looks for faults, not time.
    if (cells <= 2'000'000)
        salvarx(ws, ws.opx);
    if (cells <= 200'000 && (ws.opx == "FormFGTS" || ws.opx == "Form_FGTS")) {
        try {
            const WindowEntry* entry = findWindowEntry(ws.opx);
            entry->finish(*ws.findWindow(ws.opx));
        } catch (const FileError&) {
        }
    }
    return 0;
}
