#include "purge/purge_backups.h"

#include "common/conventions.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/row_text.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/purge_launchers.h"
#include "purge/purge_pages.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"
#include "shell/backup_file.h"
#include "shell/backup_layout.h"
#include "shell/settings_files.h"
#include "shell/snapshot.h"
#include "shell/ticked_plans.h"
#include "shell/workspace.h"

#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

constexpr const char* kDailyBackup = "temp2diaria.back";
constexpr const char* kMonthByMonthBackup = "temp2.back";
constexpr const char* kStateBackup = "tempsp.back";
constexpr const char* kFederalBackup = "tempjf.back";
constexpr const char* kOlderVersionRefused =
    "Este programa não abre o arquivo da versão anterior, use a versão 1.0";
constexpr const char* kDailyMarker = "diaria";

constexpr const char* kVers12 = "Vers 1.2";
constexpr const char* kVers121 = "Vers 1.21";
constexpr const char* kVers122 = "Vers 1.22";
constexpr const char* kStates = "estados";

constexpr const char* kStateTable = "t0001.tab";

// The lines of a backup or earlier-version file: Windows-1252, CR LF, LF or CR. Every line is
// written with its line end, so a file whose last line has none was cut inside that line.
std::vector<std::string> readLines(const std::string& path) {
    requireFileSizeAtMost(path, kMaxBackupBytes);
    const std::string bytes = readFileBytes(path);
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r')
        throw FileError("O arquivo " + path +
                        " está incompleto (cortado): termina no meio de uma linha. Nada foi "
                        "aberto.");
    return splitLines(cp1252ToUtf8(bytes));
}

// The marker of a file's lines (empty for an empty file).
std::string markerOf(const std::vector<std::string>& lines) {
    return lines.empty() ? std::string() : lines.front();
}

// An ".e12" file whose lines follow `layout` (`required` of its items at least) and tick the
// plans of the plan table, or refused (FileError) before anything is changed.
void checkEarlierVersionFile(const Workspace& ws, const std::vector<std::string>& lines,
                             const BackupLayout& layout, std::size_t required,
                             const PurgePages& form, const std::string& path) {
    requireWholeLayout(lines, layout, required, form.CPlanos.count(), path);
    requireTickedPlansInTable(ws, lines, ws.plans, form.name(), path);
}

// Layout S: items 2 to 13, then the 13 lines of items 14 to 26.
void checkStateFile(Workspace& ws, const std::vector<std::string>& lines, const std::string& path) {
    const BackupLayout layout = withLines(stateWizardItems(), 13);
    checkEarlierVersionFile(ws, lines, layout, layout.size(), ws.window<StateDebtWizard>(), path);
}

// One item per line; a line missing at the end reads as an empty line.
class LineReader {
public:
    LineReader(std::vector<std::string> lines, std::string path)
        : lines_(std::move(lines)), path_(std::move(path)) {}

    bool hasLines() const { return next_ < lines_.size(); }
    std::string next() { return hasLines() ? lines_[next_++] : std::string(); }
    bool flag() { return next() == "true"; }
    // A count line that is not a number (an empty one included) fails the integer conversion.
    int count() { return strToInt(next()); }

    // A grid block: the row count, then rows 1 to count - 1 as row text. A count that no saved
    // grid has would make the reader allocate without bound: the file is refused.
    void gridBlock(Grid& grid, const char* name) {
        const int rows = count();
        if (rows < 1 || rows > kMaxGridRows)
            throw FileError("O arquivo " + path_ + " está danificado: a grade " + name +
                            " indica " + std::to_string(rows) +
                            " linhas, fora do intervalo de 1 a " + std::to_string(kMaxGridRows) +
                            ".");
        // A file that ends inside a grid, or a row whose quotes do not close, was cut short: read
        // on, it would give the calculation fewer rows or an empty balance.
        std::vector<std::string> texts;
        for (int r = 1; r < rows; ++r) {
            if (!hasLines())
                throw FileError("O arquivo " + path_ + " está incompleto: a grade " + name +
                                " indica " + std::to_string(rows) + " linhas, mas o arquivo " +
                                "termina na linha " + std::to_string(r) + " dela.");
            texts.push_back(next());
            if (!rowTextQuotesClosed(texts.back()))
                throw FileError("O arquivo " + path_ + " está danificado: a linha " +
                                std::to_string(r) + " da grade " + name + " (\"" + texts.back() +
                                "\") abre aspas sem fechá-las.");
        }
        grid.setRowCount(rows);
        for (int r = 1; r < rows; ++r)
            restoreSavedRow(grid, r, texts[static_cast<std::size_t>(r - 1)]);
    }

private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    std::string path_;
};

