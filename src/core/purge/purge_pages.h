#pragma once
// The page rules the index-table purge wizards share: the captions of their grids, the
// normalisations that run when a grid is left, the edit masks chosen by a column's caption, the
// balance page's defaults and rows, the base amounts of the "Diferença" page and the header and
// footer files of "Gravar". Each wizard calls these from its own handlers; PurgePages holds the
// controls and handlers the wizards have in common.
#include "common/controls.h"
#include "common/conventions.h"
#include "common/grid.h"
#include "shell/user_interface.h"
#include "shell/window.h"
#include "shell/window_context.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

class IniFile;

// Writes the captions into row 0 from column 0 on.
void setCaptions(Grid& grid, std::initializer_list<const char*> captions);

// Empties every cell of the data rows (row 0 stays).
void emptyDataRows(Grid& grid);

// --- Exit normalisations ---------------------------------------------------------------------
// SPlanos: column 1 through validadataMA when it holds a digit, else emptied.
void normalisePlanMonths(Grid& SPlanos);
// SSaldo: "Dia base" capped at 28 and written without a leading zero below 10; "Saldo"
// reformatted "#,##0.00". A day above 28 is not changed silently: `ui` is told which plan's
// day became 28 (one message for all of them).
void normaliseBalances(Grid& SSaldo, UserInterface& ui);
// The message naming a day above 28 that became 28 (the plan of column 0, the day typed).
std::string dayCappedMessage(const std::string& plan, const std::string& day);
// SBase: columns 1 and 3 through validadataMA when they hold a digit.
void normaliseBaseMonths(Grid& SBase);
// STJuros, Jmes: columns 0 and 1 through validadata when they hold a digit.
void normaliseDates(Grid& grid);
// After a cell of the row is edited: a date cell still holding the empty mask is emptied.
void emptyUntypedDates(Grid& grid, int row);

// --- Edit masks ------------------------------------------------------------------------------
inline constexpr const char* kDayMask = "!00;1";
// The mask of the first caption pair matching row 0 of the column; empty for free text.
std::string maskByCaption(const Grid& grid, int col,
                          std::initializer_list<std::pair<const char*, const char*>> masks);

// --- "Saldo" and "Diferença" pages -----------------------------------------------------------
// "Dia base" without a digit becomes "1", "Saldo" without a digit "0,00".
void fillSaldoDefaults(Grid& SSaldo);
// One SSaldo row per chosen plan (when SPlanos has more than its final-date row) with the plan's
// name and month; the "Moeda" column is left as it is.
void copyPlanRows(const Grid& SPlanos, Grid& SSaldo);
// One SSaldo row per chosen plan (when SPlanos has more than its final-date row) with the plan's
// name and month, and the "Moeda" of the first plan-table row of that name.
void fillSaldoRows(const Grid& SPlanos, const Grid& planTable, Grid& SSaldo);
// SBase "Valor" := "Saldo" x "Diferença %" / 100 / the plan's "Mudança de Moeda" (the last
// plan-table row of that name; 1 without a digit). Throws ConversionError.
void computeBaseAmounts(Grid& SSaldo, Grid& SBase, const Grid& planTable);

// --- "Gravar" --------------------------------------------------------------------------------
// Memo1 to cabecalho.dat and Memo2 to rodape.dat in the folder. Throws FileError.
void writeHeaderAndFooter(const std::string& dataDirectory, const Memo& header, const Memo& footer);

// --- The shared window -----------------------------------------------------------------------
// What a PurgePages window does its own way in the shared steps.
struct PurgePagesLayout {
    // The index of the last page ("Cabeçalho/Rodapé/Notas").
    int lastPage;
    // The caption of SPlanos's final-date row.
    const char* finalDateRow;
    // How walkToEndAndFinish names a conversion failure, before " na página N".
    const char* failureKind;
};

// The main window's routines behind a wizard's "Novo", "Abrir Backup" and the invisible "Abrir".
struct PurgeRoutines {
    void (*fresh)(Workspace&);
    void (*lastBackup)(Workspace&);
    void (*open)(Workspace&, const std::string& path);
};

