// The factory files in data/ are installed into users' data directories and their figures end
// up in court filings: these tests hold them to the published sources (data/SOURCES.md).
#include "common/file_io.h"
#include "common/grid.h"
#include "common/grid_file.h"
#include "common/index_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace quorvel {
namespace {

const std::string kDataDir = std::string(QUORVEL_SOURCE_DIR) + "/data/";
const std::string kTjspAccumulated = "Tribunal de Justiça São Paulo.tab";

Grid loadShipped(const std::string& name) {
    Grid grid(1, 1);
    LoadFromFile(kDataDir + name, grid);
    return grid;
}

// A published number as the tables write it: thousands dots, decimal comma, optional sign.
long double number(const std::string& text) {
    std::string plain;
    for (char c : text) {
        if (c == ',')
            plain += '.';
        else if (c != '.')
            plain += c;
    }
    size_t used = 0;
    const long double value = std::stold(plain, &used);
    EXPECT_EQ(used, plain.size()) << "not a number: " << text;
    return value;
}

int monthIndex(const std::string& key) {
    EXPECT_EQ(key.size(), 7u) << key;
    EXPECT_EQ(key[2], '/') << key;
    return std::stoi(key.substr(3, 4)) * 12 + std::stoi(key.substr(0, 2)) - 1;
}

// The data rows' month keys run without a gap from `first` to `last`.
void expectConsecutiveMonths(const Grid& table, const std::string& first, const std::string& last) {
    ASSERT_GT(table.rowCount(), 1);
    EXPECT_EQ(table.cell(0, 1), first);
    EXPECT_EQ(latestMonth(table), last);
    for (int r = 2; r < table.rowCount(); ++r)
        EXPECT_EQ(monthIndex(table.cell(0, r)), monthIndex(table.cell(0, r - 1)) + 1)
            << "row " << r << " (" << table.cell(0, r) << ")";
}

TEST(ShippedData, EveryFileIsAGridFileOfItsWidth) {
    struct Case {
        std::string name;
        int columns;
    };
    const Case cases[] = {
        {"planos2.ini", 10}, {"indice2.ini", 3}, {"exp.ini", 3}, {kTjspAccumulated, 3},
        {"tjsp.tab", 34},    {"t0001.tab", 3},   {"jf.tab", 34},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = readFileBytes(kDataDir + c.name);
        ASSERT_FALSE(bytes.empty());
        EXPECT_NE(bytes.substr(0, 3), "\xEF\xBB\xBF") << "no byte-order mark";
        EXPECT_EQ(bytes.substr(bytes.size() - 3), "\t\r\n");
        // Every line: exactly `columns` cells, each followed by TAB, then CR LF; no bare LF or
        // CR anywhere, no byte the Windows-1252 code page leaves undefined.
        size_t start = 0;
        int line = 0;
        while (start < bytes.size()) {
            const size_t end = bytes.find("\r\n", start);
            ASSERT_NE(end, std::string::npos) << "line " << line << " without CR LF";
            const std::string text = bytes.substr(start, end - start);
            EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos) << "line " << line;
            EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '\t')), c.columns)
                << "line " << line;
            EXPECT_EQ(text.back(), '\t') << "line " << line;
            for (unsigned char b : text)
                EXPECT_TRUE(b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D)
                    << "line " << line;
            start = end + 2;
            ++line;
        }
        const Grid grid = loadShipped(c.name);
        EXPECT_EQ(grid.colCount(), c.columns);
        EXPECT_EQ(grid.rowCount(), line);
    }
}

