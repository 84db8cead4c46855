// Reading the series users download or type: the central bank's CSV and JSON exports and a
// court's table of two columns.
#include "common/file_io.h"
#include "tables/series_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorvel {
namespace {

// Feeds series text, inline or from fixture files, to the reader and compares what comes out. The
// first two tests go through readSeries, for accepted and refused input; the last two call the
// number and month parsers directly. Months are turned back into text by keyOf before they are
// compared, so a failure shows a date and not a count. Each case runs under a trace that
// identifies it in the failure output.
const std::string kFixtures = std::string(QUORVEL_FIXTURES) + "/tables/";

// The three vectors run in parallel: entry i of each describes the i-th line returned.
struct ReadCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> months; // as the table keys them
    std::vector<std::string> values; // the first value of each line
    // Counted from 1 in the input, with notes, headings and blank lines included, so data after
    // three heading lines starts at 4. Two JSON objects on one line share its number.
    std::vector<int> lines;
};

std::string fixture(const char* name) {
    return readFileBytes(kFixtures + name);
}

// A month is the count year * 12 + month - 1: 03/1990 is 23882, which gives 23882 % 12 + 1 = 3 and
// 23882 / 12 = 1990. A negative count, the parser's refusal, must be caught before it gets here.
std::string keyOf(int month) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d/%04d", month % 12 + 1, month / 12);
    return text;
}

