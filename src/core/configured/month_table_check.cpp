/*
 * Tests a month table before a computation uses it and gives the first problem found as a
 * Portuguese message, or nothing. labelMonth turns each row's label into one running month number,
 * so the order of the rows becomes plain integer arithmetic across year ends. The checks run from
 * the file's end mark, through each row's label, yields and place in the sequence, to the last
 * month against the update date. The caller's purge row positions decide which rows need a second
 * yield and which may repeat a month.
 */
#include "configured/month_table_check.h"

#include "common/dates.h"
#include "common/number_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace quorvel {

namespace {

constexpr std::array<const char*, 12> kMonthNames = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN",
                                                     "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
// The tables begin in 1987: a two-digit year from 50 on is of the 1900s.
constexpr int kCenturyPivot = 50;

// The months since year 0 of a label "JUL/87", or nothing when it is not one.
std::optional<int> labelMonth(const std::string& label) {
    // The length is tested first, so the fixed positions after it exist. The casts matter because
    // isdigit is undefined for a negative char, which an accented byte may be.
    if (label.size() != 6 || label[3] != '/' ||
        !std::isdigit(static_cast<unsigned char>(label[4])) ||
        !std::isdigit(static_cast<unsigned char>(label[5])))
        return std::nullopt;
    // The comparison is of text, since one side is a std::string, and it is case-sensitive:
    // "Jul/87" is no month.
    const auto name = std::find(kMonthNames.begin(), kMonthNames.end(), label.substr(0, 3));
    if (name == kMonthNames.end())
        return std::nullopt;
    const int yy = (label[4] - '0') * 10 + (label[5] - '0');
    const int year = yy >= kCenturyPivot ? 1900 + yy : 2000 + yy;
    // January counts as 0, so "JUL/87" gives 1987 * 12 + 6 = 23850, and December is followed by
    // the next January without a gap.
    return year * 12 + static_cast<int>(name - kMonthNames.begin());
}

} // namespace

std::optional<std::string> monthTableProblem(const Grid& table, const std::string& name,
                                             bool endsWithLineEnd,
                                             const std::vector<int>& purgeRows,
                                             const std::string& updateDate) {
    const std::string where = "A tabela de atualização " + name;
    // This comes before the cells are read because a yield cut short can still read as a number.
    if (!endsWithLineEnd)
        return where + " termina no meio da linha " + std::to_string(table.rowCount() - 1) +
               " (arquivo cortado); o cálculo não foi feito.";
    const auto isPurgeRow = [&](int r) {
        return std::find(purgeRows.begin(), purgeRows.end(), r) != purgeRows.end();
    };
    std::optional<int> previous;
    // Row 0 is the heading. The purge rows are counted in this same numbering.
    for (int r = 1; r < table.rowCount(); ++r) {
        const std::string& label = table.cell(0, r);
        const std::string row = " (linha " + std::to_string(r) + ")";
        const std::optional<int> month = labelMonth(label);
        if (!month)
            return where + " não traz um mês válido na linha " + std::to_string(r) + " (\"" +
                   label.substr(0, 20) + "\"); o cálculo não foi feito.";
        const auto unreadable = [&](const char* what, int col) {
            return where + " traz " + what + " ilegível no mês " + label + row + ": \"" +
                   table.cell(col, r).substr(0, 20) + "\"; o cálculo não foi feito.";
        };
        if (!isNumberText(table.cell(1, r)))
            return unreadable("um rendimento", 1);
        // Column 3 has to be a number in purge rows only; elsewhere its content is not examined.
        if (isPurgeRow(r) && !isNumberText(table.cell(3, r)))
            return unreadable("um rendimento creditado", 3);
        // A purge row is followed by the ordinary period of its own month; every other row by
        // the next month.
        if (previous) {
            // With a purge row at JAN/89 (23868) the next row must be 23868 again; after that
            // ordinary row it must be 23869. A repeated, skipped or backward month fails the same
            // test.
            const int step = isPurgeRow(r - 1) ? 0 : 1;
            if (*month != *previous + step)
                return where + " não segue mês a mês: depois de " + table.cell(0, r - 1) + " vem " +
                       label + row + "; falta um mês ou uma linha. O cálculo não foi feito.";
        }
        previous = month;
    }
    // The update month is put on the labels' scale, hence the - 1: 15/06/1990 gives 23885, so a
    // table ending in JUN/90 passes and one ending in MAI/90 is refused.
    const YearMonthDay update = decodeDate(strToDate(updateDate));
    if (previous && update.year * 12 + update.month - 1 > *previous)
        return where + " vai só até " + table.cell(0, table.rowCount() - 1) +
               ", e o cálculo é atualizado até " + updateDate +
               "; atualize as tabelas. O cálculo não foi feito.";
    return std::nullopt;
}

} // namespace quorvel
