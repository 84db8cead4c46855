#pragma once
// The main window over the core Workspace: the menus "Arquivos" and "Ajuda", the tab strip of
// speed buttons and report font, and the tab strip with the report view and the index grid.
// Every handler is one call into the workspace, after which the window redraws what the core
// may have changed (the index grid, "Salvar", the caption, the font fields).
#include <QMainWindow>

#include <functional>
#include <optional>
#include <string>

class QAction;
class QComboBox;
class QMenu;
class QTabWidget;
class QToolButton;

namespace quorvel {
class Workspace;
}

namespace quorvel::ui {

class GridView;
class QtUserInterface;
class ReportToolbars;
class ReportView;

// "Exportar PDF": refused while the view is empty; a written file is confirmed with its path.
inline constexpr const char* kNothingToExport = "Não há relatório na tela para exportar.";
inline constexpr const char* kPdfWritten = "PDF gravado em ";
// "Salvar" of a calculation whose report has typed text: %1 is the report file beside it.
inline constexpr const char* kKeepEditedReport =
    "O texto digitado no relatório não fica no arquivo do cálculo. Deseja gravar o relatório "
    "alterado em %1?";
// "Cálculos recentes": how many files the menu keeps, and the message for one that is gone.
inline constexpr int kRecentFilesKept = 8;
inline constexpr const char* kRecentFileMissing = "O arquivo não existe mais: ";

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window and every other window, registering them with `ui`.
    MainWindow(Workspace& ws, QtUserInterface& ui, QWidget* parent = nullptr);

    // Start-up steps that need the windows: folders, blank report page in design mode, the
    // font list of the report bar, the caption with the version. An application-data folder
    // given replaces the user's (the demonstration's run folder).
    void FormCreate(const QString& programFile, const QString& applicationDataFolder = {});
    // Runs once when the window is first shown: settings files, plan tables, index table and
    // the first-run offer to download the tables. False when start-up was abandoned.
    bool FormShow();

    // A calculation file named on the program's command line (as the file manager opens one),
    // opened as "Abrir" opens its kind; a failure is shown like any other.
    void openDocument(const QString& path);

    // The report area before any report: what the program does, its calculators, the recent
    // calculations and (demonstration mode) the examples, as links that open them.
    void showStartPage();

    // Redraws the controls that show workspace state.
    void syncFromCore();

    ReportView* WB;
    ReportToolbars* reportBars;
    GridView* indice;
    QTabWidget* PageControl1;
    QTabWidget* PageControl2;
    QComboBox* Cnomefont;
    QComboBox* Cfont;

    QToolButton* SpeedButton3;   // "Imprimir"
    QToolButton* SpeedButtonPdf; // "Exportar PDF"
    QToolButton* SpeedButton4;   // "Calcular"
    QToolButton* Speedx2;        // "Atualizar"
    QToolButton* SpeedButton8;   // "Rendimento"
    QToolButton* bfgt;           // "FGTS"
    QToolButton* SpeedButton2;   // "Fechar"
    QToolButton* SpeedButton5;   // "Abrir"
    QToolButton* Ssalvar;        // "Salvar"
    // "Exportar planilha", beside "Exportar PDF".
    QToolButton* SpeedButtonPlanilha;

    QMenu* PopupMenu2;
    QMenu* Popupatualiza;
    QMenu* Popupfgts;
    QMenu* PopupMenu1;
    QAction* VisualizarImpresso1;

    // A folder deleted when the program ends (the demonstration's copies): its files never
    // join the recent list.
    void setTemporaryFolder(const QString& folder) { temporaryFolder_ = folder; }

    // The data files shipped with the program: a table with their bytes counts as published.
    void setShippedDataFolder(const QString& folder) { shippedDataFolder_ = folder; }

