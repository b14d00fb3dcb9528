// The almanac of one year (the lunisolar months, solar terms, seasonal days and the Moon's
// phases of every day), and its list of 1873 to 2200 as JSON, as --list-almanac writes it.
#include "AlmanacListing.h"

#include "Almanac.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AlmanacYear(benchmark::State& state) {
    std::int32_t year = 1873;
    for (auto _ : state) {
        const TAlmanacYear almanac(year);
        benchmark::DoNotOptimize(almanac.Days().data());
        year = year == 2200 ? 1873 : year + 1;
    }
}
BENCHMARK(BM_AlmanacYear)->Unit(benchmark::kMicrosecond);

void BM_AlmanacListJson(benchmark::State& state) {
    const TListedMonths months = MonthsOfYears(1873, 2200);
    for (auto _ : state) {
        const std::string json = AlmanacListJson(months);
        benchmark::DoNotOptimize(json.data());
    }
}
BENCHMARK(BM_AlmanacListJson)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