bool isDailyVersion(const std::string& marker) {
    return marker == kVers12 || marker == kVers121 || marker == kVers122;
}

template <class Form> void setRadio(Form& form, RadioButton& radio, bool on) {
    if (on)
        form.selectRadio(radio);
    else
        radio.checked = false;
}

// Items 2 to 14, which layouts D, M and F share, and items 2 to 13 of layout S, which has no
// amortization grid. Returns the number of plans the file lists beyond the wizard's list when
// it is refused (nothing more is read), else 0.
template <class Form> int readCommonItems(LineReader& in, Form& form) {
    const int plans = in.count();
    if (plans > form.CPlanos.count())
        return plans - form.CPlanos.count();
    for (int i = 0; i < plans; ++i)
        form.CPlanos.checked[i] = in.flag();
    in.gridBlock(form.SPlanos, "SPlanos");
    in.gridBlock(form.SSaldo, "SSaldo");
    in.gridBlock(form.SBase, "SBase");
    // Items 7 to 9 are never taken from the file: procedural interest is always simple.
    in.next();
    in.next();
    in.next();
    form.selectRadio(form.Rsimples);
    form.Cprorata.checked = in.flag();
    in.gridBlock(form.STJuros, "STJuros");
    if constexpr (std::is_base_of_v<PurgeWizard, Form>)
        in.gridBlock(form.amortizacao, "amortizacao");
    // Only "Sim" is written; "Não" is its other choice, so the pair never ends with neither.
    form.selectRadio(in.flag() ? form.RComjuros : form.Rsemjuros);
    in.gridBlock(form.Jmes, "Jmes");
    return 0;
}

// Reads layout D after its marker into DailyWizard: items 2 to 16, and for "Vers 1.22" items 17 to
// 20 and item 21 when present. Returns the number of plans refused, else 0.
int readDaily(LineReader& in, DailyWizard& form, const std::string& marker) {
    if (const int extra = readCommonItems(in, form); extra > 0)
        return extra;
    setRadio(form, form.Rtr, in.flag());
    setRadio(form, form.Rpoup, in.flag());
    if (marker != kVers122)
        return 0;
    form.Chono.checked = in.flag();
    setRadio(form, form.Rpor, in.flag());
    setRadio(form, form.Rvalor, in.flag());
    form.Ehono.setText(in.next());
    if (in.hasLines())
        form.Cnaou.checked = in.flag();
    return 0;
}

// Reads layout M after its marker into StateMonthlyWizard: items 2 to 14, the fee items 15 to
// 18 and the ENCOGE pair and Cnaou (19 to 21). Items 19 to 21, and with `feeFlagsIfPresent` also
// 15 to 17, are read only while the file has lines, so an older file that ends early leaves
// those controls as they were.
int readMonthByMonth(LineReader& in, StateMonthlyWizard& form, bool feeFlagsIfPresent) {
    if (const int extra = readCommonItems(in, form); extra > 0)
        return extra;
    const auto flagItem = [&](auto apply, bool ifPresent) {
        if (!ifPresent || in.hasLines())
            apply(in.flag());
    };
    flagItem([&](bool on) { form.Chono.checked = on; }, feeFlagsIfPresent);
    flagItem([&](bool on) { setRadio(form, form.Rpor, on); }, feeFlagsIfPresent);
    flagItem([&](bool on) { setRadio(form, form.Rvalor, on); }, feeFlagsIfPresent);
    form.Ehono.setText(in.next());
    flagItem([&](bool on) { setRadio(form, form.Cencoge, on); }, true);
    flagItem([&](bool on) { setRadio(form, form.Cencogeexp, on); }, true);
    flagItem([&](bool on) { form.Cnaou.checked = on; }, true);
    return 0;
}

std::string plansRefused(int extra) {
    return "O arquivo possui " + std::to_string(extra) + " Plano(s) adicionai(s), impossível abrir";
}

