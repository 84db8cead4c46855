#pragma once
// The workspace: the main window (its fields and the operations of its menus and buttons) and
// one state of every other window, created once at start in a fixed order and living until the
// program ends. The front ends call the handlers below from the matching menu item or button.
#include "common/controls.h"
#include "common/grid.h"
#include "common/index_loader.h"
#include "shell/snapshot_progress.h"
#include "shell/statement_choice.h"
#include "shell/user_interface.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace quorvel {

class Workspace : public Window {
public:
    static constexpr const char* kDesignCaption = "Quorvel - Expurgos da Poupança";
    static constexpr const char* kApplicationTitle = "Expurgos da Poupança";

    explicit Workspace(UserInterface& ui);
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    UserInterface& ui;

    // The main window's fields.
    std::string opx;      // unsaved-calculation marker: empty means nothing to save
    std::string meusdocs; // documents folder
    std::string meudir;   // data directory, no trailing separator
    std::string meudirx2; // program directory, with trailing separator
    Grid indice{8, 5, 0, 1};
    // Every table load into `indice` goes through it: it knows which table the grid holds.
    IndexLoader indexLoader{meudir, indice};
    // The demonstration mode (shell/demonstration.h): meudir is a fresh copy of the example
    // data directory, the caption says so, every report opens with the notice and start-up
    // never offers to download the tables. Set before FormCreate.
    bool demonstration = false;
    // A headless re-run of a saved calculation (`quorvel-cli report`), set before FormShow. It
    // - loads no savings table into `indice` at start-up: the calculator's launcher loads its
    //   own table anyway, and reading it twice doubles the cost;
    // - writes no wizard backup: its calculation is the saved file, and the desk's backups (the
    //   one copy of a calculation in progress, which "Versões anteriores" reopens after a crash)
    //   are not its to replace;
    // - composes no snapshot at "Finalizar": it saves nothing, and composing is a tenth of its
    //   work.
    bool headlessRerun = false;
    // The window a `quorvel-cli report` re-run computes, set before FormShow: start-up then
    // loads that window's own files only, as no other calculator of the run is computed or
    // saved. Empty, every window's (the desktop; the batch, which saves every window).
    std::string rerunWindow;
    // The folder "Finalizar" writes its report into; empty: the data directory. Workspaces
    // computing side by side (a batch) each get a folder of their own, so that they never write
    // one file.
    std::string reportFolder;
    // Set while a calculation just opened is re-run to show its report: that walk writes no
    // wizard backup either. The backup is the user's own last calculation in the wizard, which
    // "Abrir último Backup" brings back; a file opened is not one.
    bool rerunningOpened = false;
    ComboText Cnomefont{"Arial", {}};
    ComboText Cfont{"8", {"12", "11", "10", "9", "8", "7"}};
    Button Ssalvar{"Salvar", false, true};
    // Hidden marker: "diaria" while the daily wizard's last backup has not been saved as ".e12".
    Edit Edit1{"", true, false};
    // The snapshot text last written by "Salvar" or composed when a saved calculation was
    // opened: a composed snapshot that differs from it is a calculation not saved yet.
    std::string savedSnapshot;
    // The ".exp30" file last written by "Salvar" or opened with "Versão atual" (empty before
    // either): the file the calculation on screen belongs to, named in the title bar.
    std::string calculationFile;
    // Whether the calculation's report ends with the debt statement, and its parties: saved and
    // opened with the calculation (shell/statement_choice.h). Off in a workspace just made; the
    // desktop ticks it for a calculation the user starts afresh.
    StatementChoice statementChoice;
    // Follows snapshot composition and reading; null when nothing is shown.
    ProgressSink* progress = nullptr;

    // The "Salvar" action (dialog and snapshot writing), filled in by the front end. The closing
    // rule runs it when the user chooses to save; empty means there is no way to save.
    std::function<void()> SsalvarClick;

    // The plan table (planos.ini) and the index override table (indice.ini): the grids of
    // "Incluir Expurgo" and "Aplicar Expurgos", read by every purge calculator.
    Grid plans{10, 2, 0, 1};
    Grid overrides{3, 2, 0, 1};

    // What the windows receive from the main window.
    WindowContext context{ui, meudir, indice, indexLoader, plans, overrides, *this};

    // Every window, the main window first, in creation order.
    std::vector<Window*> windows();
    // The window with that saved name (the main window's own included), or nullptr.
    Window* findWindow(const std::string& name);
    // The window of class W (registered in the window registry). A window of a final class is
    // told by its type alone, which is cheaper than a cast tried on each window in turn: the
    // progress bar's window is looked up for every window a snapshot walks.
    template <class W> W& window() {
        for (const std::unique_ptr<Window>& w : windows_) {
            if constexpr (std::is_final_v<W>) {
                if (typeid(*w) == typeid(W))
                    return static_cast<W&>(*w);
            } else if (auto* found = dynamic_cast<W*>(w.get())) {
                return *found;
            }
        }
        throw std::logic_error("window not created");
    }

    // meudir + separator + name.
    std::string dataPath(const std::string& fileName) const;
    // meudirx2 + name.
    std::string programPath(const std::string& fileName) const;
    // The four-part file version "major.minor.release.build".
    std::string GetVersion() const;

