#include "purge/state_debt_wizard.h"

#include "common/conventions.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/file_io.h"
#include "common/grid_file.h"
#include "common/index_table.h"
#include "configured/configured_savings_wizard.h"
#include "purge/daily_wizard.h"
#include "purge/plan_selection.h"
#include "purge/purge_interest.h"
#include "purge/purge_pages.h"
#include "purge/state_debt_report.h"
#include "shell/backup.h"
#include "shell/plan_table_editor.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"

#include <type_traits>

namespace quorvel {

namespace {

constexpr const char* kRatio = "#,##0.0000000";

// planilha columns.
constexpr int kDataInicial = 0;
constexpr int kDataFinal = 1;
constexpr int kValor = 2;
constexpr int kIndice = 3;
constexpr int kValorCorrigido = 4;

// The last row of a layout-B table whose month key is `monthKey`, or 0 when there is none.
int lastMonthRow(const Grid& table, const std::string& monthKey) {
    int found = 0;
    for (int r = 1; r < table.rowCount(); ++r)
        if (table.cell(0, r) == monthKey)
            found = r;
    return found;
}

// An index of 0 (a month the table does not have) cannot divide: the computation fails the
// way a floating-point division by zero does, and the page change is abandoned.
void requireIndex(long double index, long double dividend) {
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
    EntreDatas(strToDate(to), strToDate(from), years, months, days);
    return years * 12 + months;
}

} // namespace

StateDebtWizard::StateDebtWizard(WindowContext& context)
    : WindowOf("Cálculos por Estado - Débitos Judiciais São Paulo e ENCOGE"), context_(context) {}

void StateDebtWizard::selectRadio(RadioButton& radio) {
    visit([&](const char*, auto& control) {
        if constexpr (std::is_same_v<std::decay_t<decltype(control)>, RadioButton>) {
            if (control.group == radio.group)
                control.checked = false;
        }
    });
    radio.checked = true;
}

void StateDebtWizard::FormShow() {
    setCaptions(SPlanos, {"Expurgo", "Data"});
    setCaptions(SSaldo, {"Expurgo", "Data", "Moeda", "Dia base", "Saldo"});
    setCaptions(SBase, {"Expurgo", "Diferença sobre o saldo em:", "Diferença %",
                        "Base de cálculo - valor faltante na conta em:", "Valor"});
    setCaptions(STJuros, {"Data Inicial", "Data Final", "Juros %"});
    setCaptions(Jmes, {"Data Inicial", "Data Final", "Juros %", "Juros Trimestrais"});
    setCaptions(planilha,
                {"Data Inicial", "Data Final", "Valor", "Índice de Correção", "Valor Corrigido"});
    Label5 = "Tabela atualizada até: " + latestMonth(context_.indice);
    for (int r = 1; r < Jmes.rowCount(); ++r)
        if (Jmes.cell(3, r).empty())
            Jmes.setCell(3, r, "Não");
    startOver();
    context_.ui.hideWindow(std::string(savedNameOf<DailyWizard>()));
    context_.ui.hideWindow(std::string(savedNameOf<ConfiguredSavingsWizard>()));
}

void StateDebtWizard::backToPage(int page) {
    pagina = page;
    ActivePageIndex = page;
}

void StateDebtWizard::startOver() {
    backToPage(Tab01);
    SpeedButton3.enabled = false;
}

void StateDebtWizard::endEdit() {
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
        DatejurcompinicialExit();
        DatejurcompfinalExit();
        break;
    default:
        break;
    }
}

void StateDebtWizard::SpeedButton2Click() {
    // A failure abandons the press: the wizard stays on the page the user was on.
    const int paginaAntes = pagina;
    const int mostradaAntes = ActivePageIndex;
    try {
        endEdit();
        if (pagina == Tab01)
            CPlanosx();
        selectRadio(Rsimples);
        if (pagina < kLastPage)
            ++pagina;
        ActivePageIndex = pagina;
        switch (pagina) {
        case TBBresser:
            arriveOnSaldo();
            break;
        case TabSheet3:
            computeBaseAmounts(SSaldo, SBase, context_.plans);
            break;
        case TabBresser:
            emptyDataRows(planilha);
            planilha.setRowCount(2);
            if (Rtjsp.checked)
                planocollor();
            else
                planocollor2();
            break;
        case TabSheet1:
            SpeedButton3.enabled = true;
            break;
        default:
            break;
        }
    } catch (...) {
        pagina = paginaAntes;
        ActivePageIndex = mostradaAntes;
        throw;
    }
}

