#pragma once
// The official monthly series shipped in data/series, so that a table can be built from them
// without a download ("--serie ipca"). data/SOURCES.md says where each comes from.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace quorvel {

// A series file larger than this is not a monthly series (a thousand years of months is 40 kB).
constexpr long long kMaxSeriesFileBytes = 4LL * 1024 * 1024;

struct ShippedSeries {
    std::string_view name; // as typed after --serie
    std::string_view file; // under series/
    std::string_view title;
};

std::span<const ShippedSeries> shippedSeries();
// "ipca, inpc, ...".
std::string shippedSeriesNames();

// The series file: series/FILE of the shipped data folder (the newest, after a program update),
// else the copy made in the data directory at the first start; nothing for an unknown name or a
// missing file.
std::optional<std::string> findShippedSeries(std::string_view name,
                                             const std::string& dataDirectory,
                                             const std::string& shippedFolder);

} // namespace quorvel
