// Building a table from a 1,000-month series and listing the catalogue of a data directory
// (each should stay well under 20 ms).
#include "common/file_io.h"
#include "core/support/temp_dir.h"
#include "tables/currency_reforms.h"
#include "tables/table_builder.h"
#include "tables/table_catalogue.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace quorvel;

// 1,000 months from 01/1940 in the central bank's CSV form.
std::string thousandMonths() {
    std::string text = "\"data\";\"valor\"\r\n";
    for (int i = 0; i < 1000; ++i) {
        // Counting in whole months carries the series over year ends: i = 12 gives 01/1941 and the
        // last, i = 999, gives 04/2023.
        const int month = monthNumber(1940, 1) + i;
        // The decimals run from 10 to 98, so they always take two digits and no value is zero: i =
        // 40 gives "3,50" (40 % 37 and 10 + 40).
        text += "\"01/" + monthKeyOf(month) + "\";\"" + std::to_string(i % 37) + "," +
                std::to_string(10 + i % 89) + "\"\r\n";
    }
    // The closing line has neither date nor value, so the reader has to get past a footer as well.
    return text + "Fonte: exemplo\r\n";
}

void BM_ImportThousandMonths(benchmark::State& state) {
    const TableLayout layout = state.range(0) == 0 ? TableLayout::A : TableLayout::B;
    const std::string series = thousandMonths();
    test::TempDir data;
    for (auto _ : state) {
        // Reading the text is timed along with the building; only making the text stays outside
        // the loop.
        const BuiltTable built = buildIndexTable(readSeries(series), layout, SeriesKind::Variation);
        // Every pass writes the same name into the same folder, so from the second pass on the
        // table is already there.
        benchmark::DoNotOptimize(writeImportedTable(
            data.path(), layout == TableLayout::A ? "tjsp.tab" : "tjdf.tab", layout, built.grid,
            {"serie.csv", SeriesKind::Variation, "15/12/2026"}));
    }
}
// Argument 0 runs layout A and 1 runs layout B.
BENCHMARK(BM_ImportThousandMonths)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The same without the writing, whose time is the disk's (three files forced to it).
void BM_BuildThousandMonths(benchmark::State& state) {
    const TableLayout layout = state.range(0) == 0 ? TableLayout::A : TableLayout::B;
    const std::string series = thousandMonths();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            buildIndexTable(readSeries(series), layout, SeriesKind::Variation));
}
BENCHMARK(BM_BuildThousandMonths)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ListCatalogue(benchmark::State& state) {
    test::TempDir data;
    const std::string source = std::string(QUORVEL_SOURCE_DIR) + "/data/";
    // The tables are copied into a temporary folder, so the import below adds its table there and
    // not to the source tree.
    for (const char* name : {"tjsp.tab", "t0001.tab", "Tribunal de Justiça São Paulo.tab"})
        data.write(name, readFileBytes(source + name));
    const BuiltTable built =
        buildIndexTable(readSeries(thousandMonths()), TableLayout::A, SeriesKind::Variation);
    // Done once before the loop, so the timing covers only the listing.
    writeImportedTable(data.path(), "viduvida13.tab", TableLayout::A, built.grid,
                       {"serie.csv", SeriesKind::Variation, "15/12/2026"});
    for (auto _ : state)
        benchmark::DoNotOptimize(readCatalogue(data.path(), source, monthNumber(2026, 12)));
}
BENCHMARK(BM_ListCatalogue)->Unit(benchmark::kMillisecond);

} // namespace
