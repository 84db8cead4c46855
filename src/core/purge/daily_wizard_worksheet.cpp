// The worksheet of the "Poupança Diária" wizard: month by month, the amount each purge left
// missing grows by the savings yield of the account's anniversary day, is cut by currency
// changes, earns the monthly interest and loses the amortizations; later plans add their own
// missing amount to what the earlier ones carried.
#include "common/conventions.h"
#include "common/dates.h"
#include "common/index_table.h"
#include "common/plan_table.h"
#include "purge/daily_wizard.h"
#include "purge/purge_interest.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace quorvel {

namespace {

// Worksheet columns.
enum Col {
    cMoedaPeriodo = 0,
    cPeriodo = 1,
    cRendimento = 2,
    cMoedaCredito = 3,
    cMesCredito = 4,
    cValor = 5,
    cJuros = 6,
    cValorJuros = 7,
    cDescricaoAmortizacao = 8,
    cDiferenca = 9,
    cSaldo = 10,
    cAmortizacao = 11,
    cBase = 12,
    cTransportado = 13,
    cAdicao = 14,
    cPlano = 15,
};

long double num(const std::string& text) {
    return RemovePontoPlain(text);
}

bool hasDigit(const std::string& text) {
    return checkinteiro(text);
}

// The worksheet state carried from one row to the next.
struct Build {
    Build(Grid& worksheet, const Grid& index, const Grid* overrideTable, const Grid& amortizations)
        : w(worksheet), indice(index), overrides(overrideTable), amortizacao(amortizations) {
        // The first row of a month with an amount counts, as when the grid is read from the top.
        for (int r = 1; r < amortizacao.rowCount(); ++r)
            if (hasDigit(amortizacao.cell(2, r)))
                amortizationRow.try_emplace(amortizacao.cell(0, r), r);
    }

    Grid& w;
    const Grid& indice;
    const Grid* overrides; // none: the table's yields stand
    const Grid& amortizacao;
    long double h = 1; // currency divisor of the last period
    int p = 1;         // index row of the next yield period

    const std::string& at(int col, int row) const { return w.cell(col, row); }
    void put(int col, int row, std::string text) { w.setCell(col, row, std::move(text)); }

    // Yield of the period, currency and month from index row `row`, then the override table.
    void readPeriod(int i, int row, int day) {
        put(cMoedaPeriodo, i, indice.cell(kCurrencyColumn, row));
        put(cPeriodo, i, indice.cell(0, row));
        put(cRendimento, i, indice.cell(dayColumn(day), row));
        if (overrides)
            for (int r = 1; r < overrides->rowCount(); ++r)
                if (overrides->cell(2, r) == "Sim" && overrides->cell(0, r) == at(cPeriodo, i))
                    put(cRendimento, i, overrides->cell(1, r));
        h = currencyDivisor(indice, row);
    }

    // The amortization grid indexed once: month -> the row whose amount counts. Scanning the
    // grid from the top for every worksheet row made a calculation with an amortization in
    // every month quadratic.
    std::unordered_map<std::string, int> amortizationRow;

    // The amortization typed for the month credited in the row before.
    void applyAmortization(int i) {
        const auto found = amortizationRow.find(at(cMesCredito, i - 1));
        if (found != amortizationRow.end()) {
            const Amortization a = amortizationAt(amortizacao, found->second);
            put(cDescricaoAmortizacao, i, a.description);
            put(cAmortizacao, i, a.amount);
        }
        if (!hasDigit(at(cAmortizacao, i)))
            put(cAmortizacao, i, "0");
    }

    // The row before, less the amortization, plus a new plan's base, grown by the period's
    // yield and cut by the currency divisor.
    void grow(int i) {
        long double v = num(at(cValorJuros, i - 1)) - num(at(cAmortizacao, i));
        if (hasDigit(at(cBase, i)))
            v += num(at(cBase, i));
        put(cValor, i, formatfloatx(kMoney, (v + v * num(at(cRendimento, i)) / 100) / h));
    }

    void addInterest(int i) {
        const long double value = num(at(cValor, i));
        put(cValorJuros, i, formatfloatx(kMoney, value + value * num(at(cJuros, i)) / 100));
    }
};

long double planCurrencyChange(const Grid& plans, const std::string& planName) {
    for (int k = 1; k < plans.rowCount(); ++k) {
        if (plans.cell(plan_table::kName, k) != planName)
            continue;
        const std::string& change = plans.cell(plan_table::kCurrencyChange, k);
        return hasDigit(change) ? num(change) : 1;
    }
    return 1;
}

} // namespace