// The index-table purge wizards (the daily-table wizards and the state judicial-debt wizard):
// the controls they share, by the same names, and the handlers that work the same way on each.
// Pages 0 to 3 ("Escolha o plano", "Saldo", "Diferença", "Juros") are the same in all of them;
// each wizard lists its controls, adds its own, and says what arriving on a page computes.
class PurgePages : public Window {
public:
    // The "aviso:" lines of a reopened calculation whose grids hold values no one types on the
    // screen (purgeValueWarnings). `snapshot` is the file it was restored from.
    std::vector<std::string> rerunWarnings(const IniFile& snapshot) const override;

    // --- Page 0: "Expurgo", "Data"; the last row is the final date ---
    Grid SPlanos{2, 4, 0, 1};
    CheckList CPlanos;
    Button Button1{"Adicionar Expurgo"};
    CheckBox Cnaou{"Não usar juros remuneratórios nos expurgos", false};

    // --- Page 1 "Saldo": "Expurgo", "Data", "Moeda" (fixed), "Dia base", "Saldo" ---
    Grid SSaldo{5, 2, 3, 1};

    // --- Page 2 "Diferença" (read-only): "Expurgo", "Diferença sobre o saldo em:",
    // "Diferença %", "Base de cálculo - valor faltante na conta em:", "Valor" ---
    Grid SBase{5, 2, 0, 1};

    // --- Page 3 "Juros" (the interest types are invisible, only written to the backup) ---
    CheckBox Cprorata{"Pró-rata", false};
    // "Data Inicial", "Data Final", "Juros %" (a fourth captionless column and a "Total" row
    // after the procedural interest is computed).
    Grid STJuros{3, 3, 0, 1};
    RadioButton Rcomposto{"Compostos", "jurosprocessuais", false};
    RadioButton Rsimples{"Simples", "jurosprocessuais", true};
    RadioButton Rmes{"Mês a mês", "jurosprocessuais", false};
    RadioButton Rsemjuros{"Não", "jurosmes", true};
    RadioButton RComjuros{"Sim", "jurosmes", false};
    Button Button5{"Limpar"};
    // "Data Inicial", "Data Final", "Juros %", "Juros Trimestrais" ("Sim"/"Não").
    Grid Jmes{4, 5, 0, 1};

    // --- Fees ---
    CheckBox Chono{"Aplicar honorários", false};
    RadioButton Rpor{"Como porcentagem", "honorarios", true};
    RadioButton Rvalor{"Como valor", "honorarios", false};
    MoneyEdit Ehono;

    // --- Last page "Cabeçalho/Rodapé/Notas" ---
    CheckBox Cnotas{"Exibir Notas Finais sobre cálculos", true};
    Memo Memo1; // report header
    Memo Memo2; // report footer
    Button Button2{"Gravar"};
    Button SpeedButton8{"Para Salvar o Cálculo Clique Aqui", true, false};

    // --- Top panel ---
    Button ToolbarButton971{"Novo"};
    Button SpeedButton18{"Abrir último Backup"};
    Button SpeedButton5{"Abrir", true, false};

    // --- Bottom panel ---
    Button SpeedButton4{"Fechar"};
    Button SpeedButton1{"Anterior"};
    Button SpeedButton2{"Próximo"};
    Button SpeedButton3{"Finalizar", false};

    // "Tabela atualizada até: " + the last month of the index table when the window was shown.
    std::string Label5;

    // The page counter and the page shown.
    int pagina = 0;
    int ActivePageIndex = 0;

    // Checks `radio` and unchecks the other buttons of its group.
    void selectRadio(RadioButton& radio);