TEST(ShippedData, PlanTableHasTheCaptionsAndThePublishedPlans) {
    const Grid plans = loadShipped("planos2.ini");
    const std::vector<std::string> captions = {"Expurgo",
                                               "Data",
                                               "Diferença sobre o saldo anterior em %",
                                               "Mudança de Moeda",
                                               "Moeda",
                                               "Índice Oficial",
                                               "Índice Oficial Valor",
                                               "Índice Requerido",
                                               "Índice Requerido Valor",
                                               "Moeda Mudança"};
    EXPECT_EQ(plans.row(0), captions);

    // Month, credited and due index as published (STJ Súmula 252, REsp 43.055/SP, EDcl REsp
    // 1.147.595/RS), the currency the balance is typed in, and the currency change.
    struct Plan {
        std::string month, credited, due, currency, divisor, newCurrency;
    };
    const Plan published[] = {
        {"06/1987", "18,02", "26,06", "Cz$", "", ""},
        {"01/1989", "22,35", "42,72", "Cz$", "1000", "NCz$"},
        {"04/1990", "0,00", "44,80", "Cr$", "", ""},
        {"05/1990", "5,38", "7,87", "Cr$", "", ""},
        {"01/1991", "7,00", "20,21", "Cr$", "", ""},
    };
    ASSERT_EQ(plans.rowCount(), 1 + static_cast<int>(std::size(published)));
    std::set<std::string> names;
    for (int r = 1; r < plans.rowCount(); ++r) {
        const Plan& p = published[r - 1];
        SCOPED_TRACE(plans.cell(0, r));
        EXPECT_TRUE(names.insert(plans.cell(0, r)).second) << "plan names select rows";
        EXPECT_EQ(plans.cell(1, r), p.month);
        EXPECT_EQ(plans.cell(6, r), p.credited);
        EXPECT_EQ(plans.cell(8, r), p.due);
        EXPECT_EQ(plans.cell(4, r), p.currency);
        EXPECT_EQ(plans.cell(3, r), p.divisor);
        EXPECT_EQ(plans.cell(9, r), p.newCurrency);
        // The balance misses (due - credited) of correction plus the 0,5% interest on it: the
        // same figure the report derives from the index values, (0,5 + 1,005 due) - (0,5 +
        // 1,005 credited), so the table and its own notes agree.
        EXPECT_NEAR(number(plans.cell(2, r)),
                    1.005L * (number(plans.cell(8, r)) - number(plans.cell(6, r))), 1e-12L);
    }
    // The plan lists follow the row order, which must be ascending like a saved table.
    for (int r = 2; r < plans.rowCount(); ++r)
        EXPECT_LT(monthIndex(plans.cell(1, r - 1)), monthIndex(plans.cell(1, r)));
    EXPECT_EQ(plans.cell(2, 1), "8,0802");
}

TEST(ShippedData, OverrideTableOffersTheDueSavingsYieldSwitchedOff) {
    const Grid plans = loadShipped("planos2.ini");
    const Grid overrides = loadShipped("indice2.ini");
    EXPECT_EQ(overrides.row(0), (std::vector<std::string>{"Data", "Expurgo", "Aplicar ao índice"}));
    ASSERT_EQ(overrides.rowCount(), plans.rowCount());
    for (int r = 1; r < overrides.rowCount(); ++r) {
        SCOPED_TRACE(overrides.cell(0, r));
        EXPECT_EQ(overrides.cell(0, r), plans.cell(1, r));
        // The savings yield due: the index due plus the 0,5% monthly interest on the grown
        // balance.
        const long double due = number(plans.cell(8, r));
        EXPECT_NEAR(number(overrides.cell(1, r)), ((1 + due / 100) * 1.005L - 1) * 100, 1e-12L);
        EXPECT_EQ(overrides.cell(2, r), "Não") << "applying a purge index is the user's choice";
    }
    EXPECT_EQ(overrides.cell(1, 1), "26,6903");
}

TEST(ShippedData, ComparisonTableListsThePublishedIndexes) {
    const Grid comparison = loadShipped("exp.ini");
    const std::vector<std::vector<std::string>> rows = {
        {"06/1987", "LBC 18,02%", "IPC 26,06%"},
        {"01/1989", "LFT 22,35%", "IPC 42,72%"},
        {"03/1990", "IPC 84,32% (1ª quinzena)", "IPC 84,32%"},
        {"04/1990", "BTNF 0,00%", "IPC 44,80%"},
        {"05/1990", "BTN 5,38%", "IPC 7,87%"},
        {"01/1991", "TRD 7,00%", "BTNF 20,21%"},
    };
    ASSERT_EQ(comparison.rowCount(), 1 + static_cast<int>(rows.size()));
    for (int r = 1; r < comparison.rowCount(); ++r)
        EXPECT_EQ(comparison.row(r), rows[r - 1]);
}

