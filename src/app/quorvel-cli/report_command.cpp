/*
 * Turns a command line into one re-run of a saved calculation and delivers the report it leaves.
 * The arguments are parsed first, then the paths and the choice are checked, so that a wrong
 * request stops before the calculation starts. The request then goes to the re-run, whose messages
 * are passed to standard error, and the finished report is copied or turned into a spreadsheet as
 * asked. A demonstration run works in a temporary folder owned by a local object, so the copies
 * must be made before the command returns.
 */
#include "report_command.h"

#include "command.h"
#include "common/app_folders.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "program_folder.h"
#include "report_output.h"
#include "shell/demonstration.h"
#include "shell/saved_calculation.h"
#include "spreadsheet_output.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

namespace quorvel::cli {

namespace {

namespace fs = std::filesystem;

// What parseArguments accepted. Options left out stay nullopt, which differs from an option given
// an empty value. Unless help is set, snapshot was given, and demonstration means that output is
// set and data is not; runReportCommand relies on this when it reads output without testing it.
struct Arguments {
    std::string snapshot;
    std::optional<std::string> data;
    std::optional<std::string> output;
    std::optional<std::string> calculo;
    std::optional<std::string> planilha;
    bool demonstration = false;
    bool debtStatement = false;
    bool help = false;
};

// Reads the arguments from left to right: flags first, then options with a value, then the one
// positional argument. Rules that join several options are checked after the loop, so their order
// on the command line does not matter. Help does not stop the reading, so an unknown option beside
// it is still refused.
Arguments parseArguments(const std::vector<std::string>& arguments) {
    Arguments parsed;
    bool haveSnapshot = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            parsed.help = true;
            continue;
        }
        if (argument == kDemonstrationOption) {
            parsed.demonstration = true;
            continue;
        }
        if (argument == kDebtStatementOption) {
            parsed.debtStatement = true;
            continue;
        }
        std::optional<std::string>* option = nullptr;
        if (argument == "--data")
            option = &parsed.data;
        else if (argument == "-o" || argument == "--output")
            option = &parsed.output;
        else if (argument == "--calculo")
            option = &parsed.calculo;
        else if (argument == "--planilha")
            option = &parsed.planilha;
        // The value is the next argument as it stands, even when it starts with a dash. The test
        // for a last argument comes first because the assignment below steps past the option's
        // name.
        if (option) {
            if (i + 1 == arguments.size())
                throw UsageError("falta o valor de " + argument + ".");
            if (*option)
                throw UsageError(argument + " foi informado mais de uma vez.");
            *option = arguments[++i];
        } else if (argument.starts_with("-")) {
            throw UsageError("opção desconhecida: " + argument);
        } else if (haveSnapshot) {
            throw UsageError("argumento a mais: " + argument);
        } else {
            parsed.snapshot = argument;
            haveSnapshot = true;
        }
    }
    // Someone asking for help need not name a calculation.
    if (!parsed.help && !haveSnapshot)
        throw UsageError("falta o arquivo do cálculo (.exp30, .e12 ou .ejf).");
    if (parsed.demonstration && parsed.data)
        throw UsageError(std::string(kDemonstrationOption) +
                         " usa as tabelas de exemplo e não aceita --data.");
    if (parsed.demonstration && !parsed.output && !parsed.help)
        throw UsageError(std::string(kDemonstrationOption) +
                         " pede -o RELATORIO.html: a pasta temporária do cálculo é apagada ao "
                         "final.");
    return parsed;
}

// For failures that are not wrong usage: the text goes to standard error and the caller returns
// the code, with no exception.
int fail(const std::string& text) {
    std::cerr << "quorvel-cli: " << text << "\n";
    return kFailure;
}

// A new folder under the system's temporary folder for one demonstration run.
std::string newDemonstrationRunFolder() {
    const fs::path temporary = fs::temp_directory_path();
    const auto seed = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        // The number is cut to at most nine digits and moves on with each attempt: a seed of
        // 1999999999 tries 999999999, then 0, then 1.
        const fs::path folder =
            temporary / ("quorvel-demonstracao-" + std::to_string((seed + attempt) % 1000000000));
        // With an error code, create_directory returns false both for a name already taken and for
        // a failure, and the loop tries the next number. Only true proves that this run made the
        // folder, which matters because the whole folder is deleted later.
        std::error_code ec;
        if (fs::create_directory(folder, ec))
            return pathText(folder);
    }
    throw FileError("Não foi possível criar uma pasta temporária para a demonstração.");
}

