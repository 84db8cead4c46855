#pragma once
// A batch: one model calculation of the daily wizard, a spreadsheet of savers, one report
// (".html") and one saved calculation (".exp30") per saver in the output folder, and the
// summary (batch_summary.h). The savers are computed side by side, each task in a workspace of
// its own; the rows are read as they are taken, so memory does not grow with the spreadsheet,
// and the outputs are the same bytes whatever the number of tasks.
#include <atomic>
#include <functional>
#include <string>

namespace quorvel {

struct BatchRequest {
    std::string model;
    std::string sheet;
    std::string outputFolder;
    std::string dataFolder;
    // Tasks computing side by side; 0 means one per processor core.
    int tasks = 0;
    // The calculator choice of the model's kind (shell/saved_calculation.h); empty: the default.
    std::string choice{};
    // Every report ends with the debt statement, whatever the model says (else the model
    // decides).
    bool debtStatement = false;
    // When not empty: a file the batch writes with the path of each report, one a line in the
    // spreadsheet's order, then resumo.html's (what a print engine turns into PDFs).
    std::string reportList{};
};

struct BatchProgress {
    long long finished = 0; // computed or refused
    long long refused = 0;
    long long total = 0; // the rows of the spreadsheet
};

struct BatchOutcome {
    long long computed = 0;
    long long refused = 0;
    bool cancelled = false;
};

// Runs the batch. `progress` is called after each row, from whichever task finished it, one call
// at a time. Once `cancel` is set no new row is started; the rows started are finished and
// written, and the summary says the batch was cancelled. Throws FileError when the model, the
// spreadsheet or the output folder cannot be used (nothing is computed then).
BatchOutcome runBatch(const BatchRequest& request,
                      const std::function<void(const BatchProgress&)>& progress,
                      const std::atomic<bool>& cancel);

} // namespace quorvel
