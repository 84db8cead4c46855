/*
 * Builds the debt statement from the wizard's grids and from the figures its report printed.
 * Printed texts are read back as whole cents, so the statement agrees with the report instead of
 * calculating the interest and fees again. Each plan's amount is first brought to the currency of
 * the final month, and what the printed corrected amount adds to it becomes the correction. The
 * optional fields of the printed figures decide which interest and fee entries appear, so the
 * report must have been built before.
 */
#include "purge/state_debt_statement.h"

#include "common/conventions.h"
#include "common/errors.h"
#include "purge/purge_statement.h"
#include "purge/state_debt_wizard.h"
#include "report/statement_amounts.h"
#include "tables/currency_reforms.h"
#include "tables/table_catalogue.h"

#include <cmath>

namespace quorvel {

namespace {

// The worksheet's columns: "Data Inicial", "Data Final", "Valor", "Índice", "Valor Corrigido".
constexpr int kValor = 2;
// These positions must stay the same as the wizard's own columns of planilha, which fills the
// cells read here.
constexpr int kValorCorrigido = 4;

// A text that cannot be read as an amount counts as zero cents.
long long cents(const std::string& printed) {
    return printedCents(printed).value_or(0);
}

// Old units per unit of the final month's currency, for an amount of the base month.
long double divisorBetween(const std::string& baseMonth, const std::string& finalMonth) {
    const int from = parseMonthKey(baseMonth);
    const int to = parseMonthKey(finalMonth);
    long double divisor = 1;
    // If either month cannot be read, the amount stays undivided.
    if (from < 0 || to < 0)
        return divisor;
    // The base month is left out because the amount is already in its currency, and the final
    // month is included. From month 10 to month 12 the divisors of 11 and 12 are multiplied; a
    // final month not after the base month leaves 1.
    for (int month = from + 1; month <= to; ++month)
        divisor *= courtDivisorAt(month);
    return divisor;
}

// "Tribunal de Justiça de São Paulo" out of the report line naming the table.
std::string tableName(const StateDebtWizard& form) {
    // Cuts the name out of a line such as "<tr><td> Tabela: X </td></tr>", which gives "X". If
    // either marker is not found, the file name stands in for it.
    const std::string line = form.tableReportLine();
    const std::string start = "Tabela: ";
    const std::size_t from = line.find(start);
    const std::size_t to = line.find(" </td>");
    if (from == std::string::npos || to == std::string::npos || to < from)
        return form.tableFile();
    return line.substr(from + start.size(), to - from - start.size());
}

StatementTable correctionTable(const StateDebtWizard& form, const std::string& dataDirectory) {
    StatementTable table;
    table.name = tableName(form) + " (" + form.tableFile() + ")";
    // A table file that cannot be read costs only the line on its origin; the statement is still
    // made.
    try {
        table.origin = statementTableOrigin(dataDirectory, form.tableFile());
    } catch (const FileError&) {
        table.origin = "não foi possível ler a tabela";
    }
    // Finds the earliest base month among the plans, as their rows need not be in date order.
    // Unreadable months are passed over, and -1 means none was found, which leaves firstMonth
    // unset.
    int first = -1;
    for (int k = 1; k < form.SBase.rowCount(); ++k) {
        const int month = parseMonthKey(form.SBase.cell(3, k));
        if (month >= 0 && (first < 0 || month < first))
            first = month;
    }
    if (first >= 0)
        table.firstMonth = monthKeyOf(first);
    table.lastMonth = form.SPlanos.cell(1, form.SPlanos.rowCount() - 1);
    return table;
}

} // namespace

DebtStatement stateDebtStatement(const StateDebtWizard& form, const Grid& planTable,
                                 const std::string& dataDirectory, const StateDebtPrinted& printed,
                                 const StatementParties& parties) {
    DebtStatement statement;
    statement.parties = parties;
    statement.table = correctionTable(form, dataDirectory);
    statement.plans = statementPlans(form, planTable);
    // The condition is whether the report printed the interest, not whether the form has it
    // checked.
    if (printed.remuneratory)
        statement.remuneratoryInterest.push_back(
            {form.Ejurcomp.text() + "% a.m.", form.Datejurcompinicial.text,
             form.Datejurcompfinal.text, "compostos, sobre o total corrigido"});
    // A row needs both dates and a rate, the same cells jur2 demands. The description of the base
    // follows Cjc, as the report's own choice of base does.
    if (printed.moratory)
        for (int r = 1; r < form.STJuros.rowCount(); ++r)
            if (checkinteiro(form.STJuros.cell(0, r)) && checkinteiro(form.STJuros.cell(1, r)) &&
                checkinteiro(form.STJuros.cell(2, r)))
                statement.moratoryInterest.push_back(
                    {form.STJuros.cell(2, r) + "% a.m.", form.STJuros.cell(0, r),
                     form.STJuros.cell(1, r),
                     std::string("simples, sobre o total") +
                         (form.Cjc.checked ? " com os juros remuneratórios" : " corrigido")});
    if (printed.fee)
        statement.fees = printed.feeBasis;

    StatementReconciliation& r = statement.reconciliation;
    const Grid& w = form.planilha;
    const std::string& finalMonth = form.SPlanos.cell(1, form.SPlanos.rowCount() - 1);
    // Row k of planilha and row k of SBase belong to the same plan. The captions and the "Total"
    // row are left out: with two plans planilha has four rows, and k takes 1 and 2.
    for (int k = 1; k + 1 < w.rowCount() && k < form.SBase.rowCount(); ++k) {
        const long double divisor = divisorBetween(form.SBase.cell(3, k), finalMonth);
        // Rounds to the cent once, after the division. A Valor of 1.000.000,00 with divisor 1000
        // gives a principal of 1.000,00; if the corrected amount printed is 1.500,00, the
        // correction is 500,00. Taking the correction as the difference makes the two parts add up
        // to the printed amount exactly, whatever the rounding.
        const long long principal =
            std::llround(static_cast<long double>(cents(w.cell(kValor, k))) / divisor);
        r.principalCents += principal;
        r.correctionCents += cents(w.cell(kValorCorrigido, k)) - principal;
    }
    if (printed.remuneratory)
        r.remuneratoryInterestCents = cents(*printed.remuneratory);
    if (printed.moratory)
        r.moratoryInterestCents = cents(*printed.moratory);
    if (printed.fee)
        r.feesCents = cents(*printed.fee);
    // Taken from the report's last total, not added up from the parts above.
    r.reportTotalCents = cents(printed.reportTotal);

    statement.notes.push_back(
        "As parcelas da conciliação estão na moeda do mês final (" + finalMonth +
        "): o valor de cada plano foi convertido ao centavo pelas mudanças de moeda da tabela, e "
        "a correção monetária é o que o valor corrigido impresso acrescenta a ele.");
    if (printed.fee) {
        // The total before fees, so the principal, correction and interest must all be set by now.
        // When feeTotalNote returns nothing, no note is added.
        const long long before = r.sum() - r.feesCents;
        if (const std::optional<std::string> note =
                feeTotalNote(centsText(before), *printed.fee, printed.reportTotal))
            statement.notes.push_back(*note);
    }
    return statement;
}

} // namespace quorvel
