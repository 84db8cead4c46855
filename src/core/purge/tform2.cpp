/*
 * Drives the savings-purge wizard page by page. SpeedButton2Click tidies the page being left,
 * moves on and runs the work of the page reached: ticked plans become rows, rows receive
 * currencies and balances, and balances give the calculation bases, before interest and the
 * worksheet follow. The grids hold text, so the steps parse cells and format them again.
 * SpeedButton3Click turns the worksheet into the report; it is enabled on reaching the last page
 * and disabled by going back or starting over.
 */
#include "purge/tform2.h"

#include "common/conventions.h"
#include "common/cp1252.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/index_table.h"
#include "purge/purge_interest.h"
#include "purge/purge_report.h"
#include "shell/backup.h"
#include "shell/plan_selection.h"
#include "shell/snapshot.h"
#include "shell/workspace.h"

#include <cmath>
#include <optional>
#include <type_traits>

namespace quorvel {

namespace {

constexpr const char* kMoney = "#,##0.00";
constexpr const char* kEmptyDateMask = "  /  /    ";

// Plan-table columns read by the wizard.
constexpr int kPlanNameColumn = 0;
constexpr int kPlanCurrencyChangeColumn = 3;
constexpr int kPlanCurrencyColumn = 4;

void setCaptions(Grid& grid, std::initializer_list<const char*> captions) {
    int col = 0;
    for (const char* caption : captions)
        grid.setCell(col++, 0, caption);
}

// The month of a month key as a serial, or nothing when the key is not a month (an index
// grid with no table loaded has an empty last month).
std::optional<double> tryMonth(const std::string& key) {
    try {
        return monthKeyToDate(key);
    } catch (const ConversionError&) {
        // Only a failed conversion counts as "no month"; other exceptions pass through to the
        // caller.
        return std::nullopt;
    }
}

// Every line ends in CR LF, the last one included, and the joined text is converted to code page
// 1252 in one go.
std::string linesToFileBytes(const Memo& memo) {
    std::string text;
    for (const std::string& line : memo.lines)
        text += line + "\r\n";
    return utf8ToCp1252(text);
}

} // namespace

TForm2::TForm2(Workspace& ws) : Window("Form2", "Expurgos da Poupança"), ws_(ws) {}

// The visitor meets controls of several types, so the compile-time test lets only radio buttons
// through. All those of the same group are cleared, this one included, before it is ticked, which
// leaves exactly one ticked.
void TForm2::selectRadio(RadioButton& radio) {
    visit([&](const char*, auto& control) {
        if constexpr (std::is_same_v<std::decay_t<decltype(control)>, RadioButton>) {
            if (control.group == radio.group)
                control.checked = false;
        }
    });
    radio.checked = true;
}

void TForm2::FormShow() {
    // The GetEditMask methods find their columns by the exact titles set here, so a title changed
    // in one place only loses its input mask.
    setCaptions(SPlanos, {"Expurgo", "Data"});
    setCaptions(SSaldo, {"Expurgo", "Data", "Moeda", "Dia base", "Saldo"});
    setCaptions(SBase, {"Expurgo", "Diferença sobre o saldo em:", "Diferença %",
                        "Base de cálculo - valor faltante na conta em:", "Valor"});
    setCaptions(STJuros, {"Data Inicial", "Data Final", "Juros %"});
    setCaptions(Jmes, {"Data Inicial", "Data Final", "Juros %", "Juros Trimestrais"});
    setCaptions(amortizacao, {"Data", "Descrição", "Valor"});
    setCaptions(planilha, {"Moeda do inicio do período de rendimento", "Período de Rendimento",
                           "Rendimento (%)", "Moeda do inicio do mês de crédito em conta",
                           "Mês do crédito em conta", "Valor corrigido a partir da base de cálculo",
                           "Juros", "Valor + Juros"});
    Label5 = "Tabela atualizada até: " + latestMonth(ws_.indice);
    // An empty flag is neither "Sim" nor "Não", and JmesImageIndex would answer -1 for it.
    for (int r = 1; r < Jmes.rowCount(); ++r)
        if (Jmes.cell(3, r).empty())
            Jmes.setCell(3, r, "Não");
    // Back on the first page, "Finalizar" waits for the walk to the last page again.
    startOver();
    ws_.ui.hideWindow("Form5");
    ws_.ui.hideWindow("Form_conftodos");
}

// pagina is the step the wizard has reached and ActivePageIndex the page on show. endEdit goes by
// the second and SpeedButton2Click advances the first, so they have to be set together.
void TForm2::backToPage(int page) {
    pagina = page;
    ActivePageIndex = page;
}

// Runs the exit handlers of the page on show, so that typed text is normalised before later steps
// parse it.
void TForm2::endEdit() {
    switch (ActivePageIndex) {
    case Tab01:
        SPlanosExit();
        break;
    case TBBresser:
        SSaldoExit();
        break;
    case TabSheet3:
        SBaseExit();
        break;
    case TabJuros:
        STJurosExit();
        JmesExit();
        break;
    default:
        break;
    }
}

void TForm2::SpeedButton2Click() {
    // A conversion error abandons the press: the wizard stays on the page the user was on, so
    // the text that failed can be corrected there.
    const int paginaAntes = pagina;
    const int mostradaAntes = ActivePageIndex;
    try {
        endEdit();
        // The rows must exist before the page changes, because arriveOnSaldo reads SPlanos.
        if (pagina == Tab01)
            CPlanosx();
        // On kLastPage the index stays where it is, but the switch below still runs for that page.
        if (pagina < kLastPage)
            ++pagina;
        ActivePageIndex = pagina;
        switch (pagina) {
        case TBBresser:
            // The result can be ignored: a refusal has already put both page indexes back to
            // Tab01.
            arriveOnSaldo();
            break;
        case TabSheet3:
            arriveOnDiferenca();
            break;
        case TabAmortizacao:
            aplicarJurosProcessuais(*this);
            break;
        case TabBresser:
            for (int r = 1; r < planilha.rowCount(); ++r)
                for (int c = 0; c < planilha.colCount(); ++c)
                    planilha.setCell(c, r, "");
            // The title row and one blank row remain, so no figures of an earlier pass are left
            // when planocollor runs.
            planilha.setRowCount(2);
            planocollor();
            break;
        case TabSheet1:
            writeDailyBackup(ws_);
            SpeedButton3.enabled = true;
            break;
        default:
            break;
        }
    } catch (...) {
        // Only the page indexes are put back; cells changed before the error keep their new text.
        pagina = paginaAntes;
        ActivePageIndex = mostradaAntes;
        throw;
    }
}

// Checks the chosen plans and then builds the balance rows from them. A refusal shows its message,
// returns to the first page and gives false before SSaldo is touched.
bool TForm2::arriveOnSaldo() {
    const auto refuse = [&](const std::string& text) {
        ws_.ui.message(text);
        backToPage(Tab01);
        return false;
    };

    bool anyTicked = false;
    for (int i = 0; i < CPlanos.count(); ++i)
        anyTicked = anyTicked || CPlanos.isChecked(i);
    if (!anyTicked)
        return refuse("escolha um plano");

    // Monthly interest is not available with the ORTN/BTN/TR index.
    if (Rtr.checked) {
        // The choice is moved before the buttons are disabled, so a ticked RComjuros cannot stay
        // in force. When Rtr is no longer ticked, the next arrival enables both buttons but leaves
        // Rsemjuros ticked.
        selectRadio(Rsemjuros);
        Rsemjuros.enabled = false;
        RComjuros.enabled = false;
    } else {
        Rsemjuros.enabled = true;
        RComjuros.enabled = true;
    }

    if (!checkinteiro(SPlanos.cell(1, 1)))
        return refuse("escolha um plano");

    // Months are compared as serials, since as text 12/1990 would sort after 01/1991. Without a
    // last month in the index, the first row that holds a month is refused.
    const std::optional<double> lastMonth = tryMonth(latestMonth(ws_.indice));
    for (int r = 1; r < SPlanos.rowCount(); ++r) {
        const std::string& month = SPlanos.cell(1, r);
        if (!checkinteiro(month))
            continue;
        if (!lastMonth || monthKeyToDate(month) > *lastMonth)
            return refuse("A data " + month + " não existe na tabela, atualize o índice");
    }

    fillSaldoDefaults();

    // The last row of SPlanos is not carried over. With 4 rows there, title included, SSaldo gets
    // 3 rows and i runs over 1 and 2. With 2 rows or fewer, SSaldo keeps the rows it has.
    if (SPlanos.rowCount() > 2) {
        SSaldo.setRowCount(SPlanos.rowCount() - 1);
        for (int i = 1; i < SPlanos.rowCount() - 1; ++i) {
            SSaldo.setCell(0, i, SPlanos.cell(0, i));
            SSaldo.setCell(1, i, SPlanos.cell(1, i));
        }
    }

    const Grid& plans = ws_.form3.SPlanosini;
    for (int i = 1; i < SSaldo.rowCount(); ++i) {
        for (int k = 1; k < plans.rowCount(); ++k) {
            // The first plan-table row of that name gives the currency, whereas arriveOnDiferenca
            // lets the last one give the divisor. A name not found leaves the currency cell as it
            // was.
            if (plans.cell(kPlanNameColumn, k) == SSaldo.cell(0, i)) {
                SSaldo.setCell(2, i, plans.cell(kPlanCurrencyColumn, k));
                break;
            }
        }
    }

    amortizarx(*this);
    return true;
}

// Fills only the cells that checkinteiro rejects, so it can run on both arrivals without
// overwriting accepted days and balances.
void TForm2::fillSaldoDefaults() {
    for (int r = 1; r < SSaldo.rowCount(); ++r) {
        if (!checkinteiro(SSaldo.cell(3, r)))
            SSaldo.setCell(3, r, "1");
        if (!checkinteiro(SSaldo.cell(4, r)))
            SSaldo.setCell(4, r, "0,00");
    }
}

// Works out each calculation base as balance times percentage, divided by 100 and by the currency
// divisor. A balance of 1000 with 20 percent and a divisor of 1000 gives 1000 * 20 / 100 / 1000 =
// 0.20. Row i of SSaldo and row i of SBase must belong to the same plan, because the balance comes
// from one and the plan name and percentage from the other.
void TForm2::arriveOnDiferenca() {
    fillSaldoDefaults();
    const Grid& plans = ws_.form3.SPlanosini;
    for (int i = 1; i < SSaldo.rowCount(); ++i) {
        if (!checkinteiro(SSaldo.cell(4, i)))
            SSaldo.setCell(4, i, "0");
        if (!checkinteiro(SBase.cell(2, i)))
            SBase.setCell(2, i, "0");

        // The currency change of the plan's month: the last plan-table row of that name.
        long double divisor = 1;
        for (int k = 1; k < plans.rowCount(); ++k) {
            if (plans.cell(kPlanNameColumn, k) != SBase.cell(0, i))
                continue;
            const std::string& change = plans.cell(kPlanCurrencyChangeColumn, k);
            // A cell without a usable number means no division, hence 1. The loop does not stop at
            // a match, so a later row of the same name replaces the divisor.
            divisor = checkinteiro(change) ? RemovePontoPlain(change) : 1;
        }
        const long double base = RemovePontoPlain(SSaldo.cell(4, i)) *
                                 RemovePontoPlain(SBase.cell(2, i)) / 100 / divisor;
        SBase.setCell(4, i, formatfloatx(kMoney, base));
    }
}

void TForm2::SpeedButton3Click() {
    // SpeedButton8Click calls this method directly, so the disabled state has to be checked here
    // and not only by the button.
    if (!SpeedButton3.enabled)
        return;
    endEdit();
    for (int r = 1; r < SSaldo.rowCount(); ++r)
        if (checkinteiro(SSaldo.cell(4, r)))
            SSaldo.setCell(4, r, formatfloatx(kMoney, RemovePontoLimited(SSaldo.cell(4, r))));

    // The worksheet is dressed for the report (amortizations as deductions, the interest
    // columns); a report that cannot be written puts it back, so a second "Finalizar" does not
    // negate the amortizations twice.
    const Grid worksheet = planilha;
    try {
        showAmortizationsAsDeductions(planilha);
        // Without monthly interest column 6 is blanked together with its title, and column 7 is
        // headed as a plain value.
        if (Rsemjuros.checked) {
            for (int r = 0; r < planilha.rowCount(); ++r)
                planilha.setCell(6, r, "");
            planilha.setCell(7, 0, "Valor");
        } else {
            planilha.setCell(6, 0, "Juros");
            planilha.setCell(7, 0, "Juros + Valor");
        }
        trx();
        if (Rtr.checked)
            impx2(*this, ws_);
        else
            impx(*this, ws_);
    } catch (...) {
        planilha = worksheet;
        throw;
    }
    // Reached only once the report has been written. After a failed report the button is still
    // enabled and the window open, so the press can be repeated.
    salvarx(ws_, name());
    SpeedButton3.enabled = false;
    ws_.ui.hideWindow(name());
}

// Asks for a file name only when Salvar1Source has something to save; an empty answer saves
// nothing. If SpeedButton3 is disabled the first call does nothing, but an existing source can
// still be saved.
void TForm2::SpeedButton8Click(const std::function<std::optional<std::string>()>& askFileName) {
    SpeedButton3Click();
    if (Salvar1Source(ws_).empty())
        return;
    if (const std::optional<std::string> path = askFileName())
        Salvar1Click(ws_, *path);
}

// The three opening handlers call this before they load anything, so opened data is also walked
// through from the first page before a report can be made.
void TForm2::startOver() {
    backToPage(Tab01);
    SpeedButton3.enabled = false;
}

void TForm2::ToolbarButton971Click() {
    startOver();
    abrirpoupx(ws_);
}

void TForm2::SpeedButton18Click() {
    startOver();
    Abrirback(ws_);
}

void TForm2::SpeedButton5Click(const std::string& path) {
    startOver();
    Abrir1Click(ws_, path);
}

// Does not run endEdit, so text on the page being left stays as typed. On the first page the index
// does not move.
void TForm2::SpeedButton1Click() {
    if (pagina > 0)
        --pagina;
    ActivePageIndex = pagina;
    // Whatever is changed on an earlier page reaches the worksheet only by walking forward
    // again, so "Finalizar" waits for the last page.
    SpeedButton3.enabled = false;
}

void TForm2::SpeedButton4Click() {
    ws_.ui.hideWindow(name());
}

void TForm2::Button1Click() {
    ws_.ui.showWindow(ws_.form3.name());
}

void TForm2::Button3Click() {
    ws_.ui.showWindow(ws_.form4.name());
}

// The two files are written one after the other: if the second write fails, the first has already
// been replaced.
void TForm2::Button2Click() {
    writeFileAtomic(ws_.dataPath("cabecalho.dat"), linesToFileBytes(Memo1));
    writeFileAtomic(ws_.dataPath("rodape.dat"), linesToFileBytes(Memo2));
}

// Leaves the titles in row 0 alone and brings the grid back to them and two empty rows.
void TForm2::Button4Click() {
    for (int r = 1; r < STJuros.rowCount(); ++r)
        for (int c = 0; c < STJuros.colCount(); ++c)
            STJuros.setCell(c, r, "");
    STJuros.setRowCount(3);
    STJuros.setColCount(3);
}

void TForm2::Button5Click() {
    // The size is set first so that the loop also reaches rows just added: rows 1 to 4 all end up
    // with "Não".
    Jmes.setRowCount(5);
    for (int r = 1; r < Jmes.rowCount(); ++r) {
        for (int c = 0; c < 3; ++c)
            Jmes.setCell(c, r, "");
        Jmes.setCell(3, r, "Não");
    }
}

// Clears descriptions and values but keeps the dates in column 0.
void TForm2::Button6Click() {
    for (int r = 1; r < amortizacao.rowCount(); ++r) {
        amortizacao.setCell(1, r, "");
        amortizacao.setCell(2, r, "");
    }
}

void TForm2::CPlanosx() {
    // The qualifier is needed: inside this method the plain name would find the member itself, not
    // the shared function.
    quorvel::CPlanosx(ws_.form3.SPlanosini, CPlanos, ws_.indice, SPlanos, SBase,
                      {"Atualizar até", Cnaou.checked});
}

// A month that checkinteiro rejects is emptied here, whereas SBaseExit leaves such a cell as it
// is.
void TForm2::SPlanosExit() {
    for (int r = 1; r < SPlanos.rowCount(); ++r) {
        const std::string& month = SPlanos.cell(1, r);
        SPlanos.setCell(1, r, checkinteiro(month) ? validadataMA(month) : "");
    }
}

// Limits the base day to 28, a day that every month has, and drops a leading zero: 31 becomes 28,
// 05 becomes 5, and 15 stays as typed.
void TForm2::SSaldoExit() {
    for (int r = 1; r < SSaldo.rowCount(); ++r) {
        if (checkinteiro(SSaldo.cell(3, r))) {
            long double day = std::trunc(RemovePontoPlain(SSaldo.cell(3, r)));
            if (day > 28) {
                SSaldo.setCell(3, r, "28");
                day = 28;
            }
            if (day < 10)
                SSaldo.setCell(3, r, formatfloatx("0", day));
        }
        if (checkinteiro(SSaldo.cell(4, r)))
            SSaldo.setCell(4, r, formatfloatx(kMoney, RemovePontoLimited(SSaldo.cell(4, r))));
    }
}

void TForm2::SBaseExit() {
    // Columns 1 and 3 hold the two months; the percentage and the value are not touched.
    for (int r = 1; r < SBase.rowCount(); ++r)
        for (int c : {1, 3})
            if (checkinteiro(SBase.cell(c, r)))
                SBase.setCell(c, r, validadataMA(SBase.cell(c, r)));
}

namespace {

void normaliseDates(Grid& grid) {
    for (int r = 1; r < grid.rowCount(); ++r)
        for (int c : {0, 1})
            if (checkinteiro(grid.cell(c, r)))
                grid.setCell(c, r, validadata(grid.cell(c, r)));
}

// Compares with the whole blank mask, so a partly typed date is kept and only an untouched one is
// emptied.
void emptyUntypedDates(Grid& grid, int row) {
    for (int c : {0, 1})
        if (grid.cell(c, row) == kEmptyDateMask)
            grid.setCell(c, row, "");
}

} // namespace

void TForm2::STJurosExit() {
    normaliseDates(STJuros);
}

void TForm2::JmesExit() {
    normaliseDates(Jmes);
}

void TForm2::STJurosSetEditText(int row) {
    emptyUntypedDates(STJuros, row);
}

void TForm2::JmesSetEditText(int row) {
    emptyUntypedDates(Jmes, row);
}

namespace {

constexpr const char* kMonthMask = "!99/0000;1";
constexpr const char* kDateMask = "!99/99/0000;1";

// Looks a column up by the title in row 0, not by its number, so a mask follows its title. A title
// not in the list gives an empty mask.
std::string maskByCaption(const Grid& grid, int col,
                          std::initializer_list<std::pair<const char*, const char*>> masks) {
    for (const auto& [caption, mask] : masks)
        if (grid.cell(col, 0) == caption)
            return mask;
    return "";
}

} // namespace

std::string TForm2::SPlanosGetEditMask(int col) const {
    return maskByCaption(SPlanos, col, {{"Data", kMonthMask}});
}

std::string TForm2::SSaldoGetEditMask(int col) const {
    return maskByCaption(SSaldo, col, {{"Dia base", "!00;1"}});
}

std::string TForm2::SBaseGetEditMask(int col) const {
    return maskByCaption(SBase, col,
                         {{"Diferença sobre o saldo em:", kMonthMask},
                          {"Base de cálculo - valor faltante na conta em:", kMonthMask}});
}

std::string TForm2::STJurosGetEditMask(int col) const {
    return maskByCaption(STJuros, col, {{"Data Inicial", kDateMask}, {"Data Final", kDateMask}});
}

std::string TForm2::JmesGetEditMask(int col) const {
    return maskByCaption(Jmes, col, {{"Data Inicial", kDateMask}, {"Data Final", kDateMask}});
}

void TForm2::JmesSelectCell(int col, int row) {
    jmesCol_ = col;
    jmesRow_ = row;
    // Column 3 is switched by clicking, so it is closed to typing. Selecting the title row leaves
    // JmesEditable unchanged.
    if (row >= 1)
        JmesEditable = col != 3;
}

// Acts on the cell JmesSelectCell remembered, so the selection has to come first. The upper bound
// matters because Button5Click may have shortened the grid since. Only "Não" turns into "Sim"; any
// other text becomes "Não".
void TForm2::JmesClick() {
    if (jmesCol_ != 3 || jmesRow_ < 1 || jmesRow_ >= Jmes.rowCount())
        return;
    Jmes.setCell(3, jmesRow_, Jmes.cell(3, jmesRow_) == "Não" ? "Sim" : "Não");
}

// Gives 1 for "Sim", 0 for "Não" and -1 for titles, other columns, other texts and rows outside
// the grid.
int TForm2::JmesImageIndex(int col, int row) const {
    if (col != 3 || row < 1 || row >= Jmes.rowCount())
        return -1;
    if (Jmes.cell(col, row) == "Sim")
        return 1;
    if (Jmes.cell(col, row) == "Não")
        return 0;
    return -1;
}

} // namespace quorvel
