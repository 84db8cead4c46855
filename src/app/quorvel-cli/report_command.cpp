#include "report_command.h"

#include "command.h"
#include "common/app_folders.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/ini.h"
#include "common/paths.h"
#include "configured/configured_wizard.h"
#include "program_folder.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "report_output.h"
#include "shell/backup.h"
#include "shell/demonstration.h"
#include "shell/index_override_editor.h"
#include "shell/plan_table_editor.h"
#include "shell/settings_files.h"
#include "shell/snapshot.h"
#include "shell/user_interface.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <system_error>

namespace quorvel::cli {

namespace {

namespace fs = std::filesystem;

struct Arguments {
    std::string snapshot;
    std::optional<std::string> data;
    std::optional<std::string> output;
    std::optional<std::string> calculo;
    bool demonstration = false;
    bool help = false;
};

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
        std::optional<std::string>* option = nullptr;
        if (argument == "--data")
            option = &parsed.data;
        else if (argument == "-o" || argument == "--output")
            option = &parsed.output;
        else if (argument == "--calculo")
            option = &parsed.calculo;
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
    if (!parsed.help && !haveSnapshot)
        throw UsageError("falta o arquivo do cálculo (.exp30, .e12 ou .ejf).");
    if (parsed.calculo) {
        static const std::vector<std::string> kinds = {"diaria", "estados", "sp",
                                                       "mg",     "pr",      "pr-nexp"};
        if (std::find(kinds.begin(), kinds.end(), *parsed.calculo) == kinds.end())
            throw UsageError("--calculo aceita diaria, estados, sp, mg, pr ou pr-nexp, não " +
                             *parsed.calculo + ".");
    }
    if (parsed.demonstration && parsed.data)
        throw UsageError(std::string(kDemonstrationOption) +
                         " usa as tabelas de exemplo e não aceita --data.");
    return parsed;
}

// The screen of a headless run: every message and question goes to standard error, one a line;
// questions are answered No. The report the wizard hands to the report view is remembered.
class CommandLineUi : public UserInterface {
public:
    Workspace* workspace = nullptr;
    std::string reportPath;
    int messageCount = 0;

