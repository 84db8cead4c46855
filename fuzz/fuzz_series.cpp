// Reads arbitrary bytes as a downloaded series (CSV, JSON or typed columns) and builds every
// kind of table from it: a refusal is a SeriesError, never a crash.
#include "tables/series_reader.h"
#include "tables/table_builder.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace quorvel;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const std::vector<SeriesLine> series = readSeries(bytes);
        for (TableLayout layout : {TableLayout::A, TableLayout::B})
            for (SeriesKind kind :
                 {SeriesKind::Variation, SeriesKind::Factor, SeriesKind::Accumulated}) {
                try {
                    (void)buildIndexTable(series, layout, kind);
                } catch (const SeriesError&) {
                }
            }
    } catch (const SeriesError&) {
    }
    return 0;
}
