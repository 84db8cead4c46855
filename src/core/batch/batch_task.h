#pragma once
// One task of a batch: a workspace of its own on the data folder, with a report folder of its
// own, that computes savers one after the other, each from a fresh opening of the model.
#include "batch/batch_model.h"
#include "batch/saver_outcome.h"
#include "shell/user_interface.h"
#include "shell/workspace.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

// The screen of a task: messages are kept for the row being computed, questions answered No,
// the report the wizard hands over remembered.
class BatchTaskUi : public UserInterface {
public:
    Workspace* workspace = nullptr;
    std::vector<std::string> messages;
    std::string reportPath;

    void message(const std::string& text) override { messages.push_back(text); }
    bool confirm(const std::string&) override { return false; }
    void navigate(const std::string& pathOrUrl) override;
    void setDesignMode(bool) override {}
    void enablePreview() override {}
    void showWindow(const std::string& windowName) override;
    void hideWindow(const std::string&) override {}
    void closeMainWindow() override {}
    void startProgram(const std::string&, const std::string&) override {}
};

// The note of a saver whose calculation is not saved (BatchTask::snapshotReopens).
inline constexpr const char* kNoSnapshotNote =
    "cálculo não salvo em .exp30: o arquivo salvo não guarda a tabela do tribunal escolhida "
    "para este assistente; refaça-o a partir do modelo.";

class BatchTask {
public:
    // scratchFolder: where the wizard writes its report before it is renamed into the output
    // folder (on the same file system).
    BatchTask(const BatchModel& model, const std::string& dataFolder,
              const std::string& scratchFolder, const std::string& outputFolder);
    BatchTask(const BatchTask&) = delete;
    BatchTask& operator=(const BatchTask&) = delete;

    // The layout the model asks of the spreadsheet (from a first opening). Throws FileError when
    // the model does not open.
    SheetLayout layout();
    // Computes one row: the saver's report and calculation written, or the row refused (and any
    // earlier files of that row removed).
    SaverOutcome compute(const SheetRow& row, const SheetLayout& layout);

private:
    std::string computeSaver(const Saver& saver, const SheetLayout& layout, SaverOutcome& outcome);
    // Whether the saved calculation (".exp30") of a saver reopens as the model opened.
    bool snapshotReopens(const Window& wizard);
    // A workspace as the program starts, on the data folder, writing reports to the scratch folder.
    void startWorkspace();

    const BatchModel& model_;
    std::string dataFolder_;
    std::string scratchFolder_;
    std::string outputFolder_;
    BatchTaskUi ui_;
    std::unique_ptr<Workspace> ws_;
    std::optional<bool> snapshotReopens_;
};

} // namespace quorvel