    void message(const std::string& text) override {
        std::cerr << text << "\n";
        ++messageCount;
    }
    bool confirm(const std::string& text) override {
        std::cerr << text << " -> Não\n";
        return false;
    }
    void navigate(const std::string& pathOrUrl) override {
        if (pathOrUrl != "about:blank")
            reportPath = pathOrUrl;
    }
    void setDesignMode(bool) override {}
    void enablePreview() override {}
    // Showing a window runs its show handler, as on the screen.
    void showWindow(const std::string& windowName) override {
        if (workspace)
            if (Window* window = workspace->findWindow(windowName))
                window->shown();
    }
    void hideWindow(const std::string&) override {}
    void closeMainWindow() override {}
    void startProgram(const std::string&, const std::string&) override {}
};

int fail(const std::string& text) {
    std::cerr << "quorvel-cli: " << text << "\n";
    return kFailure;
}

// The snapshot's header, read without touching any window.
struct SnapshotHeader {
    std::string calculator; // "Opcao" of [opcaoini]
    bool composed = false;  // "Versao" of [Inicio]: written whole by "Salvar"
    SnapshotText text;      // the file, read once for the header and the opening
};

SnapshotHeader snapshotHeader(const std::string& path) {
    SnapshotText text = readSnapshotText(path);
    return {text.file.readString("opcaoini", "Opcao"), text.file.hasKey("Inicio", "Versao"),
            std::move(text)};
}

// The latest "mm/yyyy" of a column, or "-" when there is none.
std::string latestMonthIn(const Grid& grid, int col) {
    std::string latest = "-";
    int latestKey = -1;
    for (int r = 1; r < grid.rowCount(); ++r) {
        const std::string& month = grid.cell(col, r);
        if (month.size() != 7 || month[2] != '/')
            continue;
        try {
            const int key = std::stoi(month.substr(3)) * 12 + std::stoi(month.substr(0, 2));
            if (key > latestKey) {
                latestKey = key;
                latest = month;
            }
        } catch (const std::exception&) {
        }
    }
    return latest;
}

// One line on the tables a re-run computed with, so that a figure that differs from an old
// printout can be traced to a newer table.
std::string tablesUsed(const Workspace& ws, const IniFile& snapshot) {
    const auto source = [&](std::string_view section, const char* file) {
        return snapshot.readInteger(section, "SPlanosini") > 0 ? std::string("a gravada no cálculo")
               : fileExists(ws.dataPath(file))                 ? std::string(file)
                                               : "nenhuma (" + std::string(file) + " não existe)";
    };
    return "quorvel-cli: tabelas usadas (pasta " + ws.meudir + "): índices " +
           (ws.indiceFile.empty() ? std::string("(nenhuma)") : ws.indiceFile) + " até " +
           latestMonthIn(ws.indice, 0) +
           "; tabela de planos: " + source(savedNameOf<PlanTableEditor>(), "planos.ini") +
           ", último plano " + latestMonthIn(ws.plans, 1) +
           "; tabela de expurgos: " + source(savedNameOf<IndexOverrideEditor>(), "indice.ini") +
           ", último " + latestMonthIn(ws.overrides, 0) + ".";
}

// An earlier-version calculation file (".e12", any letter case) rather than a snapshot.
bool isEarlierVersionFile(const std::string& path) {
    std::string extension = toPath(path).extension().string();
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension == ".e12";
}

// The window an ".e12" file opens in, by its first line: the state wizard for "estados", the
// daily wizard for its versions; empty for anything else.
std::string earlierVersionCalculator(const std::string& path) {
    requireFileSizeAtMost(path, kMaxBackupBytes);
    const std::string text = cp1252ToUtf8(readFileBytes(path));
    const std::string marker = text.substr(0, text.find_first_of("\r\n"));
    if (marker == "estados")
        return std::string(savedNameOf<StateDebtWizard>());
    if (marker == "Vers 1.2" || marker == "Vers 1.21" || marker == "Vers 1.22")
        return std::string(savedNameOf<DailyWizard>());
    return "";
}

std::string lowerExtension(const std::string& path) {
    std::string extension = fs::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

// The first line of an earlier-version file, read without touching any window.
std::string fileMarker(const std::string& path) {
    requireFileSizeAtMost(path, kMaxBackupBytes);
    const std::string text = cp1252ToUtf8(readFileBytes(path));
    return text.substr(0, text.find_first_of("\r\n"));
}

// How an earlier-version file is opened: the routine of the menu item or wizard button that
// opens it, and the window that is finished afterwards.
struct EarlierVersionOpening {
    std::string calculator; // saved name of the window finished
    void (*open)(Workspace&, const std::string&);
    bool refusedByMessage = false; // a message while opening means the file was refused
};

void openMonthByMonth(Workspace& ws, const std::string& path) {
    Abrir1_Click(ws, path);
    ws.window<StateMonthlyWizard>().indicesab();
}

// `--calculo` for an ".e12": the month-by-month captions run their launcher first.
std::optional<EarlierVersionOpening> e12Opening(const std::string& calculo, const std::string& path,
                                                const std::string& marker, Workspace& ws,
                                                std::string& refusal) {
    const auto launcherThenOpen = [&](void (Workspace::*launcher)()) {
        (ws.*launcher)();
        return EarlierVersionOpening{std::string(savedNameOf<StateMonthlyWizard>()),
                                     openMonthByMonth};
    };
    if (calculo == "sp")
        return launcherThenOpen(&Workspace::DbitosJudiciaisSoPaulomsams2Click);
    if (calculo == "mg")
        return launcherThenOpen(&Workspace::DbitosJudiciaisMGMTMSESmsams1Click);
    if (calculo == "pr")
        return launcherThenOpen(&Workspace::DbitosJudiciaisPRmsams1Click);
    if (calculo == "pr-nexp")
        return launcherThenOpen(&Workspace::DbitosJudiciaisPRmsamsexpurgado1Click);
    if (calculo == "estados" && marker != "estados") {
        refusal = "o arquivo não é um cálculo de Débitos Judiciais (estados): a primeira linha "
                  "é \"" +
                  marker + "\".";
        return std::nullopt;
    }
    // "Abrir" of the daily wizard: "estados" files go to the state judicial-debt wizard, the
    // daily versions to the daily wizard; a message while it opens means the file was refused.
    std::string calculator = earlierVersionCalculator(path);
    if (calculator.empty()) {
        refusal = "o arquivo " + path + " não é um cálculo de versão anterior que o programa abra.";
        return std::nullopt;
    }
    return EarlierVersionOpening{std::move(calculator), Abrir1Click, true};
}

// A new folder under the system's temporary folder for one demonstration run. It stays after
// the run: the report written there is the command's result.
std::string newDemonstrationRunFolder() {
    const fs::path temporary = fs::temp_directory_path();
    const auto seed = std::chrono::steady_clock::now().time_since_epoch().count();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path folder =
            temporary / ("quorvel-demonstracao-" + std::to_string((seed + attempt) % 1000000000));
        std::error_code ec;
        if (fs::create_directory(folder, ec))
            return pathText(folder);
    }
    throw FileError("Não foi possível criar uma pasta temporária para a demonstração.");
}

} // namespace

