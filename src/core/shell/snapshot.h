#pragma once
// Calculation snapshots (".exp30"): the data controls of every calculator window in one INI-like
// text. A calculator composes it when it finishes (salvarx); "Salvar" writes it to a file and
// "Versão atual" reads one back into all windows and shows the calculator that made it.
#include "common/grid.h"
#include "common/ini.h"
#include "shell/window_registry.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quorvel {

class Workspace;

// --- Composition ---------------------------------------------------------------------------
// Composes the snapshot of all calculator windows into SnapshotHolder::Rgrava, under the window
// name op of the calculator that has just finished, and enables "Salvar". A failure shows
// "linha: " + N + " - Formtodos.salvarx" and keeps the last complete composition.
// Does nothing in a headless re-run (Workspace::headlessRerun).
void salvarx(Workspace& ws, const std::string& op);
// The snapshot text salvarx composes (UTF-8, CR LF), returned instead of kept, headless re-run or
// not; `step`, when given, follows the composition for a failure message. Throws what composing
// a window throws.
std::string composeSnapshot(Workspace& ws, const std::string& op, int* step = nullptr);
// The section of one window ("[" name "]" and its control lines, CR LF after each), or nothing
// for a name that is not a calculator window.
std::string gravar_edit(Workspace& ws, const std::string& fmx);

// --- Saving --------------------------------------------------------------------------------
// "Salvar" once the file name is known: writes the composed snapshot atomically (Windows-1252,
// CR LF) and clears `opx`; "Erro ao copiar para " + path when the file was not written.
void SsalvarClick(Workspace& ws, const std::string& path);
// Fills Workspace::SsalvarClick (the action the closing rule also runs) with "ask for the file
// name, then save": askFileName returns nothing when the user cancels.
void connectSaving(Workspace& ws, std::function<std::optional<std::string>()> askFileName);

// --- Opening -------------------------------------------------------------------------------
// "Versão atual" once the file name is known: reads the file into all windows and shows the
// window named in it, after loading that calculator's index table as its launcher does.
// Throws FileError when the file cannot be read or is refused (nothing restored then).
void abrir30(Workspace& ws, const std::string& path);
// A snapshot file as read from the disk and parsed, for a caller that looks into it before it
// opens it (the command line) and so reads it once.
struct SnapshotText {
    std::string bytes; // Windows-1252, as on the disk
    IniFile file;
};
// Throws FileError when the file cannot be read or is larger than kMaxSnapshotBytes.
SnapshotText readSnapshotText(const std::string& path);
// abrir30 with the file already read.
void abrir30(Workspace& ws, const std::string& path, const SnapshotText& text);
// Re-runs the calculation just opened the way `quorvel-cli report` does: the calculator named by
// `opx` walks to its last page and presses "Finalizar", which writes its report and shows it.
// Returns the reason when it cannot (unknown calculator, one that cannot be finished without a
// screen, a conversion or file failure on the way).
FinishFailure rerunOpenedCalculation(Workspace& ws);
// "Versão atual" on the desktop: abrir30, then the re-run, so the report view shows the opened
// calculation's own report. When the re-run fails the view is emptied and the reason shown
// after kReportNotRedone. The composed snapshot then counts as saved. Throws FileError as abrir30.
FinishFailure openAndRerun(Workspace& ws, const std::string& path);
inline constexpr const char* kReportNotRedone =
    "O cálculo foi aberto, mas o relatório não pôde ser refeito: ";
// Reads the snapshot file into all windows; `opx` becomes its "Opcao". A missing file reads
// nothing. Throws FileError when the file cannot be read, is larger than kMaxSnapshotBytes or
// gives a grid more rows or columns, or a memo more lines, than the limits below; nothing is
// restored then. A file with the composition header ("Versao" in [Inicio]) must also be whole:
// every section, every row and item its counts announce, counts that are numbers, rows whose
// quotes close, a line end after the last line, and every plan ticked in the calculator's window
// still in the current plan list at its position. Otherwise FileError names what is wrong.
void novox(Workspace& ws, const std::string& path);
void novox(Workspace& ws, const std::string& path, const SnapshotText& text);
// Restores window fmx from a parsed snapshot; a name that is not a calculator does nothing.
void abrir_edit(Workspace& ws, const std::string& fmx, const IniFile& file);

// Restores a grid row saved as row text exactly as it was saved: the row is emptied, then filled
// from column 0, surplus items dropped, the row not widened. Unlike the grid utilities' restore,
// an empty item stays an empty cell: a single blank there would reach the reports of a reopened
// calculation (an extra worksheet line for every blank heading, " %" for an empty rate).
void restoreSavedRow(Grid& grid, int row, std::string_view text);

// Refusal limits for files from outside: a real snapshot is a few hundred kilobytes, its largest
// grid (a worksheet over a century of months) a few thousand rows of at most a few dozen
// columns.
constexpr long long kMaxSnapshotBytes = 64LL * 1024 * 1024;
constexpr long long kMaxGridRows = 100000;
constexpr long long kMaxGridColumns = 1000;
// A report header or footer is a few lines.
constexpr long long kMaxMemoLines = 100000;

} // namespace quorvel
