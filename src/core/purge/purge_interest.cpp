/*
 * Turns what the user typed in the wizard's grids into the figures a calculation needs: the list
 * of credit months, interest per period, amortizations, grand total and fees. The grids are the
 * shared state, and numbers and dates stay as text in their cells, so each step parses cells and
 * writes formatted text back. The closing "Total" row that the two procedural-interest functions
 * leave at the bottom of STJuros is what grandTotal later reads, so one of them has to run first;
 * fees then takes the resulting T. Monthly interest is separate: it reads Jmes and carries its
 * quarterly state from call to call.
 */
#include "purge/purge_interest.h"

#include "common/conventions.h"
#include "common/dates.h"
#include "common/errors.h"
#include "common/grid_ops.h"
#include "purge/daily_wizard.h"

#include <optional>
#include <vector>

namespace quorvel {

namespace {

constexpr const char* kRate = "#,##0.0000";

// STJuros and Jmes columns.
constexpr int kDataInicial = 0;
constexpr int kDataFinal = 1;
constexpr int kJuros = 2;
constexpr int kJurosCalculados = 3;  // STJuros, after the computation
constexpr int kJurosTrimestrais = 3; // Jmes

// amortizacao columns.
constexpr int kAmortizacaoMes = 0;
constexpr int kAmortizacaoDescricao = 1;
constexpr int kAmortizacaoValor = 2;

// planilha column holding the amortization applied in a row.
constexpr int kPlanilhaAmortizacao = kWorksheetAmortizationColumn;

// Passing this test means that each of the three cells holds a digit, not that it converts. A
// half-typed date such as "01/" passes, so strToDate or juros can still throw afterwards.
bool periodIsComplete(const Grid& grid, int row) {
    return checkinteiro(grid.cell(kDataInicial, row)) && checkinteiro(grid.cell(kDataFinal, row)) &&
           checkinteiro(grid.cell(kJuros, row));
}

// The cast to unsigned char matters for Windows-1252 text: where char is signed, accented letters
// would be negative and would be stripped as if they were blanks.
std::string trimmed(const std::string& text) {
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && static_cast<unsigned char>(text[first]) <= ' ') {
        ++first;
    }
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= ' ') {
        --last;
    }
    return text.substr(first, last - first);
}

} // namespace

void amortizarx(PurgeWizard& form) {
    const Grid& planos = form.SPlanos;
    const double firstPlan = monthKeyToDate(planos.cell(1, 1));
    const double finalMonth = monthKeyToDate(planos.cell(1, planos.rowCount() - 1));

    // The final month itself is always listed, even when it is not after the first plan.
    std::vector<std::string> months;
    // The month is added before the test, so the list has at least one entry. With a first plan in
    // January and a final month of April, k runs from 1 to 3 and lists February, March and April.
    for (int k = 1;; ++k) {
        const double month = incMonth(firstPlan, k);
        months.push_back(dateToMonthKey(month));
        if (!(month < finalMonth)) {
            break;
        }
    }

    Grid& grid = form.amortizacao;
    // One row more than there are months, because row 0 is the heading and the data starts at row
    // 1.
    grid.setRowCount(static_cast<int>(months.size()) + 1);
    for (std::size_t k = 0; k < months.size(); ++k) {
        grid.setCell(kAmortizacaoMes, static_cast<int>(k) + 1, months[k]);
    }
}

Amortization amortizationAt(const Grid& amortizacao, int row) {
    return Amortization{
        amortizacao.cell(kAmortizacaoDescricao, row),
        formatfloatx(kMoney, RemovePontoPlain(amortizacao.cell(kAmortizacaoValor, row)))};
}

std::optional<Amortization> amortizationForMonth(const Grid& amortizacao,
                                                 std::string_view monthKey) {
    for (int r = 1; r < amortizacao.rowCount(); ++r) {
        if (amortizacao.cell(kAmortizacaoMes, r) == monthKey &&
            checkinteiro(amortizacao.cell(kAmortizacaoValor, r))) {
            return amortizationAt(amortizacao, r);
        }
    }
    return std::nullopt;
}

// Run it once per filled worksheet, since a second pass would put another minus before amounts
// that already have one. Trimming serves the test alone: the sign goes before the text as it
// stands, and "0,00" gets one too because just a bare "0" is exempt.
void showAmortizationsAsDeductions(Grid& planilha) {
    for (int r = 1; r < planilha.rowCount(); ++r) {
        const std::string& amount = planilha.cell(kPlanilhaAmortizacao, r);
        const std::string bare = trimmed(amount);
        if (!bare.empty() && bare != "0") {
            planilha.setCell(kPlanilhaAmortizacao, r, "-" + amount);
        }
    }
}

