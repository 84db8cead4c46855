#pragma once
// The windows of the program, one entry each: the saved name that snapshot files, backups and
// `opx` use, how the workspace creates the window state, how a reopened calculation is shown
// (its launcher, index table included), how it is finished without a screen, and the reports it
// writes. The workspace, the snapshot files, quorvel-cli and the GUI's window factory read it;
// adding a window is its own files plus one entry here.
#include "common/ini.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace quorvel {

class Workspace;

// What finishing a reopened calculation without a screen came to: the failure text, or nothing
// when "Finalizar" wrote its report.
using FinishFailure = std::optional<std::string>;

struct WindowEntry {
    std::string_view name;
    std::type_index type;
    std::unique_ptr<Window> (*create)(WindowContext&);
    // Shows the window as its launcher does; null for windows that are not calculators.
    void (*launch)(Workspace&) = nullptr;
    // Walks the reopened calculation to its last page and presses "Finalizar"; set exactly when
    // `launch` is.
    FinishFailure (*finish)(Window&) = nullptr;
    // The report files "Finalizar" writes into the data directory.
    std::vector<std::string_view> reports;
    // The "aviso:" lines for values of a reopened calculation (restored from `snapshot`) that
    // the window computes with as it would on the screen, though a user who saw them would not
    // have meant them; null for windows that have none.
    std::vector<std::string> (*warnings)(const Window&, const IniFile& snapshot) = nullptr;

    bool isCalculator() const { return launch != nullptr; }
};

// The saved name of the main window, which the workspace itself is.
inline constexpr std::string_view kMainWindowName = "Form1";

// Every window but the main window, in creation order.
const std::vector<WindowEntry>& windowRegistry();
// The entry of that saved name, or nullptr.
const WindowEntry* findWindowEntry(std::string_view name);
// The entry of a window class; the class must be registered.
const WindowEntry& windowEntryOf(std::type_index type);
template <class W> const std::string_view savedNameOf() {
    return windowEntryOf(typeid(W)).name;
}

// The windows a snapshot records, in the order a composition writes their sections.
const std::vector<std::string_view>& snapshotSectionOrder();
// The windows in the order a reading restores them (one may come twice, one not at all).
const std::vector<std::string_view>& snapshotReadOrder();

} // namespace quorvel
