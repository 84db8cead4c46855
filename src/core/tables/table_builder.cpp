/*
 * Turns the parsed lines of a monthly series into a grid of text cells. buildIndexTable first
 * checks the months, then reads and checks the numbers, and only then fills the grid in one of
 * four ways, chosen by layout and kind. The filling code relies on those checks: months are
 * consecutive, and each row has at least one value above the limits of its kind. Row 0 of a grid
 * is the heading and column 0 the month, which previewLines relies on when it shortens the result.
 */
#include "tables/table_builder.h"

#include "common/conventions.h"
#include "common/index_table.h"
#include "tables/currency_reforms.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace quorvel {

namespace {

// Day d sits in column d, so the day columns run from 1 to kDays. The messages below spell out 31
// as text and do not follow this constant.
constexpr int kDays = kLastAnniversaryDay;

std::string lineText(const SeriesLine& line) {
    return "Linha " + std::to_string(line.line) + ": ";
}

// Zero decimals must leave out the point as well: 0 gives "#,##0", 4 gives "#,##0.0000".
std::string decimalsPattern(int decimals) {
    return decimals <= 0 ? std::string("#,##0") : "#,##0." + std::string(decimals, '0');
}

// Four decimals are the minimum, not a limit: a rate given with 2 is padded to 4, one given with 6
// keeps its 6.
std::string rateText(long double value, int decimals) {
    return formatFloat(decimalsPattern(std::max(4, decimals)), value);
}

// An accumulated index keeps ten significant digits and at least six decimals, however small
// the currency changes make it.
std::string indexText(long double value) {
    // The value must be above zero for the logarithm. 1 has one whole digit and gets 9 decimals;
    // 0.00035 counts as -3 whole digits and gets 13; 12345678 would get 2 and is raised to 6.
    const int wholeDigits = static_cast<int>(std::floor(std::log10(value))) + 1;
    return formatFloat(decimalsPattern(std::clamp(10 - wholeDigits, 6, 30)), value);
}

// A blank field stays apart from a written zero through present: a blank leaves its cell empty, a
// zero is a real variation.
struct Value {
    long double number = 0;
    int decimals = 0;
    bool present = false;
};

// An empty field is not an error here, since a single day may be blank; buildIndexTable refuses
// the line only when none of its fields has a value.
Value readValue(const SeriesLine& line, const std::string& field) {
    Value value;
    if (field.empty())
        return value;
    if (!parseSeriesNumber(field, value.number, value.decimals))
        throw SeriesError(lineText(line) + "número ilegível \"" + field + "\" em " +
                          monthKeyOf(line.month) + ".");
    value.present = true;
    return value;
}

// Meant for present values only: the number of a blank is 0, which would be refused as a factor or
// an index. The field is passed along so that the message quotes it as written.
void checkValue(const SeriesLine& line, SeriesKind kind, const Value& value,
                const std::string& field) {
    const std::string month = monthKeyOf(line.month);
    switch (kind) {
    case SeriesKind::Variation:
        if (value.number < -100)
            throw SeriesError(lineText(line) + "variação de " + field + "% em " + month +
                              ", abaixo de -100%.");
        // -100% is the factor 1 - 100 / 100 = 0, and from there on each chained index would be
        // zero.
        if (value.number == -100)
            throw SeriesError(lineText(line) + "variação de -100% em " + month +
                              ": o índice ficaria zero.");
        break;
    case SeriesKind::Factor:
        if (value.number <= 0)
            throw SeriesError(lineText(line) + "fator " + field + " em " + month +
                              ": um fator deve ser maior que zero.");
        break;
    case SeriesKind::Accumulated:
        if (value.number <= 0)
            throw SeriesError(lineText(line) + "índice " + field + " em " + month +
                              ": um índice acumulado deve ser maior que zero.");
        break;
    }
}

// The variation in percent a value stands for, with the decimals worth keeping.
Value asVariation(SeriesKind kind, Value value) {
    // The factor 1.0047 becomes 0.47%. Multiplying by 100 moves the point two places, so its 4
    // decimals become 2; a factor with fewer than two decimals ends with 0, not a negative count.
    if (kind == SeriesKind::Factor) {
        value.number = (value.number - 1) * 100;
        value.decimals = std::max(0, value.decimals - 2);
    }
    return value;
}

// Compares each line with the one before it. Once this returns, the month of line i is the first
// month plus i, and the layouts count on that when they pair neighbouring lines or step to the
// next month. A single line passes.
void checkOrder(const std::vector<SeriesLine>& series) {
    for (std::size_t i = 1; i < series.size(); ++i) {
        const SeriesLine& line = series[i];
        const SeriesLine& previous = series[i - 1];
        const std::string month = monthKeyOf(line.month);
        if (line.month == previous.month)
            throw SeriesError(lineText(line) + "o mês " + month + " se repete (já na linha " +
                              std::to_string(previous.line) + ").");
        if (line.month < previous.month)
            throw SeriesError(lineText(line) + "o mês " + month + " vem depois de " +
                              monthKeyOf(previous.month) +
                              ": os meses devem estar em ordem crescente.");
        // A difference of 2 means exactly one missing month, named alone: 03 after 01 lacks 02.
        // The next test covers wider gaps and names the first and last missing month.
        if (line.month == previous.month + 2)
            throw SeriesError(lineText(line) + "falta o mês " + monthKeyOf(previous.month + 1) +
                              " antes de " + month + " (lacuna).");
        if (line.month > previous.month + 2)
            throw SeriesError(lineText(line) + "faltam os meses de " +
                              monthKeyOf(previous.month + 1) + " a " + monthKeyOf(line.month - 1) +
                              " antes de " + month + " (lacuna).");
    }
}

// rows includes the heading, so the caller asks for one more than its months. The divisor is the
// last column, which sets the width of the grid.
Grid layoutAHeading(int rows) {
    Grid grid(kCurrencyDivisorColumn + 1, rows);
    grid.setCell(0, 0, "Mês");
    for (int day = 1; day <= kDays; ++day)
        grid.setCell(day, 0, std::to_string(day));
    grid.setCell(kCurrencyColumn, 0, "Moeda");
    grid.setCell(kCurrencyDivisorColumn, 0, "Divisor");
    return grid;
}

// Fills everything in the row but the days, which the caller writes. A divisor of 1 means no
// change within the month and is left blank; previewLines tests for that blank.
void setLayoutAMonth(Grid& grid, int row, int month) {
    grid.setCell(0, row, monthKeyOf(month));
    grid.setCell(kCurrencyColumn, row, std::string(currencyOnFirstDay(month)));
    const int divisor = divisorWithinMonth(month);
    grid.setCell(kCurrencyDivisorColumn, row, divisor == 1 ? "" : std::to_string(divisor));
}

Grid layoutBHeading(int rows) {
    Grid grid(3, rows);
    grid.setCell(0, 0, "Mês");
    grid.setCell(1, 0, "Índice acumulado");
    grid.setCell(2, 0, "Moeda");
    return grid;
}

// The currency comes from courtCurrency, not from currencyOnFirstDay as in layout A, so the two
// layouts may name different currencies for the same month.
void setLayoutBRow(Grid& grid, int row, int month, std::string index) {
    grid.setCell(0, row, monthKeyOf(month));
    grid.setCell(1, row, std::move(index));
    grid.setCell(2, row, std::string(courtCurrency(month)));
}

} // namespace