// A wizard's Memo1 and Memo2 from cabecalho.dat and rodape.dat, each when it exists.
void reloadHeaderAndFooter(Workspace& ws, Memo& header, Memo& footer) {
    const std::pair<const char*, Memo*> files[] = {{"cabecalho.dat", &header},
                                                   {"rodape.dat", &footer}};
    for (const auto& [name, memo] : files) {
        const std::string path = ws.dataPath(name);
        if (!fileExists(path))
            continue;
        requireFileSizeAtMost(path, kMaxSettingsFileBytes);
        memo->lines = textLines(readFileBytes(path));
    }
}

// Layout S after its marker into StateDebtWizard: items 2 to 13, then items 14 to 26 each when
// present. Returns the number of plans the file lists beyond the wizard's list when it is
// refused (nothing more is read), else 0.
int readState(LineReader& in, StateDebtWizard& form) {
    if (const int extra = readCommonItems(in, form); extra > 0)
        return extra;
    const auto flagIfPresent = [&](auto&& apply) {
        if (in.hasLines())
            apply(in.flag());
    };
    const auto textIfPresent = [&](auto&& apply) {
        if (in.hasLines())
            apply(in.next());
    };
    flagIfPresent([&](bool on) { setRadio(form, form.Rencogenexp, on); });
    flagIfPresent([&](bool on) { setRadio(form, form.Rencogeexp, on); });
    flagIfPresent([&](bool on) { form.Cjc.checked = on; });
    textIfPresent([&](const std::string& text) { form.Datejurcompinicial.text = text; });
    textIfPresent([&](const std::string& text) { form.Datejurcompfinal.text = text; });
    textIfPresent([&](const std::string& text) { form.Ejurcomp.setText(text); });
    flagIfPresent([&](bool on) { form.Chono.checked = on; });
    flagIfPresent([&](bool on) { setRadio(form, form.Rpor, on); });
    flagIfPresent([&](bool on) { setRadio(form, form.Rvalor, on); });
    textIfPresent([&](const std::string& text) { form.Ehono.setText(text); });
    flagIfPresent([&](bool on) { setRadio(form, form.Rtjmg, on); });
    flagIfPresent([&](bool on) { form.Cnaou.checked = on; });
    flagIfPresent([&](bool on) { setRadio(form, form.Rtjdf, on); });
    // The file has no line for the TJSP table, the one chosen when no other is: a file made with
    // it must not leave the window without a table.
    if (!form.Rtjmg.checked && !form.Rtjdf.checked && !form.Rencogenexp.checked &&
        !form.Rencogeexp.checked)
        form.selectRadio(form.Rtjsp);
    return 0;
}

// The index grid emptied and t0001.tab loaded into it when it exists.
void loadStateTable(Workspace& ws) {
    ws.indexLoader.reload(kStateTable);
}

// --- Writing ---------------------------------------------------------------------------------

void addLine(std::string& text, std::string_view line) {
    text += line;
    text += "\r\n";
}

void addFlag(std::string& text, bool on) {
    addLine(text, on ? "true" : "false");
}

void addGridBlock(std::string& text, const Grid& grid) {
    addLine(text, std::to_string(grid.rowCount()));
    for (int r = 1; r < grid.rowCount(); ++r)
        addLine(text, toRowText(grid.row(r)));
}

// Items 2 to 14 of layouts D, M and F.
void addCommonItems(std::string& text, const PurgeWizard& form) {
    addLine(text, std::to_string(form.CPlanos.count()));
    for (int i = 0; i < form.CPlanos.count(); ++i)
        addFlag(text, form.CPlanos.isChecked(i));
    addGridBlock(text, form.SPlanos);
    addGridBlock(text, form.SSaldo);
    addGridBlock(text, form.SBase);
    addFlag(text, false);
    addFlag(text, true);
    addFlag(text, false);
    addFlag(text, form.Cprorata.checked);
    addGridBlock(text, form.STJuros);
    addGridBlock(text, form.amortizacao);
    addFlag(text, form.RComjuros.checked);
    addGridBlock(text, form.Jmes);
}

