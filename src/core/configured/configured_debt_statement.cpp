/*
 * Turns a finished wizard calculation into an itemised debt statement. The plans and the principal
 * come from the month table as impx left it, and the remaining figures from the totals that impx
 * recorded while printing. It must therefore run after the report's figures are complete, with the
 * wizard's check boxes still as they were when the report was written.
 */
#include "configured/configured_debt_statement.h"

#include "common/conventions.h"
#include "configured/configured_wizard.h"
#include "report/statement_figures.h"

namespace quorvel {

namespace {

// Columns of the report's month table; "Exibir Juros Remuneratórios" puts three columns after
// the month.
struct MonthTableColumns {
    int due;
    int credited;
    int creditedAmount;
    int difference;
    int currency;
};

// Has to agree with the columns impx inserts: the difference is in column 5, or in column 8 when
// Cjc is checked.
MonthTableColumns columnsOf(const ConfiguredWizard& wizard) {
    const int shift = wizard.Cjc.checked ? 3 : 0;
    return {1 + shift, 3 + shift, 4 + shift, 5 + shift, 7 + shift};
}

} // namespace

DebtStatement configuredDebtStatement(const ConfiguredWizard& wizard) {
    const Grid& table = wizard.st;
    const MonthTableColumns col = columnsOf(wizard);
    const ConfiguredReportTotals& printed = wizard.reportTotals();
    const int last = table.rowCount() - 1;

    DebtStatement statement;
    statement.table.name = wizard.variant().monthTable;
    // Row 0 holds the headings, so a table without month rows leaves the first and last month
    // unset.
    if (last >= 1) {
        statement.table.firstMonth = statementMonth(table.cell(0, 1));
        statement.table.lastMonth = statementMonth(table.cell(0, last));
    }

    // The purge rows are the ones the bank credited something in.
    long long principal = 0;
    // Each plan keeps its difference in the currency of its own month, while the principal adds
    // the converted cents. A difference that cannot be read or converted adds zero.
    for (int r = 1; r <= last; ++r) {
        if (!cellCents(table.cell(col.creditedAmount, r)))
            continue;
        const std::string& currency = table.cell(col.currency, r);
        const std::string& difference = table.cell(col.difference, r);
        statement.plans.push_back({table.cell(0, r), table.cell(col.due, r),
                                   table.cell(col.credited, r), currency + " " + difference});
        principal += convertedCents(cellCents(difference).value_or(0), currency, printed.currency)
                         .value_or(0);
    }

    if (last >= 1)
        statement.remuneratoryInterest.push_back(
            {"0,5% a.m.", statement.table.firstMonth, statement.table.lastMonth,
             "capitalizados mensalmente no rendimento da tabela"});
    if (wizard.Cjm.checked)
        statement.moratoryInterest.push_back({wizard.Ejurmor.text + "% a.m.",
                                              wizard.Datejurmorinicial.text,
                                              wizard.Datejurmorfinal.text, "simples"});
    // The recorded fee is empty unless fees were chosen, so its text also tells whether the fee
    // sentences are needed.
    if (!printed.fee.empty()) {
        statement.fees =
            (wizard.Rhonporcentagem.checked ? wizard.Ehonvalor.text + "% sobre " + printed.total
                                            : std::string("valor fixo")) +
            " = " + printed.fee + ", à parte do total do relatório";
        statement.notes.push_back("O relatório imprime os honorários (" + printed.fee +
                                  ") depois do seu total, sem somá-los a ele; por isso não "
                                  "entram na conciliação.");
    }
    statement.notes.push_back(
        "As parcelas da conciliação estão na moeda do total (" + printed.currency +
        "): as diferenças dos planos foram convertidas a ela pelas mudanças de moeda, ao "
        "centavo, e a correção monetária, com os juros remuneratórios do rendimento da tabela, "
        "é o restante do valor atualizado.");

    StatementReconciliation& sum = statement.reconciliation;
    // The correction is what remains: 250000 cents updated with 100000 cents of principal leave
    // 150000. Principal and correction thus add up to the updated value by construction, and the
    // moratory interest is the further part to be compared with the report's total.
    const long long updated = cellCents(printed.updated).value_or(0);
    sum.principalCents = principal;
    sum.correctionCents = updated - principal;
    sum.moratoryInterestCents = cellCents(printed.moratoryInterest).value_or(0);
    sum.reportTotalCents = cellCents(printed.total).value_or(0);
    return statement;
}

} // namespace quorvel
