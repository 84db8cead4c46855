#include "batch/batch_task.h"

#include "batch/saver_entry.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "common/recomputable_file.h"
#include "shell/window_registry.h"

#include <algorithm>
#include <filesystem>

namespace quorvel {

namespace fs = std::filesystem;

void BatchTaskUi::navigate(const std::string& pathOrUrl) {
    if (pathOrUrl != "about:blank")
        reportPath = pathOrUrl;
}

// Showing a window runs its show handler, as on the screen.
void BatchTaskUi::showWindow(const std::string& windowName) {
    if (workspace)
        if (Window* window = workspace->findWindow(windowName))
            window->shown();
}

BatchTask::BatchTask(const BatchModel& model, const std::string& dataFolder,
                     const std::string& scratchFolder, const std::string& outputFolder)
    : model_(model), dataFolder_(dataFolder), scratchFolder_(scratchFolder),
      outputFolder_(outputFolder) {
    startWorkspace();
}

void BatchTask::startWorkspace() {
    ws_ = std::make_unique<Workspace>(ui_);
    ui_.workspace = ws_.get();
    ws_->meudir = dataFolder_;
    ws_->headlessRerun = true;
    ws_->reportFolder = scratchFolder_;
    ws_->FormShow();
}

SheetLayout BatchTask::layout() {
    ui_.messages.clear();
    const Window& model = openModel(*ws_, model_);
    const FileOpener* opener = model_.opening.opener;
    // An earlier version's file the calculator refuses is refused by a message it shows.
    if (opener && opener->refusedByMessage && !ui_.messages.empty())
        throw FileError("O modelo " + model_.opening.path +
                        " foi recusado: " + ui_.messages.front());
    return saverEntryOf(model, model_).layout(model);
}

// A window's caption is not part of a snapshot: a calculator whose launcher gave the model's
// window another caption than a fresh one has (the court whose table it uses) would reopen its
// snapshot under the fresh caption, with another table.
bool BatchTask::snapshotReopens(const Window& wizard) {
    if (!snapshotReopens_) {
        BatchTaskUi silent;
        Workspace fresh(silent);
        const Window* freshWindow = fresh.findWindow(wizard.name());
        snapshotReopens_ = freshWindow && freshWindow->caption == wizard.caption;
    }
    return *snapshotReopens_;
}

SaverOutcome BatchTask::compute(const SheetRow& row, const SheetLayout& layout) {
    SaverOutcome outcome;
    outcome.saver = row.saver;
    outcome.fileStem = saverFileStem(row.saver.line, row.saver.name);
    const std::string report = joinPath(outputFolder_, outcome.fileStem + ".html");
    const std::string calculation = joinPath(outputFolder_, outcome.fileStem + ".exp30");
    // A PDF or workbook of an earlier run would no longer be this report's: they are written anew.
    std::error_code ignored;
    for (const char* extension : {".pdf", ".xlsx"})
        fs::remove(toPath(joinPath(outputFolder_, outcome.fileStem + extension)), ignored);
    std::string refusal = row.reason();
    if (refusal.empty()) {
        try {
            refusal = computeSaver(row.saver, layout, outcome);
        } catch (const std::exception& e) {
            refusal = e.what();
        }
    }
    if (refusal.empty()) {
        outcome.computed = true;
        return outcome;
    }
    // A refused row leaves no report behind, not even one of an earlier run.
    fs::remove(toPath(report), ignored);
    fs::remove(toPath(calculation), ignored);
    outcome.note = std::move(refusal);
    return outcome;
}

std::string BatchTask::computeSaver(const Saver& saver, const SheetLayout& layout,
                                    SaverOutcome& outcome) {
    ui_.messages.clear();
    ui_.reportPath.clear();
    const auto said = [&] {
        std::string text;
        for (const std::string& message : ui_.messages)
            text += (text.empty() ? "" : " ") + message;
        // One summary line per saver: a message of several lines becomes one.
        std::replace(text.begin(), text.end(), '\n', ' ');
        return text;
    };
    // An earlier version's file restores only what it holds: the report header and whatever
    // else it lacks would be the saver's before. Each saver starts as the program starts then.
    if (model_.opening.opener)
        startWorkspace();
    Window& wizard = openModel(*ws_, model_);
    const SaverEntry& savers = saverEntryOf(wizard, model_);
    if (!savers.enter(wizard, saver, layout))
        return "o assistente recusou: " + said();
    const WindowEntry& entry = *findWindowEntry(wizard.name());
    if (const FinishFailure failure = entry.finish(wizard))
        return *failure;
    if (ui_.reportPath.empty())
        return "o assistente não gravou o relatório. " + said();
    outcome.figures = savers.figures(wizard, layout);
    outcome.note = said();
    const std::string calculation = joinPath(outputFolder_, outcome.fileStem + ".exp30");
    if (snapshotReopens(wizard)) {
        writeRecomputableFile(calculation,
                              utf8ToCp1252(composeSnapshot(*ws_, std::string(entry.name))));
    } else {
        std::error_code ignored;
        fs::remove(toPath(calculation), ignored);
        outcome.note += std::string(outcome.note.empty() ? "" : " ") + kNoSnapshotNote;
    }
    std::error_code ec;
    fs::rename(toPath(ui_.reportPath), toPath(joinPath(outputFolder_, outcome.fileStem + ".html")),
               ec);
    if (ec)
        throw FileError("Erro ao gravar o relatório " + outcome.fileStem + ".html");
    return "";
}

} // namespace quorvel