std::string dailyBackupText(const DailyWizard& form) {
    std::string text;
    addLine(text, kVers122);
    addCommonItems(text, form);
    addFlag(text, form.Rtr.checked);
    addFlag(text, form.Rpoup.checked);
    addFlag(text, form.Chono.checked);
    addFlag(text, form.Rpor.checked);
    addFlag(text, form.Rvalor.checked);
    addLine(text, form.Ehono.text());
    addFlag(text, form.Cnaou.checked);
    return text;
}

std::string monthByMonthBackupText(const StateMonthlyWizard& form) {
    std::string text;
    addLine(text, kVers122);
    addCommonItems(text, form);
    addFlag(text, form.Chono.checked);
    addFlag(text, form.Rpor.checked);
    addFlag(text, form.Rvalor.checked);
    addLine(text, form.Ehono.text());
    addFlag(text, form.Cencoge.checked);
    addFlag(text, form.Cencogeexp.checked);
    addFlag(text, form.Cnaou.checked);
    return text;
}

std::string federalBackupText(const FederalCourtWizard& form) {
    std::string text;
    addLine(text, kVers12);
    addCommonItems(text, form);
    return text;
}

// Empties the index grid and loads `table` from the data directory when it exists.
void reloadIndex(Workspace& ws, const char* table) {
    ws.indexLoader.reload(table);
}

// The pages of a fresh calculation in a purge wizard: no plan ticked, the data rows of every
// grid emptied, simple interest without pro rata, four monthly-interest rows without quarterly
// interest, and the header and footer read again.
template <class Form> void clearPurgePages(Workspace& ws, Form& form) {
    for (int i = 0; i < form.CPlanos.count(); ++i)
        form.CPlanos.checked[i] = false;
    for (Grid* grid : {&form.SPlanos, &form.SSaldo, &form.SBase, &form.STJuros})
        emptyDataRows(*grid);
    form.selectRadio(form.Rsimples);
    form.Cprorata.checked = false;
    form.Jmes.setRowCount(5);
    for (int r = 1; r < form.Jmes.rowCount(); ++r)
        if (form.Jmes.cell(3, r).empty())
            form.Jmes.setCell(3, r, "Não");
    if constexpr (std::is_base_of_v<PurgeWizard, Form>)
        emptyDataRows(form.amortizacao);
    emptyDataRows(form.planilha);
    form.Memo1.lines.clear();
    form.Memo2.lines.clear();
    reloadHeaderAndFooter(ws, form.Memo1, form.Memo2);
}

// "Novo" of the month-by-month and federal-court wizards: a fresh calculation on `table`.
void newCalculation(Workspace& ws, PurgeWizard& form, const char* table) {
    ws.ui.setDesignMode(true);
    reloadIndex(ws, table);
    clearPurgePages(ws, form);
    ws.ui.showWindow(form.name());
}

// "Novo" of the daily and state wizards starts without the month-by-month backup.
void removeMonthByMonthBackup(Workspace& ws) {
    const std::string backup = ws.dataPath(kMonthByMonthBackup);
    if (fileExists(backup))
        removeFile(backup);
}

// The backup `name` in the data directory, or an empty text when there is none.
std::string existingBackup(const Workspace& ws, const char* name) {
    const std::string source = ws.dataPath(name);
    return fileExists(source) ? source : std::string();
}

// "Salvar" of a wizard: its backup copied to path. False, after saying so, when the copy failed.
bool copyBackup(Workspace& ws, const std::string& source, const std::string& path) {
    try {
        writeFileAtomic(path, readFileBytes(source));
        return true;
    } catch (const FileError&) {
        ws.ui.message("Erro ao copiar " + source + " para " + path);
        return false;
    }
}

// A backup whose ticked plans are not all in the plan list any more is deleted, and the user
// told so, rather than offered again.
void dropBackupWithLostPlans(Workspace& ws, const std::string& path, int extra) {
    if (extra <= 0)
        return;
    ws.ui.message(plansRefused(extra) + ", o backup será excluido");
    removeFile(path);
}

// Reopens the backup `name` of the daily or month-by-month wizard: one that holds a state
// calculation goes to the state wizard's own backup, one of a daily version is read by
// readDailyVersion(lines after the marker, marker), anything else is left alone.
template <class Read>
void reopenDailyVersionBackup(Workspace& ws, const char* name, Read readDailyVersion) {
    const std::string path = ws.dataPath(name);
    if (!fileExists(path))
        return;
    LineReader in(readLines(path), path);
    const std::string marker = in.next();
    if (marker == kStates) {
        Abrirback2(ws);
        return;
    }
    if (isDailyVersion(marker))
        dropBackupWithLostPlans(ws, path, readDailyVersion(in, marker));
}

} // namespace