    // Every menu item, found by its name (e.g. "PoupanaDiria1").
    QAction* menuItem(const QString& name) const;
    // "Cálculos recentes" (`Recentes1`): the ".exp30" files last saved or opened, newest first.
    QMenu* Recentes1;
    QStringList recentFiles() const;
    // Opens a saved calculation as "Versão atual" does, without the dialog: after the
    // unsaved-work question, as every way of opening a calculation.
    void openCalculation(const QString& file);

public slots:
    // Main menu "Arquivos" / "Calcular".
    void PoupanaDiria1Click();
    void PoupanaJustiaFederal1Click();
    void PoupanaConfiguradacomPlanoCollorIeII1Click();
    void PoupanaConfiguradacomPlanoCollorIeII0119911Click();
    void DbitosJudiciaisSoPaulo1Click();
    void DbitosJudiciaisSoPaulomsams2Click();
    void DbitosJudiciaisMGMTMSESmsams1Click();
    void JustiaFederal1Click();
    // Main menu "Arquivos".
    void Selecionartudo1Click();
    void Copiar1Click();
    void ExcluirBackupCorrompido1Click();
    void VisualizarImpresso1Click();
    void Fechar1Click();
    // Main menu "Ajuda".
    void Ajuda1Click();
    void Sobre2Click();
    // PopupMenu2.
    void MenuItem1Click();
    void PoupanaJustiaFederal2Click();
    void PoupanaConfiguradacomPlanoCollor1Click();
    void PoupanaConfiguradacomPlanoCollorIeII0119912Click();
    void MenuItem2Click();
    void DbitosJudiciaisSPmsams1Click();
    void DbitosJudiciaisPRmsams1Click();
    void DbitosJudiciaisPRmsamsexpurgado1Click();
    void JustiaFederal2Click();
    // Popupfgts.
    void ExpurgosdoFGTS1Click();
    void FGTSJurosProgressivos1Click();
    // "Cálculo em lote...": many savers computed on one model calculation.
    void CalculoEmLote1Click();
    // "Tabelas": the catalogue of index tables and their import (menu and the "Índice" tab).
    void Tabelas1Click();
    // Popupatualiza.
    void Atualizaodosndices1Click();
    void PginadeatualizaodosoftwarenaInternet1Click();
    // Speed buttons.
    void SpeedButton3Click();
    void SpeedButtonPdfClick();
    void SpeedButtonPlanilhaClick();
    void SpeedButton4Click();
    void Speedx2Click();
    void SpeedButton8Click();
    void bfgtClick();
    void SpeedButton2Click();
    void SpeedButton5Click();
    void SsalvarClick();
    // PopupMenu1.
    void Versoatual301Click();
    void PoupanaDiriacomopesdeconfigurao1Click();
    void DbitosJudiciaisSoPaulomsams3Click();
    void JustiaFederal3Click();
    void Poupanaconfigurado1Click();
    void PoupanaConfiguradacomPlanoCollorIeII2Click();
    void PoupanaConfiguradacomPlanoCollorIeII0119913Click();
    // "Versões anteriores" > "Débitos Judiciais São Paulo e ENCOGE": the state wizard's first
    // page, then an ".e12" file opened.
    void DbitosJudiciaisSoPauloeENCOGE1Click();
    // "Configurar Fonte".
    void CnomefontChange();
    void CfontChange();
    // Index grid.
    void indiceSelectCell(int col, int row);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Runs one workspace operation as one event: core failures are shown, then the window
    // redraws from the core.
    template <class F> void run(F&& operation);
    template <class W> void openConfigured();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption,
                     void (MainWindow::*slot)() = nullptr);
    QToolButton* addSpeedButton(QWidget* bar, const char* name, const QString& caption,
                                const QString& hint, QMenu* popup = nullptr);
    void buildMenus();
    void buildPopups();
    QWidget* buildButtonsTab();
    QWidget* buildFontTab();
    void openBelow(QToolButton* button, QMenu* menu);
    // Takes the focus off the active control, so that a cell edit in progress is committed.
    void dropFocus();
    // Asked before a file opened replaces the calculation shown: the closing question when
    // there is unsaved work. True when the opening may go on.
    bool mayReplaceCalculation();
    // After "Salvar" wrote `calculation`: text typed into its report is not in that file (it
    // re-runs on opening), so it is offered to be kept beside it, as an HTML file of its name.
    void offerEditedReport(const QString& calculation);
    // Whether `file` is a calculation that names its calculator; says why not when it is not.
    bool namesACalculator(const QString& file);
    // "Versões anteriores": a file of an earlier format opened into its wizard by `open`.
    void openOlderFile(const std::function<void()>& open);
    void writeFontSettings();
    // Puts `file` first in the recent list (kept in the desktop settings) and redraws the menu.
    void rememberRecent(const QString& file);
    void fillRecentMenu();
    // The title bar: the caption, then the calculation's file name, marked while it has changes
    // not saved, or "cálculo não salvo" for a finished calculation never saved.
    QString titleText();

    Workspace& ws_;
    QtUserInterface& ui_;
    bool closeAllowed_ = false;
    // The file the recent list was last told about.
    std::string rememberedFile_;
    QAction* Salvar1 = nullptr;
    // The file name the last "Salvar" was given (none when it was cancelled).
    std::optional<std::string> savePathChosen_;
    QString shippedDataFolder_;
    QString temporaryFolder_;
};

} // namespace quorvel::ui
