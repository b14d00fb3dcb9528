// Benchmarks of the text layer alone (no Qt): the sheet plan and the sheet text (the day model
// of a month has its own, bench/DaysBench.cpp).
#include "DateRules.h"
#include "SheetPlan.h"
#include "SheetText.h"

#include <benchmark/benchmark.h>

namespace {

TLayoutSettings Settings(std::int32_t count, std::int32_t rowB, std::int32_t colB,
                         std::int32_t rowC, std::int32_t colC, std::int32_t dayW, std::int32_t dayH,
                         std::int32_t gap) {
    TLayoutSettings s;
    s.StartYear = 2027;
    s.Count = count;
    s.RowB = rowB;
    s.ColB = colB;
    s.RowC = rowC;
    s.ColC = colC;
    s.DayW = dayW;
    s.DayH = dayH;
    s.GapW = gap;
    s.GapH = gap;
    return s;
}

const TLayoutSettings kYear = Settings(12, 4, 3, 1, 1, 3, 1, 1);
const TLayoutSettings kTwelvePages = Settings(144, 4, 3, 3, 4, 4, 1, 2);
const TLayoutSettings kLargest = Settings(144, 12, 12, 1, 1, 10, 10, 10);

void Plan(benchmark::State& state, const TLayoutSettings& settings) {
    for (auto _ : state) {
        (void)_;
        const TSheetPlan plan(settings, TSheetPlan::LaidOutCount(settings));
        benchmark::DoNotOptimize(plan.Placed());
    }
}
BENCHMARK_CAPTURE(Plan, year, kYear);
BENCHMARK_CAPTURE(Plan, pages_12_of_4x3_144, kTwelvePages);

// What --text and --info need: the plan and the sheet text.
void SheetText(benchmark::State& state, const TLayoutSettings& settings) {
    TGregorianRules dates;
    TStringList sheet, page, month;
    for (auto _ : state) {
        (void)_;
        const TSheetPlan plan(settings, TSheetPlan::LaidOutCount(settings));
        BuildSheetText(plan, dates, sheet, page, month, nullptr);
        benchmark::DoNotOptimize(sheet.Count());
    }
}
BENCHMARK_CAPTURE(SheetText, year, kYear)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SheetText, pages_12_of_4x3_144, kTwelvePages)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SheetText, largest_layout, kLargest)->Unit(benchmark::kMillisecond);


} // namespace

BENCHMARK_MAIN();