void writeMonthlyBackup(Workspace& ws) {
    writeBackupFile(ws, ws.dataPath(kMonthByMonthBackup),
                    [&] { return monthByMonthBackupText(ws.window<StateMonthlyWizard>()); });
}

void writeFederalBackup(Workspace& ws) {
    writeBackupFile(ws, ws.dataPath(kFederalBackup),
                    [&] { return federalBackupText(ws.window<FederalCourtWizard>()); });
}

std::string SalvarjfSource(const Workspace& ws) {
    return existingBackup(ws, kFederalBackup);
}

void Salvarjf(Workspace& ws, const std::string& path) {
    if (const std::string source = SalvarjfSource(ws); !source.empty())
        copyBackup(ws, source, path);
}

namespace {

// An "estados" file after its marker: the state wizard's table into the index grid, the file
// read, the wizard shown.
void openStateFile(Workspace& ws, LineReader& in) {
    StateDebtWizard& form = ws.window<StateDebtWizard>();
    loadStateTable(ws);
    const int extra = readState(in, form);
    ws.ui.showWindow(form.name());
    if (extra > 0)
        ws.ui.message(plansRefused(extra));
    reloadHeaderAndFooter(ws, ws.window<DailyWizard>().Memo1, ws.window<DailyWizard>().Memo2);
}

} // namespace

void Abrir1_Click(Workspace& ws, const std::string& path) {
    std::vector<std::string> lines = readLines(path);
    const std::string marker = markerOf(lines);
    // Layout M: items 2 to 14, then the seven lines of items 15 to 21, which a "Vers 1.2" file
    // may leave out.
    const BackupLayout monthByMonth = withLines(purgeWizardItems(), 7);
    if (marker == kStates) {
        checkStateFile(ws, lines, path);
    } else if (marker == kVers12 || marker == kVers122) {
        checkEarlierVersionFile(ws, lines, monthByMonth,
                                marker == kVers122 ? monthByMonth.size()
                                                   : purgeWizardItems().size(),
                                ws.window<StateMonthlyWizard>(), path);
    }
    LineReader in(std::move(lines), path);
    in.next();
    if (marker == kStates) {
        openStateFile(ws, in);
        return;
    }
    StateMonthlyWizard& form = ws.window<StateMonthlyWizard>();
    reloadIndex(ws, "tjmg.tab");
    ws.ui.showWindow(form.name());
    if (marker == kVers12 || marker == kVers122) {
        if (const int extra = readMonthByMonth(in, form, true); extra > 0)
            ws.ui.message(plansRefused(extra));
    } else {
        ws.ui.error(kOlderVersionRefused);
    }
    reloadHeaderAndFooter(ws, form.Memo1, form.Memo2);
}

void Abrirjf_Click(Workspace& ws, const std::string& path) {
    std::vector<std::string> lines = readLines(path);
    const std::string marker = markerOf(lines);
    if (marker == kVers12) {
        checkEarlierVersionFile(ws, lines, purgeWizardItems(), purgeWizardItems().size(),
                                ws.window<FederalCourtWizard>(), path);
    }
    LineReader in(std::move(lines), path);
    in.next();
    FederalCourtWizard& form = ws.window<FederalCourtWizard>();
    reloadIndex(ws, "jf.tab");
    ws.ui.showWindow(form.name());
    if (marker == kVers12) {
        if (const int extra = readCommonItems(in, form); extra > 0)
            ws.ui.message(plansRefused(extra));
    } else {
        ws.ui.error(kOlderVersionRefused);
    }
    reloadHeaderAndFooter(ws, form.Memo1, form.Memo2);
}

void Abrirbackstj(Workspace& ws) {
    reopenDailyVersionBackup(ws, kMonthByMonthBackup, [&](LineReader& in, const std::string&) {
        return readMonthByMonth(in, ws.window<StateMonthlyWizard>(), false);
    });
}

