/*
 * Carries the savings-purge wizard from plan choice to report, each page being worked out on
 * arrival from grids filled earlier. Plan rows in SPlanos feed the balances in SSaldo, those feed
 * the base amounts in SBase, and the worksheet is rebuilt when its page is reached, so the pages
 * have to be walked in order. Reaching the last page enables "Finalizar", which dresses the
 * worksheet, writes the report and hides the window. PurgeWizard runs these shared steps under its
 * PurgeVariant flags; DailyWizard supplies the backup and report hooks.
 */
#include "purge/daily_wizard.h"

#include "common/conventions.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/index_table.h"
#include "common/plan_table.h"
#include "configured/configured_savings_wizard.h"
#include "purge/purge_backups.h"
#include "purge/purge_interest.h"
#include "purge/purge_pages.h"
#include "purge/purge_report.h"
#include "purge/state_debt_wizard.h"
#include "shell/index_override_editor.h"
#include "shell/snapshot.h"
#include "shell/window_registry.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

namespace {

// The month of a month key as a serial, or nothing when the key is not a month (an index
// grid with no table loaded has an empty last month).
std::optional<double> tryMonth(const std::string& key) {
    try {
        return monthKeyToDate(key);
    } catch (const ConversionError&) {
        // Only a failed conversion counts as "no month"; other exceptions pass through.
        return std::nullopt;
    }
}

} // namespace

PurgeVariant PurgeVariant::monthByMonth() {
    // Starts from the member defaults, which are the daily wizard's settings, so selectPlansOnNext
    // stays true here.
    PurgeVariant v;
    v.requireTickedPlan = false;
    v.currencyFromIndexTable = true;
    v.percentInProceduralInterest = true;
    v.percentInInterestColumn = true;
    v.usesOverrideTable = false;
    v.carriedCutByCurrencyChange = false;
    v.minusOnEveryAmortizationText = true;
    return v;
}

PurgeWizard::PurgeWizard(WindowContext& context, std::string caption, PurgeVariant variant,
                         PurgeRoutines routines)
    : PurgePages(context, std::move(caption), {kLastPage, "Atualizar até", "erro de conversão"},
                 routines),
      variant(variant) {}

DailyWizard::DailyWizard(WindowContext& context)
    : PurgeWizard(context, "Expurgos da Poupança", PurgeVariant{},
                  {abrirpoupx, Abrirback, Abrir1Click}) {}

void PurgeWizard::FormShow() {
    showPages();
    setCaptions(amortizacao, {"Data", "Descrição", "Valor"});
    setCaptions(planilha, {"Moeda do inicio do período de rendimento", "Período de Rendimento",
                           "Rendimento (%)", "Moeda do inicio do mês de crédito em conta",
                           "Mês do crédito em conta", "Valor corrigido a partir da base de cálculo",
                           "Juros", "Valor + Juros"});
    context_.ui.hideWindow(std::string(savedNameOf<StateDebtWizard>()));
    context_.ui.hideWindow(std::string(savedNameOf<ConfiguredSavingsWizard>()));
}

void PurgeWizard::beforePageTurn() {
    if (pagina == Tab01 && variant.selectPlansOnNext)
        CPlanosx();
}

void PurgeWizard::followProceduralInterest() {
    followJurosProcessuais(*this, variant.percentInProceduralInterest);
}

void PurgeWizard::arriveOn(int page) {
    switch (page) {
    case TBBresser:
        arriveOnSaldo();
        break;
    case TabSheet3:
        arriveOnDiferenca();
        break;
    case TabAmortizacao:
        // The percent sign is added after the interest has been applied: a result "12,50" in
        // column 3 becomes "12,50%", while an empty cell stays empty.
        aplicarJurosProcessuais(*this);
        if (variant.percentInProceduralInterest && STJuros.colCount() > 3)
            for (int r = 1; r < STJuros.rowCount(); ++r)
                if (!STJuros.cell(3, r).empty())
                    STJuros.setCell(3, r, STJuros.cell(3, r) + "%");
        break;
    case TabBresser:
        // The old rows are cleared and the grid cut to the header and one data row before
        // planocollor fills it, so a shorter calculation keeps nothing of a longer one.
        emptyDataRows(planilha);
        planilha.setRowCount(2);
        planocollor();
        break;
    case TabSheet1:
        // The hook runs first; if it throws, this arrival does not enable "Finalizar".
        onLastPageReached();
        SpeedButton3.enabled = true;
        break;
    default:
        break;
    }
}

