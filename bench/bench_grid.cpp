// Loading an index table happens at start and at every calculator launch; the load should cost
// little more than reading the file and cutting it into cells. The floor benchmarks do exactly
// that much and nothing else.
#include "common/file_io.h"
#include "common/grid_file.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A layout-A table of 1,000 months: month key, 31 yields, currency and divisor.
const std::string& tablePath() {
    static const std::string path = [] {
        const auto folder = std::filesystem::temp_directory_path() / "quorvel_bench_grid";
        std::filesystem::create_directories(folder);
        quorvel::Grid table(34, 1001);
        table.setCell(0, 0, "Mês");
        for (int day = 1; day <= 31; ++day)
            table.setCell(day, 0, std::to_string(day));
        table.setCell(32, 0, "Moeda");
        table.setCell(33, 0, "Divisor");
        char text[16];
        for (int r = 1; r <= 1000; ++r) {
            std::snprintf(text, sizeof text, "%02d/%04d", (r - 1) % 12 + 1, 1940 + (r - 1) / 12);
            table.setCell(0, r, text);
            for (int day = 1; day <= 31; ++day) {
                std::snprintf(text, sizeof text, "%d,%04d", r % 97, 1000 + day);
                table.setCell(day, r, text);
            }
            table.setCell(32, r, r < 500 ? "Cr$" : "R$");
            table.setCell(33, r, r == 500 ? "1.000" : "");
        }
        const std::string file = (folder / "viduvida13.tab").string();
        quorvel::SaveToFile(file, table);
        return file;
    }();
    return path;
}

void BM_LoadIndexTable(benchmark::State& state) {
    const std::string& path = tablePath();
    for (auto _ : state) {
        quorvel::Grid grid(1, 2);
        quorvel::LoadFromFile(path, grid);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_LoadIndexTable);

void BM_SaveIndexTable(benchmark::State& state) {
    quorvel::Grid grid(1, 2);
    quorvel::LoadFromFile(tablePath(), grid);
    const std::string path = tablePath() + ".saved";
    for (auto _ : state)
        quorvel::SaveToFile(path, grid);
}
BENCHMARK(BM_SaveIndexTable);

void BM_FloorReadFile(benchmark::State& state) {
    const std::string& path = tablePath();
    for (auto _ : state)
        benchmark::DoNotOptimize(quorvel::readFileBytes(path));
}
BENCHMARK(BM_FloorReadFile);

// Reading the file and cutting its bytes into lines and cells, each cell its own string.
void BM_FloorReadAndSplit(benchmark::State& state) {
    const std::string& path = tablePath();
    for (auto _ : state) {
        const std::string bytes = quorvel::readFileBytes(path);
        std::vector<std::vector<std::string>> rows;
        std::string_view text = bytes;
        while (!text.empty()) {
            const std::size_t end = text.find("\r\n");
            const std::string_view line = text.substr(0, end);
            auto& cells = rows.emplace_back();
            for (std::size_t pos = 0; pos < line.size();) {
                std::size_t tab = line.find('\t', pos);
                if (tab == std::string_view::npos)
                    tab = line.size();
                cells.emplace_back(line.substr(pos, tab - pos));
                pos = tab + 1;
            }
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 2);
        }
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_FloorReadAndSplit);

} // namespace