bool PurgeWizard::planocollor() {
    const int plans = SSaldo.rowCount() - 1;

    // The anniversary day selects the yield column; day 0 would read the month key as a yield.
    std::vector<int> days(plans + 1);
    for (int k = 1; k <= plans; ++k) {
        days[k] = strToInt(SSaldo.cell(3, k));
        if (days[k] < 1 || days[k] > kLastAnniversaryDay) {
            context_.ui.message("Dia base inválido para o " + SSaldo.cell(0, k) +
                                ": digite um dia de 1 a 28");
            backToPage(TBBresser);
            return false;
        }
    }

    Build b{planilha, context_.indice, variant.usesOverrideTable ? &context_.overrides : nullptr,
            amortizacao};
    // The month-by-month tables show the interest rate as a percentage.
    const std::string percent = variant.percentInInterestColumn ? "%" : "";
    const std::string noInterest = "0" + percent;
    QuarterlyInterest quarterly;
    // The anniversary day each row's yield was last read with, for the check below.
    std::vector<int> rowDay(2, 0);

    for (int k = 1; k <= plans; ++k) {
        const int d = days[k];
        const int f = planilha.rowCount() - 1;
        const double planMonth = monthKeyToDate(SSaldo.cell(1, k));
        const double nextMonth = monthKeyToDate(SPlanos.cell(1, k + 1));

        // One row per credit month, up to the next plan's month (the final month for the last).
        for (int m = 1;; ++m) {
            const double month = incMonth(planMonth, m);
            const int row = f + m - 1;
            // The row gets every column on the way: room for all of them at once.
            planilha.reserveRow(row, planilha.colCount());
            b.put(cMesCredito, row, dateToMonthKey(month));
            if (!RComjuros.checked)
                b.put(cJuros, row, noInterest);
            else if (planilha.rowCount() > 2)
                b.put(cJuros, row,
                      formatfloatx(kMoney, devolvejuro(*this, quarterly, dateToStr(month))) +
                          percent);
            planilha.setRowCount(planilha.rowCount() + 1);
            rowDay.push_back(0);
            if (!(month < nextMonth))
                break;
        }

        const std::string base = formatfloatx(kMoney, num(SBase.cell(4, k)));
        b.put(cValor, f, base);
        b.put(cValorJuros, f, base);
        if (k >= 2) {
            if (!hasDigit(b.at(cAmortizacao, f)))
                b.put(cAmortizacao, f, "0");
            if (hasDigit(b.at(cValorJuros, f - 1))) {
                b.grow(f);
                if (hasDigit(b.at(cJuros, f)))
                    b.addInterest(f);
            }
            const long double carried = num(b.at(cValorJuros, f - 1)) - num(b.at(cAmortizacao, f));
            b.put(cSaldo, f + 1, formatfloatx(kMoney, num(SSaldo.cell(4, k))));
            b.put(cDiferenca, f + 1, SBase.cell(2, k));
            b.put(cBase, f + 1, SBase.cell(4, k));
            const long double divisor = variant.carriedCutByCurrencyChange
                                            ? planCurrencyChange(context_.plans, SSaldo.cell(0, k))
                                            : 1;
            b.put(cTransportado, f + 1, formatfloatx(kMoney, carried / divisor));
            b.put(cAdicao, f + 1,
                  formatfloatx(kMoney, num(b.at(cBase, f + 1)) + num(b.at(cTransportado, f + 1))));
            b.put(cPlano, f + 1, SSaldo.cell(0, k));
        }

        // A month missing from the table starts at its first row.
        b.p = findLastMonthRow(context_.indice, SBase.cell(3, k)).value_or(1);

        for (int i = f; i < planilha.rowCount(); ++i) {
            if (i == 1)
                continue;
            if (k == 1) {
                b.readPeriod(i, b.p, d);
                rowDay[i] = d;
                b.put(cMoedaCredito, i - 1, context_.indice.cell(kCurrencyColumn, b.p));
                b.put(cMoedaCredito, i, context_.indice.cell(kCurrencyColumn, b.p));
                b.applyAmortization(i);
            } else {
                b.readPeriod(i, b.p - 1, d);
                rowDay[i] = d;
                b.put(cMoedaCredito, i, context_.indice.cell(kCurrencyColumn, b.p));
                b.applyAmortization(i);
                if (!hasDigit(b.at(cRendimento, i)))
                    break;
                if (!hasDigit(b.at(cValorJuros, i - 1)))
                    b.put(cValorJuros, i - 1, "0");
            }
            if (hasDigit(b.at(cValorJuros, i - 1)))
                b.grow(i);
            if (k >= 2 && !b.at(cAdicao, i).empty() && b.at(cJuros, i).empty())
                b.put(cJuros, i, noInterest);
            if (hasDigit(b.at(cJuros, i)))
                b.addInterest(i);
            ++b.p;
        }
    }

    // Every period from the month after the first plan to the final month must have its yield
    // in the table: a missing one would silently count as 0 or cut the later plans off.
    for (int i = 2; i < planilha.rowCount(); ++i) {
        const std::string& period = planilha.cell(cMesCredito, i - 1);
        if (planilha.cell(cPeriodo, i) == period && hasDigit(planilha.cell(cRendimento, i)))
            continue;
        std::string text = "O rendimento de " + period;
        if (rowDay[i] > 0)
            text += " para o dia base " + std::to_string(rowDay[i]);
        context_.ui.message(text + " não existe na tabela, atualize o índice");
        for (int r = 1; r < planilha.rowCount(); ++r)
            for (int c = 0; c < planilha.colCount(); ++c)
                planilha.setCell(c, r, "");
        planilha.setRowCount(2);
        backToPage(Tab01);
        return false;
    }
    return true;
}

void PurgeWizard::trx() {
    planilha2.clear();
    planilha2.setColCount(planilha.colCount() + 2);
    planilha2.setRowCount(planilha.rowCount());
    for (int r = 0; r < planilha.rowCount(); ++r) {
        planilha2.reserveRow(r, planilha2.colCount());
        for (int c = 0; c < planilha.colCount(); ++c)
            planilha2.setCell(c < 2 ? c : c + 2, r, planilha.cell(c, r));
    }

    // The savings yield is the index compounded with 0,5% a month of remuneratory interest:
    // (1 + x/100) = (1 + t/100) x 1,005.
    for (int r = 2; r < planilha.rowCount(); ++r) {
        const std::string& yield = planilha.cell(cRendimento, r);
        const long double x = hasDigit(yield) ? num(yield) : 0;
        planilha2.setCell(3, r, "0,5%");
        planilha2.setCell(2, r, x == 0 ? "0,00" : formatfloatx("#,##0.0000", (x - 0.5L) / 1.005L));
    }
    planilha2.setCell(2, 0, "Indexador");
    planilha2.setCell(3, 0, "Juros Remuneratórios");
}

} // namespace quorvel