TEST(SeriesReader, ReadsTheExportsAndTypedTables) {
    const ReadCase cases[] = {
        {"central bank CSV: BOM, header, CRLF, blank line and trailing note",
         fixture("ipca_bcb.csv"),
         {"04/1994", "05/1994", "06/1994", "07/1994"},
         {"42,68", "44,03", "47,43", "6,84"},
         {2, 3, 4, 5}},
        {"central bank JSON, one object a line",
         fixture("ipca_bcb.json"),
         {"04/1994", "05/1994", "06/1994", "07/1994"},
         {"42.68", "44.03", "47.43", "6.84"},
         {1, 2, 3, 4}},
        {"JSON on one line, numbers unquoted, keys in capitals",
         R"([{"DATA":"01/01/2020","VALOR":0.21},{"valor":-0.5,"data":"01/02/2020"}])",
         {"01/2020", "02/2020"},
         {"0.21", "-0.5"},
         {1, 1}},
        {"court table typed as mm/yy with thousands dots, Windows-1252 heading",
         fixture("tjsp_fatores_mm_aa.tsv"),
         {"12/1988", "01/1989", "02/1989"},
         {"4.790,89", "6,170000", "8,805824"},
         {2, 3, 4}},
        {"month and number separated by a comma or by blanks",
         "01/2020,0,21\n02/2020   0,25\n03/2020, 0.3\n",
         {"01/2020", "02/2020", "03/2020"},
         {"0,21", "0,25", "0.3"},
         {1, 2, 3}},
        {"shipped series: notes, yyyy-mm keys, a third column",
         "# IPCA\n# "
         "fonte\nano_mes\tvariacao_pct\tconferido\n1980-01\t6.62\t-\n1980-02\t4.62\tibge\n",
         {"01/1980", "02/1980"},
         {"6.62", "4.62"},
         {4, 5}},
        {"lone CR line ends", "01/49;1\r02/49;2\r", {"01/2049", "02/2049"}, {"1", "2"}, {1, 2}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SeriesLine> lines = readSeries(c.bytes);
        // A wrong size ends the test here, because the loop below uses the result's size to index
        // the expected vectors.
        ASSERT_EQ(lines.size(), c.months.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_EQ(keyOf(lines[i].month), c.months[i]);
            ASSERT_FALSE(lines[i].values.empty());
            // Compared as text: the reader hands on the number as typed, so "42,68" and "42.68"
            // stay different until parseSeriesNumber reads them.
            EXPECT_EQ(lines[i].values[0], c.values[i]);
            EXPECT_EQ(lines[i].line, c.lines[i]);
        }
    }
}

TEST(SeriesReader, RefusesWhatIsNotASeriesNamingTheLine) {
    const struct {
        const char* name;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"text between months", "01/2020;1\nsem data;2\n03/2020;3\n",
         "Linha 2: esperava um mês (mm/aaaa ou dd/mm/aaaa) e encontrou \"sem data;2\"."},
        {"JSON that is not a list", "[ 1, 2 ]",
         "Linha 1: cada mês da lista deve ser um objeto {\"data\": ..., \"valor\": ...}."},
        {"JSON object without valor", "[\n{\"data\":\"01/01/2020\"},\n]",
         "Linha 2: falta \"data\" ou \"valor\" no objeto."},
        {"JSON with a date that is no date", "[\n\n{\"data\":\"31/13/2020\",\"valor\":\"1\"}]",
         "Linha 3: data ilegível \"31/13/2020\"."},
        {"JSON cut short", "[{\"data\":\"01/01/2020\",\"valor\":\"1\"}",
         "Linha 1: esperava \",\" ou \"]\" na lista."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            readSeries(c.bytes);
            // Reached only when readSeries returned without throwing. An exception of another type
            // passes the handler and fails the test too.
            ADD_FAILURE() << "accepted";
        } catch (const SeriesError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

// A comma is the decimal mark and points before it group thousands by three digits, so 1.23.4,5 is
// refused. Without a comma, the single point of 71.87 is decimal while the repeated ones of
// 1.234.567 group thousands.
TEST(SeriesReader, NumbersWithCommaOrPoint) {
    const struct {
        const char* text;
        bool ok;
        long double value;
        // Digits after the decimal mark as typed, trailing zeros included: 6,170000 has 6.
        int decimals;
    } cases[] = {
        {"71,87", true, 71.87L, 2},
        {"71.87", true, 71.87L, 2},
        {"1.234,56", true, 1234.56L, 2},
        {"10.000,00", true, 10000.0L, 2},
        {"-0,5", true, -0.5L, 1},
        {"+3", true, 3.0L, 0},
        {"1.234.567", true, 1234567.0L, 0},
        {"6,170000", true, 6.17L, 6},
        {"1,2,3", false, 0, 0},
        {"abc", false, 0, 0},
        {"12,", false, 0, 0},
        {"1.23.4,5", false, 0, 0},
        {"", false, 0, 0},
        {"-", false, 0, 0},
        {"1 000", false, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        long double value = 0;
        // Starts at a count no case expects, so a parser that accepts the text without setting it
        // is noticed.
        int decimals = -1;
        ASSERT_EQ(parseSeriesNumber(c.text, value, decimals), c.ok);
        if (c.ok) {
            EXPECT_NEAR(static_cast<double>(value), static_cast<double>(c.value), 1e-12);
            EXPECT_EQ(decimals, c.decimals);
        }
    }
}

// Two-digit years fall in two centuries: 90 is read as 1990 and 49 as 2049. A day is checked and
// then dropped, so 15/03/1990 and 01/03/1990 are the same month.
TEST(SeriesReader, MonthForms) {
    const struct {
        const char* text;
        const char* key; // "" when refused
    } cases[] = {
        {"01/03/1990", "03/1990"},
        {"15/03/1990", "03/1990"},
        {"03/1990", "03/1990"},
        {"3/1990", "03/1990"},
        {"03/90", "03/1990"},
        {"03/49", "03/2049"},
        {"1990-03", "03/1990"},
        {"1990-03-01", "03/1990"},
        {"13/1990", ""},
        {"32/01/1990", ""},
        {"1990", ""},
        {"mar/1990", ""},
        {"03/199", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int month = parseSeriesMonth(c.text);
        // Any negative result counts as a refusal and is shown as the empty key.
        EXPECT_EQ(month < 0 ? std::string() : keyOf(month), c.key);
    }
}

} // namespace
} // namespace quorvel