bool StateDebtWizard::arriveOnSaldo() {
    // Without a ticked plan the balance rows would be those of an earlier calculation.
    bool anyTicked = false;
    for (int i = 0; i < CPlanos.count(); ++i)
        anyTicked = anyTicked || CPlanos.isChecked(i);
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
    return kTjspTable;
}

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
    Grid& indice = context_.indice;
    indice.clear();
    indice.setRowCount(2);
    indice.setColCount(1);
    const std::string table = tableFile();
    if (fileExists(context_.dataPath(table)))
        LoadFromFile(context_.dataPath(table), indice);
    else
        context_.ui.message("A tabela " + table + " não existe.");

    const int plans = SSaldo.rowCount() - 1;
    const std::string& finalMonth = SPlanos.cell(1, SPlanos.rowCount() - 1);
    planilha.setRowCount(SSaldo.rowCount() + 1);
    long double total = 0;
    for (int k = 1; k <= plans; ++k) {
        const std::string day = formatfloatx("00", RemovePontoPlain(SSaldo.cell(3, k)));
        const std::string& baseMonth = SBase.cell(3, k);
        planilha.setCell(kDataInicial, k, day + "/" + baseMonth);
        planilha.setCell(kDataFinal, k, day + "/" + finalMonth);
        planilha.setCell(kValor, k, devolvemoeda(baseMonth) + SBase.cell(4, k));

        const int baseRow = lastMonthRow(indice, baseMonth);
        const int finalRow = lastMonthRow(indice, finalMonth);
        const std::string i0Text = baseRow > 0 ? indice.cell(1, baseRow) : "0";
        const std::string i1Text = finalRow > 0 ? indice.cell(1, finalRow) : "0";
        const long double i0 = RemovePontoPlain(i0Text);
        const long double i1 = RemovePontoPlain(i1Text);
        const long double amount = RemovePontoPlain(planilha.cell(kValor, k));
        // A final month the table lacks would correct every amount to 0: it fails like the
        // base month does instead of printing a silent zero.
        requireIndex(i0, indexColumnAsText ? amount : i1);
        requireIndex(i1, amount);
        planilha.setCell(kIndice, k,
                         indexColumnAsText ? ":" + i0Text + " X " + i1Text
                                           : formatfloatx(kRatio, i1 / i0));
        planilha.setCell(kValorCorrigido, k, formatfloatx(kMoney, amount / i0 * i1));
        total += RemovePontoPlain(planilha.cell(kValorCorrigido, k));
    }
    const int totalRow = plans + 1;
    planilha.setCell(kIndice, totalRow, "Total");
    planilha.setCell(kValorCorrigido, totalRow,
                     devolvemoeda(finalMonth) + formatfloatx(kMoney, total));
}

std::string StateDebtWizard::devolvemoeda(const std::string& data) const {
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
    const CompoundInterest interest = JuroCompostox(cx, Ejurcomp.text(), months);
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
    const long double percent = RemovePontoPlain(num) * months;
    jurosMoratorios += percent;
    return "<b>De " + dta1 + " a " + dta2 + ": " + std::to_string(months) + "(meses) x " + num +
           "% = " + formatfloatx(kMoney, percent) + "%</b>";
}

std::optional<std::string> StateDebtWizard::walkToEndAndFinish() {
    try {
        while (pagina < kLastPage) {
            const int before = pagina;
            SpeedButton2Click();
            if (pagina == Tab01)
                return "o assistente voltou à primeira página; o cálculo não foi refeito.";
            if (pagina <= before)
                return "o assistente não avançou da página " + std::to_string(before) +
                       "; o cálculo não foi refeito.";
        }
        SpeedButton3Click();
    } catch (const ConversionError& error) {
        return "erro na página " + std::to_string(pagina) + " do assistente: " + error.what();
    }
    return std::nullopt;
}