void Abrirbacksjf(Workspace& ws) {
    const std::string path = ws.dataPath(kFederalBackup);
    if (!fileExists(path))
        return;
    LineReader in(readLines(path), path);
    if (in.next() == kVers12)
        dropBackupWithLostPlans(ws, path, readCommonItems(in, ws.window<FederalCourtWizard>()));
}

void abrirpoupxstj(Workspace& ws) {
    removeMonthByMonthBackup(ws);
    newCalculation(ws, ws.window<StateMonthlyWizard>(), "tjmg.tab");
}

void abrirpoupxjf(Workspace& ws) {
    newCalculation(ws, ws.window<FederalCourtWizard>(), "jf.tab");
}

void writeDailyBackup(Workspace& ws) {
    // The marker says the daily backup is the one "Salvar" copies: only when it was written.
    if (!writesBackups(ws))
        return;
    writeBackupFile(ws, ws.dataPath(kDailyBackup),
                    [&] { return dailyBackupText(ws.window<DailyWizard>()); });
    ws.Edit1.text = kDailyMarker;
}

std::string Salvar1Source(const Workspace& ws) {
    return existingBackup(ws, ws.Edit1.text == kDailyMarker ? kDailyBackup : kMonthByMonthBackup);
}

void Salvar1Click(Workspace& ws, const std::string& path) {
    const std::string source = Salvar1Source(ws);
    if (!source.empty() && copyBackup(ws, source, path) && source == ws.dataPath(kDailyBackup))
        ws.Edit1.text.clear();
}

void Abrir1Click(Workspace& ws, const std::string& path) {
    std::vector<std::string> lines = readLines(path);
    const std::string marker = markerOf(lines);
    // Layout D: items 2 to 14, then items 15 and 16, and for "Vers 1.22" items 17 to 21.
    if (marker == kStates) {
        checkStateFile(ws, lines, path);
    } else if (isDailyVersion(marker)) {
        const BackupLayout daily = withLines(purgeWizardItems(), marker == kVers122 ? 7 : 2);
        checkEarlierVersionFile(ws, lines, daily, daily.size(), ws.window<DailyWizard>(), path);
    }
    LineReader in(std::move(lines), path);
    in.next();
    if (marker == kStates) {
        openStateFile(ws, in);
        return;
    }
    // The daily wizard's launcher: viduvida13.tab into the index grid, the wizard shown.
    launchDailyWizard(ws);
    if (isDailyVersion(marker)) {
        if (const int extra = readDaily(in, ws.window<DailyWizard>(), marker); extra > 0)
            ws.ui.message(plansRefused(extra));
    }
    reloadHeaderAndFooter(ws, ws.window<DailyWizard>().Memo1, ws.window<DailyWizard>().Memo2);
}

void Abrirback(Workspace& ws) {
    reopenDailyVersionBackup(ws, kDailyBackup, [&](LineReader& in, const std::string& marker) {
        return readDaily(in, ws.window<DailyWizard>(), marker);
    });
}

void Abrirback2(Workspace& ws) {
    const std::string path = ws.dataPath(kStateBackup);
    if (!fileExists(path))
        return;
    LineReader in(readLines(path), path);
    loadStateTable(ws);
    if (in.next() != kStates)
        return;
    if (const int extra = readState(in, ws.window<StateDebtWizard>()); extra > 0)
        ws.ui.message(plansRefused(extra));
}

std::string SalvarspSource(const Workspace& ws) {
    return existingBackup(ws, kStateBackup);
}

void SalvarspClick(Workspace& ws, const std::string& path) {
    if (const std::string source = SalvarspSource(ws); !source.empty())
        copyBackup(ws, source, path);
}

void abrirpoupx(Workspace& ws) {
    removeMonthByMonthBackup(ws);
    // The launcher's steps: design mode on, viduvida13.tab into the index grid, wizard shown.
    launchDailyWizard(ws);
    clearPurgePages(ws, ws.window<DailyWizard>());
}

void DbitosJudiciaisSoPaulo2Click(Workspace& ws) {
    StateDebtWizard& form = ws.window<StateDebtWizard>();
    removeMonthByMonthBackup(ws);
    ws.ui.setDesignMode(true);
    loadStateTable(ws);
    clearPurgePages(ws, form);
    ws.ui.showWindow(form.name());
}

} // namespace quorvel