TEST(ShippedData, TjspAccumulatedTableIsThePublishedOne) {
    const Grid tjsp = loadShipped(kTjspAccumulated);
    expectConsecutiveMonths(tjsp, "10/1964", "03/2023");
    EXPECT_EQ(tjsp.rowCount(), 1 + 702);

    struct Factor {
        std::string month, factor, currency;
    };
    const Factor published[] = {
        {"10/1964", "10.000,00", "Cr$"}, {"01/1988", "596,94", "Cz$"},
        {"12/1988", "4.790,89", "Cz$"},  {"01/1989", "6,170000", "NCz$"},
        {"07/2022", "89,566487", "R$"},  {"03/2023", "90,946481", "R$"},
    };
    for (const auto& f : published) {
        const auto row = findMonthRow(tjsp, f.month);
        ASSERT_TRUE(row) << f.month;
        EXPECT_EQ(tjsp.cell(1, *row), f.factor) << f.month;
        EXPECT_EQ(tjsp.cell(2, *row), f.currency) << f.month;
    }

    // The court's own periods of each monetary standard.
    struct Standard {
        std::string from, to, currency;
    };
    const Standard standards[] = {
        {"10/1964", "01/1967", "Cr$"},  {"02/1967", "05/1970", "NCr$"},
        {"06/1970", "02/1986", "Cr$"},  {"03/1986", "12/1988", "Cz$"},
        {"01/1989", "02/1990", "NCz$"}, {"03/1990", "07/1993", "Cr$"},
        {"08/1993", "06/1994", "CR$"},  {"07/1994", "03/2023", "R$"},
    };
    for (const auto& s : standards)
        for (int m = monthIndex(s.from); m <= monthIndex(s.to); ++m)
            EXPECT_EQ(tjsp.cell(2, 1 + m - monthIndex("10/1964")), s.currency)
                << tjsp.cell(0, 1 + m - monthIndex("10/1964"));

    // The court's worked example: Cz$ 1.000,00 of January 1988 is R$ 150,04 in July 2022.
    const auto factor = layoutBFactor(tjsp, "01/1988", "07/2022");
    ASSERT_TRUE(factor);
    EXPECT_EQ(std::round(1000 * *factor * 100) / 100, 150.04L);
}

TEST(ShippedData, TjspMonthByMonthTableHasOneVariationPerMonth) {
    const Grid monthly = loadShipped("tjsp.tab");
    // Row m holds the period that starts in m, so the last row is the month before the last
    // accumulated factor.
    expectConsecutiveMonths(monthly, "10/1964", "02/2023");
    for (int r = 1; r < monthly.rowCount(); ++r)
        for (int day = 2; day <= 31; ++day)
            ASSERT_EQ(monthly.cell(day, r), monthly.cell(1, r)) << monthly.cell(0, r);

    // Indexes the court says it applied (its notes and the published purge indexes).
    struct Variation {
        std::string month, percent;
    };
    const Variation declared[] = {
        {"01/1989", "42,7200"}, // January 1989 IPC as fixed by the STJ
        {"02/1989", "10,1400"}, // February 1989, 10,14% instead of the published index
        {"03/1990", "84,3200"}, {"04/1990", "44,8000"}, {"05/1990", "7,8700"},
        {"02/1991", "21,8700"}, {"01/2023", "0,4600"},  {"08/1997", "-0,0300"},
    };
    for (const auto& v : declared) {
        const auto row = findMonthRow(monthly, v.month);
        ASSERT_TRUE(row) << v.month;
        EXPECT_EQ(monthly.cell(1, *row), v.percent) << v.month;
    }

    // Currency changes: the divisor sits on the month whose period crosses the change, and the
    // currency is the one in force on the first day of the month.
    const std::set<std::pair<std::string, std::string>> divisors = {
        {"02/1967", "1000"}, {"02/1986", "1000"}, {"01/1989", "1000"},
        {"07/1993", "1000"}, {"06/1994", "2750"},
    };
    std::set<std::pair<std::string, std::string>> found;
    for (int r = 1; r < monthly.rowCount(); ++r)
        if (!monthly.cell(kCurrencyDivisorColumn, r).empty())
            found.insert({monthly.cell(0, r), monthly.cell(kCurrencyDivisorColumn, r)});
    EXPECT_EQ(found, divisors);
    const std::pair<std::string, std::string> currencies[] = {
        {"06/1987", "Cz$"}, {"01/1989", "Cz$"}, {"02/1989", "NCz$"}, {"03/1990", "NCz$"},
        {"04/1990", "Cr$"}, {"08/1993", "CR$"}, {"07/1994", "R$"},
    };
    for (const auto& [month, currency] : currencies)
        EXPECT_EQ(monthly.cell(kCurrencyColumn, *findMonthRow(monthly, month)), currency) << month;
}

