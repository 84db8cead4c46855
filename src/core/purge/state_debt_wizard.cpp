/*
 * Runs the pages of the state debt calculation, each page working on the grids the earlier ones
 * filled. The ticked plans lead to the balances in SSaldo, these to the base amounts in SBase, and
 * these to planilha, where one division and one multiplication by the court table's indices
 * correct each amount. Arriving on a page triggers its computation, so going back and forward
 * again recalculates it. The interest methods are called later, while the report is being built,
 * and leave their results in jurosCompostos and jurosMoratorios.
 */
#include "purge/state_debt_wizard.h"

#include "common/conventions.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/index_table.h"
#include "configured/configured_savings_wizard.h"
#include "purge/daily_wizard.h"
#include "purge/purge_backups.h"
#include "purge/purge_interest.h"
#include "purge/purge_pages.h"
#include "purge/state_debt_report.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"

namespace quorvel {

namespace {

// The ratio is rounded for display only; the corrected amount is worked out from the indices
// themselves.
constexpr const char* kRatio = "#,##0.0000000";

// planilha columns.
constexpr int kDataInicial = 0;
constexpr int kDataFinal = 1;
constexpr int kValor = 2;
constexpr int kIndice = 3;
constexpr int kValorCorrigido = 4;

// The last row of a layout-B table whose month key is `monthKey`, or 0 when there is none.
int lastMonthRow(const Grid& table, const std::string& monthKey) {
    // Row 0 is never searched, which leaves 0 free to mean "not found". The loop does not stop at
    // a match, so the later of two rows with the same month wins.
    int found = 0;
    for (int r = 1; r < table.rowCount(); ++r)
        if (table.cell(0, r) == monthKey)
            found = r;
    return found;
}

// An index of 0 (a month the table does not have) cannot divide: the computation fails the
// way a floating-point division by zero does, and the page change is abandoned.
void requireIndex(long double index, long double dividend) {
    // The dividend only selects the message: zero divided by zero is an invalid operation,
    // anything else a division by zero.
    if (index != 0)
        return;
    throw ArithmeticError(dividend == 0 ? "Operação de ponto flutuante inválida"
                                        : "Divisão de ponto flutuante por zero");
}

// Whole months from one date to another, as EntreDatas counts them.
int wholeMonths(const std::string& from, const std::string& to) {
    int years = 0;
    int months = 0;
    int days = 0;
    // EntreDatas takes the end date first. Days left over are dropped, so 2 years, 3 months and 20
    // days count as 27 months.
    EntreDatas(strToDate(to), strToDate(from), years, months, days);
    return years * 12 + months;
}

} // namespace

StateDebtWizard::StateDebtWizard(WindowContext& context)
    : PurgePages(context, "Cálculos por Estado - Débitos Judiciais São Paulo e ENCOGE",
                 {kLastPage, "Data Atual", "erro"},
                 {DbitosJudiciaisSoPaulo2Click, Abrirback2, Abrir1Click}) {
    Cprorata.visible = false;
    Button5.visible = false;
    SpeedButton18.caption = "Abrir Backup";
}

void StateDebtWizard::FormShow() {
    showPages();
    setCaptions(planilha,
                {"Data Inicial", "Data Final", "Valor", "Índice de Correção", "Valor Corrigido"});
    context_.ui.hideWindow(std::string(savedNameOf<DailyWizard>()));
    context_.ui.hideWindow(std::string(savedNameOf<ConfiguredSavingsWizard>()));
}

// Does what losing the focus does for both dates, so that they are normalised on leaving the page
// too.
void StateDebtWizard::exitInterestPage() {
    DatejurcompinicialExit();
    DatejurcompfinalExit();
}

void StateDebtWizard::beforePageTurn() {
    if (pagina == Tab01)
        CPlanosx();
    // Set at each page turn, whichever page is being left, so the procedural interest cannot stay
    // on another type.
    selectRadio(Rsimples);
}

void StateDebtWizard::arriveOn(int page) {
    switch (page) {
    case TBBresser:
        arriveOnSaldo();
        break;
    case TabSheet3:
        // Reads the balances as they stand after editing on the previous page, so it has to run on
        // each arrival.
        computeBaseAmounts(SSaldo, SBase, context_.plans);
        break;
    case TabBresser:
        // Old rows are cleared before the correction, which can throw halfway; otherwise figures
        // of an earlier calculation could remain beside the new ones.
        emptyDataRows(planilha);
        planilha.setRowCount(2);
        if (Rtjsp.checked)
            planocollor();
        else
            planocollor2();
        break;
    case TabSheet1:
        // The report can be finished from the last page; SpeedButton3Click disables the button
        // again once it is done.
        SpeedButton3.enabled = true;
        break;
    default:
        break;
    }
}

bool StateDebtWizard::arriveOnSaldo() {
    // Without a ticked plan the balance rows would be those of an earlier calculation.
    bool anyTicked = false;
    for (int i = 0; i < CPlanos.count(); ++i)
        anyTicked = anyTicked || CPlanos.isChecked(i);
    // Both conditions are needed: a plan must be ticked, and the first data row of SPlanos must
    // hold a usable date. If not, the user is sent back to the first page and the balance grid is
    // left untouched.
    if (!anyTicked || !checkinteiro(SPlanos.cell(1, 1))) {
        context_.ui.message("escolha um plano");
        backToPage(Tab01);
        return false;
    }
    fillSaldoDefaults(SSaldo);
    fillSaldoRows(SPlanos, context_.plans, SSaldo);
    return true;
}

std::string StateDebtWizard::tableFile() const {
    if (Rtjmg.checked)
        return kTjmgTable;
    if (Rtjdf.checked)
        return kTjdfTable;
    if (Rencogenexp.checked)
        return kEncogeNaoExpurgadaTable;
    if (Rencogeexp.checked)
        return kEncogeExpurgadaTable;
    // The São Paulo table is also the answer when none of the other four buttons is checked.
    return kTjspTable;
}

// The tests must follow the same order as in tableFile, or the report could name a table other
// than the one used. The debt statement cuts the table's name out of this line, between "Tabela: "
// and " </td>", so a change to that frame affects it as well.
std::string StateDebtWizard::tableReportLine() const {
    if (Rtjmg.checked)
        return "<tr><td> Tabela: Débitos Judiciais Tribunal de Minas Gerais </td></tr>";
    if (Rtjdf.checked)
        return "<tr><td> Tabela: Débitos Judiciais Tribunal do Distrito Federal </td></tr>";
    if (Rencogenexp.checked)
        return "<tr><td> Tabela: Débitos Judiciais ENCOGE (não expurgada) </td></tr>";
    if (Rencogeexp.checked)
        return "<tr><td> Tabela: Débitos Judiciais  ENCOGE (expurgada) </td></tr>";
    return "<tr><td> Tabela: Débitos Judiciais Tribunal de Justiça de São Paulo </td></tr>";
}

void StateDebtWizard::planocollor() {
    correct(true);
}

void StateDebtWizard::planocollor2() {
    correct(false);
}

void StateDebtWizard::correct(bool indexColumnAsText) {
    const std::string table = tableFile();
    // The chosen table has to be loaded before anything else, because both the index look-ups and
    // devolvemoeda read indice.
    if (!context_.indexTables.reload(table))
        context_.ui.message("A tabela " + table + " não existe.");
    const Grid& indice = context_.indice;

    // SSaldo has one caption row, and planilha gets one row more for the total. With three plans
    // SSaldo has 4 rows, planilha 5, and the total stands in row 4.
    const int plans = SSaldo.rowCount() - 1;
    const std::string& finalMonth = SPlanos.cell(1, SPlanos.rowCount() - 1);
    planilha.setRowCount(SSaldo.rowCount() + 1);
    long double total = 0;
    for (int k = 1; k <= plans; ++k) {
        // Pads the day to two digits, so that day 5 and month "01/1989" give "05/01/1989".
        const std::string day = formatfloatx("00", RemovePontoPlain(SSaldo.cell(3, k)));
        const std::string& baseMonth = SBase.cell(3, k);
        planilha.setCell(kDataInicial, k, day + "/" + baseMonth);
        planilha.setCell(kDataFinal, k, day + "/" + finalMonth);
        planilha.setCell(kValor, k, devolvemoeda(baseMonth) + SBase.cell(4, k));

        const int baseRow = lastMonthRow(indice, baseMonth);
        const int finalRow = lastMonthRow(indice, finalMonth);
        // A month not found gets index "0", which requireIndex turns into an error below.
        const std::string i0Text = baseRow > 0 ? indice.cell(1, baseRow) : "0";
        const std::string i1Text = finalRow > 0 ? indice.cell(1, finalRow) : "0";
        // This is the first divisor. With the indices shown as text the first division is amount /
        // i0, with the ratio it is i1 / i0; requireIndex is given the matching dividend so that
        // the message fits.
        const long double i0 = RemovePontoPlain(i0Text);
        const long double i1 = RemovePontoPlain(i1Text);
        // Read back from the cell just written, currency label included.
        const long double amount = RemovePontoPlain(planilha.cell(kValor, k));
        // A final month the table lacks would correct every amount to 0: it fails like the
        // base month does instead of printing a silent zero.
        requireIndex(i0, indexColumnAsText ? amount : i1);
        requireIndex(i1, amount);
        planilha.setCell(kIndice, k,
                         indexColumnAsText ? ":" + i0Text + " X " + i1Text
                                           : formatfloatx(kRatio, i1 / i0));
        // Dividing by the base index and multiplying by the final one corrects the amount in a
        // single step. With 1.000,00, i0 = 20 and i1 = 50 the result is 2.500,00, and the ratio
        // shown is 2.5 to seven decimals.
        planilha.setCell(kValorCorrigido, k, formatfloatx(kMoney, amount / i0 * i1));
        // Adds the rounded figure from the cell, so the total equals the sum of the rows as
        // printed. Two results of 10,004 show as 10,00 each and total 20,00, not 20,01.
        total += RemovePontoPlain(planilha.cell(kValorCorrigido, k));
    }
    const int totalRow = plans + 1;
    // The corrected amount gets its currency label in this row alone. The report takes this cell
    // as the starting point of its interest and fees.
    planilha.setCell(kIndice, totalRow, "Total");
    planilha.setCell(kValorCorrigido, totalRow,
                     devolvemoeda(finalMonth) + formatfloatx(kMoney, total));
}

std::string StateDebtWizard::devolvemoeda(const std::string& data) const {
    // A text longer than seven characters is taken as a full date and its day is cut off:
    // "15/01/1989" becomes "01/1989". A month key is used as it is.
    const std::string monthKey = data.size() > 7 ? data.substr(3, 7) : data;
    const int row = lastMonthRow(context_.indice, monthKey);
    if (row == 0)
        return "";
    return context_.indice.cell(2, row) + " ";
}

std::string StateDebtWizard::jur(const std::string& dta1, const std::string& dta2,
                                 const std::string& num, const std::string& jurx,
                                 const std::string& cx) {
    if (!checkinteiro(num) || !checkinteiro(dta1) || !checkinteiro(dta2))
        return "";
    const int months = wholeMonths(dta1, dta2);
    // The rate used comes from Ejurcomp, while num only appears in the text, so a caller has to
    // pass Ejurcomp's own text as num, as the report does.
    const CompoundInterest interest = JuroCompostox(cx, Ejurcomp.text(), months);
    // Stored before the test on the period: for one month or less the text is empty, but the
    // amount is still there for the report's total line.
    jurosCompostos = interest.amount;
    if (months <= 1)
        return "";
    return "<p><b>" + jurx + "</p><p>De" + dta1 + " a " + dta2 + ": " + std::to_string(months) +
           "(meses) x " + num + "% = " + interest.percent +
           "%</b></p><p><b>VALOR DOS JUROS: " + cx + " x " + interest.percent +
           "% = " + interest.amount + "</b></p>";
}

std::string StateDebtWizard::jur2(const std::string& dta1, const std::string& dta2,
                                  const std::string& num) {
    if (!checkinteiro(num) || !checkinteiro(dta1) || !checkinteiro(dta2))
        return "";
    const int months = wholeMonths(dta1, dta2);
    if (months <= 1)
        return "";
    // Simple interest, the monthly rate times the whole months: 0,5% over 24 months gives 12%.
    // Rows left out by the tests above add nothing to the sum.
    const long double percent = RemovePontoPlain(num) * months;
    jurosMoratorios += percent;
    return "<b>De " + dta1 + " a " + dta2 + ": " + std::to_string(months) + "(meses) x " + num +
           "% = " + formatfloatx(kMoney, percent) + "%</b>";
}

void StateDebtWizard::SpeedButton3Click() {
    // The click can also be called from code, so the disabled state is checked here as well.
    if (!SpeedButton3.enabled)
        return;
    endEdit();
    // The report comes first because it can throw FileError. In that case no snapshot is composed,
    // the button stays enabled and the window stays open, so the user can try again.
    impxStateDebt(*this, context_.mainWindow);
    salvarx(context_.mainWindow, name());
    SpeedButton3.enabled = false;
    context_.ui.hideWindow(name());
    // Back to the three columns the report reads: start date, end date and rate.
    STJuros.setColCount(3);
}

void StateDebtWizard::SpeedButton8Click(
    const std::function<std::optional<std::string>()>& askFileName) {
    // With nothing to save, the user is not asked for a file name.
    if (SalvarspSource(context_.mainWindow).empty())
        return;
    if (const std::optional<std::string> path = askFileName())
        SalvarspClick(context_.mainWindow, *path);
}

void StateDebtWizard::SpeedButton9Click() {
    STJuros.setRowCount(STJuros.rowCount() + 1);
}

void StateDebtWizard::DatejurcompinicialExit() {
    Datejurcompinicial.text = validadata(Datejurcompinicial.text);
}

void StateDebtWizard::DatejurcompfinalExit() {
    Datejurcompfinal.text = validadata(Datejurcompfinal.text);
}

} // namespace quorvel
