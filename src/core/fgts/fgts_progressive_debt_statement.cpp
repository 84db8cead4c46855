#include "fgts/fgts_progressive_debt_statement.h"

#include "common/conventions.h"
#include "fgts/fgts_progressive_interest.h"
#include "report/statement_figures.h"

#include <cmath>

namespace quorvel {

namespace {

using Calculator = FgtsProgressiveInterest;

// The first month row of the table (rows 0 and 1 are headings).
constexpr int kFirstMonthRow = 2;

// The yearly progressive rate a month applied, as its column's heading names it ("d) 5%" gives
// "5% a.a."): the rightmost rate column holding a figure, as the computation takes it. Empty
// when the month has none.
std::string rateOf(const Grid& table, int row) {
    int column = -1;
    for (int c = Calculator::kRate1; c <= Calculator::kRate3; ++c)
        if (checkinteiro(table.cell(c, row)))
            column = c;
    if (column < 0)
        return "";
    std::string heading = table.cell(column, 0);
    if (heading.starts_with("d) "))
        heading.erase(0, 3);
    return heading + " a.a.";
}

} // namespace

DebtStatement fgtsProgressiveDebtStatement(const FgtsProgressiveInterest& calculator) {
    const Grid& table = calculator.sfgts;
    const int last = calculator.printedRowCount() - 1;

    DebtStatement statement;
    statement.table.name = Calculator::kTable;
    if (last < kFirstMonthRow)
        return statement;
    statement.table.firstMonth = statementMonth(table.cell(Calculator::kMonth, kFirstMonthRow));
    statement.table.lastMonth = statementMonth(table.cell(Calculator::kMonth, last));

    // The periods of one progressive rate, in the order of the months.
    for (int r = kFirstMonthRow; r <= last; ++r) {
        const std::string rate = rateOf(table, r);
        const std::string month = statementMonth(table.cell(Calculator::kMonth, r));
        if (rate.empty())
            continue;
        if (!statement.remuneratoryInterest.empty() &&
            statement.remuneratoryInterest.back().rate == rate)
            statement.remuneratoryInterest.back().end = month;
        else
            statement.remuneratoryInterest.push_back(
                {rate, month, month, "progressivos, incluídos na JAM devida (coluna d)"});
    }

    // The reflexes of the IPC purges: the month that takes each, and the purge's month.
    struct Reflex {
        const char* month;
        const char* purge;
    };
    if (calculator.Cipc89_90.checked)
        for (const Reflex& reflex : {Reflex{"mar/89", "01/1989"}, Reflex{"mai/90", "04/1990"}})
            for (int r = kFirstMonthRow; r <= last; ++r)
                if (table.cell(Calculator::kMonth, r) == reflex.month)
                    statement.plans.push_back(
                        {std::string("reflexo do IPC de ") + reflex.purge + " em " + reflex.month,
                         "", "",
                         table.cell(Calculator::kTotalLabel, r) + " " +
                             table.cell(Calculator::kYield, r)});

    // Each difference carried to the last month through the currency changes after it.
    long double principal = 0;
    long double divisor = 1;
    for (int r = last; r >= kFirstMonthRow; --r) {
        principal += cellCents(table.cell(Calculator::kDifference, r)).value_or(0) / divisor;
        divisor *= Calculator::currencyDivisor(table.cell(Calculator::kMonth, r));
    }

    StatementReconciliation& sum = statement.reconciliation;
    sum.principalCents = std::llround(principal);
    sum.reportTotalCents = cellCents(table.cell(Calculator::kAccumulated, last)).value_or(0);
    sum.correctionCents = sum.reportTotalCents - sum.principalCents;
    statement.notes.push_back(
        "As parcelas da conciliação estão na moeda do último mês (" +
        table.cell(Calculator::kTotalLabel, last) +
        "): as diferenças de JAM de cada mês (coluna f) foram convertidas a ela pelas mudanças "
        "de moeda posteriores, e a correção monetária, com os juros progressivos da JAM, é o "
        "restante da diferença acumulada (coluna h).");
    return statement;
}

} // namespace quorvel