    // --- Events ---
    // "Próximo": computes what the page it arrives on shows. A failure (a text that does not
    // convert, ...) abandons the press and the wizard stays on the page the user was on.
    void SpeedButton2Click();
    // "Anterior": moves back; "Finalizar" waits until the last page is reached again.
    void SpeedButton1Click();
    // "Finalizar": writes the report and closes the wizard.
    virtual void SpeedButton3Click() = 0;
    // A reopened calculation finished without a screen: "Próximo" up to the last page, then
    // "Finalizar". Returns why it stopped short, or nothing when the report was written.
    std::optional<std::string> walkToEndAndFinish();
    // "Novo", "Abrir Backup" and "Abrir" (a file of the wizard's kind): the first page, then
    // the main window's routine.
    void ToolbarButton971Click();
    void SpeedButton18Click();
    virtual void SpeedButton5Click(const std::string& path);
    // "Fechar".
    void SpeedButton4Click();
    // "Adicionar Expurgo": shows the plan editor.
    void Button1Click();
    // "Gravar": Memo1 to cabecalho.dat, Memo2 to rodape.dat. Throws FileError.
    void Button2Click();
    // "Limpar" of the monthly interest.
    void Button5Click();

    // Plan selection: the ticked plans become the rows of SPlanos and SBase.
    void CPlanosx();
    void CPlanosClick() { CPlanosx(); }

    // Normalisations when a grid loses focus.
    void SPlanosExit();
    void SSaldoExit();
    void SBaseExit();
    void STJurosExit();
    // After a cell of a row is edited: a date cell still holding the empty mask is emptied, and
    // the interest the window shows beside the periods follows the edit.
    void STJurosSetEditText(int row);
    // The edit mask of a cell, chosen by its column's caption; empty for free text.
    std::string SPlanosGetEditMask(int col) const;
    std::string SBaseGetEditMask(int col) const;
    std::string STJurosGetEditMask(int col) const;

protected:
    PurgePages(WindowContext& context, std::string caption, PurgePagesLayout layout,
               PurgeRoutines routines);

    // What every wizard does when shown: the captions of the grids of pages 0 to 3, Label5, the
    // "Juros Trimestrais" defaults and the first page.
    void showPages();
    // "Limpar" of the procedural interest: STJuros emptied, back to 3 rows and 3 columns.
    void clearProceduralInterest();
    // Runs the exit normalisation of the controls on the page shown, as leaving a cell edit
    // does.
    void endEdit();
    void startOver();
    void backToPage(int page);

    // --- What each wizard does its own way in "Próximo" ---
    // Before the page counter moves (the plan selection of the first page).
    virtual void beforePageTurn() = 0;
    // The steps of arriving on `page`.
    virtual void arriveOn(int page) = 0;
    // The exit normalisation of the "Juros" page's controls other than STJuros.
    virtual void exitInterestPage() = 0;
    // The interest of the STJuros periods, shown while they are typed (a wizard that shows none
    // does nothing).
    virtual void followProceduralInterest() {}

    // Control lists the wizards' visit() share, in their order.
    template <class V> void visitMonthlyInterest(V& v) {
        v("Rsemjuros", Rsemjuros);
        v("RComjuros", RComjuros);
        v("Button5", Button5);
        v("Jmes", Jmes);
    }
    template <class V> void visitFees(V& v) {
        v("Chono", Chono);
        v("Rpor", Rpor);
        v("Rvalor", Rvalor);
        v("Ehono", Ehono);
    }
    template <class V> void visitNotesPage(V& v) {
        v("Cnotas", Cnotas);
        v("Memo1", Memo1);
        v("Memo2", Memo2);
        v("Button2", Button2);
        v("SpeedButton8", SpeedButton8);
    }
    template <class V> void visitPanels(V& v) {
        v("ToolbarButton971", ToolbarButton971);
        v("SpeedButton18", SpeedButton18);
        v("SpeedButton5", SpeedButton5);
        v("SpeedButton4", SpeedButton4);
        v("SpeedButton1", SpeedButton1);
        v("SpeedButton2", SpeedButton2);
        v("SpeedButton3", SpeedButton3);
    }

    WindowContext& context_;

private:
    const PurgePagesLayout layout_;
    const PurgeRoutines routines_;
};

} // namespace quorvel