// Only these lower-case spellings are accepted, and kind is left untouched when the answer is
// false.
bool parseSeriesKind(std::string_view text, SeriesKind& kind) {
    if (text == "variacao" || text == "variação")
        kind = SeriesKind::Variation;
    else if (text == "fator")
        kind = SeriesKind::Factor;
    else if (text == "acumulado")
        kind = SeriesKind::Accumulated;
    else
        return false;
    return true;
}

// Gives the unaccented spellings, which parseSeriesKind reads back and which writeImportedTable
// stores in the provenance file.
std::string_view seriesKindName(SeriesKind kind) {
    switch (kind) {
    case SeriesKind::Variation:
        return "variacao";
    case SeriesKind::Factor:
        return "fator";
    case SeriesKind::Accumulated:
        return "acumulado";
    }
    return "";
}

// The other two layouts have no spelling here, so a user cannot ask for them by text.
bool parseTableLayout(std::string_view text, TableLayout& layout) {
    if (text == "A" || text == "a")
        layout = TableLayout::A;
    else if (text == "B" || text == "b")
        layout = TableLayout::B;
    else
        return false;
    return true;
}

BuiltTable buildIndexTable(const std::vector<SeriesLine>& series, TableLayout layout,
                           SeriesKind kind) {
    if (layout != TableLayout::A && layout != TableLayout::B)
        throw SeriesError("Só se constroem tabelas de layout A ou B.");
    if (series.empty())
        throw SeriesError("A série está vazia: nenhuma linha tem um mês e um valor.");
    checkOrder(series);

    BuiltTable built;
    // The first line alone decides the mode for the whole series; in per-day mode a later line
    // with fewer fields is refused below.
    built.perDay = series.front().values.size() >= static_cast<std::size_t>(kDays);
    // Layout B has one index per month and an accumulated series one value per month, so neither
    // has a place for values by day.
    if (built.perDay && (layout != TableLayout::A || kind == SeriesKind::Accumulated))
        throw SeriesError(lineText(series.front()) +
                          "31 valores por mês (um por dia de aniversário) só servem a uma tabela "
                          "de layout A de variações ou fatores.");

    // Every value read and checked first: a refused series writes nothing.
    std::vector<std::vector<Value>> values;
    values.reserve(series.size());
    for (const SeriesLine& line : series) {
        const std::size_t wanted = built.perDay ? kDays : 1;
        // The fields must be there even when blank: a day without a yield is an empty field, while
        // a short line leaves unclear which days it lacks.
        if (built.perDay && line.values.size() < wanted)
            throw SeriesError(lineText(line) +
                              "esperava 31 valores, um por dia de aniversário, e "
                              "encontrou " +
                              std::to_string(line.values.size()) + ".");
        std::vector<Value> row;
        bool any = false;
        for (std::size_t i = 0; i < wanted; ++i) {
            // A month with no field at all reads as blank, so it ends in the missing-value message
            // below instead of an access past the end.
            const std::string field = i < line.values.size() ? line.values[i] : std::string();
            Value value = readValue(line, field);
            if (value.present) {
                checkValue(line, kind, value, field);
                any = true;
            }
            row.push_back(value);
        }
        // With one value per month this guarantees that values[i][0] is present, which is why the
        // branches for accumulated series and for layout B use it without looking.
        if (!any)
            throw SeriesError(lineText(line) + "falta o valor de " + monthKeyOf(line.month) + ".");
        values.push_back(std::move(row));
    }

    const int n = static_cast<int>(series.size());
    if (layout == TableLayout::A && kind != SeriesKind::Accumulated) {
        built.grid = layoutAHeading(n + 1);
        for (int i = 0; i < n; ++i) {
            const int month = series[i].month;
            setLayoutAMonth(built.grid, i + 1, month);
            // One value for every day is formatted once.
            std::string same;
            for (int day = 1; day <= kDays; ++day) {
                const Value& given = values[i][built.perDay ? day - 1 : 0];
                // Only a per-day series can have a blank here; its cell stays empty.
                if (!given.present)
                    continue;
                // With one value per month the text is made on day 1 and reused; with one per day
                // it must be made again each time, or day 2 would repeat day 1.
                if (built.perDay || same.empty()) {
                    const Value variation = asVariation(kind, given);
                    same = rateText(variation.number, variation.decimals);
                }
                built.grid.setCell(day, i + 1, same);
            }
        }
        built.firstMonth = series.front().month;
        built.lastMonth = series.back().month;
    } else if (layout == TableLayout::A) {
        // Row M is the step from the index of M to that of M + 1, the currency change at the
        // start of M + 1 taken out.
        if (n < 2)
            throw SeriesError("Um índice acumulado precisa de pelo menos dois meses para dar as "
                              "variações de uma tabela de layout A.");
        // n indices give n - 1 steps, so with the heading the grid has n rows and the last month
        // of the series gets none.
        built.grid = layoutAHeading(n);
        for (int i = 0; i + 1 < n; ++i) {
            // An index going from 2 to 2.1 with a divisor of 1 gives a step of 1.05, so 5%. Going
            // from 2750 to 1.1 across a divisor of 2750 gives 1.1 * 2750 / 2750 = 1.1, so 10%;
            // without the divisor it would look like a collapse.
            const int month = series[i].month;
            const long double step =
                values[i + 1][0].number * courtDivisorAt(month + 1) / values[i][0].number;
            setLayoutAMonth(built.grid, i + 1, month);
            const std::string text = rateText((step - 1) * 100, 4);
            for (int day = 1; day <= kDays; ++day)
                built.grid.setCell(day, i + 1, text);
        }
        built.firstMonth = series.front().month;
        built.lastMonth = series[n - 2].month;
    } else if (kind == SeriesKind::Accumulated) {
        built.grid = layoutBHeading(n + 1);
        // The indices are copied with the decimals they were given and are not divided again,
        // since they already carry the currency changes.
        for (int i = 0; i < n; ++i)
            setLayoutBRow(built.grid, i + 1, series[i].month,
                          formatFloat(decimalsPattern(values[i][0].decimals), values[i][0].number));
        built.firstMonth = series.front().month;
        built.lastMonth = series.back().month;
    } else {
        // The heading, the starting index of 1 and one row per month of the series.
        built.grid = layoutBHeading(n + 2);
        long double index = 1;
        setLayoutBRow(built.grid, 1, series.front().month, indexText(index));
        for (int i = 0; i < n; ++i) {
            const int next = series[i].month + 1;
            const long double variation = asVariation(kind, values[i][0]).number;
            // A variation of 10% takes 1 to 1.1 in the row of the next month; if a divisor of 1000
            // applies at the start of that month, the row holds 0.0011.
            index = index * (1 + variation / 100) / courtDivisorAt(next);
            // A long chain can overflow to infinity or shrink to zero. The test comes before
            // indexText, which needs a positive finite value.
            if (!std::isfinite(index) || index <= 0)
                throw SeriesError(lineText(series[i]) + "o índice acumulado em " +
                                  monthKeyOf(next) + " sai do alcance dos números.");
            setLayoutBRow(built.grid, i + 2, next, indexText(index));
        }
        built.firstMonth = series.front().month;
        built.lastMonth = series.back().month + 1;
    }
    return built;
}

std::vector<std::string> previewLines(const BuiltTable& built, TableLayout layout, int edge) {
    const Grid& grid = built.grid;
    const int rows = grid.rowCount() - 1;
    std::vector<std::string> lines;
    for (int row = 1; row <= rows; ++row) {
        // With 10 rows and an edge of 2, row 3 adds the dots, rows 3 to 8 are skipped, and 9 and
        // 10 are shown. With 4 rows or fewer nothing is skipped and no dots appear.
        if (row == edge + 1 && rows > 2 * edge)
            lines.emplace_back("...");
        if (row > edge && row <= rows - edge)
            continue;
        std::string line = grid.cell(0, row) + "   ";
        if (layout == TableLayout::A) {
            // The first and last day stand for the whole row; they differ only when the series
            // gave values by day.
            line += "dia 1: " + grid.cell(1, row) + "   dia 31: " + grid.cell(kDays, row) + "   " +
                    grid.cell(kCurrencyColumn, row);
            if (!grid.cell(kCurrencyDivisorColumn, row).empty())
                line += " ÷ " + grid.cell(kCurrencyDivisorColumn, row);
        } else {
            line += grid.cell(1, row) + "   " + grid.cell(2, row);
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace quorvel
