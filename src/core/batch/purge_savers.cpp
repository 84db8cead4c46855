#include "batch/purge_savers.h"

#include "batch/brazilian_amount.h"
#include "common/conventions.h"
#include "purge/daily_wizard.h"
#include "purge/federal_court_wizard.h"
#include "purge/purge_interest.h"
#include "purge/purge_report.h"
#include "purge/purge_report_text.h"
#include "purge/state_debt_wizard.h"
#include "purge/state_monthly_wizard.h"

#include <algorithm>

namespace quorvel {

namespace {

using purge_report::kBaseValor;
using purge_report::kSaldo;
using purge_report::kSaldoDiaBase;
using purge_report::kSaldoExpurgo;
using purge_report::money;
using purge_report::number;

// The index of the plan in the layout; layout.plans.size() for a plan the spreadsheet lacks.
std::size_t planIndex(const SheetLayout& layout, const std::string& name) {
    return static_cast<std::size_t>(std::find(layout.plans.begin(), layout.plans.end(), name) -
                                    layout.plans.begin());
}

SheetLayout layoutOf(const PurgePages& wizard) {
    SheetLayout layout;
    for (int i = 0; i < wizard.CPlanos.count(); ++i)
        if (wizard.CPlanos.isChecked(i))
            layout.plans.push_back(wizard.CPlanos.items[static_cast<std::size_t>(i)]);
    // Every balance row has its anniversary day: the daily table and the notes are chosen by it.
    layout.dayRequired = true;
    return layout;
}

template <class W> SheetLayout layoutOfWindow(const Window& model) {
    return layoutOf(static_cast<const W&>(model));
}

bool enterSaver(PurgePages& wizard, int balancePage, const Saver& saver,
                const SheetLayout& layout) {
    CheckList& plans = wizard.CPlanos;
    for (int i = 0; i < plans.count(); ++i) {
        const std::size_t p = planIndex(layout, plans.items[static_cast<std::size_t>(i)]);
        plans.checked[static_cast<std::size_t>(i)] =
            p < layout.plans.size() && !saver.balances[p].empty();
    }
    wizard.CPlanosClick();
    wizard.SpeedButton2Click();
    if (wizard.pagina != balancePage)
        return false;
    Grid& balances = wizard.SSaldo;
    for (int r = 1; r < balances.rowCount(); ++r) {
        const std::size_t p = planIndex(layout, balances.cell(kSaldoExpurgo, r));
        if (p >= layout.plans.size())
            continue;
        balances.setCell(kSaldoDiaBase, r, saver.day);
        balances.setCell(kSaldo, r, saver.balances[p]);
    }
    for (std::string& line : saverHeaderLines(saver))
        wizard.Memo1.lines.push_back(std::move(line));
    return true;
}

template <class W>
bool enterSaverIntoWindow(Window& wizard, const Saver& saver, const SheetLayout& layout) {
    return enterSaver(static_cast<W&>(wizard), W::TBBresser, saver, layout);
}

// Each plan's "Valor" of the "Diferença" page: the amount missing in the account.
std::vector<std::string> differencesOf(const PurgePages& wizard, const SheetLayout& layout) {
    std::vector<std::string> differences(layout.plans.size());
    for (int r = 1; r < wizard.SBase.rowCount(); ++r) {
        const std::size_t p = planIndex(layout, wizard.SBase.cell(0, r));
        if (p < layout.plans.size())
            differences[p] = wizard.SBase.cell(kBaseValor, r);
    }
    return differences;
}

// The figures from the corrected value, the total with interest and the total with fees, as the
// report writes them; the interest is the difference of the first two as printed.
SaverFigures figuresFrom(std::vector<std::string> differences, long double corrected,
                         long double withInterest, long double fee, long double total) {
    SaverFigures figures;
    figures.differences = std::move(differences);
    figures.correction = money(corrected);
    const std::string interestTotal = money(withInterest);
    figures.interest = moneyText(moneyCents(interestTotal).value_or(0) -
                                 moneyCents(figures.correction).value_or(0));
    figures.fees = money(fee);
    figures.total = money(total);
    return figures;
}

SaverFigures dailyFigures(const Window& window, const SheetLayout& layout) {
    const auto& wizard = static_cast<const DailyWizard&>(window);
    const GrandTotal total = dailyReportTotal(wizard);
    const std::optional<Fees> fee = fees(wizard, total.T);
    return figuresFrom(differencesOf(wizard, layout), number(total.V), total.T, fee ? fee->fee : 0,
                       fee ? fee->finalAmount : total.T);
}

// The month-by-month reports: the worksheet's last "Valor corrigido" with the procedural
// interest of STJuros.
GrandTotal monthlyTotal(const PurgeWizard& wizard) {
    const Grid& planilha = wizard.planilha;
    return grandTotal(wizard, planilha.cell(5, planilha.rowCount() - 1));
}

SaverFigures stateMonthlyFigures(const Window& window, const SheetLayout& layout) {
    const auto& wizard = static_cast<const StateMonthlyWizard&>(window);
    const GrandTotal total = monthlyTotal(wizard);
    // Its report takes the percentage of the total, in this order.
    long double fee = 0;
    if (wizard.Chono.checked && wizard.Rpor.checked)
        fee = total.T * number(wizard.Ehono.text()) / 100;
    else if (wizard.Chono.checked && wizard.Rvalor.checked)
        fee = number(wizard.Ehono.text());
    return figuresFrom(differencesOf(wizard, layout), number(total.V), total.T, fee, total.T + fee);
}

SaverFigures federalCourtFigures(const Window& window, const SheetLayout& layout) {
    const auto& wizard = static_cast<const FederalCourtWizard&>(window);
    const GrandTotal total = monthlyTotal(wizard);
    return figuresFrom(differencesOf(wizard, layout), number(total.V), total.T, 0, total.T);
}

// The state judicial-debt report: the corrected total, the remuneratory interest the report
// kept in the window, then the moratory percentage it added up, then the fees.
SaverFigures stateDebtFigures(const Window& window, const SheetLayout& layout) {
    const auto& wizard = static_cast<const StateDebtWizard&>(window);
    const Grid& planilha = wizard.planilha;
    // A total without a digit counts as 0, as the report reads it.
    const long double corrected = number(planilha.cell(4, planilha.rowCount() - 1));
    long double due = corrected;
    if (wizard.Cjc.checked)
        due = number(wizard.jurosCompostos) + corrected;
    if (checkinteiro(wizard.STJuros.cell(2, 1)))
        due = due * (1 + wizard.jurosMoratorios / 100);
    long double fee = 0;
    long double total = due;
    if (wizard.Chono.checked && wizard.Rpor.checked) {
        const long double rate = number(wizard.Ehono.text());
        fee = due * rate / 100;
        total = due * (1 + rate / 100);
    } else if (wizard.Chono.checked && wizard.Rvalor.checked) {
        fee = number(wizard.Ehono.text());
        total = due + fee;
    }
    return figuresFrom(differencesOf(wizard, layout), corrected, due, fee, total);
}

} // namespace

const SaverEntry& dailyWizardSavers() {
    static const SaverEntry entry{layoutOfWindow<DailyWizard>, enterSaverIntoWindow<DailyWizard>,
                                  dailyFigures};
    return entry;
}

const SaverEntry& stateMonthlyWizardSavers() {
    static const SaverEntry entry{layoutOfWindow<StateMonthlyWizard>,
                                  enterSaverIntoWindow<StateMonthlyWizard>, stateMonthlyFigures};
    return entry;
}

const SaverEntry& federalCourtWizardSavers() {
    static const SaverEntry entry{layoutOfWindow<FederalCourtWizard>,
                                  enterSaverIntoWindow<FederalCourtWizard>, federalCourtFigures};
    return entry;
}

const SaverEntry& stateDebtWizardSavers() {
    static const SaverEntry entry{layoutOfWindow<StateDebtWizard>,
                                  enterSaverIntoWindow<StateDebtWizard>, stateDebtFigures};
    return entry;
}

} // namespace quorvel
