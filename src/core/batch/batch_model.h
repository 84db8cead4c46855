#pragma once
// The model calculation of a batch: a calculation of the daily wizard saved with "Salvar",
// read once and opened afresh for every saver, each in the workspace of the task computing it.
#include "batch/saver_sheet.h"
#include "shell/snapshot.h"

#include <string>

namespace quorvel {

class DailyWizard;
class Workspace;

struct BatchModel {
    std::string path;
    SnapshotText text;
};

// Reads the model. Throws FileError when it cannot be read or is not a whole ".exp30" of the
// daily wizard (the calculator whose report the batch summarises).
BatchModel readBatchModel(const std::string& path);

// Opens the model into the workspace as "Abrir" › "Versão atual" does: every window restored,
// the calculator's index table loaded by its launcher, the wizard shown on its first page.
// Every opening of a batch goes through here. Throws FileError as the opening does.
DailyWizard& openModel(Workspace& ws, const BatchModel& model);

// What the spreadsheet must hold for the model: its ticked plans, by their names in the plan
// list, and the anniversary day (the daily table is chosen by it).
SheetLayout sheetLayoutOf(const DailyWizard& wizard);

} // namespace quorvel