void showEveryAmortizationAsDeduction(Grid& planilha) {
    for (int r = 1; r < planilha.rowCount(); ++r) {
        const std::string& amount = planilha.cell(kPlanilhaAmortizacao, r);
        // Compared without trimming, so an empty cell becomes "-".
        if (amount != "0") {
            planilha.setCell(kPlanilhaAmortizacao, r, "-" + amount);
        }
    }
}

std::string juros(const PurgeWizard& form, std::string_view valor, std::string_view datamenor,
                  std::string_view datamaior) {
    int anos = 0;
    int meses = 0;
    int dias = 0;
    EntreDatas(strToDate(datamaior), strToDate(datamenor), anos, meses, dias);
    const long double rate = RemovePontoPlain(valor);
    const long double wholeMonths = anos * 12 + meses;
    // For 0.5 percent over 1 year, 2 months and 15 days, the whole months give 0.5 x 14 = 7 and
    // the pro rata part 0.5 / 30 x 15 = 0.25, so 7.25 in all. Without the tick the 15 days add
    // nothing.
    const long double extra = form.Cprorata.checked ? rate / 30 * dias : 0;
    return formatfloatx(kRate, extra + rate * wholeMonths);
}

void aplicarJurosProcessuais(PurgeWizard& form) {
    Grid& grid = form.STJuros;
    if (!checkinteiro(grid.cell(kDataInicial, 1))) {
        return;
    }
    // The result column must exist before the loop writes to it.
    grid.setColCount(4);

    for (int r = 1; r < grid.rowCount(); ++r) {
        if (periodIsComplete(grid, r)) {
            if (r == 1) {
                grid.setCell(kDataInicial, 1, dateToStr(strToDate(grid.cell(kDataInicial, 1))));
            }
            grid.setCell(kJurosCalculados, r,
                         juros(form, grid.cell(kJuros, r), grid.cell(kDataInicial, r),
                               grid.cell(kDataFinal, r)));
        } else {
            // A period missing a date or its rate counts for nothing: the interest an earlier
            // computation left beside it must not reach the total.
            grid.setCell(kJurosCalculados, r, "");
        }
    }

    // Rows without dates go, the "Total" row of an earlier computation among them.
    for (int r = 1; r < grid.rowCount();) {
        if (!checkinteiro(grid.cell(kDataInicial, r)) && !checkinteiro(grid.cell(kDataFinal, r))) {
            RemoveLinha(grid, r);
        } else {
            ++r;
        }
    }

    long double total = 0;
    // Adds up the displayed texts, so the total agrees with the four-decimal figures in the rows
    // rather than with unrounded ones.
    for (int r = 1; r < grid.rowCount(); ++r) {
        const std::string& interest = grid.cell(kJurosCalculados, r);
        if (checkinteiro(interest)) {
            total += RemovePontoPlain(interest);
        }
    }
    const int totalRow = grid.rowCount();
    grid.setRowCount(totalRow + 1);
    grid.setCell(kJuros, totalRow, "Total");
    grid.setCell(kJurosCalculados, totalRow, formatfloatx(kMoney, total));
}

namespace {

// The closing "Total" row of STJuros: the last row when it holds "Total" and no dates.
std::optional<int> totalRowOf(const Grid& grid) {
    const int last = grid.rowCount() - 1;
    if (last < 1 || grid.cell(kJuros, last) != "Total" ||
        checkinteiro(grid.cell(kDataInicial, last)) || checkinteiro(grid.cell(kDataFinal, last)))
        return std::nullopt;
    return last;
}

} // namespace

void followJurosProcessuais(PurgeWizard& form, bool percent) {
    Grid& grid = form.STJuros;
    // Located before any row or column changes; the index stays valid below because the loop
    // neither adds nor removes rows.
    std::optional<int> totalRow = totalRowOf(grid);
    if (!checkinteiro(grid.cell(kDataInicial, 1))) {
        if (totalRow && grid.colCount() > kJurosCalculados) {
            RemoveLinha(grid, *totalRow);
            grid.setColCount(kJurosCalculados);
        }
        return;
    }
    grid.setColCount(kJurosCalculados + 1);
    const std::string suffix = percent ? "%" : "";
    long double total = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        // With no total row yet, the empty optional equals no r, so every row is treated as a
        // period.
        if (r == totalRow)
            continue;
        std::string interest;
        if (periodIsComplete(grid, r)) {
            try {
                interest = juros(form, grid.cell(kJuros, r), grid.cell(kDataInicial, r),
                                 grid.cell(kDataFinal, r));
                // Parsed before the suffix is added, so the sum works on the bare number.
                total += RemovePontoPlain(interest);
            } catch (const ConversionError&) {
                interest.clear();
            }
        }
        grid.setCell(kJurosCalculados, r, interest.empty() ? interest : interest + suffix);
    }
    // The old row count is the index of the row about to be appended.
    if (!totalRow) {
        totalRow = grid.rowCount();
        grid.setRowCount(*totalRow + 1);
        grid.setCell(kJuros, *totalRow, "Total");
    }
    grid.setCell(kJurosCalculados, *totalRow, formatfloatx(kMoney, total) + suffix);
}

