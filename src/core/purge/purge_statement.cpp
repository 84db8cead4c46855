/*
 * Splits a finished worksheet's closing balance into principal, correction, interest and
 * amortizations, and describes the plans, rates and deductions behind those figures.
 * purgeDebtStatement drives the rest: the correction table comes first because the remuneratory
 * interest takes its months from it, then the plans, interest periods and amortizations, and last
 * the reconciliation. Amounts are whole cents read back from the printed text, so the statement
 * agrees with the report and not with unrounded figures. The grids are only read, and nothing is
 * kept between calls.
 */
#include "purge/purge_statement.h"

#include "common/conventions.h"
#include "common/errors.h"
#include "common/index_table.h"
#include "common/plan_table.h"
#include "purge/daily_wizard.h"
#include "report/statement_amounts.h"
#include "tables/table_catalogue.h"

#include <cmath>

namespace quorvel {

namespace {

// When printedCents returns nothing the amount counts as zero, so such a cell leaves the sums as
// they are.
long long cents(const std::string& printed) {
    return printedCents(printed).value_or(0);
}

// Amortizations reach the worksheet already negated; the magnitude lets sum() subtract them
// whichever sign the cell carries.
long long magnitude(long long value) {
    return value < 0 ? -value : value;
}

// The balance of the worksheet in its components, in the currency of the row last followed.
struct BalanceComponents {
    long long principal = 0;
    long long correction = 0;
    long long interest = 0;
    long long amortizations = 0;

