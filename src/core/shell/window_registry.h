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
struct SaverEntry; // batch/saver_entry.h

// What finishing a reopened calculation without a screen came to: the failure text, or nothing
// when "Finalizar" wrote its report.
using FinishFailure = std::optional<std::string>;

// How a calculator opens a calculation file of a kind of its own (snapshots, which every
// calculator shares, are the snapshot module's).
struct FileOpener {
    // The file name's extension, lower case, with its dot.
    std::string_view extension;
    // For a kind that several openings take (an ".e12" does not name its calculator): the word
    // a caller chooses this one by. The first opening of a kind is the one taken by default.
    std::string_view choice;
    // Opens the file as the calculator's "Abrir" or "Versões anteriores" does and returns the
    // saved name of the window it opened into. Throws FileError with the reason when the file
    // is not one this opening takes, or cannot be read.
    std::string_view (*open)(Workspace&, const std::string& path);
    // An earlier version's file, read item by item with the wizard's table: a message the wizard
    // shows from the opening on means the report would not be the calculation saved.
    bool earlierVersion = false;
    // A message during the opening itself says the file was refused.
    bool refusedByMessage = false;
};

// A main-window menu item (or button) that starts a window, by the item's name.
struct Launcher {
    std::string_view menuItem;
    void (*launch)(Workspace&);
};

struct WindowEntry {
    std::string_view name;
    std::type_index type;
    std::unique_ptr<Window> (*create)(WindowContext&);
    // Shows a reopened calculation as its launcher does; null for windows that are not
    // calculators.
    void (*launch)(Workspace&) = nullptr;
    // Walks the reopened calculation to its last page and presses "Finalizar"; set exactly when
    // `launch` is.
    FinishFailure (*finish)(Window&) = nullptr;
    // The report files "Finalizar" writes into the data directory.
    std::vector<std::string_view> reports{};
    // The calculation files of its own kinds it opens.
    std::vector<FileOpener> opens{};
    // The main window's items that start it.
    std::vector<Launcher> launchers{};
    // What it loads when the program starts, once the plan table is loaded; null for nothing.
    void (*loadAtStart)(Workspace&, Window&) = nullptr;
    // Its plan check-list, which lists the plan table's names; null for none.
    CheckList* (*planList)(Window&) = nullptr;
    // How the batch types a saver of a spreadsheet into a calculation of it; null for a
    // calculator that takes no savers from a spreadsheet.
    const SaverEntry* savers = nullptr;
    // Why it takes none, when there is more to say than that.
    std::string_view noSaversReason{};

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
