// Formatting money text is on every step of every calculation: each computed amount is written
// to a grid cell with "#,##0.00" and read back by the next step.
#include "common/conventions.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

std::vector<long double> amounts(int count) {
    std::vector<long double> values;
    values.reserve(static_cast<std::size_t>(count));
    // Amounts from cents to millions, with binary tails and both signs.
    long double v = 0.01L;
    for (int i = 0; i < count; ++i) {
        values.push_back(i % 7 == 0 ? -v : v);
        v = v * 1.000013L + 0.37L;
        if (v > 5e7L)
            v = 0.01L;
    }
    return values;
}

void BM_FormatMillionAmounts(benchmark::State& state) {
    const std::vector<long double> values = amounts(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        for (long double v : values)
            benchmark::DoNotOptimize(quorvel::formatfloatx("#,##0.00", v));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FormatMillionAmounts)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

void BM_ReadBackMillionAmounts(benchmark::State& state) {
    std::vector<std::string> texts;
    for (long double v : amounts(static_cast<int>(state.range(0))))
        texts.push_back(quorvel::formatfloatx("#,##0.00", v));
    for (auto _ : state) {
        for (const auto& t : texts)
            benchmark::DoNotOptimize(quorvel::RemovePontoPlain(t));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadBackMillionAmounts)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

} // namespace