    // Amortizations are held as positive amounts, hence the subtraction. Once followWorksheet has
    // added a row's correction, this equals the "Valor" printed in that row.
    long long sum() const { return principal + correction + interest - amortizations; }
    // Each component is rounded by itself, so the sum can drift: with a divisor of 1000, two
    // components of 1500 cents become 2 and 2, while their total of 3000 becomes 3. The correction
    // computed right afterwards takes up the difference.
    void convert(long double divisor) {
        for (long long* component : {&principal, &correction, &interest, &amortizations})
            *component = std::llround(static_cast<long double>(*component) / divisor);
    }
};

// The currency divisor of a worksheet row: the one of the index-table row its period was read
// from (1 when the table does not hold the month).
long double rowDivisor(const Grid& indice, const std::string& period) {
    const std::optional<int> row = findLastMonthRow(indice, period);
    return row ? currencyDivisor(indice, *row) : 1;
}

// The rows that hold a value, from the second on (the first holds the first plan's amount).
BalanceComponents followWorksheet(const PurgeStatementSources& s) {
    const Grid& w = s.worksheet;
    const WorksheetColumns& c = s.columns;
    const int closing = w.rowCount() - 1;
    BalanceComponents components;
    // Row 1 opens the balance. From 100000 cents, a row 2 with "Valor" 1.005,00 and "Juros +
    // Valor" 1.010,00 adds 500 to the correction and 500 to the interest; a "Valor" of 1.015,05 in
    // row 3 then adds 505 to the correction.
    components.principal = cents(w.cell(c.valueWithInterest, 1));
    for (int i = 2; i <= closing; ++i) {
        if (!checkinteiro(w.cell(c.value, i)))
            continue;
        // Amortizations and new plan amounts must enter before the conversion, so that they are
        // divided with the rest of the balance. Added after it, they would stay in the old
        // currency and distort the correction.
        components.amortizations += magnitude(cents(w.cell(c.amortization, i)));
        if (checkinteiro(w.cell(c.base, i)))
            components.principal += cents(w.cell(c.base, i));
        const long double divisor = rowDivisor(s.indice, w.cell(c.period, i));
        // A divisor of 1 changes nothing, and 0 is passed over because it cannot divide.
        if (divisor != 1 && divisor != 0)
            components.convert(divisor);
        // What the row's yield added, and what converting the components to the cent left over.
        components.correction += cents(w.cell(c.value, i)) - components.sum();
        // The closing row's interest is not in the total the report prints.
        if (i < closing && checkinteiro(w.cell(c.valueWithInterest, i)))
            components.interest +=
                cents(w.cell(c.valueWithInterest, i)) - cents(w.cell(c.value, i));
    }
    // When the closing row holds a value, the sum now equals its "Valor", the figure PrintedTotals
    // carries as worksheetTotal.
    return components;
}

StatementTable correctionTable(const PurgeStatementSources& s) {
    StatementTable table;
    table.name = s.tableName + " (" + s.tableFile + ")";
    // A FileError costs only the origin text, which is replaced by a message; the statement is
    // still built.
    try {
        table.origin = statementTableOrigin(s.dataDirectory, s.tableFile);
    } catch (const FileError&) {
        table.origin = "não foi possível ler a tabela";
    }
    const Grid& w = s.worksheet;
    for (int i = 2; i < w.rowCount(); ++i) {
        const std::string& period = w.cell(s.columns.period, i);
        if (!checkinteiro(period) || !checkinteiro(w.cell(s.columns.value, i)))
            continue;
        // The first row with both a period and a value sets firstMonth, and each later one moves
        // lastMonth on. Without such a row both stay empty.
        if (table.firstMonth.empty())
            table.firstMonth = period;
        table.lastMonth = period;
    }
    return table;
}

// The name must match exactly. The search starts after row 0, so a found row is positive and -1
// means the plan is not in the table.
int planRow(const Grid& planTable, const std::string& name) {
    for (int r = 1; r < planTable.rowCount(); ++r)
        if (planTable.cell(plan_table::kName, r) == name)
            return r;
    return -1;
}

} // namespace

// Row k of SBase and row k of SSaldo are read as the same plan, so the two grids must stay
// aligned.
std::vector<StatementPlan> statementPlans(const PurgePages& form, const Grid& planTable) {
    std::vector<StatementPlan> plans;
    for (int k = 1; k < form.SBase.rowCount(); ++k) {
        const std::string& name = form.SBase.cell(0, k);
        if (name.empty())
            continue;
        StatementPlan plan;
        plan.plan = name + " (" + form.SBase.cell(1, k) + ")";
        // A plan that is not in the table gets no index texts, but its difference is still
        // written.
        if (const int row = planRow(planTable, name); row > 0) {
            plan.indexDue = planTable.cell(plan_table::kClaimedValue, row) + "% (" +
                            planTable.cell(plan_table::kClaimedIndex, row) + ")";
            plan.indexCredited = planTable.cell(plan_table::kOfficialValue, row) + "% (" +
                                 planTable.cell(plan_table::kOfficialIndex, row) + ")";
        }
        // With a difference of 10,00, a balance of NCz$ 500,00 and 50,00 missing, this reads
        // "10,00% sobre o saldo de NCz$ 500,00 = 50,00 em", followed by the month.
        plan.difference = form.SBase.cell(2, k) + "% sobre o saldo de " + form.SSaldo.cell(2, k) +
                          " " + form.SSaldo.cell(4, k) + " = " + form.SBase.cell(4, k) + " em " +
                          form.SBase.cell(3, k);
        plans.push_back(std::move(plan));
    }
    return plans;
}

std::optional<std::string> feeTotalNote(const std::string& before, const std::string& fee,
                                        const std::string& total) {
    // An amount of 33,344 with a fee of 3,3344 prints as 33,34 and 3,33, which add up to 36,67,
    // while the unrounded total 36,6784 prints as 36,68. The note then states a difference of
    // 0,01.
    const long long sum = cents(before) + cents(fee);
    if (sum == cents(total))
        return std::nullopt;
    return "O relatório imprime o total com honorários " + centsText(cents(total)) +
           ", calculado antes de arredondar ao centavo o valor e os honorários que ele mesmo "
           "imprime (" +
           centsText(cents(before)) + " + " + centsText(cents(fee)) + " = " + centsText(sum) +
           "); a diferença de " + centsText(cents(total) - sum) +
           " é do relatório, não deste demonstrativo.";
}

namespace {

// Jmes counts only while RComjuros is checked. A row needs its start and its rate, but may leave
// the end blank; exactly "Sim" in the last column read selects the quarterly wording.
std::vector<StatementInterestPeriod> monthlyInterest(const PurgeWizard& form) {
    std::vector<StatementInterestPeriod> periods;
    if (!form.RComjuros.checked)
        return periods;
    for (int r = 1; r < form.Jmes.rowCount(); ++r) {
        if (!checkinteiro(form.Jmes.cell(0, r)) || !checkinteiro(form.Jmes.cell(2, r)))
            continue;
        periods.push_back({form.Jmes.cell(2, r) + "% a.m.", form.Jmes.cell(0, r),
                           form.Jmes.cell(1, r),
                           form.Jmes.cell(3, r) == "Sim"
                               ? "creditados trimestralmente na planilha (capitalizados)"
                               : "creditados mês a mês na planilha (capitalizados)"});
    }
    return periods;
}

// Here a row needs its end as well as its start and rate. Whether the periods enter the statement
// is left to purgeDebtStatement.
std::vector<StatementInterestPeriod> proceduralInterest(const PurgeWizard& form) {
    std::vector<StatementInterestPeriod> periods;
    const Grid& stjuros = form.STJuros;
    for (int r = 1; r < stjuros.rowCount(); ++r) {
        if (!checkinteiro(stjuros.cell(0, r)) || !checkinteiro(stjuros.cell(1, r)) ||
            !checkinteiro(stjuros.cell(2, r)))
            continue;
        periods.push_back({stjuros.cell(2, r) + "% a.m.", stjuros.cell(0, r), stjuros.cell(1, r),
                           std::string("juros processuais simples") +
                               (form.Cprorata.checked ? ", pró-rata por dia" : "") +
                               ", sobre o total da planilha"});
    }
    return periods;
}

// Amounts stay in the currency of their own row, while the reconciliation converts them to that of
// the total, so after a currency change this list need not add up to amortizationsCents.
std::vector<StatementAmortization> amortizations(const PurgeStatementSources& s) {
    std::vector<StatementAmortization> list;
    const Grid& w = s.worksheet;
    const WorksheetColumns& c = s.columns;
    for (int i = 2; i < w.rowCount(); ++i) {
        const long long amount = magnitude(cents(w.cell(c.amortization, i)));
        // Rows without a "Valor" are skipped as in followWorksheet, so both count the same
        // amortizations.
        if (amount == 0 || !checkinteiro(w.cell(c.value, i)))
            continue;
        list.push_back({w.cell(c.period, i), w.cell(c.amortizationText, i), centsText(amount),
                        "deduzida do saldo da planilha antes do rendimento de " +
                            w.cell(c.period, i) + ", na moeda da época"});
    }
    return list;
}

} // namespace

DebtStatement purgeDebtStatement(const PurgeStatementSources& s, const PrintedTotals& printed,
                                 const StatementParties& parties) {
    DebtStatement statement;
    statement.parties = parties;
    statement.table = correctionTable(s);
    statement.plans = statementPlans(s.form, s.planTable);
    if (s.yieldCarriesRemuneratoryInterest)
        statement.remuneratoryInterest.push_back(
            {"0,5% a.m.", statement.table.firstMonth, statement.table.lastMonth,
             "capitalizados no rendimento mensal da poupança (incluídos na correção)"});
    statement.moratoryInterest = monthlyInterest(s.form);
    // Procedural periods are listed only if the report printed a total with that interest;
    // otherwise the reconciliation would hold no amount for them.
    for (StatementInterestPeriod& period : proceduralInterest(s.form))
        if (printed.withInterest)
            statement.moratoryInterest.push_back(std::move(period));
    statement.amortizations = amortizations(s);
    if (printed.fee)
        statement.fees = printed.feeBasis;

    const BalanceComponents components = followWorksheet(s);
    StatementReconciliation& r = statement.reconciliation;
    r.principalCents = components.principal;
    r.correctionCents = components.correction;
    r.amortizationsCents = components.amortizations;
    r.moratoryInterestCents = components.interest;
    // The components hold only the monthly interest. The procedural part is the gap between two
    // printed totals: 1.060,00 less 1.000,00 adds 6000 cents.
    if (printed.withInterest)
        r.moratoryInterestCents += cents(*printed.withInterest) - cents(printed.worksheetTotal);
    if (printed.fee)
        r.feesCents = cents(*printed.fee);
    r.reportTotalCents = cents(printed.reportTotal);

    const Grid& w = s.worksheet;
    const std::string& currency = w.cell(s.columns.creditCurrency, w.rowCount() - 1);
    statement.notes.push_back(
        "As parcelas da conciliação estão na moeda do total" +
        (currency.empty() ? std::string() : " (" + currency + ")") +
        ": a cada mudança de moeda da planilha o principal, os juros e as amortizações foram "
        "convertidos ao centavo, e a correção monetária é o restante do saldo impresso em "
        "cada mês: o que o rendimento acrescentou e o que a conversão arredondou.");
    // The fee is checked against the amount printed just before it: the total with procedural
    // interest when there is one, otherwise the worksheet total.
    if (printed.fee)
        if (const std::optional<std::string> note =
                feeTotalNote(printed.withInterest.value_or(printed.worksheetTotal), *printed.fee,
                             printed.reportTotal))
            statement.notes.push_back(*note);
    return statement;
}

} // namespace quorvel
