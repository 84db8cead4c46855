/*
 * Carries the shared behaviour of the index-table purge wizards: clean-up functions that address
 * grids by row and column number, and the PurgePages window that calls them as the user moves
 * between pages. Row 0 of the grids holds captions, and the edit masks are looked up by them, so
 * showPages has to run before masks are asked for. A forward press normalises the page shown,
 * gives the wizard its turn in beforePageTurn, moves the counter and computes the new page in
 * arriveOn. SSaldo and SBase are paired by row number, so both must list the plans in the same
 * order.
 */
#include "purge/purge_pages.h"

#include "common/conventions.h"
#include "common/cp1252.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/index_table.h"
#include "common/plan_table.h"
#include "purge/plan_selection.h"
#include "shell/plan_table_editor.h"
#include "shell/window_registry.h"

#include <cmath>

namespace quorvel {

namespace {

// The pages every PurgePages wizard has, in page-index order.
enum SharedPage { kPlanPage = 0, kSaldoPage = 1, kDiferencaPage = 2, kJurosPage = 3 };

// Ends each line with CR LF, the last one too, and converts the UTF-8 text to code page 1252. A
// memo without lines gives an empty file.
std::string linesToFileBytes(const Memo& memo) {
    std::string text;
    for (const std::string& line : memo.lines)
        text += line + "\r\n";
    return utf8ToCp1252(text);
}

} // namespace

void setCaptions(Grid& grid, std::initializer_list<const char*> captions) {
    int col = 0;
    for (const char* caption : captions)
        grid.setCell(col++, 0, caption);
}

void emptyDataRows(Grid& grid) {
    for (int r = 1; r < grid.rowCount(); ++r)
        for (int c = 0; c < grid.colCount(); ++c)
            grid.setCell(c, r, "");
}

void normalisePlanMonths(Grid& SPlanos) {
    for (int r = 1; r < SPlanos.rowCount(); ++r) {
        const std::string& month = SPlanos.cell(1, r);
        SPlanos.setCell(1, r, checkinteiro(month) ? validadataMA(month) : "");
    }
}

std::string dayCappedMessage(const std::string& plan, const std::string& day) {
    return "Dia base " + day + " do " + plan +
           " trocado por 28: o cálculo usa o dia 28 para os dias 29, 30 e 31.";
}

// Works on the truncated day: "31" is reported and becomes "28", "05" becomes "5", and a day from
// 10 to 28 keeps the text as typed. Cells without a digit are left for fillSaldoDefaults.
void normaliseBalances(Grid& SSaldo, UserInterface& ui) {
    std::string capped;
    for (int r = 1; r < SSaldo.rowCount(); ++r) {
        if (checkinteiro(SSaldo.cell(3, r))) {
            long double day = std::trunc(RemovePontoPlain(SSaldo.cell(3, r)));
            if (day > 28) {
                if (!capped.empty())
                    capped += '\n';
                // Built before the cell and day are overwritten, because the message quotes the
                // day the user typed.
                capped += dayCappedMessage(SSaldo.cell(0, r), formatfloatx("0", day));
                SSaldo.setCell(3, r, "28");
                day = 28;
            }
            if (day < 10)
                SSaldo.setCell(3, r, formatfloatx("0", day));
        }
        if (checkinteiro(SSaldo.cell(4, r)))
            SSaldo.setCell(4, r, formatfloatx(kMoney, RemovePontoLimited(SSaldo.cell(4, r))));
    }
    // Shown after the loop, so the whole grid is already normalised when the user reads the one
    // message.
    if (!capped.empty())
        ui.message(capped);
}

// Unlike normalisePlanMonths, a cell without a digit keeps its text here.
void normaliseBaseMonths(Grid& SBase) {
    for (int r = 1; r < SBase.rowCount(); ++r)
        for (int c : {1, 3})
            if (checkinteiro(SBase.cell(c, r)))
                SBase.setCell(c, r, validadataMA(SBase.cell(c, r)));
}

void normaliseDates(Grid& grid) {
    for (int r = 1; r < grid.rowCount(); ++r)
        for (int c : {0, 1})
            if (checkinteiro(grid.cell(c, r)))
                grid.setCell(c, r, validadata(grid.cell(c, r)));
}

void emptyUntypedDates(Grid& grid, int row) {
    for (int c : {0, 1})
        if (grid.cell(c, row) == kEmptyDateMask)
            grid.setCell(c, row, "");
}

// The caption must match exactly, so the texts passed in have to stay the same as those showPages
// writes; a changed caption silently turns the column into free text.
std::string maskByCaption(const Grid& grid, int col,
                          std::initializer_list<std::pair<const char*, const char*>> masks) {
    for (const auto& [caption, mask] : masks)
        if (grid.cell(col, 0) == caption)
            return mask;
    return "";
}

void fillSaldoDefaults(Grid& SSaldo) {
    for (int r = 1; r < SSaldo.rowCount(); ++r) {
        if (!checkinteiro(SSaldo.cell(3, r)))
            SSaldo.setCell(3, r, "1");
        if (!checkinteiro(SSaldo.cell(4, r)))
            SSaldo.setCell(4, r, "0,00");
    }
}

// SPlanos holds the caption row, the plans and the final-date row. With 4 rows there are two
// plans, so SSaldo gets 3 rows and rows 1 and 2 are copied. With 2 rows or fewer there is no plan
// and SSaldo keeps what it had.
void copyPlanRows(const Grid& SPlanos, Grid& SSaldo) {
    if (SPlanos.rowCount() > 2) {
        SSaldo.setRowCount(SPlanos.rowCount() - 1);
        for (int i = 1; i < SPlanos.rowCount() - 1; ++i) {
            SSaldo.setCell(0, i, SPlanos.cell(0, i));
            SSaldo.setCell(1, i, SPlanos.cell(1, i));
        }
    }
}

void fillSaldoRows(const Grid& SPlanos, const Grid& planTable, Grid& SSaldo) {
    copyPlanRows(SPlanos, SSaldo);
    for (int i = 1; i < SSaldo.rowCount(); ++i) {
        for (int k = 1; k < planTable.rowCount(); ++k) {
            // Stops at the first row of that name. A plan missing from the table keeps the
            // currency already in its cell.
            if (planTable.cell(plan_table::kName, k) == SSaldo.cell(0, i)) {
                SSaldo.setCell(2, i, planTable.cell(plan_table::kCurrency, k));
                break;
            }
        }
    }
}

// Pairs row i of SSaldo with row i of SBase, so SBase needs at least as many rows. A conversion
// failure leaves the rows before it already computed.
void computeBaseAmounts(Grid& SSaldo, Grid& SBase, const Grid& planTable) {
    fillSaldoDefaults(SSaldo);
    for (int i = 1; i < SSaldo.rowCount(); ++i) {
        if (!checkinteiro(SSaldo.cell(4, i)))
            SSaldo.setCell(4, i, "0");
        if (!checkinteiro(SBase.cell(2, i)))
            SBase.setCell(2, i, "0");

        // The currency change of the plan's month: the last plan-table row of that name.
        long double divisor = 1;
        // There is no break on purpose of the rule above: a later row of the same name replaces
        // the divisor, even putting it back to 1 when its change holds no digit.
        for (int k = 1; k < planTable.rowCount(); ++k) {
            if (planTable.cell(plan_table::kName, k) != SBase.cell(0, i))
                continue;
            const std::string& change = planTable.cell(plan_table::kCurrencyChange, k);
            divisor = checkinteiro(change) ? RemovePontoPlain(change) : 1;
        }
        // A balance of 50.000,00 with a difference of 20% and a currency change of 1000 gives
        // 50000 x 20 / 100 / 1000 = 10. Without a currency change the same plan gives 10000.
        const long double base = RemovePontoPlain(SSaldo.cell(4, i)) *
                                 RemovePontoPlain(SBase.cell(2, i)) / 100 / divisor;
        SBase.setCell(4, i, formatfloatx(kMoney, base));
    }
}

void writeHeaderAndFooter(const std::string& dataDirectory, const Memo& header,
                          const Memo& footer) {
    writeFileAtomic(joinPath(dataDirectory, "cabecalho.dat"), linesToFileBytes(header));
    writeFileAtomic(joinPath(dataDirectory, "rodape.dat"), linesToFileBytes(footer));
}

PurgePages::PurgePages(WindowContext& context, std::string caption, PurgePagesLayout layout,
                       PurgeRoutines routines)
    : Window(std::move(caption)), context_(context), layout_(layout), routines_(routines) {}

void PurgePages::selectRadio(RadioButton& radio) {
    selectRadioIn(*this, radio);
}

void PurgePages::showPages() {
    setCaptions(SPlanos, {"Expurgo", "Data"});
    setCaptions(SSaldo, {"Expurgo", "Data", "Moeda", "Dia base", "Saldo"});
    setCaptions(SBase, {"Expurgo", "Diferença sobre o saldo em:", "Diferença %",
                        "Base de cálculo - valor faltante na conta em:", "Valor"});
    setCaptions(STJuros, {"Data Inicial", "Data Final", "Juros %"});
    setCaptions(Jmes, {"Data Inicial", "Data Final", "Juros %", "Juros Trimestrais"});
    // Read from the index table at the moment of showing; a table loaded later does not change the
    // label until showPages runs again.
    Label5 = "Tabela atualizada até: " + latestMonth(context_.indice);
    // Only empty cells get the default, so a "Sim" already in the grid survives showing the window
    // again.
    for (int r = 1; r < Jmes.rowCount(); ++r)
        if (Jmes.cell(3, r).empty())
            Jmes.setCell(3, r, "Não");
    // Back on the first page, "Finalizar" waits for the walk to the last page again.
    startOver();
}

// Sets the counter and the page shown together; endEdit goes by the second and the forward walk by
// the first, so they must agree.
void PurgePages::backToPage(int page) {
    pagina = page;
    ActivePageIndex = page;
}

void PurgePages::startOver() {
    backToPage(kPlanPage);
    SpeedButton3.enabled = false;
}

// Chosen by the page shown, not by the counter. Pages after "Juros" have no shared grid to
// normalise.
void PurgePages::endEdit() {
    switch (ActivePageIndex) {
    case kPlanPage:
        SPlanosExit();
        break;
    case kSaldoPage:
        SSaldoExit();
        break;
    case kDiferencaPage:
        SBaseExit();
        break;
    case kJurosPage:
        STJurosExit();
        exitInterestPage();
        break;
    default:
        break;
    }
}

void PurgePages::SpeedButton2Click() {
    // A failure abandons the press: the wizard stays on the page the user was on, so the text
    // that failed can be corrected there.
    const int paginaAntes = pagina;
    const int mostradaAntes = ActivePageIndex;
    try {
        // The order matters: the texts are normalised before beforePageTurn reads them, and the
        // counter has moved before arriveOn computes. On the last page the counter stays and
        // arriveOn runs again for the same page.
        endEdit();
        beforePageTurn();
        if (pagina < layout_.lastPage)
            ++pagina;
        ActivePageIndex = pagina;
        arriveOn(pagina);
    } catch (...) {
        // Only the two page numbers go back; cells already normalised keep their new text. The
        // rethrow lets the caller report the failure.
        pagina = paginaAntes;
        ActivePageIndex = mostradaAntes;
        throw;
    }
}

void PurgePages::SpeedButton1Click() {
    if (pagina > 0)
        --pagina;
    ActivePageIndex = pagina;
    // Whatever is changed on an earlier page reaches the worksheet only by walking forward
    // again, so "Finalizar" waits for the last page.
    SpeedButton3.enabled = false;
}

// Starts from the current page, so on the last page it goes straight to "Finalizar". Only
// ConversionError becomes a returned text; other exceptions reach the caller.
std::optional<std::string> PurgePages::walkToEndAndFinish() {
    try {
        while (pagina < layout_.lastPage) {
            const int before = pagina;
            SpeedButton2Click();
            // arriveOn may send the wizard back instead of forward. This test and the next one end
            // the walk then; otherwise the loop could repeat the same pages without end.
            if (pagina == kPlanPage)
                return "o assistente voltou à primeira página; o cálculo não foi refeito.";
            if (pagina <= before)
                return "o assistente não avançou da página " + std::to_string(before) +
                       "; o cálculo não foi refeito.";
        }
        SpeedButton3Click();
    } catch (const ConversionError& error) {
        // SpeedButton2Click has already restored the counter, so a failure while arriving on page
        // 2 from page 1 is reported as page 1.
        return std::string(layout_.failureKind) + " na página " + std::to_string(pagina) +
               " do assistente: " + error.what();
    }
    return std::nullopt;
}

void PurgePages::ToolbarButton971Click() {
    startOver();
    routines_.fresh(context_.mainWindow);
}

void PurgePages::SpeedButton18Click() {
    startOver();
    routines_.lastBackup(context_.mainWindow);
}

void PurgePages::SpeedButton5Click(const std::string& path) {
    startOver();
    routines_.open(context_.mainWindow, path);
}

void PurgePages::SpeedButton4Click() {
    context_.ui.hideWindow(name());
}

void PurgePages::Button1Click() {
    context_.ui.showWindow(std::string(savedNameOf<PlanTableEditor>()));
}

void PurgePages::Button2Click() {
    writeHeaderAndFooter(context_.dataDirectory, Memo1, Memo2);
}

void PurgePages::clearProceduralInterest() {
    // Emptied before shrinking, so the fourth column and the "Total" row are blanked while they
    // are still part of the grid.
    emptyDataRows(STJuros);
    STJuros.setRowCount(3);
    STJuros.setColCount(3);
}

// Leaves four empty periods below the captions, with "Não" in the last column as showPages would
// set it.
void PurgePages::Button5Click() {
    Jmes.setRowCount(5);
    for (int r = 1; r < Jmes.rowCount(); ++r) {
        for (int c = 0; c < 3; ++c)
            Jmes.setCell(c, r, "");
        Jmes.setCell(3, r, "Não");
    }
}

void PurgePages::CPlanosx() {
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function that does the work.
    quorvel::CPlanosx(context_.plans, CPlanos, context_.indice, SPlanos, SBase,
                      {layout_.finalDateRow, Cnaou.checked});
}

void PurgePages::SPlanosExit() {
    normalisePlanMonths(SPlanos);
}

void PurgePages::SSaldoExit() {
    normaliseBalances(SSaldo, context_.ui);
}

void PurgePages::SBaseExit() {
    normaliseBaseMonths(SBase);
}

void PurgePages::STJurosExit() {
    normaliseDates(STJuros);
}

void PurgePages::STJurosSetEditText(int row) {
    // Comes first so that followProceduralInterest sees an empty date and not the bare mask.
    emptyUntypedDates(STJuros, row);
    followProceduralInterest();
}

std::string PurgePages::SPlanosGetEditMask(int col) const {
    return maskByCaption(SPlanos, col, {{"Data", kMonthMask}});
}

std::string PurgePages::SBaseGetEditMask(int col) const {
    return maskByCaption(SBase, col,
                         {{"Diferença sobre o saldo em:", kMonthMask},
                          {"Base de cálculo - valor faltante na conta em:", kMonthMask}});
}

std::string PurgePages::STJurosGetEditMask(int col) const {
    return maskByCaption(STJuros, col, {{"Data Inicial", kDateMask}, {"Data Final", kDateMask}});
}

} // namespace quorvel
