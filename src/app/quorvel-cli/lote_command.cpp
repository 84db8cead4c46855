/*
 * Runs a batch from the command line: the arguments become a BatchRequest, runBatch computes it,
 * and workbooks and PDFs are then made from what it left in the output folder. When either is
 * asked for, the request names a list file that the later steps read, so they must run after
 * runBatch and before removeList. Refused rows, reports that could not become workbooks and a
 * nonzero status of the print engine turn the exit status to kFailure without stopping the steps
 * that remain.
 */
#include "lote_command.h"

#include "batch/batch_run.h"
#include "batch_workbooks.h"
#include "command.h"
#include "common/app_folders.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "print_engine.h"
#include "xlsx/workbook_writer.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>

namespace quorvel::cli {

namespace {

struct Arguments {
    std::vector<std::string> files; // model, spreadsheet
    std::optional<std::string> output;
    std::optional<std::string> data;
    std::optional<std::string> tasks;
    std::optional<std::string> choice;
    bool pdf = false;
    bool workbooks = false;
    bool debtStatement = false;
    bool help = false;
};

Arguments parseArguments(const std::vector<std::string>& arguments) {
    Arguments parsed;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
            continue;
        }
        if (argument == "--pdf") {
            parsed.pdf = true;
            continue;
        }
        if (argument == "--planilha") {
            parsed.workbooks = true;
            continue;
        }
        if (argument == "--demonstrativo") {
            parsed.debtStatement = true;
            continue;
        }
        // Points at the field the option fills, so a single takeOptionValue call serves all four
        // and refuses a repeated one, -o and --output counting as the same. Null means the
        // argument is not an option with a value.
        std::optional<std::string>* option = nullptr;
        if (argument == "-o" || argument == "--output")
            option = &parsed.output;
        else if (argument == "--data")
            option = &parsed.data;
        else if (argument == "--tarefas")
            option = &parsed.tasks;
        else if (argument == "--calculo")
            option = &parsed.choice;
        if (option)
            takeOptionValue(arguments, i, *option);
        else if (argument.starts_with("-"))
            throw UsageError("opção desconhecida: " + argument);
        else if (parsed.files.size() == 2)
            throw UsageError("argumento a mais: " + argument);
        else
            parsed.files.push_back(argument);
    }
    // Tested after the loop, so --help excuses missing files and a missing output folder, but not
    // an unknown option or a third file.
    if (parsed.help)
        return parsed;
    if (parsed.files.size() < 2)
        throw UsageError("lote precisa do cálculo modelo (.exp30) e da planilha de poupadores.");
    if (!parsed.output)
        throw UsageError("falta a pasta de saída: -o PASTA.");
    return parsed;
}

// The list of reports handed to the print engine, in the output folder while it runs.
constexpr const char* kReportListName = "~qv-lote-pdf.lista";

// Returns 0 for an absent option. A typed 0 is outside the accepted range and is refused, so the
// two cannot be confused.
int taskOption(const std::optional<std::string>& text) {
    if (!text)
        return 0;
    int tasks = 0;
    try {
        std::size_t used = 0;
        tasks = std::stoi(*text, &used);
        // stoi stops at the first character that is not part of the number: "8x" gives 8 with used
        // at 1 against a size of 2. Setting 0 sends it to the range error below, where text
        // without a number and an overflowing one also end, through the exception stoi throws.
        if (used != text->size())
            tasks = 0;
    } catch (const std::exception&) {
        tasks = 0;
    }
    if (tasks < 1 || tasks > 256)
        throw UsageError("--tarefas aceita um número de 1 a 256, não " + *text + ".");
    return tasks;
}