TEST(ShippedData, TjspMonthlyVariationsCompoundToTheAccumulatedFactors) {
    const Grid monthly = loadShipped("tjsp.tab");
    const Grid accumulated = loadShipped(kTjspAccumulated);
    ASSERT_EQ(monthly.rowCount() + 1, accumulated.rowCount());

    // Row r of both tables is the same month. The month-by-month table changes currency on
    // the first day of a month, the court's table for whole months, so in February 1967 and
    // January 1989 the first still counts in the old currency (a thousand times the court's
    // figure) and March 1990 is labelled NCz$ there (at par with Cr$).
    auto sameUnits = [&](int r) {
        return r >= monthly.rowCount() ||
               monthly.cell(kCurrencyColumn, r) == accumulated.cell(2, r);
    };
    long double value = number(accumulated.cell(1, 1));
    for (int r = 1; r < monthly.rowCount(); ++r) {
        // The worksheet's own step: grow by the period's variation, then divide by its divisor.
        const long double step =
            (1 + number(monthly.cell(1, r)) / 100) / currencyDivisor(monthly, r);
        value *= step;
        SCOPED_TRACE(accumulated.cell(0, r + 1));
        const long double published = number(accumulated.cell(1, r + 1));
        // One month: the published factor ratio to four decimals of percent.
        if (sameUnits(r) && sameUnits(r + 1)) {
            EXPECT_NEAR(step, published / number(accumulated.cell(1, r)), 5.1e-7L);
        }
        // Since October 1964: within 1 in 100.000 after 58 years of rounding.
        const long double scale = sameUnits(r + 1)                                 ? 1.0L
                                  : monthly.cell(kCurrencyColumn, r + 1) == "NCz$" ? 1.0L
                                                                                   : 1000.0L;
        ASSERT_NEAR(value / published / scale, 1.0L, 1e-5L);
    }
}

// The federal manual's table as published (sources/cjf_...tsv): month, variation of the month,
// and the index that brings an amount of the month to 04/2026 (eight decimals).
struct FederalMonth {
    std::string month;
    long double variation;
    long double index;
};

std::vector<FederalMonth> publishedFederalTable() {
    std::vector<FederalMonth> months;
    const std::string text =
        readFileBytes(kDataDir + "sources/cjf_condenatorias_geral_1964-10_a_2026-04.tsv");
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line[0] == '#' || line.starts_with("mes\t"))
            continue;
        std::vector<std::string> cells;
        for (size_t at = 0;;) {
            const size_t tab = line.find('\t', at);
            cells.push_back(line.substr(at, tab == std::string::npos ? tab : tab - at));
            if (tab == std::string::npos)
                break;
            at = tab + 1;
        }
        months.push_back({cells.at(0), cells.at(2).empty() ? 0 : std::stold(cells.at(2)),
                          std::stold(cells.at(3))});
    }
    return months;
}

TEST(ShippedData, FederalTableHoldsTheManualsVariations) {
    const Grid jf = loadShipped("jf.tab");
    const std::vector<FederalMonth> published = publishedFederalTable();
    // The last published month is the index base, with no variation of its own yet.
    ASSERT_EQ(published.back().month, "04/2026");
    expectConsecutiveMonths(jf, "10/1964", "03/2026");
    ASSERT_EQ(jf.rowCount(), static_cast<int>(published.size()));
    for (int r = 1; r < jf.rowCount(); ++r) {
        SCOPED_TRACE(jf.cell(0, r));
        EXPECT_EQ(jf.cell(0, r), published[r - 1].month);
        EXPECT_NEAR(number(jf.cell(1, r)), published[r - 1].variation, 1e-9L);
        for (int day = 2; day <= 31; ++day)
            ASSERT_EQ(jf.cell(day, r), jf.cell(1, r));
    }
    // The purge months: the indexes the São Paulo court applies too.
    const std::pair<std::string, std::string> purges[] = {
        {"01/1989", "42,7200"}, {"02/1989", "10,1400"}, {"03/1990", "84,3200"},
        {"04/1990", "44,8000"}, {"05/1990", "7,8700"},  {"02/1991", "21,8700"},
    };
    for (const auto& [month, percent] : purges)
        EXPECT_EQ(jf.cell(1, *findMonthRow(jf, month)), percent) << month;
    // Currency changes placed as in tjsp.tab: on the month whose period crosses the change.
    const std::set<std::pair<std::string, std::string>> divisors = {
        {"02/1967", "1000"}, {"02/1986", "1000"}, {"01/1989", "1000"},
        {"07/1993", "1000"}, {"06/1994", "2750"},
    };
    std::set<std::pair<std::string, std::string>> found;
    for (int r = 1; r < jf.rowCount(); ++r)
        if (!jf.cell(kCurrencyDivisorColumn, r).empty())
            found.insert({jf.cell(0, r), jf.cell(kCurrencyDivisorColumn, r)});
    EXPECT_EQ(found, divisors);
}

