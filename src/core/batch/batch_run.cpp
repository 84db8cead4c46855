/*
 * Computes the rows of one spreadsheet on several threads and writes their outcomes in row order.
 * runBatch opens the first BatchTask on the calling thread to obtain the layout, then runs the
 * other tasks on threads of their own beside it. All of them loop through one RowExchange, whose
 * mutex covers the sheet, the summary and the progress callback, while the computing itself
 * happens outside the lock. An exception in a task is kept there, stops further rows from being
 * handed out, and is rethrown once the threads are joined.
 */
#include "batch/batch_run.h"

#include "batch/batch_model.h"
#include "batch/batch_summary.h"
#include "batch/batch_task.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>

namespace quorvel {

namespace fs = std::filesystem;

namespace {

// Rows a task may take ahead of the first one not yet written: the outcomes waiting for their
// turn stay few however long the spreadsheet is.
constexpr long long kRowsAhead = 64;

int taskCount(int requested) {
    if (requested > 0)
        return requested;
    // hardware_concurrency may return 0 when the count is unknown, so at least one task is kept.
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// The task number keeps reports being written at the same time by different tasks in separate
// folders.
std::string scratchFolder(const std::string& outputFolder, int task) {
    return joinPath(outputFolder, "~qv-lote-" + std::to_string(task));
}

// The rows handed out in order and the outcomes written back in the same order.
class RowExchange {
public:
    RowExchange(SaverSheet& sheet, BatchSummary& summary,
                const std::function<void(const BatchProgress&)>& progress,
                const std::atomic<bool>& cancel)
        : sheet_(sheet), summary_(summary), progress_(progress), cancel_(cancel) {
        counts_.total = sheet.rowCount();
    }

    // The next row and its place in the order, or nothing when there is none left to start.
    std::optional<std::pair<long long, SheetRow>> take() {
        std::unique_lock lock(mutex_);
        // With nothing written yet, rows 0 to 63 go out and the next request waits until row 0 is
        // written. This cannot lock up: a task puts its row before taking another, so the row
        // being waited for is always in the hands of a working task, and a failure wakes the
        // waiters.
        turn_.wait(lock, [&] { return taken_ - written_ < kRowsAhead || failure_; });
        if (cancel_ || failure_ || finished_)
            return std::nullopt;
        std::optional<SheetRow> row = sheet_.next();
        if (!row) {
            finished_ = true;
            return std::nullopt;
        }
        // The order number is assigned under the same lock as the read, so it matches the sheet's
        // order.
        return std::make_pair(taken_++, std::move(*row));
    }

    void put(long long order, SaverOutcome outcome) {
        std::lock_guard lock(mutex_);
        waiting_.emplace(order, std::move(outcome));
        try {
            // Writes the unbroken run that starts at written_. If rows 1 and 2 finish before row
            // 0, they stay in waiting_, and the put of row 0 writes all three.
            for (auto next = waiting_.find(written_); next != waiting_.end();
                 next = waiting_.find(written_)) {
                summary_.add(next->second);
                ++counts_.finished;
                if (!next->second.computed)
                    ++counts_.refused;
                waiting_.erase(next);
                ++written_;
                if (progress_)
                    progress_(counts_);
            }
        } catch (...) {
            // A summary or progress callback that throws ends the batch like a failed computation.
            failure_ = std::current_exception();
        }
        turn_.notify_all();
    }

    void fail(std::exception_ptr failure) {
        std::lock_guard lock(mutex_);
        if (!failure_)
            failure_ = failure;
        turn_.notify_all();
    }

    // Read without the lock, as are the counts and cancelled(): call them only after the threads
    // are joined.
    std::exception_ptr failure() const { return failure_; }
    const BatchProgress& counts() const { return counts_; }
    // A cancel that arrives after the sheet was found exhausted left no row out, so the batch
    // counts as complete.
    bool cancelled() const { return cancel_ && !finished_; }

private:
    SaverSheet& sheet_;
    BatchSummary& summary_;
    const std::function<void(const BatchProgress&)>& progress_;
    const std::atomic<bool>& cancel_;
    std::mutex mutex_;
    std::condition_variable turn_;
    long long taken_ = 0;
    long long written_ = 0;
    bool finished_ = false;
    std::exception_ptr failure_;
    std::map<long long, SaverOutcome> waiting_;
    BatchProgress counts_;
};

void work(BatchTask& task, const SheetLayout& layout, RowExchange& rows) {
    try {
        while (std::optional<std::pair<long long, SheetRow>> row = rows.take())
            rows.put(row->first, task.compute(row->second, layout));
    } catch (...) {
        rows.fail(std::current_exception());
    }
}

} // namespace

BatchOutcome runBatch(const BatchRequest& request,
                      const std::function<void(const BatchProgress&)>& progress,
                      const std::atomic<bool>& cancel) {
    if (!directoryExists(request.dataFolder))
        throw FileError("A pasta de dados não existe: " + request.dataFolder);
    const BatchModel model = readBatchModel(request.model, request.choice, request.debtStatement);
    const int tasks = taskCount(request.tasks);
    std::vector<std::string> scratch;
    for (int t = 0; t < tasks; ++t)
        scratch.push_back(scratchFolder(request.outputFolder, t));

    // The first task opens the model once before anything is written: a model that does not
    // open, or a spreadsheet that does not fit it, stops the batch there.
    BatchTask first(model, request.dataFolder, scratch[0], request.outputFolder);
    const SheetLayout layout = first.layout();
    SaverSheet sheet(request.sheet, layout);

    std::error_code ec;
    // Removal errors go into ec and are dropped, so cleaning up cannot replace the exception being
    // rethrown.
    const auto removeScratch = [&] {
        for (const std::string& folder : scratch)
            fs::remove_all(toPath(folder), ec);
    };
    BatchOutcome outcome;
    try {
        for (const std::string& folder : scratch) {
            fs::create_directories(toPath(folder), ec);
            // The error code is not consulted; the folder's existence decides, so one left by an
            // earlier run is accepted.
            if (!directoryExists(folder))
                throw FileError("Não foi possível criar a pasta " + folder);
        }
        BatchSummary summary(request.outputFolder, layout, request.model, request.sheet,
                             request.reportList);
        RowExchange rows(sheet, summary, progress, cancel);

        std::vector<std::thread> threads;
        for (int t = 1; t < tasks; ++t)
            threads.emplace_back([&, t] {
                // The task is constructed inside the try because an exception leaving a thread's
                // function would terminate the program.
                try {
                    BatchTask task(model, request.dataFolder, scratch[static_cast<std::size_t>(t)],
                                   request.outputFolder);
                    work(task, layout, rows);
                } catch (...) {
                    rows.fail(std::current_exception());
                }
            });
        // The calling thread works too, so one requested task starts no extra thread.
        work(first, layout, rows);
        for (std::thread& thread : threads)
            thread.join();
        if (rows.failure())
            std::rethrow_exception(rows.failure());
        outcome.cancelled = rows.cancelled();
        summary.finish(outcome.cancelled);
        outcome.refused = rows.counts().refused;
        outcome.computed = rows.counts().finished - outcome.refused;
    } catch (...) {
        removeScratch();
        throw;
    }
    removeScratch();
    return outcome;
}

} // namespace quorvel
