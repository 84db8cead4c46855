#include "fgts/fgts_month_table.h"

#include "common/dates.h"
#include "common/errors.h"
#include "common/number_text.h"

namespace quorvel {

namespace {

// The longest step between two credits: the quarterly credits of 1989.
constexpr int kLongestStepMonths = 3;

// The credit date of a "dd/mm/yyyy" cell, or nothing when it is not one.
std::optional<double> creditDate(const std::string& text) {
    if (text.size() != 10 || text[2] != '/' || text[5] != '/')
        return std::nullopt;
    try {
        return strToDate(text);
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

int monthsOf(double date) {
    const YearMonthDay d = decodeDate(date);
    return d.year * 12 + d.month - 1;
}

} // namespace

std::optional<std::string> fgtsMonthTableProblem(const Grid& table, const std::string& name,
                                                 bool endsWithLineEnd,
                                                 const std::string& updateDate) {
    const std::string where = "A tabela " + name;
    const std::string stop = "; o cálculo não foi feito.";
    if (!endsWithLineEnd)
        return where + " termina no meio da linha " + std::to_string(table.rowCount() - 1) +
               " (arquivo cortado)" + stop;
    if (table.rowCount() <= kMesFirstCollor)
        return where + " tem " + std::to_string(table.rowCount()) +
               " linhas, e o cálculo precisa de pelo menos " + std::to_string(kMesFirstCollor + 1) +
               stop;
    std::optional<double> previous;
    for (int r = 1; r < table.rowCount(); ++r) {
        const std::string& text = table.cell(kMesDate, r);
        const std::string row = " (linha " + std::to_string(r) + ")";
        const std::optional<double> date = creditDate(text);
        if (!date)
            return where + " não traz uma data válida na linha " + std::to_string(r) + " (\"" +
                   text.substr(0, 20) + "\")" + stop;
        if (!isNumberText(table.cell(kMesRate, r)))
            return where + " traz um rendimento ilegível no crédito de " + text + row + ": \"" +
                   table.cell(kMesRate, r).substr(0, 20) + "\"" + stop;
        if (r == kMesFirstCollor - 1 && text != kCollorCreditDate)
            return where + " traz " + text + " na linha " + std::to_string(r) +
                   ", onde deve estar o crédito de " + kCollorCreditDate +
                   "; falta ou sobra um mês antes dela" + stop;
        if (previous) {
            // Monthly from the Collor I credit on, at most quarterly before it.
            const int step = monthsOf(*date) - monthsOf(*previous);
            const bool monthly = r > kMesFirstCollor - 1;
            if (monthly ? step != 1 : (step < 1 || step > kLongestStepMonths))
                return where + " não segue mês a mês: depois de " + table.cell(kMesDate, r - 1) +
                       " vem " + text + row + "; falta um mês ou uma linha" + stop;
        }
        previous = date;
    }
    // The table ends with the last credit before the update date: the credit after it must be
    // the first one not before that date.
    if (strToDate(updateDate) > incMonth(*previous, 1))
        return where + " vai só até " + table.cell(kMesDate, table.rowCount() - 1) +
               ", e o cálculo é atualizado até " + updateDate + "; atualize as tabelas" + stop;
    return std::nullopt;
}

} // namespace quorvel