bool PurgeWizard::arriveOnSaldo() {
    const auto refuse = [&](const std::string& text) {
        context_.ui.message(text);
        backToPage(Tab01);
        return false;
    };

    // Has to come before the checks, because the hook may choose the index table whose last month
    // is read below.
    beforeSaldo();
    if (variant.requireTickedPlan) {
        bool anyTicked = false;
        for (int i = 0; i < CPlanos.count(); ++i)
            anyTicked = anyTicked || CPlanos.isChecked(i);
        if (!anyTicked)
            return refuse("escolha um plano");

        // Monthly interest is not available with the ORTN/BTN/TR index.
        if (Rtr.checked) {
            // The choice moves to Rsemjuros before both buttons are locked, so RComjuros cannot
            // stay selected while disabled. Going back to the other index unlocks them but leaves
            // Rsemjuros selected.
            selectRadio(Rsemjuros);
            Rsemjuros.enabled = false;
            RComjuros.enabled = false;
        } else {
            Rsemjuros.enabled = true;
            RComjuros.enabled = true;
        }
    }

    // Variants that skip the tick check rely on this one: the first plan row must hold a month.
    if (!checkinteiro(SPlanos.cell(1, 1)))
        return refuse("escolha um plano");

    const std::optional<double> lastMonth = tryMonth(latestMonth(context_.indice));
    // The last row of SPlanos is the final date, so the update limit is checked against the table
    // along with the plans. Rows without a month are passed over.
    for (int r = 1; r < SPlanos.rowCount(); ++r) {
        const std::string& month = SPlanos.cell(1, r);
        if (!checkinteiro(month))
            continue;
        // The table's last month itself is accepted: if it ends in March, March passes and April
        // is refused. When the table has no readable last month, the first row with a month is
        // refused.
        if (!lastMonth || monthKeyToDate(month) > *lastMonth)
            return refuse("A data " + month + " não existe na tabela, atualize o índice");
    }

    fillSaldoDefaults(SSaldo);
    if (variant.currencyFromIndexTable) {
        // The plan rows are copied first because the currency scan matches on the month column of
        // SSaldo.
        copyPlanRows(SPlanos, SSaldo);
        saldoCurrencyFromIndexTable();
    } else {
        fillSaldoRows(SPlanos, context_.plans, SSaldo);
    }

    amortizarx(*this);
    return true;
}

void PurgeWizard::saldoCurrencyFromIndexTable() {
    // One pass down the table: the plans are in month order, so each one's month is looked for
    // below the previous one's; a month the table lacks stops the scan there.
    const Grid& indice = context_.indice;
    // The SSaldo row still waiting for its currency. If the first plan's month is found at table
    // row 40, this becomes 2 and the second plan is compared from row 41 on.
    int current = 1;
    for (int r = 1; r < indice.rowCount() && current < SSaldo.rowCount(); ++r) {
        if (indice.cell(0, r) == SSaldo.cell(1, current)) {
            SSaldo.setCell(2, current, indice.cell(kCurrencyColumn, r));
            ++current;
        }
    }
}

void PurgeWizard::arriveOnDiferenca() {
    computeBaseAmounts(SSaldo, SBase, context_.plans);
}