// `--calculo` names one of the choices of the file's kind.
void checkChoice(const std::string& calculation, const std::string& choice) {
    const std::vector<std::string_view> choices = calculatorChoices(calculation);
    if (choices.empty())
        throw UsageError("--calculo só se aplica a arquivos " + kindsWithChoices() + ".");
    if (std::find(choices.begin(), choices.end(), choice) != choices.end())
        return;
    std::string listed;
    // Joins the names as a sentence would: three choices a, b and c become "a, b ou c", and a
    // single one stands alone.
    for (std::size_t i = 0; i < choices.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == choices.size() ? " ou " : ", ") + std::string(choices[i]);
    throw UsageError("--calculo aceita " + listed + ", não " + choice + ".");
}

// A folder removed, with everything in it, when the object goes.
struct RemovedFolder {
    std::string path;
    explicit RemovedFolder(std::string folder) : path(std::move(folder)) {}
    // A copy would delete the same folder a second time, or while the other object still needs it.
    // Declaring these as deleted rules out moves too.
    RemovedFolder(const RemovedFolder&) = delete;
    RemovedFolder& operator=(const RemovedFolder&) = delete;
    ~RemovedFolder() {
        // The error code keeps a file system failure from leaving the destructor as an exception,
        // which would end the program. A folder that cannot be removed is left behind without a
        // message.
        std::error_code ignored;
        fs::remove_all(toPath(path), ignored);
    }
};

// The demonstration's run folder: a fresh copy of the example tables, removed with its report
// once the command is over (also when the copy fails).
class DemonstrationRunFolder {
public:
    // The folder is handed to folder_ before the tables are copied into it. If the copy throws,
    // this object's own destructor does not run, but that of the finished folder_ does, and it
    // removes the partial copy.
    DemonstrationRunFolder()
        : folder_(newDemonstrationRunFolder()),
          dataDirectory_(prepareDemonstration(examplesFolder(), folder_.path).dataDirectory) {}
    const std::string& dataDirectory() const { return dataDirectory_; }

private:
    // Must stay declared before dataDirectory_: members are initialised in this order, and the
    // copy reads folder_.path.
    RemovedFolder folder_;
    std::string dataDirectory_;
};

} // namespace

int runReportCommand(const std::vector<std::string>& arguments) {
    const Arguments parsed = parseArguments(arguments);
    if (parsed.help) {
        std::cout << "Uso:\n" << kReportHelp;
        return kSuccess;
    }
    const std::string& calculation = parsed.snapshot;
    // Tested before anything is written, since a report saved over its own calculation would
    // destroy the input.
    if (parsed.output && samePath(*parsed.output, calculation))
        throw UsageError("o relatório não pode ser gravado sobre o próprio cálculo.");
    if (!fileExists(calculation))
        return fail("o arquivo do cálculo não existe: " + calculation);
    if (parsed.calculo)
        checkChoice(calculation, *parsed.calculo);

    // Declared at this level so that the temporary folder lasts until the command returns, after
    // the report in it has been read. It stays empty, and no folder is made, in an ordinary run.
    std::optional<DemonstrationRunFolder> demonstration;
    if (parsed.demonstration)
        demonstration.emplace();
    RerunRequest request;
    request.calculation = calculation;
    // The demonstration's folder comes first, then --data, then the user's own data folder. The
    // last is looked up only when neither of the others applies.
    request.dataDirectory = demonstration ? demonstration->dataDirectory()
                            : parsed.data ? *parsed.data
                                          : dataDirectory();
    // Has to wait until the data folder is known, because that decides where the copy may go, but
    // still comes before the calculation.
    if (parsed.output)
        checkReportOutput(*parsed.output, request.dataDirectory);
    if (parsed.planilha)
        checkSpreadsheetOutput(*parsed.planilha, calculation, parsed.output);
    request.choice = parsed.calculo.value_or("");
    request.demonstration = parsed.demonstration;
    request.debtStatement = parsed.debtStatement;
    // Both kinds of text go to standard error, which leaves standard output with just the report's
    // path. Only the notes carry the program's name in front.
    const RerunListener listener{
        [](const std::string& message) { std::cerr << message << "\n"; },
        [](const std::string& note) { std::cerr << "quorvel-cli: " << note << "\n"; }};
    const RerunResult result = rerunCalculation(request, listener);
    if (result.failure)
        return fail(*result.failure);
    // The report is read whole before the writing starts, so -o may even name the file the
    // calculation has just written.
    if (parsed.output)
        writeFileAtomic(*parsed.output, readFileBytes(result.report));
    // Built from the report the re-run left, not from the -o copy, so it works without -o.
    if (parsed.planilha)
        writeReportSpreadsheet(result.report, *parsed.planilha);
    // The demonstration's report goes with its run folder: -o is where it stays.
    std::cout << (demonstration ? *parsed.output : result.report) << "\n";
    return kSuccess;
}

} // namespace quorvel::cli
