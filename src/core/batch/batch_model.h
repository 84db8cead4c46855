#pragma once
// The model calculation of a batch: a saved calculation of a calculator that takes savers from a
// spreadsheet (the window registry says which), read once through the saved-calculation service
// and opened afresh for every saver, each in the workspace of the task computing it.
#include "shell/saved_calculation.h"

#include <string>

namespace quorvel {

class Window;
class Workspace;
struct SaverEntry;

struct BatchModel {
    CalculationOpening opening;
};

// Reads the model; `choice` tells apart the calculators opening its kind, as for a re-run
// (empty: the kind's default); `debtStatement` ends every report with the debt statement
// whatever the model says. Throws FileError when it cannot be read, is not a whole saved
// calculation, does not open with the choice, or its calculator takes no savers.
BatchModel readBatchModel(const std::string& path, const std::string& choice = {},
                          bool debtStatement = false);

// Opens the model into the workspace as the desktop opens it, its report not redone: every
// window restored, the calculator's index table loaded by its launcher, the wizard on its first
// page. Every opening of a batch goes through here. Throws FileError as the opening does.
Window& openModel(Workspace& ws, const BatchModel& model);

// How the batch types a saver into the calculator of the window the model opened into. Throws
// FileError when that calculator takes none.
const SaverEntry& saverEntryOf(const Window& window, const BatchModel& model);

} // namespace quorvel