// The quarterly state advances once for each matching period not marked "Não", so the worksheet
// should call this once per credited month, in order. At 0.5 percent, three successive months
// return 0, 0 and 1.5, and the cycle then restarts. A month outside the periods leaves the
// accumulated rate and the counter as they were.
long double devolvejuro(const PurgeWizard& form, QuarterlyInterest& quarterly,
                        std::string_view data) {
    const Grid& grid = form.Jmes;
    const double when = strToDate(data);
    long double result = 0;
    for (int r = 1; r < grid.rowCount(); ++r) {
        if (!periodIsComplete(grid, r)) {
            continue;
        }
        // Both end dates belong to the period.
        if (when < strToDate(grid.cell(kDataInicial, r)) ||
            when > strToDate(grid.cell(kDataFinal, r))) {
            continue;
        }
        const long double rate = RemovePontoPlain(grid.cell(kJuros, r));
        // Any other text in this cell, a blank included, selects quarterly crediting.
        if (grid.cell(kJurosTrimestrais, r) == "Não") {
            result = rate;
            continue;
        }
        quarterly.accumulated += rate;
        if (quarterly.monthCounter == 3) {
            result = quarterly.accumulated;
            quarterly.accumulated = 0;
            quarterly.monthCounter = 1;
        } else {
            ++quarterly.monthCounter;
            // This also replaces a rate that an earlier matching row had set.
            result = 0;
        }
    }
    return result;
}

CompoundInterest JuroCompostox(std::string_view Totalz, std::string_view indicex,
                               long double datax) {
    const long double rate = RemovePontoPlain(indicex);
    const long double percent = (static_cast<long double>(Pot(1 + rate / 100, datax)) - 1) * 100;
    CompoundInterest interest;
    interest.percent = formatfloatx(kMoney, percent);
    // The amount is worked out from the percentage already rounded to two decimals, so the two
    // printed figures agree. At 1 percent over 12 periods the percentage is 12.68, and 1000 yields
    // 126.80, not 126.83.
    interest.amount =
        formatfloatx(kMoney, RemovePontoPlain(interest.percent) * RemovePontoPlain(Totalz) / 100);
    return interest;
}

GrandTotal grandTotal(const PurgeWizard& form, const std::string& worksheetTotal) {
    const Grid& stjuros = form.STJuros;
    GrandTotal total;
    total.V = worksheetTotal;
    // Decided by the rate cell of the first period alone; rates in later rows do not count if that
    // one is empty.
    total.withProceduralInterest = checkinteiro(stjuros.cell(kJuros, 1));
    if (!total.withProceduralInterest) {
        total.T = RemovePontoPlain(total.V);
        return total;
    }
    // A figure without a digit counts as "0".
    const auto figureOrZero = [](const std::string& text) {
        return checkinteiro(text) ? text : std::string("0");
    };
    total.V = figureOrZero(total.V);
    // Relies on the "Total" row being the last one in STJuros.
    total.J = figureOrZero(stjuros.cell(kJurosCalculados, stjuros.rowCount() - 1));
    const long double v = RemovePontoPlain(total.V);
    // J is a percentage of V: with V = 1000 and J = 7.25, T is 1072.50.
    total.T = v + v * RemovePontoPlain(total.J) / 100;
    return total;
}

// With T = 1000, an entry of 10 as a percentage gives a fee of 100 and a final amount of 1100; as
// a fixed value it gives 10 and 1010. No result comes back when the box is unticked or neither
// kind is chosen.
std::optional<Fees> fees(const PurgeWizard& form, long double T) {
    if (!form.Chono.checked) {
        return std::nullopt;
    }
    const long double entered = RemovePontoPlain(form.Ehono.text());
    Fees result;
    if (form.Rpor.checked) {
        result.asPercentage = true;
        result.fee = entered / 100 * T;
    } else if (form.Rvalor.checked) {
        result.fee = entered;
    } else {
        return std::nullopt;
    }
    result.finalAmount = T + result.fee;
    return result;
}

} // namespace quorvel
