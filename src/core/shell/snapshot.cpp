#include "shell/snapshot.h"

#include "common/controls.h"
#include "common/conventions.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/plan_table.h"
#include "common/row_text.h"
#include "shell/plan_table_editor.h"
#include "shell/progress_window.h"
#include "shell/settings_files.h"
#include "shell/snapshot_holder.h"
#include "shell/statement_choice.h"
#include "shell/ticked_plans.h"
#include "shell/window_registry.h"
#include "shell/workspace.h"

#include <algorithm>
#include <charconv>
#include <optional>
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

// The keys of one control's rows or items ("name@3", "name@3itc"), built in one buffer.
class IndexedKeys {
public:
    explicit IndexedKeys(std::string_view name) : key_(name), nameSize_(name.size()) {}
    // The key stays valid until the next call.
    std::string_view operator()(long long i, std::string_view tail = "") {
        key_.resize(nameSize_);
        key_ += '@';
        char digits[24];
        key_.append(digits, std::to_chars(digits, digits + sizeof digits, i).ptr);
        key_ += tail;
        return key_;
    }

private:
    std::string key_;
    std::size_t nameSize_;
};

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
        for (int r = 0; r < control.rowCount(); ++r) {
            text += name;
            text += '@';
            text += std::to_string(r);
            text += '=';
            appendRowText(text, control, r);
            text += "\r\n";
        }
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

// Puts the bar at the start of a window: its maximum is the number of controls minus 1. Returns
// the bar's window, looked up once per window walked.
ProgressWindow& startWindowProgress(Workspace& ws, Window& window, const char* verb) {
    ProgressWindow& progress = ws.window<ProgressWindow>();
    progress.PB.max = controlCount(window) - 1;
    progress.PB.position = 0;
    progress.Label1 = verb + window.caption;
    if (ws.progress)
        ws.progress->progressChanged(progress);
    return progress;
}

// The bar's window is looked up once per window walked, not once per control.
void moveProgress(Workspace& ws, ProgressWindow& progress, int position) {
    progress.PB.position = position;
    if (ws.progress)
        ws.progress->progressChanged(progress);
}

// The text of a masked field nobody typed in: the mask's literal characters, a blank for every
// place ("!99/99/9999;1;_" gives "  /  /    ").
std::string emptyMaskText(const std::string& mask) {
    std::string text;
    for (char c : mask.substr(0, mask.find(';'))) {
        if (c == '!' || c == '>' || c == '<')
            continue;
        text += std::string("90#LlAaCc").find(c) != std::string::npos ? ' ' : c;
    }
    return text;
}