void PurgeWizard::SpeedButton3Click() {
    // SpeedButton8Click calls this handler directly, so the enabled flag is tested here too.
    if (!SpeedButton3.enabled)
        return;
    endEdit();
    for (int r = 1; r < SSaldo.rowCount(); ++r)
        if (checkinteiro(SSaldo.cell(4, r)))
            SSaldo.setCell(4, r, formatfloatx(kMoney, RemovePontoLimited(SSaldo.cell(4, r))));

    // The worksheet is dressed for the report (amortizations as deductions, the interest
    // columns); a report that cannot be written puts it back, so a second "Finalizar" does not
    // negate the amortizations twice. Only the columns dressed are kept aside, not a copy of
    // the whole worksheet.
    constexpr int kDressedColumns[] = {6, 7, kWorksheetAmortizationColumn};
    // One saved column per entry of kDressedColumns, in the same order. Row 0 is included because
    // the captions are changed as well.
    std::vector<std::vector<std::string>> dressed;
    for (const int c : kDressedColumns) {
        std::vector<std::string>& column = dressed.emplace_back();
        column.reserve(static_cast<std::size_t>(planilha.rowCount()));
        for (int r = 0; r < planilha.rowCount(); ++r)
            column.push_back(planilha.cell(c, r));
    }
    try {
        if (variant.minusOnEveryAmortizationText)
            showEveryAmortizationAsDeduction(planilha);
        else
            showAmortizationsAsDeductions(planilha);
        if (Rsemjuros.checked) {
            // Starts at row 0 so that the interest column loses its caption together with its
            // values.
            for (int r = 0; r < planilha.rowCount(); ++r)
                planilha.setCell(6, r, "");
            planilha.setCell(7, 0, "Valor");
        } else {
            planilha.setCell(6, 0, "Juros");
            planilha.setCell(7, 0, "Juros + Valor");
        }
        writeReport();
    } catch (...) {
        // The saved texts are indexed by the current row count, so nothing between the copy and
        // this point may change the number of rows. They can be moved out because the exception is
        // rethrown straight after.
        for (std::size_t k = 0; k < dressed.size(); ++k)
            for (int r = 0; r < planilha.rowCount(); ++r)
                planilha.setCell(kDressedColumns[k], r, std::move(dressed[k][r]));
        throw;
    }
    afterReport();
    // Arriving on the last page again is what re-enables the button.
    SpeedButton3.enabled = false;
    context_.ui.hideWindow(name());
}

void PurgeWizard::SpeedButton8Click(
    const std::function<std::optional<std::string>()>& askFileName) {
    // An exception while finishing leaves before any file name is asked for. If "Finalizar" is
    // already disabled, the call returns at once and the saving goes on.
    SpeedButton3Click();
    if (Salvar1Source(context_.mainWindow).empty())
        return;
    if (const std::optional<std::string> path = askFileName())
        Salvar1Click(context_.mainWindow, *path);
}

void DailyWizard::onLastPageReached() {
    writeDailyBackup(context_.mainWindow);
}

void DailyWizard::writeReport() {
    // Builds the second worksheet, which the ORTN/BTN/TR report needs, so it precedes the choice
    // of report.
    trx();
    if (Rtr.checked)
        impx2(*this, context_.mainWindow);
    else
        impx(*this, context_.mainWindow);
}

void DailyWizard::afterReport() {
    salvarx(context_.mainWindow, name());
}

void PurgeWizard::Button3Click() {
    context_.ui.showWindow(std::string(savedNameOf<IndexOverrideEditor>()));
}

void PurgeWizard::Button6Click() {
    // Only the description and the value are cleared; column 0 keeps its dates.
    for (int r = 1; r < amortizacao.rowCount(); ++r) {
        amortizacao.setCell(1, r, "");
        amortizacao.setCell(2, r, "");
    }
}

void PurgeWizard::JmesExit() {
    normaliseDates(Jmes);
}

void PurgeWizard::JmesSetEditText(int row) {
    emptyUntypedDates(Jmes, row);
}

std::string PurgeWizard::SSaldoGetEditMask(int col) const {
    // The mask depends on the caption text, so a change to the caption must be made here as well.
    return maskByCaption(SSaldo, col, {{"Dia base", kDayMask}});
}

std::string PurgeWizard::JmesGetEditMask(int col) const {
    return maskByCaption(Jmes, col, {{"Data Inicial", kDateMask}, {"Data Final", kDateMask}});
}

void PurgeWizard::JmesSelectCell(int col, int row) {
    // Kept for JmesClick, which receives no cell of its own. Selecting a header cell is remembered
    // too but leaves JmesEditable unchanged.
    jmesCol_ = col;
    jmesRow_ = row;
    if (row >= 1)
        JmesEditable = col != 3;
}

void PurgeWizard::JmesClick() {
    // The initial -1 values make a click before any selection do nothing, and the row count is
    // tested again in case the grid has shrunk since the selection.
    if (jmesCol_ != 3 || jmesRow_ < 1 || jmesRow_ >= Jmes.rowCount())
        return;
    // Any text other than "Não" turns into "Não", so an empty cell goes to "Não" on the first
    // click and to "Sim" on the second.
    Jmes.setCell(3, jmesRow_, Jmes.cell(3, jmesRow_) == "Não" ? "Sim" : "Não");
}

int PurgeWizard::JmesImageIndex(int col, int row) const {
    if (col != 3 || row < 1 || row >= Jmes.rowCount())
        return -1;
    if (Jmes.cell(col, row) == "Sim")
        return 1;
    if (Jmes.cell(col, row) == "Não")
        return 0;
    return -1;
}

} // namespace quorvel