    // --- Start-up -----------------------------------------------------------------------
    // Works out the folders from the program file and the per-user application-data folder
    // (creating the documents folder), puts the report view on a blank page in design mode and
    // appends the version to the caption (and, in the demonstration mode, its suffix).
    void FormCreate(const std::string& programFile);
    void FormCreate(const std::string& programFile, const std::string& applicationDataFolder);
    // Loads every settings file and the plan tables, fills the wizards' lists and memos, loads
    // the savings index table, then runs the table-presence check. A settings file that cannot
    // be read is reported and skipped. Returns false when start-up was abandoned because the
    // user chose to download the tables (the main window has been closed).
    bool FormShow(const std::vector<std::string>& installedFonts = {});
    // The first-run download offer (never made in the demonstration mode). Returns false when
    // an updater was started and the main window closed.
    bool tablePresenceCheck();

    // --- Main menu "Arquivos" / "Calcular" --------------------------------------------------
    void PoupanaDiria1Click();
    void PoupanaJustiaFederal1Click();
    void PoupanaConfiguradacomPlanoCollorIeII1Click();
    void PoupanaConfiguradacomPlanoCollorIeII0119911Click();
    void DbitosJudiciaisSoPaulo1Click();
    void DbitosJudiciaisSoPaulomsams2Click();
    // Also the handler of the pop-up item DbitosJudiciaisSoPaulomsams1.
    void DbitosJudiciaisMGMTMSESmsams1Click();
    void JustiaFederal1Click();
    void Fechar1Click();

    // --- Main menu "Ajuda" ----------------------------------------------------------------
    void Ajuda1Click();
    void Sobre2Click();

    // --- Pop-up of "Calcular" (PopupMenu2) ------------------------------------------------
    void MenuItem1Click();
    void PoupanaJustiaFederal2Click();
    void PoupanaConfiguradacomPlanoCollor1Click();
    void PoupanaConfiguradacomPlanoCollorIeII0119912Click();
    void MenuItem2Click();
    void DbitosJudiciaisSPmsams1Click();
    void DbitosJudiciaisPRmsams1Click();
    void DbitosJudiciaisPRmsamsexpurgado1Click();
    void JustiaFederal2Click();

    // --- Pop-up of "FGTS" (Popupfgts) -----------------------------------------------------
    void ExpurgosdoFGTS1Click();
    void FGTSJurosProgressivos1Click();

    // --- Pop-up of "Atualizar" (Popupatualiza) --------------------------------------------
    void Atualizaodosndices1Click();
    void PginadeatualizaodosoftwarenaInternet1Click();

    // --- Speed buttons ----------------------------------------------------------------------
    // "Calcular": disables "Salvar" (the front end then opens PopupMenu2).
    void SpeedButton4Click();
    // "Rendimento": shows the month-yield tool.
    void SpeedButton8Click();
    // "Fechar".
    void SpeedButton2Click();

    // --- "Configurar Fonte" tab -------------------------------------------------------------
    // A click on, or leaving, Cnomefont or Cfont: rewrites font.ini. Throws FileError.
    void gravarFonte();

    // --- Index grid -------------------------------------------------------------------------
    // Selecting column 0 of the last row (index above 1) fills it with the month after the row
    // above. Throws ConversionError when that month does not read as a date.
    void indiceSelectCell(int col, int row);

    // --- Plan lists -------------------------------------------------------------------------
    // Empties the plan lists of the windows the registry gives one (the purge wizards) and
    // lists the plan table's names in each, so that item k-1 stands for data row k.
    void refillPlanLists();

    // --- Launcher steps -----------------------------------------------------------------------
    // Runs the launcher the window registry lists for the main window's item of that name.
    void launchFromMenu(std::string_view menuItem);
    // True when the table file is in the data directory; else says "tabela inexistente - faça a
    // atualização das tabelas".
    bool requireTable(const std::string& tableFile);
    // Loads one optional file at start: absent is skipped; unreadable or larger than maxBytes is
    // reported and skipped.
    void loadFileAtStart(const std::string& fileName, long long maxBytes,
                         const std::function<void(const std::string& path)>& load);

    // --- Closing and replacing the calculation ---------------------------------------------
    // True when the composed snapshot differs from the one last saved or opened.
    bool hasUnsavedCalculation();
    // Unsaved work: an unsaved calculation, or text typed into its report on the screen.
    bool hasUnsavedWork();
    // The closing rule, run on every attempt to close the main window (the front end calls it
    // from its close event): true lets the window close. With unsaved work it asks whether to
    // save, with "Sim", "Não" and "Cancelar": "Sim" cancels the close and runs "Salvar", "Não"
    // closes, "Cancelar" (or Esc) only cancels the close.
    bool FormCloseQuery();
    // The same question before another calculation replaces the current one (opening a file):
    // true lets it be replaced. "Sim" runs "Salvar" and allows it once nothing is left unsaved,
    // "Não" allows it, "Cancelar" (or Esc) refuses it.
    bool mayReplaceCalculation();
    // An attempt to close the main window from the core: closes it when the rule allows.
    void Close();
    // A table file was replaced on disk (an import): when it is the one `indice` was loaded
    // from, it is loaded again as its launcher loads it, so that the "Índice" tab and the
    // calculators reading `indice` work with the new figures.
    void reloadIndex(const std::string& tableFile);

private:
    // Asks the unsaved-work question; "Sim" runs "Salvar" before the answer is returned.
    UserInterface::Answer askAboutUnsavedWork();
    // Starts an updater from the program folder and closes the main window.
    void startUpdater(const std::string& programFile);
    // The plan check-lists, in registry order.
    std::vector<CheckList*> planLists();

    // The windows of the window registry, in creation order.
    std::vector<std::unique_ptr<Window>> windows_;
};

// The name of the updater program in the program folder.
std::string updaterProgramName();

} // namespace quorvel
