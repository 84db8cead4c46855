/*
 * Holds a fixed list of series and looks names up in it. The list is compiled in, so a name is
 * known even when its file is absent; the lookup then goes to the disk and gives a path only for a
 * file that exists at that moment. No series file is opened or parsed here.
 */
#include "tables/shipped_series.h"

#include "common/file_io.h"

#include <array>

namespace quorvel {

namespace {

constexpr std::array<ShippedSeries, 9> kSeries{{
    {"ipca", "ipca.tsv", "IPCA (IBGE), variação mensal, 01/1980 a 12/2025"},
    {"inpc", "inpc.tsv", "INPC (IBGE), variação mensal, 05/1979 a 12/2025"},
    {"igpm", "igpm.tsv", "IGP-M (FGV), variação mensal, 06/1989 a 12/2025"},
    {"ipc-fipe", "ipc-fipe.tsv", "IPC-FIPE, variação mensal, 03/1939 a 12/2025"},
    {"igp-di", "igp-di.tsv", "IGP-DI (FGV), variação mensal, 03/1944 a 12/2025"},
    {"poupanca-1991", "poupanca-1991.tsv",
     "Poupança por dia de aniversário (TR + 0,5%), 02/1991 a 12/1991, layout A"},
    {"tr-mensal", "tr-mensal.tsv", "TR mensal (BCB, período iniciado no dia 1), 02/1991 a 03/2026"},
    {"tr-diaria", "tr-diaria.tsv",
     "TR por dia de início do período (BCB, SGS 226), 01/2015 a 08/2026, layout A"},
    {"poupanca-2015", "poupanca-2015.tsv",
     "Poupança por dia de aniversário (BCB, SGS 25), 01/2015 a 08/2026, dias 1 a 28, layout A"},
}};

} // namespace

std::span<const ShippedSeries> shippedSeries() {
    return kSeries;
}

std::string shippedSeriesNames() {
    std::string names;
    for (const ShippedSeries& series : kSeries)
        names += (names.empty() ? "" : ", ") + std::string(series.name);
    return names;
}

std::optional<std::string> findShippedSeries(std::string_view name,
                                             const std::string& dataDirectory,
                                             const std::string& shippedFolder) {
    for (const ShippedSeries& series : kSeries) {
        // The match is exact, letter case included: "ipca" is found, "IPCA" is not.
        if (series.name != name)
            continue;
        for (const std::string& folder : {shippedFolder, dataDirectory}) {
            // An empty folder counts as not given, so no path is built from it and the other
            // folder is still tried.
            if (folder.empty())
                continue;
            const std::string path = joinPath(joinPath(folder, "series"), std::string(series.file));
            if (fileExists(path))
                return path;
        }
    }
    // An unknown name and a known one without a file both end here, so the result alone does not
    // tell them apart.
    return std::nullopt;
}

} // namespace quorvel