void StateDebtWizard::SpeedButton3Click() {
    if (!SpeedButton3.enabled)
        return;
    endEdit();
    impxStateDebt(*this, context_.mainWindow);
    salvarx(context_.mainWindow, name());
    SpeedButton3.enabled = false;
    context_.ui.hideWindow(name());
    STJuros.setColCount(3);
}

void StateDebtWizard::SpeedButton8Click(
    const std::function<std::optional<std::string>()>& askFileName) {
    if (SalvarspSource(context_.mainWindow).empty())
        return;
    if (const std::optional<std::string> path = askFileName())
        SalvarspClick(context_.mainWindow, *path);
}

void StateDebtWizard::SpeedButton1Click() {
    if (pagina > 0)
        --pagina;
    ActivePageIndex = pagina;
    // What changes on an earlier page reaches the worksheet only by walking forward again.
    SpeedButton3.enabled = false;
}

void StateDebtWizard::ToolbarButton971Click() {
    startOver();
    DbitosJudiciaisSoPaulo2Click(context_.mainWindow);
}

void StateDebtWizard::SpeedButton18Click() {
    startOver();
    Abrirback2(context_.mainWindow);
}

void StateDebtWizard::SpeedButton5Click(const std::string& path) {
    startOver();
    Abrir1Click(context_.mainWindow, path);
}

void StateDebtWizard::SpeedButton4Click() {
    context_.ui.hideWindow(name());
}

void StateDebtWizard::Button1Click() {
    context_.ui.showWindow(std::string(savedNameOf<PlanTableEditor>()));
}

void StateDebtWizard::Button2Click() {
    writeHeaderAndFooter(context_.dataDirectory, Memo1, Memo2);
}

void StateDebtWizard::SpeedButton6Click() {
    emptyDataRows(STJuros);
    STJuros.setRowCount(3);
    STJuros.setColCount(3);
}

void StateDebtWizard::SpeedButton9Click() {
    STJuros.setRowCount(STJuros.rowCount() + 1);
}

void StateDebtWizard::Button5Click() {
    Jmes.setRowCount(5);
    for (int r = 1; r < Jmes.rowCount(); ++r) {
        for (int c = 0; c < 3; ++c)
            Jmes.setCell(c, r, "");
        Jmes.setCell(3, r, "Não");
    }
}

void StateDebtWizard::CPlanosx() {
    quorvel::CPlanosx(context_.plans, CPlanos, context_.indice, SPlanos, SBase,
                      {"Data Atual", Cnaou.checked});
}

void StateDebtWizard::SPlanosExit() {
    normalisePlanMonths(SPlanos);
}

void StateDebtWizard::SSaldoExit() {
    normaliseBalances(SSaldo, context_.ui);
}

void StateDebtWizard::SBaseExit() {
    normaliseBaseMonths(SBase);
}

void StateDebtWizard::STJurosExit() {
    normaliseDates(STJuros);
}

void StateDebtWizard::DatejurcompinicialExit() {
    Datejurcompinicial.text = validadata(Datejurcompinicial.text);
}

void StateDebtWizard::DatejurcompfinalExit() {
    Datejurcompfinal.text = validadata(Datejurcompfinal.text);
}

void StateDebtWizard::STJurosSetEditText(int row) {
    emptyUntypedDates(STJuros, row);
}

std::string StateDebtWizard::SPlanosGetEditMask(int col) const {
    return maskByCaption(SPlanos, col, {{"Data", kMonthMask}});
}

std::string StateDebtWizard::SSaldoGetEditMask(int) const {
    // The balance grid of this window has no mask.
    return "";
}

std::string StateDebtWizard::SBaseGetEditMask(int col) const {
    return maskByCaption(SBase, col,
                         {{"Diferença sobre o saldo em:", kMonthMask},
                          {"Base de cálculo - valor faltante na conta em:", kMonthMask}});
}

std::string StateDebtWizard::STJurosGetEditMask(int col) const {
    return maskByCaption(STJuros, col, {{"Data Inicial", kDateMask}, {"Data Final", kDateMask}});
}

} // namespace quorvel
