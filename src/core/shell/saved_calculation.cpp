#include "shell/saved_calculation.h"

#include "common/errors.h"
#include "common/file_io.h"
#include "common/paths.h"
#include "shell/index_override_editor.h"
#include "shell/plan_table_editor.h"
#include "shell/snapshot.h"
#include "shell/user_interface.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <cctype>

namespace quorvel {

namespace {

constexpr std::string_view kSnapshotExtension = ".exp30";

std::string lowerExtension(const std::string& path) {
    std::string extension = pathText(toPath(path).extension());
    for (char& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return extension;
}

// The openings of the path's kind, the default first; empty for a snapshot or a foreign file.
std::vector<const FileOpener*> openersOf(const std::string& path) {
    const std::string extension = lowerExtension(path);
    std::vector<const FileOpener*> openers;
    for (const WindowEntry& entry : windowRegistry())
        for (const FileOpener& opener : entry.opens)
            if (opener.extension == extension)
                openers.push_back(&opener);
    return openers;
}

// The registry entry that lists the opening.
const WindowEntry& entryOf(const FileOpener& opener) {
    for (const WindowEntry& entry : windowRegistry())
        for (const FileOpener& listed : entry.opens)
            if (&listed == &opener)
                return entry;
    throw std::logic_error("file opener not registered");
}

// The screen of a headless run: every message and question goes to the listener, questions
// are answered No, showing a window runs its show handler, and the report the wizard hands to
// the report view is remembered.
class HeadlessUi final : public UserInterface {
public:
    explicit HeadlessUi(const RerunListener& listener) : listener_(listener) {}

    Workspace* workspace = nullptr;
    std::string reportPath;
    int messageCount = 0;

    void message(const std::string& text) override {
        ++messageCount;
        if (listener_.message)
            listener_.message(text);
    }
    bool confirm(const std::string& text) override {
        if (listener_.message)
            listener_.message(text + " -> Não");
        return false;
    }
    void navigate(const std::string& pathOrUrl) override {
        if (pathOrUrl != "about:blank")
            reportPath = pathOrUrl;
    }
    void setDesignMode(bool) override {}
    void enablePreview() override {}
    void showWindow(const std::string& windowName) override {
        if (workspace)
            if (Window* window = workspace->findWindow(windowName))
                window->shown();
    }
    void hideWindow(const std::string&) override {}
    void closeMainWindow() override {}
    void startProgram(const std::string&, const std::string&) override {}

private:
    const RerunListener& listener_;
};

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
    const std::string& table = ws.indexLoader.loadedTable();
    return "tabelas usadas (pasta " + ws.meudir + "): índices " +
           (table.empty() ? std::string("(nenhuma)") : table) + " até " +
           latestMonthIn(ws.indice, 0) +
           "; tabela de planos: " + source(savedNameOf<PlanTableEditor>(), "planos.ini") +
           ", último plano " + latestMonthIn(ws.plans, 1) +
           "; tabela de expurgos: " + source(savedNameOf<IndexOverrideEditor>(), "indice.ini") +
           ", último " + latestMonthIn(ws.overrides, 0) + ".";
}

std::string unknownCalculator(const std::string& path, const std::string& named) {
    return "o arquivo " + path + " indica uma calculadora desconhecida: Opcao=" + named + ".";
}

// Reads what decides the opening without touching any window. Throws FileError.
CalculationOpening chooseOpening(const RerunRequest& request, std::string& refusal) {
    const std::string& path = request.calculation;
    CalculationOpening opening;
    opening.path = path;
    opening.debtStatement = request.debtStatement;
    const std::vector<const FileOpener*> openers = openersOf(path);
    if (!openers.empty()) {
        opening.opener = openers.front();
        if (!request.choice.empty()) {
            opening.opener = nullptr;
            for (const FileOpener* opener : openers)
                if (opener->choice == request.choice)
                    opening.opener = opener;
            if (!opening.opener) {
                refusal =
                    "o arquivo " + path + " não se abre com a escolha " + request.choice + ".";
                return opening;
            }
        }
        opening.entry = &entryOf(*opening.opener);
        return opening;
    }
    if (!request.choice.empty()) {
        refusal = "a escolha da calculadora só se aplica a arquivos " + kindsWithChoices() + ".";
        return opening;
    }
    // Any other file is read as a snapshot, which names its calculator.
    opening.text = readSnapshotText(path);
    const std::string named = opening.text.file.readString("opcaoini", "Opcao");
    if (named.empty()) {
        refusal = "o arquivo " + path +
                  " não é um cálculo salvo: falta a chave Opcao na seção [opcaoini].";
        return opening;
    }
    const WindowEntry* entry = findWindowEntry(named);
    if (!entry || !entry->isCalculator()) {
        refusal = unknownCalculator(path, named);
        return opening;
    }
    // Only a file written whole is checked for what it lacks; one cut inside its header cannot
    // be told from a foreign INI text, and re-running it would give other figures.
    if (!opening.text.file.hasKey("Inicio", "Versao")) {
        refusal = "o arquivo " + path +
                  " não é um cálculo salvo completo: falta a linha Versao da seção [Inicio].";
        return opening;
    }
    opening.entry = entry;
    return opening;
}

RerunResult failed(std::string text) {
    return RerunResult{std::move(text), {}};
}

// The re-run once the opening is known; FileError and ConversionError reach the caller.
RerunResult rerunOpening(const RerunRequest& request, const CalculationOpening& opening,
                         const RerunListener& listener) {
    const std::string& path = request.calculation;
    HeadlessUi ui(listener);
    Workspace ws(ui);
    ui.workspace = &ws;
    ws.meudir = request.dataDirectory;
    ws.demonstration = request.demonstration;
    ws.headlessRerun = true;
    ws.rerunWindow = opening.entry->name;
    for (std::string_view report : opening.entry->reports)
        if (samePath(ws.dataPath(std::string(report)), path))
            return failed("o cálculo " + path +
                          " tem o nome do relatório que o programa grava e seria substituído.");
    ws.FormShow();
    const int startupMessages = ui.messageCount;

    Window& window = openPrepared(ws, opening);
    if (opening.opener && opening.opener->refusedByMessage && ui.messageCount != startupMessages)
        return failed("o arquivo " + path + " foi recusado; o cálculo não foi refeito.");
    const WindowEntry* entry = findWindowEntry(window.name());
    if (listener.note && !opening.opener)
        for (const std::string& warning : window.rerunWarnings(opening.text.file))
            listener.note(warning);

    FinishFailure failure = entry->finish(window);
    // Said once the walk is over: a wizard may choose its table on the way ("Próximo").
    if (listener.note)
        listener.note(tablesUsed(ws, opening.text.file));
    if (failure)
        return failed(std::move(*failure));
    // An earlier-version file is refused, or its table missing, by a message the wizard shows
    // and then goes on from: the report would not be the calculation that was saved.
    if (opening.opener && opening.opener->earlierVersion && ui.messageCount > startupMessages)
        return failed("o assistente mostrou mensagens; o relatório não corresponde ao cálculo.");
    if (ui.reportPath.empty())
        return failed("o assistente não gravou o relatório.");
    return RerunResult{std::nullopt, ui.reportPath};
}

} // namespace

std::vector<std::string_view> calculatorChoices(const std::string& path) {
    std::vector<std::string_view> choices;
    for (const FileOpener* opener : openersOf(path))
        if (!opener->choice.empty())
            choices.push_back(opener->choice);
    return choices;
}

std::string kindsWithChoices() {
    std::string kinds;
    for (const WindowEntry& entry : windowRegistry())
        for (const FileOpener& opener : entry.opens)
            if (!opener.choice.empty() && kinds.find(opener.extension) == std::string::npos)
                kinds += (kinds.empty() ? "" : ", ") + std::string(opener.extension);
    return kinds;
}

std::string notACalculationMessage(const std::string& path) {
    return "O arquivo " + path + " não é um cálculo que o programa abra.";
}

void openDocument(Workspace& ws, const std::string& path) {
    const std::vector<const FileOpener*> openers = openersOf(path);
    const bool snapshot = lowerExtension(path) == kSnapshotExtension;
    if (!snapshot && openers.empty())
        throw FileError(notACalculationMessage(path));
    // The readers take a missing file for an empty one; a file named here must exist.
    if (!fileExists(path))
        throw FileError("Não foi possível abrir o arquivo " + path);
    if (snapshot) {
        openAndRerun(ws, path);
    } else {
        // The kinds of earlier versions carry no statement choice: their reports stay as they
        // were.
        ws.statementChoice = {};
        openers.front()->open(ws, path);
    }
}

CalculationOpening prepareOpening(const RerunRequest& request) {
    if (!fileExists(request.calculation))
        throw FileError("o arquivo do cálculo não existe: " + request.calculation);
    std::string refusal;
    CalculationOpening opening = chooseOpening(request, refusal);
    if (!refusal.empty())
        throw FileError(refusal);
    return opening;
}

Window& openPrepared(Workspace& ws, const CalculationOpening& opening) {
    std::string calculator(opening.entry->name);
    if (opening.opener)
        calculator = std::string(opening.opener->open(ws, opening.path));
    else
        // Opening runs the calculator's launcher: its index table, then the wizard shown.
        abrir30(ws, opening.path, opening.text);
    if (opening.debtStatement)
        ws.statementChoice.include = true;
    const WindowEntry* entry = findWindowEntry(calculator);
    if (!entry || !entry->isCalculator())
        throw FileError(unknownCalculator(opening.path, calculator));
    return *ws.findWindow(calculator);
}

RerunResult rerunCalculation(const RerunRequest& request, const RerunListener& listener) {
    if (!fileExists(request.calculation))
        return failed("o arquivo do cálculo não existe: " + request.calculation);
    try {
        std::string refusal;
        const CalculationOpening opening = chooseOpening(request, refusal);
        if (!refusal.empty())
            return failed(refusal);
        if (!directoryExists(request.dataDirectory))
            return failed("a pasta de dados não existe: " + request.dataDirectory);
        return rerunOpening(request, opening, listener);
    } catch (const FileError& e) {
        return failed(e.what());
    } catch (const ConversionError& e) {
        return failed(e.what());
    }
}

} // namespace quorvel
