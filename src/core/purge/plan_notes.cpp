/*
 * Writes the paragraphs that explain, plan by plan, how the amount missing from an account was
 * found. The ticked items are first paired with their rows in the plan table and in the balance
 * grids, and those pairs then drive one group of HTML rows per plan, added to the report in list
 * order. The percentages are worked out again here from the index texts, while the balance and the
 * missing amount are printed as the grids hold them. The grids must therefore already be filled
 * for the same ticks.
 */
#include "purge/plan_notes.h"

#include "common/conventions.h"
#include "common/plan_table.h"

namespace quorvel {

namespace {

constexpr const char* kRate = "#,##0.0000";

// SSaldo and SBase columns.
constexpr int kSaldoExpurgo = 0;
constexpr int kSaldoMoeda = 2;
constexpr int kSaldoDiaBase = 3;
constexpr int kSaldo = 4;
constexpr int kBaseMes = 3;
constexpr int kBaseValor = 4;

std::string rate(long double value) {
    return formatfloatx(kRate, value);
}

// The percentage an index stands for: plus the 0,5% interest the account earns, or itself.
long double withInterest(const std::string& index, bool withRemuneratoryInterest) {
    // A text that fails checkinteiro counts as 0 and is never converted; the caller repeats the
    // check before printing, so this 0 does not reach the report.
    const long double value = checkinteiro(index) ? RemovePontoPlain(index) : 0;
    // Compounds the index with 0,5%: (1 + v/100) x 1,005 - 1, as a percentage. An index of 20
    // gives 0,5 + 20,1 = 20,6.
    return withRemuneratoryInterest ? 0.5L + 1.005L * value : value;
}

std::string indexLine(const std::string& index, long double shown, bool withRemuneratoryInterest) {
    if (withRemuneratoryInterest)
        return "<p><tr><td> " + index + " + 0,5% de juros = " + rate(shown) + "% </td></tr>";
    return "<p><tr><td> " + index + " = " + rate(shown) + "% </td></tr>";
}

} // namespace

std::vector<TickedPlan> tickedPlans(const CheckList& CPlanos, const Grid& planTable) {
    std::vector<TickedPlan> plans;
    int gridRow = 0;
    for (int k = 1; k < planTable.rowCount(); ++k) {
        // Table row 0 is skipped, so list item k - 1 belongs to table row k. gridRow advances only
        // on a tick: with items 0 and 2 ticked, the pairs are {1, 1} and {3, 2}.
        if (CPlanos.isChecked(k - 1)) {
            plans.push_back({k, ++gridRow});
        }
    }
    return plans;
}

void addPlanExplanations(ReportDocument& doc, const Grid& SSaldo, const Grid& SBase,
                         const Grid& planTable, const std::vector<TickedPlan>& plans,
                         const PlanExplanationStyle& style) {
    const bool interest = style.withRemuneratoryInterest;
    for (const TickedPlan& plan : plans) {
        const int k = plan.tableRow;
        const int n = plan.gridRow;
        const std::string& month = planTable.cell(plan_table::kMonth, k);
        const std::string& official = planTable.cell(plan_table::kOfficialValue, k);
        const std::string& claimed = planTable.cell(plan_table::kClaimedValue, k);
        const std::string& change = planTable.cell(plan_table::kCurrencyChange, k);
        const std::string& saldo = SSaldo.cell(kSaldo, n);
        const std::string& baseMonth = SBase.cell(kBaseMes, n);
        const std::string& baseValue = SBase.cell(kBaseValor, n);
        const long double p = withInterest(official, interest);
        const long double q = withInterest(claimed, interest);

        const std::string balanceAt = SSaldo.cell(kSaldoExpurgo, n) + " - saldo em conta em " +
                                      SSaldo.cell(kSaldoDiaBase, n) + "/" + month + " = ";
        if (style.boldFirstLine)
            doc.add("<p><tr><td><b>" + balanceAt + SSaldo.cell(kSaldoMoeda, n) + saldo +
                    "</b></td></tr>");
        else
            doc.add("<p><tr><td>" + balanceAt + "<b>" + SSaldo.cell(kSaldoMoeda, n) + saldo +
                    "</b></td></tr>");
        doc.add("<p><tr><td> Percentual de correção monetária com base na variação da " +
                planTable.cell(plan_table::kOfficialIndex, k) + " para " + month + ": " + official +
                ". </td></tr>");
        doc.add("<p><tr><td> Variação com base no " + planTable.cell(plan_table::kClaimedIndex, k) +
                " para " + baseMonth + ": " + claimed + " </td></tr>");
        if (checkinteiro(official))
            doc.add(indexLine(official, p, interest));
        if (checkinteiro(claimed))
            doc.add(indexLine(claimed, q, interest));
        // The difference needs both indices. With interest, 20 and 42 become 20,6 and 42,71, a
        // difference of 22,11; the 0,5 cancels out, leaving 1,005 x 22.
        if (checkinteiro(official) && checkinteiro(claimed)) {
            doc.add("<p><tr><td> " + rate(q) + "% - " + rate(p) + "% = <b>" + rate(q - p) +
                    "%</b> </td></tr>");
            std::string line = "<p><tr><td> Valor faltante em conta em " + baseMonth + " = " +
                               saldo + "X " + rate(q - p);
            // A currency change adds its divisor to the formula and names the new currency;
            // otherwise the plan's own currency is shown. baseValue is not divided here.
            if (checkinteiro(change)) {
                line += "% : " + change + " = <b>" + planTable.cell(plan_table::kNewCurrency, k) +
                        " " + baseValue + "</b></td></tr>";
            } else {
                line += "% = <b>" + planTable.cell(plan_table::kCurrency, k) + " " + baseValue +
                        "</b></td></tr>";
            }
            doc.add(line);
        }
    }
}

} // namespace quorvel