TEST(ShippedData, FederalTableCompoundsToThePublishedIndex) {
    const Grid jf = loadShipped("jf.tab");
    const std::vector<FederalMonth> published = publishedFederalTable();
    ASSERT_EQ(jf.rowCount(), static_cast<int>(published.size()));
    // From each month to 04/2026 the worksheet's steps (variation, then the row's divisor) give
    // the published index of the month. The manual counts a currency from the first whole
    // month, the table from the first day, so in 02/1967, 02/1986 and 01/1989 the table still
    // holds the old currency, a thousand times the manual's figure. Allowed: the index's eight
    // decimals, and 1,5 in a million from 05/2024 back, where the published index steps by
    // 0,43985% for an IPCA-E of 0,44%.
    long double value = 1;
    for (int r = jf.rowCount() - 1; r >= 1; --r) {
        value *= (1 + number(jf.cell(1, r)) / 100) / currencyDivisor(jf, r);
        const FederalMonth& month = published[r - 1];
        SCOPED_TRACE(month.month);
        const bool oldCurrency =
            month.month == "02/1967" || month.month == "02/1986" || month.month == "01/1989";
        const long double expected = month.index / (oldCurrency ? 1000 : 1);
        const long double slip = monthIndex(month.month) <= monthIndex("05/2024") ? 1.5e-6L : 0;
        ASSERT_NEAR(value / expected, 1.0L, 1e-6L + slip + 0.5e-8L / month.index);
    }
}

TEST(ShippedData, StateWizardStartTableIsTheTjspTable) {
    // The state wizard opens on t0001.tab; the only published accumulated table is São Paulo's.
    EXPECT_EQ(readFileBytes(kDataDir + "t0001.tab"), readFileBytes(kDataDir + kTjspAccumulated));
}

TEST(ShippedData, OnlyTablesWithAPublishedSourceAreShipped) {
    // Tables no published source covers, and the marker that would stop the program offering
    // the index download.
    const char* absent[] = {
        "viduvida13.tab", "tjmg.tab", "tjmg1.tab", "tjmgn.tab", "tjmgc.tab",     "tjmgc2.tab",
        "tjdf.tab",       "tjpr.tab", "tjpre.tab", "fgts.tab",  "fgtsjuros.tab", "fgtsmes3.tab",
        "fgtsmes6.tab",   "mes.tab",  "mes2.tab",  "mes3.tab",  "lista.tab"};
    for (const char* name : absent)
        EXPECT_FALSE(fileExists(kDataDir + name)) << name;
}

TEST(ShippedData, DemonstrationTablesSayTheyAreFictitious) {
    const std::string examples = std::string(QUORVEL_SOURCE_DIR) + "/examples/data/";
    struct Case {
        std::string name;
        int columns;
        std::string first, last;
    };
    const Case cases[] = {
        {"viduvida13.tab", 34, "01/1987", "12/1995"}, {"jf.tab", 34, "01/1987", "12/2000"},
        {"t0001.tab", 3, "01/1987", "12/2000"},       {"tjmgc2.tab", 3, "01/1987", "12/2000"},
        {"tjdf.tab", 3, "01/1987", "12/2000"},        {"tjmgn.tab", 3, "01/1987", "12/2000"},
        {"tjmgc.tab", 3, "01/1987", "12/2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Grid table(1, 1);
        LoadFromFile(examples + c.name, table);
        EXPECT_EQ(table.cell(0, 0), "FICTÍCIA - apenas para demonstração");
        EXPECT_EQ(table.colCount(), c.columns);
        expectConsecutiveMonths(table, c.first, c.last);
    }
    // The demonstration directory's plan tables are the factory ones.
    EXPECT_EQ(readFileBytes(examples + "planos.ini"), readFileBytes(kDataDir + "planos2.ini"));
    EXPECT_EQ(readFileBytes(examples + "indice.ini"), readFileBytes(kDataDir + "indice2.ini"));
    // São Paulo's table there is the published one, not an invented one.
    EXPECT_EQ(readFileBytes(examples + kTjspAccumulated),
              readFileBytes(kDataDir + kTjspAccumulated));
}

} // namespace
} // namespace quorvel