int runReportCommand(const std::vector<std::string>& arguments) {
    const Arguments parsed = parseArguments(arguments);
    if (parsed.help) {
        std::cout << "Uso:\n" << kReportHelp;
        return kSuccess;
    }
    const std::string& snapshot = parsed.snapshot;
    if (parsed.output && samePath(*parsed.output, snapshot))
        throw UsageError("o relatório não pode ser gravado sobre o próprio cálculo.");
    if (!fileExists(snapshot))
        return fail("o arquivo do cálculo não existe: " + snapshot);

    // A configured wizard's own calculation file (.e20, .ex20, .ex21) names its window by its
    // extension.
    const std::optional<std::string> configuredWindow = configuredWindowOfFile(snapshot);
    const std::string extension = lowerExtension(snapshot);
    const bool earlierVersion =
        !configuredWindow && (isEarlierVersionFile(snapshot) || extension == ".ejf");
    if (parsed.calculo && extension != ".e12")
        throw UsageError("--calculo só se aplica a arquivos .e12.");
    const SnapshotHeader header =
        configuredWindow || earlierVersion ? SnapshotHeader{} : snapshotHeader(snapshot);
    if (!earlierVersion) {
        const std::string& named = configuredWindow ? *configuredWindow : header.calculator;
        if (named.empty())
            return fail("o arquivo " + snapshot +
                        " não é um cálculo salvo: falta a chave Opcao na seção [opcaoini].");
        const WindowEntry* entry = findWindowEntry(named);
        if (!entry || !entry->isCalculator())
            return fail("o arquivo " + snapshot +
                        " indica uma calculadora desconhecida: Opcao=" + named + ".");
        // Only a file written whole is checked for what it lacks; one cut inside its header
        // cannot be told from a foreign INI text, and re-running it would give other figures.
        if (!configuredWindow && !header.composed)
            return fail(
                "o arquivo " + snapshot +
                " não é um cálculo salvo completo: falta a linha Versao da seção [Inicio].");
    }

    // The demonstration re-runs on a fresh copy of the example tables, never on the user's.
    const std::string folder =
        parsed.demonstration
            ? prepareDemonstration(examplesFolder(), newDemonstrationRunFolder()).dataDirectory
        : parsed.data ? *parsed.data
                      : dataDirectory();
    if (!directoryExists(folder))
        return fail("a pasta de dados não existe: " + folder);
    if (parsed.output)
        checkReportOutput(*parsed.output, folder);

    CommandLineUi ui;
    Workspace ws(ui);
    ui.workspace = &ws;
    ws.meudir = folder;
    ws.demonstration = parsed.demonstration;
    ws.headlessRerun = true;
    if (!earlierVersion)
        for (std::string_view report :
             findWindowEntry(configuredWindow ? *configuredWindow : header.calculator)->reports)
            if (samePath(ws.dataPath(std::string(report)), snapshot))
                return fail("o cálculo " + snapshot +
                            " tem o nome do relatório que o programa grava e seria substituído.");
    ws.FormShow();
    const int startupMessages = ui.messageCount;

    std::string calculator = configuredWindow ? *configuredWindow : header.calculator;
    if (configuredWindow) {
        // A configured wizard's file is read as "Versões anteriores" reads it: the launcher,
        // then the file into the fields (refused whole when damaged).
        findWindowEntry(calculator)->launch(ws);
        static_cast<ConfiguredWizard&>(*ws.findWindow(calculator)).abrirarq(snapshot);
    } else if (earlierVersion) {
        std::optional<EarlierVersionOpening> opening;
        if (extension == ".ejf") {
            opening = EarlierVersionOpening{std::string(savedNameOf<FederalCourtWizard>()),
                                            Abrirjf_Click};
        } else {
            std::string refusal;
            opening = e12Opening(parsed.calculo.value_or(""), snapshot, fileMarker(snapshot), ws,
                                 refusal);
            if (!opening)
                return fail(refusal);
        }
        calculator = opening->calculator;
        const WindowEntry* entry = findWindowEntry(calculator);
        if (!entry || !entry->isCalculator())
            return fail("o arquivo " + snapshot +
                        " indica uma calculadora desconhecida: Opcao=" + calculator + ".");
        for (std::string_view report : entry->reports)
            if (samePath(ws.dataPath(std::string(report)), snapshot))
                return fail("o cálculo " + snapshot +
                            " tem o nome do relatório que o programa grava e seria substituído.");
        // An earlier-version file that the window refuses says why on standard error.
        const int before = ui.messageCount;
        opening->open(ws, snapshot);
        if (opening->refusedByMessage && ui.messageCount != before)
            return fail("o arquivo " + snapshot + " foi recusado; o cálculo não foi refeito.");
    } else {
        // Opening runs the calculator's launcher: its index table, then the wizard shown.
        abrir30(ws, snapshot, header.text);
    }
    const WindowEntry* entry = findWindowEntry(calculator);
    std::cerr << tablesUsed(ws, header.text.file) << "\n";
    if (entry->warnings && !earlierVersion)
        for (const std::string& warning :
             entry->warnings(*ws.findWindow(calculator), header.text.file))
            std::cerr << "quorvel-cli: " << warning << "\n";

    if (const FinishFailure failure = entry->finish(*ws.findWindow(calculator)))
        return fail(*failure);
    // An earlier-version file is refused, or its table missing, by a message the wizard shows
    // and then goes on from: the report would not be the calculation that was saved.
    if (earlierVersion && ui.messageCount > startupMessages)
        return fail("o assistente mostrou mensagens; o relatório não corresponde ao cálculo.");
    if (ui.reportPath.empty())
        return fail("o assistente não gravou o relatório.");
    if (parsed.output)
        writeFileAtomic(*parsed.output, readFileBytes(ui.reportPath));
    std::cout << ui.reportPath << "\n";
    return kSuccess;
}

} // namespace quorvel::cli
