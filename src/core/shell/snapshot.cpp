#include "shell/snapshot.h"

#include "common/controls.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/row_text.h"
#include "shell/progress_window.h"
#include "shell/settings_files.h"
#include "shell/snapshot_holder.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <algorithm>
#include <type_traits>
#include <utility>

namespace quorvel {

namespace {

// Calls f(window) with the recorded window of that name; false when there is none.
template <class F> bool withSnapshotWindow(Workspace& ws, std::string_view name, F&& f) {
    const std::vector<std::string_view>& recorded = snapshotSectionOrder();
    if (std::find(recorded.begin(), recorded.end(), name) == recorded.end())
        return false;
    f(*ws.findWindow(std::string(name)));
    return true;
}

template <class T, class U> constexpr bool isKind = std::is_same_v<std::decay_t<T>, U>;

void line(std::string& text, const std::string& name, std::string_view suffix,
          std::string_view value) {
    text += name;
    text += suffix;
    text += '=';
    text += value;
    text += "\r\n";
}

// "@" + i (+ tail): the key suffix of a grid row or a check-list item.
std::string indexed(int i, std::string_view tail = "") {
    std::string suffix(1, '@');
    suffix += std::to_string(i);
    suffix += tail;
    return suffix;
}

const char* flag(bool on) {
    return on ? "true" : "false";
}

// The lines of one control; kinds that hold no data (buttons) write nothing.
template <class Control>
void appendControl(std::string& text, const std::string& name, const Control& control) {
    if constexpr (isKind<Control, Edit> || isKind<Control, ComboText> ||
                  isKind<Control, MaskEdit>) {
        line(text, name, "", control.text);
    } else if constexpr (isKind<Control, MoneyEdit>) {
        line(text, name, "", control.text());
    } else if constexpr (isKind<Control, Memo>) {
        line(text, name, "", toRowText(control.lines));
    } else if constexpr (isKind<Control, Grid>) {
        line(text, name, "@c", std::to_string(control.colCount()));
        line(text, name, "", std::to_string(control.rowCount()));
        for (int r = 0; r < control.rowCount(); ++r)
            line(text, name, indexed(r), toRowText(control.row(r)));
    } else if constexpr (isKind<Control, RadioButton> || isKind<Control, CheckBox>) {
        line(text, name, "", flag(control.checked));
    } else if constexpr (isKind<Control, CheckList>) {
        line(text, name, "", std::to_string(control.count()));
        for (int i = 0; i < control.count(); ++i)
            line(text, name, indexed(i, "itc"), control.items[i]);
        for (int i = 0; i < control.count(); ++i)
            line(text, name, indexed(i), flag(control.isChecked(i)));
    }
}

int controlCount(Window& window) {
    int count = 0;
    window.forEachControl([&](const char*, auto&) { ++count; });
    return count;
}

void progressChanged(Workspace& ws) {
    if (ws.progress)
        ws.progress->progressChanged(ws.window<ProgressWindow>());
}

// Puts the bar at the start of a window: its maximum is the number of controls minus 1.
void startWindowProgress(Workspace& ws, Window& window, const char* verb) {
    ws.window<ProgressWindow>().PB.max = controlCount(window) - 1;
    ws.window<ProgressWindow>().PB.position = 0;
    ws.window<ProgressWindow>().Label1 = verb + window.caption;
    progressChanged(ws);
}

void moveProgress(Workspace& ws, int position) {
    ws.window<ProgressWindow>().PB.position = position;
    progressChanged(ws);
}

// Selects a radio button as a click would: the others of its group in the window are cleared.
void selectRadioIn(Window& window, RadioButton& radio) {
    window.forEachControl([&](const char*, auto& control) {
        if constexpr (isKind<decltype(control), RadioButton>) {
            if (control.group == radio.group)
                control.checked = false;
        }
    });
    radio.checked = true;
}

void restoreControls(Workspace& ws, Window& window, const IniFile& file) {
    const std::string& section = window.name();
    int position = 0;
    window.forEachControl([&](const char* controlName, auto& control) {
        moveProgress(ws, position++);
        const std::string name = controlName;
        using Control = std::decay_t<decltype(control)>;
        if constexpr (isKind<Control, Edit> || isKind<Control, ComboText> ||
                      isKind<Control, MaskEdit>) {
            control.text = file.readString(section, name);
        } else if constexpr (isKind<Control, MoneyEdit>) {
            // An amount field rewrites what it is given, as when the text is typed.
            control.setText(file.readString(section, name));
        } else if constexpr (isKind<Control, Memo>) {
            control.lines = fromRowText(file.readString(section, name),
                                        static_cast<std::size_t>(kMaxMemoLines));
        } else if constexpr (isKind<Control, Grid>) {
            const long long columns = file.readInteger(section, name + "@c");
            if (columns > 0)
                control.setColCount(static_cast<int>(columns));
            const long long rows = file.readInteger(section, name);
            if (rows > 0)
                control.setRowCount(static_cast<int>(rows));
            for (int r = 0; r < control.rowCount(); ++r) {
                const std::string value = file.readString(section, name + indexed(r));
                if (!value.empty())
                    restoreSavedRow(control, r, value);
            }
        } else if constexpr (isKind<Control, RadioButton>) {
            if (file.readString(section, name) == "true")
                selectRadioIn(window, control);
            else
                control.checked = false;
        } else if constexpr (isKind<Control, CheckBox>) {
            control.checked = file.readString(section, name) == "true";
        } else if constexpr (isKind<Control, CheckList>) {
            // The items stay as they are now; the saved states apply by position.
            for (int i = 0; i < control.count(); ++i)
                control.checked[i] = file.readString(section, name + indexed(i)) == "true";
        }
    });
}

// A grid size or a memo length that no composition writes would make the reader allocate
// without bound: such a file is refused before anything is restored.
void checkSizes(Workspace& ws, const IniFile& file, const std::string& path) {
    const auto refuse = [&](const std::string& window, const std::string& what) {
        throw FileError("O arquivo " + path + " não pode ser aberto: na janela " + window + ", " +
                        what + ".");
    };
    const auto count = [](long long value, const char* unit, long long limit) {
        return " indica " + std::to_string(value) + " " + unit + " (o máximo é " +
               std::to_string(limit) + ")";
    };
    for (std::string_view windowName : snapshotReadOrder()) {
        withSnapshotWindow(ws, windowName, [&](Window& window) {
            const std::string& section = window.name();
            window.forEachControl([&](const char* controlName, auto& control) {
                const std::string name = controlName;
                if constexpr (isKind<decltype(control), Grid>) {
                    const long long columns = file.readInteger(section, name + "@c");
                    if (columns > kMaxGridColumns)
                        refuse(section,
                               "a grade " + name + count(columns, "colunas", kMaxGridColumns));
                    const long long rows = file.readInteger(section, name);
                    if (rows > kMaxGridRows)
                        refuse(section, "a grade " + name + count(rows, "linhas", kMaxGridRows));
                } else if constexpr (isKind<decltype(control), Memo>) {
                    const std::size_t lines =
                        fromRowText(file.readString(section, name),
                                    static_cast<std::size_t>(kMaxMemoLines) + 1)
                            .size();
                    if (lines > static_cast<std::size_t>(kMaxMemoLines))
                        refuse(section, "o texto " + name + " tem mais de " +
                                            std::to_string(kMaxMemoLines) + " linhas");
                }
            });
        });
    }
}

// Shows the calculator named by opx the way its launcher does, index table included, so the
// index grid matches the calculation that was opened.
void showCalculator(Workspace& ws) {
    if (const WindowEntry* entry = findWindowEntry(ws.opx); entry && entry->isCalculator())
        entry->launch(ws);
}

} // namespace

void restoreSavedRow(Grid& grid, int row, std::string_view text) {
    const std::vector<std::string> items =
        fromRowText(text, static_cast<std::size_t>(grid.colCount()));
    for (int c = 0; c < grid.colCount(); ++c)
        grid.setCell(c, row, c < static_cast<int>(items.size()) ? items[c] : std::string());
}

std::string gravar_edit(Workspace& ws, const std::string& fmx) {
    std::string text;
    withSnapshotWindow(ws, fmx, [&](Window& window) {
        text += "[" + window.name() + "]\r\n";
        startWindowProgress(ws, window, "Salvando: ");
        int position = 0;
        window.forEachControl([&](const char* name, auto& control) {
            moveProgress(ws, position++);
            appendControl(text, name, control);
        });
    });
    return text;
}

void salvarx(Workspace& ws, const std::string& op) {
    int step = 0;
    if (ws.progress)
        ws.progress->showProgress(ws.window<ProgressWindow>());
    try {
        progressChanged(ws);
        // Composed aside and kept only when complete, so "Salvar" never writes half a snapshot.
        std::string text;
        step = 1;
        progressChanged(ws);
        step = 2;
        text += "[opcaoini]\r\nOpcao=" + op + "\r\n[Inicio]\r\nVersao=Vers 3.0\r\n";
        step = 3;
        for (std::string_view window : snapshotSectionOrder()) {
            text += gravar_edit(ws, std::string(window));
            ++step;
        }
        ws.window<SnapshotHolder>().Rgrava = std::move(text);
    } catch (const std::exception&) {
        if (ws.progress)
            ws.progress->hideProgress();
        ws.ui.message("linha: " + std::to_string(step) + " - Formtodos.salvarx");
        return;
    }
    if (ws.progress)
        ws.progress->hideProgress();
    ws.Ssalvar.enabled = true;
    ws.ui.mainWindowChanged();
}

void SsalvarClick(Workspace& ws, const std::string& path) {
    // A write that failed is reported even when an older file of that name is still there.
    bool written = true;
    try {
        writeFileAtomic(path, utf8ToCp1252(ws.window<SnapshotHolder>().Rgrava));
    } catch (const FileError&) {
        written = false;
    }
    if (written && fileExists(path)) {
        ws.opx.clear();
        ws.savedSnapshot = ws.window<SnapshotHolder>().Rgrava;
        ws.ui.mainWindowChanged();
    } else {
        ws.ui.message("Erro ao copiar para " + path);
    }
}

void connectSaving(Workspace& ws, std::function<std::optional<std::string>()> askFileName) {
    ws.SsalvarClick = [&ws, ask = std::move(askFileName)] {
        if (const std::optional<std::string> path = ask())
            SsalvarClick(ws, *path);
    };
}

void abrir_edit(Workspace& ws, const std::string& fmx, const IniFile& file) {
    withSnapshotWindow(ws, fmx, [&](Window& window) {
        startWindowProgress(ws, window, "Anexo: ");
        restoreControls(ws, window, file);
    });
}

void novox(Workspace& ws, const std::string& path) {
    if (!fileExists(path))
        return;
    requireFileSizeAtMost(path, kMaxSnapshotBytes);
    const IniFile file = IniFile::parse(cp1252ToUtf8(readFileBytes(path)));
    checkSizes(ws, file, path);
    const std::string opcao = file.readString("opcaoini", "Opcao");
    ws.opx = opcao;
    for (std::string_view window : snapshotReadOrder())
        abrir_edit(ws, std::string(window), file);
    ws.opx = opcao;
}

void abrir30(Workspace& ws, const std::string& path) {
    novox(ws, path);
    showCalculator(ws);
}

FinishFailure rerunOpenedCalculation(Workspace& ws) {
    const WindowEntry* entry = findWindowEntry(ws.opx);
    if (!entry || !entry->isCalculator())
        return "o arquivo não indica uma calculadora conhecida (Opcao=" + ws.opx + ").";
    if (!entry->finish)
        return "esta calculadora ainda não refaz o relatório de um cálculo aberto.";
    Window* window = ws.findWindow(ws.opx);
    try {
        return entry->finish(*window);
    } catch (const ConversionError& e) {
        return std::string(e.what());
    } catch (const FileError& e) {
        return std::string(e.what());
    }
}

FinishFailure openAndRerun(Workspace& ws, const std::string& path) {
    abrir30(ws, path);
    const FinishFailure failure = rerunOpenedCalculation(ws);
    if (failure) {
        // The view must not keep the report of another calculation.
        ws.ui.navigate("about:blank");
        ws.ui.message(kReportNotRedone + *failure);
    }
    // What was just opened counts as saved, whatever the re-run composed.
    ws.savedSnapshot = ws.window<SnapshotHolder>().Rgrava;
    ws.ui.mainWindowChanged();
    return failure;
}

} // namespace quorvel
