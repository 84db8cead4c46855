#pragma once
// Saved calculation files, the one way in for every front end: the desktop's "Abrir", its
// recent files and a file named on its command line, `quorvel --exportar-pdf`, `quorvel-cli
// report` and its batch. The kinds are the snapshot (".exp30", which names its calculator in
// [opcaoini] Opcao) and the files the calculators list in their window-registry entries
// (FileOpener); a front end names a file and, for a kind that does not say which calculator
// wrote it (".e12"), a choice, and never a kind or a calculator itself.
#include "shell/snapshot.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

class Window;
class Workspace;

// The choices that tell apart the calculators opening files of this path's kind ("diaria",
// "estados", ...), the default first; empty for a kind that names its calculator.
std::vector<std::string_view> calculatorChoices(const std::string& path);
// The extensions of the kinds that take a choice, for messages (".e12").
std::string kindsWithChoices();

// The text shown for a file whose kind the program does not open.
std::string notACalculationMessage(const std::string& path);

// Opens the file as the desktop does: a snapshot as "Versão atual" (read into every window, then
// its report redone; the re-run's failure is shown, not thrown), any other kind as its
// calculator's "Abrir" or "Versões anteriores" with the kind's default choice. Throws FileError
// when the file does not exist, cannot be read or is refused, or when the program opens no file
// of its kind (notACalculationMessage).
void openDocument(Workspace& ws, const std::string& path);

// What a re-run needs: the file, the data directory it computes on, and the calculator choice
// (empty: the kind's default).
struct RerunRequest {
    std::string calculation;
    std::string dataDirectory;
    std::string choice;
    // The demonstration mode (shell/demonstration.h): every report opens with its notice.
    bool demonstration = false;
    // The report ends with the debt statement whatever the file says (`--demonstrativo`); else
    // the file decides, and a file that does not carry the choice gives none.
    bool debtStatement = false;
};

// Where a re-run speaks, in the order things happen.
struct RerunListener {
    // A message the wizard shows, or a question with its answer (" -> Não").
    std::function<void(const std::string&)> message;
    // The re-run's own notes: the line on the tables it computed with, then the calculator's
    // warnings ("aviso: ...").
    std::function<void(const std::string&)> note;
};

struct RerunResult {
    // Why there is no report; nothing when "Finalizar" wrote it.
    std::optional<std::string> failure;
    // The report "Finalizar" wrote into the data directory.
    std::string report;
};

// A saved calculation read and checked once, to be opened into any number of workspaces (a
// batch opens its model afresh for every saver): its calculator, and how it opens.
struct CalculationOpening {
    std::string path;
    const WindowEntry* entry = nullptr;
    // The calculator's own opening of the file's kind; null for a snapshot, opened from `text`.
    const FileOpener* opener = nullptr;
    SnapshotText text;
    // The report ends with the debt statement whatever the file says (RerunRequest).
    bool debtStatement = false;
};

// Reads what decides the opening of the request's calculation (its data directory is not
// looked at) without touching any window. Throws FileError with the reason when the file does
// not exist, cannot be read, names no calculator, is not written whole, or does not open with
// the choice.
CalculationOpening prepareOpening(const RerunRequest& request);

// Opens the prepared calculation into the workspace as its calculator opens it (a snapshot as
// "Versão atual" before its re-run: every window restored, the calculator's index table loaded
// by its launcher, the wizard on its first page) and returns the calculator's window, its
// report not redone. Throws FileError as the opening does.
Window& openPrepared(Workspace& ws, const CalculationOpening& opening);

// Re-runs a saved calculation without a screen, as opening it and pressing "Finalizar" would:
// its own workspace on the data directory, started as the program starts, the file opened as
// its calculator opens it, the wizard walked to its last page and finished. The calculation
// file and the desk's backups are never written. Runs touch no shared state, so runs on
// different data directories may go on in parallel threads. Throws only what is not a file's
// fault (std::bad_alloc, a logic error).
RerunResult rerunCalculation(const RerunRequest& request, const RerunListener& listener);

} // namespace quorvel