// "1234 de 10000 (12 recusadas), faltam 0:42", at most a few times a second and at the end.
class ProgressLine {
public:
    void operator()(const BatchProgress& progress) {
        const auto now = std::chrono::steady_clock::now();
        // The last call is exempt from the 250 ms limit, so the final count is shown even right
        // after another line.
        if (progress.finished != progress.total && now - shown_ < std::chrono::milliseconds(250))
            return;
        shown_ = now;
        const double elapsed = std::chrono::duration<double>(now - start_).count();
        const long long left = progress.total - progress.finished;
        // The average time of a finished row times the rows left: 100 of 1000 done in 20 s gives
        // 0.2 s for each of 900, or 180 s, printed as 3:00. Nothing finished gives 0, which avoids
        // the division by zero.
        const long long seconds =
            progress.finished > 0
                ? static_cast<long long>(elapsed / static_cast<double>(progress.finished) *
                                         static_cast<double>(left))
                : 0;
        std::cerr << "quorvel-cli: lote: " << progress.finished << " de " << progress.total << " ("
                  << progress.refused << " recusadas), faltam " << seconds / 60 << ":"
                  << (seconds % 60 < 10 ? "0" : "") << seconds % 60 << "\n";
    }

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point shown_{};
};

} // namespace

int runLoteCommand(const std::vector<std::string>& arguments) {
    const Arguments parsed = parseArguments(arguments);
    if (parsed.help) {
        std::cout << "Uso:\n" << kLoteHelp;
        return kSuccess;
    }
    BatchRequest request;
    request.model = parsed.files[0];
    request.sheet = parsed.files[1];
    request.outputFolder = *parsed.output;
    request.dataFolder = parsed.data ? *parsed.data : dataDirectory();
    request.tasks = taskOption(parsed.tasks);
    request.choice = parsed.choice.value_or("");
    request.debtStatement = parsed.debtStatement;
    // Tested before runBatch writes anything, so the batch's files don't land among the data its
    // calculations read.
    if (samePath(request.outputFolder, request.dataFolder))
        throw UsageError("a pasta de saída não pode ser a pasta de dados.");

    // The print engine is looked for before anything is computed.
    if (parsed.pdf && printEngineProgram().empty())
        throw FileError("--pdf precisa do programa quorvel instalado ao lado do quorvel-cli.");
    if (parsed.workbooks && !workbookWriterAvailable())
        throw FileError("--planilha: " + std::string(kNoSpreadsheetSupport));
    // Left alone when neither output is wanted; removeList takes an empty name as nothing to
    // delete.
    if (parsed.pdf || parsed.workbooks)
        request.reportList = joinPath(request.outputFolder, kReportListName);
    // The error_code form of remove does not throw, so a list that is missing or cannot be deleted
    // does not replace the exception being rethrown in the handlers below.
    const auto removeList = [&] {
        std::error_code ignored;
        if (!request.reportList.empty())
            std::filesystem::remove(toPath(request.reportList), ignored);
    };

    ProgressLine progressLine;
    const std::atomic<bool> never{false};
    BatchOutcome outcome;
    try {
        outcome = runBatch(
            request, [&](const BatchProgress& progress) { progressLine(progress); }, never);
    } catch (...) {
        removeList();
        throw;
    }
    std::cerr << "quorvel-cli: lote: " << outcome.computed << " calculadas, " << outcome.refused
              << " recusadas (motivos em resumo.csv).\n";
    int status = outcome.refused == 0 ? kSuccess : kFailure;
    // The summary as a workbook, when this build writes spreadsheets.
    if (workbookWriterAvailable()) {
        // A summary that cannot be written ends the command here, before any report workbook or
        // PDF. Reports that fail with a FileError are only counted and lower the status, and the
        // PDFs still follow.
        try {
            writeSummaryWorkbook(request.outputFolder);
            if (parsed.workbooks && writeReportWorkbooks(request.reportList) > 0)
                status = kFailure;
        } catch (...) {
            removeList();
            throw;
        }
    }
    if (parsed.pdf) {
        std::cerr << "quorvel-cli: lote: gravando os PDF.\n";
        int printed = 1;
        try {
            printed = printReportList(request.reportList);
        } catch (...) {
            removeList();
            throw;
        }
        if (printed != 0) {
            std::cerr << "quorvel-cli: lote: alguns PDF não foram gravados.\n";
            status = kFailure;
        }
    }
    // The list goes last because the print engine reads it by name; printReportList has waited for
    // the engine to end by now.
    removeList();
    return status;
}

} // namespace quorvel::cli
