/*
 * Rebuilds the figures of a finished calculation from the text in the wizard's grids and lays them
 * out as plans, rates, fees, costs and a reconciliation in cents. Rsaldo picks the reader:
 * fromMonthTable takes mes and Sfimes as mesx left them, fromSheet takes planilha as fillSheet
 * left it, so those must have run first. Both readers find their lines by the labels and columns
 * the wizard writes, so a label changed there must change here too. The wizard itself is only
 * read.
 */
#include "fgts/fgts_purge_debt_statement.h"

#include "common/conventions.h"
#include "fgts/fgts_month_table.h"
#include "fgts/fgts_purge_wizard.h"
#include "report/statement_amounts.h"
#include "report/statement_figures.h"

#include <string_view>

namespace quorvel {

namespace {

// Columns of the yield-mode sheet.
constexpr int kSheetDate = 0;
constexpr int kSheetCredited = 1;
// Column 2 serves twice: plan rows 1 and 2 keep the difference there, while the rows from the
// totals down keep their label, hence two names for one position.
constexpr int kSheetDifference = 2;
constexpr int kSheetLabel = 2;
constexpr int kSheetCorrected = 4;
constexpr int kSheetInterest = 5;
constexpr int kSheetTotal = 6;
// The month table's currency column.
constexpr int kMesCurrency = 2;

// A cell that yields no amount counts as zero, so a blank one adds nothing to a sum.
long long cents(const std::string& printed) {
    return cellCents(printed).value_or(0);
}

// devolvemoeda ends each currency it finds with a space; the cut leaves the bare name for
// convertedCents, and an empty result stays empty.
std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

// The row of the sheet whose label column reads `label`; -1 when there is none.
int sheetRow(const Grid& sheet, std::string_view label) {
    // Row 0 holds the column headings. The whole cell is compared, bold tags and case included, so
    // "<b>Total</b>" does not stop at "<b>TOTAL GERAL</b>".
    for (int r = 1; r < sheet.rowCount(); ++r)
        if (sheet.cell(kSheetLabel, r) == label)
            return r;
    return -1;
}

// Copies the table's first and last month into the interest line, so both readers must set those
// before calling it.
void addCommonParts(const FgtsPurgeWizard& w, DebtStatement& statement) {
    statement.remuneratoryInterest.push_back({w.JR3.checked ? "3% a.a." : "6% a.a.",
                                              statement.table.firstMonth, statement.table.lastMonth,
                                              "incluídos na Tabela JAM"});
    if (w.Cjuros.checked)
        statement.moratoryInterest.push_back(
            {w.Txjur.text() + "% a.a.", w.Datajuros.text, w.Dataini.text, "simples, mensal"});
    if (w.Ccustas.checked)
        statement.costs = "reembolso de custas de " + w.cust.text();
}

// The yield mode: one sheet line per plan, then the totals, fees, costs and the grand total.
void fromSheet(const FgtsPurgeWizard& w, DebtStatement& statement) {
    const Grid& sheet = w.planilha;
    const std::string totalCurrency = trimmed(w.devolvemoeda(w.Dataini.text));
    statement.table.name = std::string(FgtsPurgeWizard::kIndexTable) + " (Tabela JAM)";
    statement.table.lastMonth = statementMonth(w.Dataini.text);

    long long principal = 0;
    for (int r : {1, 2}) {
        const std::string& date = sheet.cell(kSheetDate, r);
        if (date.empty())
            continue;
        const std::string month = statementMonth(date);
        // The period starts at the earliest plan present: "03/89" when both are ticked, "05/90"
        // when only the second is.
        if (statement.table.firstMonth.empty())
            statement.table.firstMonth = month;
        const std::string currency = trimmed(w.devolvemoeda(month));
        const std::string& difference = sheet.cell(kSheetDifference, r);
        statement.plans.push_back(
            {r == 1 ? "Plano Verão (" + month + ")" : "Plano Collor I (" + month + ")", "",
             "rendimento creditado " + sheet.cell(kSheetCredited, r), currency + " " + difference});
        // Each difference is converted before it is added because the two plans may stand in
        // different currencies; if convertedCents gives nothing, the amount is added as it is.
        principal +=
            convertedCents(cents(difference), currency, totalCurrency).value_or(cents(difference));
    }
    addCommonParts(w, statement);

    StatementReconciliation& sum = statement.reconciliation;
    const int totals = sheetRow(sheet, "<b>Total</b>");
    const int fees = sheetRow(sheet, "<b>Honorários</b>");
    const int costs = sheetRow(sheet, "<b>Custas</b>");
    const int grand = sheetRow(sheet, "<b>TOTAL GERAL</b>");
    const long long corrected = totals < 0 ? 0 : cents(sheet.cell(kSheetCorrected, totals));
    sum.principalCents = principal;
    // The correction is a remainder, not a figure of the sheet: with a principal of 1000 cents and
    // a corrected value of 25000, it is 24000.
    sum.correctionCents = corrected - principal;
    if (totals >= 0)
        sum.moratoryInterestCents = cents(sheet.cell(kSheetInterest, totals));
    // The fee row implies the total row, since fillSheet writes the totals on each run before any
    // fee; that is why totals is used here without its own test. The base is column 6, corrected
    // value plus interest.
    if (fees >= 0) {
        sum.feesCents = cents(sheet.cell(kSheetTotal, fees));
        statement.fees = w.hono.text() + "% sobre " +
                         centsText(cents(sheet.cell(kSheetTotal, totals))) + " = " +
                         centsText(sum.feesCents);
    }
    if (costs >= 0)
        sum.costsCents = cents(sheet.cell(kSheetTotal, costs));
    if (grand >= 0)
        sum.reportTotalCents = cents(sheet.cell(kSheetTotal, grand));
}

// The amount of the summary line whose label starts with `label`; nothing when there is none.
std::optional<long long> summaryLine(const Grid& summary, std::string_view label) {
    // Sfimes has no heading row, so the search starts at 0. A prefix is compared because the
    // labels go on with a rate or a date, as in "<b>Honorários de: 10%:</b>".
    for (int r = 0; r < summary.rowCount(); ++r)
        if (summary.cell(0, r).starts_with(label))
            return cellCents(summary.cell(1, r));
    return std::nullopt;
}

// The balance mode: the month table carries each plan's difference from its first credit; the
// summary adds the plans, the interest, the fees and the costs.
void fromMonthTable(const FgtsPurgeWizard& w, DebtStatement& statement) {
    const Grid& table = w.mes;
    const Grid& summary = w.Sfimes;
    // mesx has already dropped the credits from the update date on, so this is the final credit
    // and its currency is the one the totals are in. With a heading row alone it is 0, and the
    // months and currency stay empty.
    const int last = table.rowCount() - 1;
    statement.table.name =
        w.JR3.checked ? FgtsPurgeWizard::kMonthTable3 : FgtsPurgeWizard::kMonthTable6;
    const std::string totalCurrency = last >= 1 ? table.cell(kMesCurrency, last) : "";
    if (last >= 1) {
        statement.table.firstMonth = statementMonth(table.cell(kMesDate, 1));
        statement.table.lastMonth = statementMonth(table.cell(kMesDate, last));
    }

    long long principal = 0;
    const auto plan = [&](bool ticked, const char* name, const char* balanceDate,
                          const std::string& balance, const char* share, int column, int row) {
        // A table that ends before the plan's first credit has no such row to read.
        if (!ticked || row > last)
            return;
        // The plan's first row is read because mesx puts the bare difference there, with just that
        // month's rate on it; later rows already carry the correction.
        const std::string& difference = table.cell(column, row);
        const std::string& currency = table.cell(kMesCurrency, row);
        statement.plans.push_back(
            {std::string(name) + " (saldo em " + balanceDate + ": " + balance + ")", "", "",
             share + (" em " + table.cell(kMesDate, row)) + ": " + currency + " " + difference});
        principal +=
            convertedCents(cents(difference), currency, totalCurrency).value_or(cents(difference));
    };
    plan(w.Cverao.checked, "Plano Verão", "01/12/1988", w.JCsaldos.text(), "diferença de 0,1665",
         kMesVerao, kMesFirstVerao);
    plan(w.Ccollor.checked, "Plano Collor I", "02/04/1990", w.JCollor.text(), "diferença de 0,4480",
         kMesCollor, kMesFirstCollor);
    addCommonParts(w, statement);

    StatementReconciliation& sum = statement.reconciliation;
    // The subtotal line is left out, as it would count both plans twice. An unticked plan has no
    // line and adds 0.
    const long long corrected = summaryLine(summary, "<b>Total Plano Verão:").value_or(0) +
                                summaryLine(summary, "<b>Total Plano Collor:").value_or(0);
    sum.principalCents = principal;
    sum.correctionCents = corrected - principal;
    sum.moratoryInterestCents = summaryLine(summary, "<b>Juros Moratórios").value_or(0);
    sum.feesCents = summaryLine(summary, "<b>Honorários").value_or(0);
    // The base repeats mesx's running total at the moment it computes the fee: plans plus
    // interest, before costs. With 1.000,00 corrected, 270,00 of interest and 10%, the fee is
    // 127,00 on 1.270,00.
    if (w.Chonorarios.checked)
        statement.fees = w.hono.text() + "% sobre " +
                         centsText(corrected + sum.moratoryInterestCents) + " = " +
                         centsText(sum.feesCents);
    sum.costsCents = summaryLine(summary, "<b>Custas:").value_or(0);
    sum.reportTotalCents = summaryLine(summary, "<b>Total devido em").value_or(0);
}

} // namespace

DebtStatement fgtsPurgeDebtStatement(const FgtsPurgeWizard& wizard) {
    DebtStatement statement;
    // The radio has to decide, because BfimClick fills planilha in both modes and its content does
    // not tell which one was reported.
    if (wizard.Rsaldo.checked)
        fromMonthTable(wizard, statement);
    else
        fromSheet(wizard, statement);
    statement.notes.push_back(
        "As parcelas da conciliação estão na moeda da data de atualização: as diferenças dos "
        "planos foram convertidas a ela pelas mudanças de moeda, ao centavo, e a correção "
        "monetária, com os juros remuneratórios da JAM, é o restante do valor corrigido.");
    return statement;
}

} // namespace quorvel