void restoreControls(Workspace& ws, ProgressWindow& progress, Window& window, const IniFile& file) {
    const std::string& section = window.name();
    int position = 0;
    window.forEachControl([&](const char* controlName, auto& control) {
        moveProgress(ws, progress, position++);
        const std::string name = controlName;
        using Control = std::decay_t<decltype(control)>;
        if constexpr (isKind<Control, Edit> || isKind<Control, ComboText>) {
            control.text = file.readString(section, name);
        } else if constexpr (isKind<Control, MaskEdit>) {
            // The value was trimmed on reading; a masked field saved with only its mask's
            // literals ("  /  /    " read back as "/  /") shows them again. An empty value stays
            // empty.
            control.text = file.readString(section, name);
            if (!control.mask.empty() && !control.text.empty() && !checkinteiro(control.text))
                control.text = emptyMaskText(control.mask);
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
            IndexedKeys rowKey(name);
            for (int r = 0; r < control.rowCount(); ++r) {
                const std::string& value = file.readString(section, rowKey(r));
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
            IndexedKeys itemKey(name);
            for (int i = 0; i < control.count(); ++i)
                control.checked[i] = file.readString(section, itemKey(i)) == "true";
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
                    if (const auto damage = window.damagedGrid(name, columns))
                        refuse(section, "a grade " + name + *damage);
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

template <class Control> constexpr bool holdsData() {
    return isKind<Control, Edit> || isKind<Control, ComboText> || isKind<Control, MaskEdit> ||
           isKind<Control, MoneyEdit> || isKind<Control, Memo> || isKind<Control, Grid> ||
           isKind<Control, RadioButton> || isKind<Control, CheckBox> || isKind<Control, CheckList>;
}

// A count as a composition writes it: decimal digits only, no sign, no blanks.
bool isPlainCount(const std::string& value) {
    return !value.empty() && value.size() <= 18 &&
           std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A file that carries the composition header ("Versao" in [Inicio]) was written whole by
// "Salvar": every section, every grid row and list item its counts announce, and a line end
// after the last line. One that ends early, or holds a count or a row that does not parse,
// would re-run into other figures than the ones saved, so it is refused, naming what is wrong.
// Files without that header are read leniently, as any INI text.
void checkComplete(Workspace& ws, const IniFile& file, std::string_view bytes,
                   const std::string& path) {
    if (!file.hasKey("Inicio", "Versao"))
        return;
    const auto refuse = [&](const std::string& what) {
        throw FileError("O arquivo " + path + " não pode ser aberto: o cálculo salvo " + what +
                        ".");
    };
    const auto lineOf = [&](const std::string& section, const std::string& key) {
        return "a linha \"" + key + "=" + file.readString(section, key) + "\" da seção [" +
               section + "]";
    };
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
        refuse("termina no meio de uma linha (o arquivo foi cortado)");
    for (std::string_view windowName : snapshotSectionOrder())
        if (!file.hasSection(windowName))
            refuse("está incompleto: falta a seção [" + std::string(windowName) + "]");

    const auto count = [&](const std::string& section, const std::string& key) -> long long {
        const std::string* value = file.findValue(section, key);
        if (!value)
            return -1;
        if (!isPlainCount(*value))
            refuse("está danificado: " + lineOf(section, key) + " não é um número");
        // At most 18 digits: always a long long.
        long long number = 0;
        std::from_chars(value->data(), value->data() + value->size(), number);
        return number;
    };
    const auto requireValue = [&](const std::string& section,
                                  std::string_view key) -> const std::string& {
        const std::string* value = file.findValue(section, key);
        if (!value)
            refuse("está incompleto: falta a linha " + std::string(key) + " da seção [" + section +
                   "]");
        return *value;
    };
    const auto requireRowText = [&](const std::string& section, std::string_view key,
                                    const std::string& value) {
        if (!rowTextQuotesClosed(value))
            refuse("está danificado: " + lineOf(section, std::string(key)) +
                   " abre aspas sem fechá-las");
    };
    std::string lastKey;
    for (std::string_view windowName : snapshotSectionOrder()) {
        Window* window = ws.findWindow(std::string(windowName));
        if (!window)
            continue;
        const std::string& section = window->name();
        lastKey.clear();
        window->forEachControl([&](const char* controlName, auto& control) {
            using Control = std::decay_t<decltype(control)>;
            const std::string name = controlName;
            if constexpr (holdsData<Control>())
                lastKey = name;
            if constexpr (isKind<Control, Grid>) {
                count(section, name + "@c");
                const long long rows = count(section, name);
                IndexedKeys rowKey(name);
                for (long long r = 0; r < rows; ++r) {
                    const std::string_view key = rowKey(r);
                    requireRowText(section, key, requireValue(section, key));
                }
                if (rows > 0)
                    lastKey = rowKey(rows - 1);
            } else if constexpr (isKind<Control, Memo>) {
                requireRowText(section, name, file.readString(section, name));
            } else if constexpr (isKind<Control, CheckList>) {
                const long long items = count(section, name);
                IndexedKeys itemKey(name);
                for (long long i = 0; i < items; ++i) {
                    requireValue(section, itemKey(i, "itc"));
                    requireValue(section, itemKey(i));
                }
            }
        });
    }
    // The last section ends with the last control its window writes.
    if (!lastKey.empty())
        requireValue(std::string(snapshotSectionOrder().back()), lastKey);
}

// The name of the plan at `row` of the plan table a snapshot re-runs with: the table the file
// carries when it carries one (its rows restored over the data folder's), else the data folder's.
// Nothing when that table has no such row.
std::optional<std::string> planNameAfterRestoring(const Workspace& ws, const IniFile& file,
                                                  int row) {
    const std::string section(savedNameOf<PlanTableEditor>());
    const long long savedRows = file.readInteger(section, "SPlanosini");
    if (savedRows <= 0)
        return row < ws.plans.rowCount() ? std::optional(ws.plans.cell(plan_table::kName, row))
                                         : std::nullopt;
    if (row >= savedRows)
        return std::nullopt;
    const std::string saved = file.readString(section, "SPlanosini" + indexed(row));
    if (saved.empty())
        return row < ws.plans.rowCount() ? ws.plans.cell(plan_table::kName, row) : std::string();
    const std::vector<std::string> items = fromRowText(saved, 1);
    return items.empty() ? std::string() : items[0];
}

// A plan ticked in the saved calculation is ticked again by its position in the plan list, which
// the data folder's plan table fills, and computed with the plan table the re-run restores.
// When that table no longer holds the same plan at that position, the re-run would silently
// compute without it or with another plan: the calculation is refused instead.
void checkTickedPlans(Workspace& ws, const IniFile& file, const std::string& path) {
    if (!file.hasKey("Inicio", "Versao"))
        return;
    const bool savedTable =
        file.readInteger(std::string(savedNameOf<PlanTableEditor>()), "SPlanosini") > 0;
    const std::string opcao = file.readString("opcaoini", "Opcao");
    withSnapshotWindow(ws, opcao, [&](Window& window) {
        const std::string& section = window.name();
        window.forEachControl([&](const char* controlName, auto& control) {
            if constexpr (isKind<decltype(control), CheckList>) {
                const std::string name = controlName;
                const long long saved = file.readInteger(section, name);
                for (long long i = 0; i < saved; ++i) {
                    const int item = static_cast<int>(i);
                    if (file.readString(section, name + indexed(item)) != "true")
                        continue;
                    const std::string plan = file.readString(section, name + indexed(item, "itc"));
                    // The tick comes back only on a position the list has now.
                    const std::optional<std::string> used =
                        item < control.count() ? planNameAfterRestoring(ws, file, item + 1)
                                               : std::nullopt;
                    if (used && *used == plan)
                        continue;
                    refuseTickedPlan(ws, path, plan, section, used.has_value(),
                                     savedTable && item < control.count());
                }
            }
        });
    });
}

// Shows the calculator named by opx the way its launcher does, index table included, so the
// index grid matches the calculation that was opened.
void showCalculator(Workspace& ws) {
    if (const WindowEntry* entry = findWindowEntry(ws.opx); entry && entry->isCalculator())
        entry->launch(ws);
}

} // namespace

void restoreSavedRow(Grid& grid, int row, std::string_view text) {
    // Every column is written: the items, then empty cells up to the grid's width.
    const int columns = grid.colCount();
    grid.setLeadingCells(row, fromRowText(text, static_cast<std::size_t>(columns)), columns);
}

namespace {

// gravar_edit's section appended to text.
void appendWindowSection(std::string& text, Workspace& ws, std::string_view fmx) {
    withSnapshotWindow(ws, fmx, [&](Window& window) {
        text += "[" + window.name() + "]\r\n";
        ProgressWindow& progress = startWindowProgress(ws, window, "Salvando: ");
        int position = 0;
        window.forEachControl([&](const char* name, auto& control) {
            moveProgress(ws, progress, position++);
            appendControl(text, name, control);
        });
    });
}

} // namespace

std::string gravar_edit(Workspace& ws, const std::string& fmx) {
    std::string text;
    appendWindowSection(text, ws, fmx);
    return text;
}

std::string composeSnapshot(Workspace& ws, const std::string& op, int* step) {
    int done = 0;
    const auto reached = [&](int at) {
        done = at;
        if (step)
            *step = at;
    };
    progressChanged(ws);
    std::string text;
    // A composition is about as long as the one before it.
    text.reserve(ws.window<SnapshotHolder>().Rgrava.size() + 4096);
    reached(1);
    progressChanged(ws);
    reached(2);
    text += "[opcaoini]\r\nOpcao=" + op + "\r\n[Inicio]\r\nVersao=Vers 3.0\r\n";
    reached(3);
    for (std::string_view window : snapshotSectionOrder()) {
        appendWindowSection(text, ws, window);
        reached(done + 1);
    }
    // After every window: the completeness check reads the last window's last line, which
    // stays where it was.
    text += statementSectionText(ws.statementChoice);
    return text;
}

void salvarx(Workspace& ws, const std::string& op) {
    if (ws.headlessRerun)
        return;
    int step = 0;
    if (ws.progress)
        ws.progress->showProgress(ws.window<ProgressWindow>());
    try {
        // Composed aside and kept only when complete, so "Salvar" never writes half a snapshot.
        ws.window<SnapshotHolder>().Rgrava = composeSnapshot(ws, op, &step);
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
        ws.calculationFile = path;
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
        restoreControls(ws, startWindowProgress(ws, window, "Anexo: "), window, file);
    });
}

SnapshotText readSnapshotText(const std::string& path) {
    requireFileSizeAtMost(path, kMaxSnapshotBytes);
    SnapshotText text{readFileBytes(path), {}};
    text.file = IniFile::parse(cp1252ToUtf8(text.bytes));
    return text;
}

void novox(Workspace& ws, const std::string& path) {
    if (fileExists(path))
        novox(ws, path, readSnapshotText(path));
}

void novox(Workspace& ws, const std::string& path, const SnapshotText& text) {
    const IniFile& file = text.file;
    checkSizes(ws, file, path);
    checkComplete(ws, file, text.bytes, path);
    checkTickedPlans(ws, file, path);
    const std::string opcao = file.readString("opcaoini", "Opcao");
    ws.opx = opcao;
    for (std::string_view window : snapshotReadOrder())
        abrir_edit(ws, std::string(window), file);
    ws.statementChoice = readStatementSection(file);
    ws.opx = opcao;
}

void abrir30(Workspace& ws, const std::string& path) {
    novox(ws, path);
    showCalculator(ws);
}

void abrir30(Workspace& ws, const std::string& path, const SnapshotText& text) {
    novox(ws, path, text);
    showCalculator(ws);
}

FinishFailure rerunOpenedCalculation(Workspace& ws) {
    const WindowEntry* entry = findWindowEntry(ws.opx);
    if (!entry || !entry->isCalculator())
        return "o arquivo não indica uma calculadora conhecida (Opcao=" + ws.opx + ").";
    Window* window = ws.findWindow(ws.opx);
    struct Rerunning {
        Workspace& ws;
        explicit Rerunning(Workspace& w) : ws(w) { ws.rerunningOpened = true; }
        ~Rerunning() { ws.rerunningOpened = false; }
        Rerunning(const Rerunning&) = delete;
        Rerunning& operator=(const Rerunning&) = delete;
    } rerunning(ws);
    try {
        return entry->finish(*window);
    } catch (const ConversionError& e) {
        return std::string(e.what());
    } catch (const FileError& e) {
        return std::string(e.what());
    }
}

FinishFailure openAndRerun(Workspace& ws, const std::string& path) {
    std::vector<std::string> warnings;
    if (fileExists(path)) {
        const SnapshotText text = readSnapshotText(path);
        abrir30(ws, path, text);
        // Read before the re-run, which normalises the values as the windows do.
        if (const Window* window = ws.findWindow(ws.opx))
            warnings = window->rerunWarnings(text.file);
    } else {
        abrir30(ws, path);
    }
    const FinishFailure failure = rerunOpenedCalculation(ws);
    if (failure) {
        // The view must not keep the report of another calculation.
        ws.ui.navigate("about:blank");
        ws.ui.message(kReportNotRedone + *failure);
    } else if (!warnings.empty()) {
        std::string text;
        for (const std::string& warning : warnings)
            text += (text.empty() ? "" : "\n") + warning;
        ws.ui.message(text);
    }
    // What was just opened counts as saved, whatever the re-run composed.
    ws.savedSnapshot = ws.window<SnapshotHolder>().Rgrava;
    ws.calculationFile = path;
    ws.ui.mainWindowChanged();
    return failure;
}

} // namespace quorvel
