#include "report_command.h"

#include "command.h"
#include "common/app_folders.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/ini.h"
#include "common/paths.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/backup.h"
#include "shell/settings_files.h"
#include "shell/snapshot.h"
#include "shell/user_interface.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <algorithm>
#include <cctype>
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

// The calculator named by the snapshot, read without touching any window.
std::string snapshotCalculator(const std::string& path) {
    requireFileSizeAtMost(path, kMaxSnapshotBytes);
    return IniFile::parse(cp1252ToUtf8(readFileBytes(path))).readString("opcaoini", "Opcao");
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
};

void openMonthByMonth(Workspace& ws, const std::string& path) {
    Abrir1_Click(ws, path);
    ws.window<StateMonthlyWizard>().indicesab();
}

// `--calculo` for an ".e12": the month-by-month captions run their launcher first.
std::optional<EarlierVersionOpening> e12Opening(const std::string& calculo,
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
    // "Abrir" of the daily wizard: "estados" files go to the state judicial-debt wizard.
    if (marker == "estados") {
        refusal = "os cálculos de Débitos Judiciais (estados) ainda não são suportados por este "
                  "comando.";
        return std::nullopt;
    }
    return EarlierVersionOpening{std::string(savedNameOf<DailyWizard>()), Abrir1Click};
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

    const std::string extension = lowerExtension(snapshot);
    const bool earlierVersion = extension == ".e12" || extension == ".ejf";
    if (parsed.calculo && extension != ".e12")
        throw UsageError("--calculo só se aplica a arquivos .e12.");

    std::string calculator;
    if (!earlierVersion) {
        calculator = snapshotCalculator(snapshot);
        if (calculator.empty())
            return fail("o arquivo " + snapshot +
                        " não é um cálculo salvo: falta a chave Opcao na seção [opcaoini].");
    }

    const std::string folder = parsed.data ? *parsed.data : dataDirectory();
    if (!directoryExists(folder))
        return fail("a pasta de dados não existe: " + folder);

    CommandLineUi ui;
    Workspace ws(ui);
    ui.workspace = &ws;
    ws.meudir = folder;
    ws.FormShow();
    const int startupMessages = ui.messageCount;

    if (earlierVersion) {
        std::optional<EarlierVersionOpening> opening;
        if (extension == ".ejf") {
            opening = EarlierVersionOpening{std::string(savedNameOf<FederalCourtWizard>()),
                                            Abrirjf_Click};
        } else {
            std::string refusal;
            opening = e12Opening(parsed.calculo.value_or(""), fileMarker(snapshot), ws, refusal);
            if (!opening)
                return fail(refusal);
        }
        calculator = opening->calculator;
        if (const WindowEntry* entry = findWindowEntry(calculator))
            for (std::string_view report : entry->reports)
                if (samePath(ws.dataPath(std::string(report)), snapshot))
                    return fail("o cálculo " + snapshot +
                                " tem o nome do relatório que o "
                                "programa grava e seria substituído.");
        opening->open(ws, snapshot);
    }

    const WindowEntry* entry = findWindowEntry(calculator);
    if (!entry || !entry->isCalculator())
        return fail("o arquivo " + snapshot +
                    " indica uma calculadora desconhecida: Opcao=" + calculator + ".");
    if (!entry->finish)
        return fail("o cálculo " + snapshot + " (Opcao=" + calculator +
                    ") ainda não é suportado por este comando.");
    if (!earlierVersion) {
        for (std::string_view report : entry->reports)
            if (samePath(ws.dataPath(std::string(report)), snapshot))
                return fail("o cálculo " + snapshot +
                            " tem o nome do relatório que o programa grava e seria substituído.");
        // Opening runs the calculator's launcher: its index table, then the wizard shown.
        abrir30(ws, snapshot);
    }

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
