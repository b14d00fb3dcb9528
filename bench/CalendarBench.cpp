// Benchmarks of the calendar engine: date arithmetic, month text and whole redraws.
#include "CalendarX.h"
#include "MonthText.h"
#include "TestFonts.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The component itself, not a class derived from it (which would count its years one by one),
// in the font of the tests.
void UseTestFont(TCalendarX& calendar) { calendar.Canvas().Font().Assign(Font8x16()); }

void FirstWeekday(benchmark::State& state) {
    TCalendarX calendar;
    UseTestFont(calendar);
    const auto year = static_cast<std::int32_t>(state.range(0));
    std::int32_t month = 1;
    for (auto _ : state) {
        (void)_;
        benchmark::DoNotOptimize(calendar.FirstWeekday(year, month));
        month = month % 12 + 1;
    }
}
BENCHMARK(FirstWeekday)->Arg(1)->Arg(2025)->Arg(2'000'000'000)->Arg(-2'000'000'000);

// The text of one month, as a redraw builds it through the calendar's date questions.
void BuildMonthText(benchmark::State& state) {
    TCalendarX calendar;
    UseTestFont(calendar);
    const auto dayW = static_cast<std::int32_t>(state.range(0));
    const auto dayH = static_cast<std::int32_t>(state.range(1));
    TStringList lines;
    std::int32_t month = 1;
    for (auto _ : state) {
        (void)_;
        BuildMonthLines(calendar.Dates(), 2025, month, dayW, dayH, lines);
        month = month % 12 + 1;
    }
}
BENCHMARK(BuildMonthText)->Args({3, 1})->Args({10, 10});

// The layouts below are filled by position, so a change of the field order changes their meaning.
// Note that rows come before columns and gapH before gapW.
struct Layout {
    std::int32_t count, rowB, colB, rowC, colC, dayW, dayH, gapH, gapW;
};

// The settings of one Calculate of the window, assigned with drawing switched off.
void Apply(TCalendarX& calendar, const Layout& layout) {
    calendar.SetCalendarLeft(10);
    calendar.SetCalendarTop(10);
    calendar.SetStartYear(2025);
    calendar.SetCount(layout.count);
    calendar.SetRowB(layout.rowB);
    calendar.SetColB(layout.colB);
    calendar.SetRowC(layout.rowC);
    calendar.SetColC(layout.colC);
    calendar.SetDayW(layout.dayW);
    calendar.SetDayH(layout.dayH);
    calendar.SetGapH(layout.gapH);
    calendar.SetGapW(layout.gapW);
    calendar.SetSundayRed(true);
    calendar.SetHolidayRed(true);
}

// Repeated redraws of one component: what each further Calculate costs.
void Redraw(benchmark::State& state, Layout layout) {
    TCalendarX calendar;
    UseTestFont(calendar);
    Apply(calendar, layout);
    for (auto _ : state) {
        (void)_;
        calendar.SetCalendarEnabled(true);
        calendar.SetCalendarEnabled(false);
    }
    state.counters["months"] = calendar.RCount();
    state.counters["per_month"] = benchmark::Counter(
        static_cast<double>(calendar.RCount()) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// What --text, --info, --pdf and --svg ask of a redraw: the layout and the sheet text, no
// screen picture.
void TextRedraw(benchmark::State& state, Layout layout) {
    TCalendarX calendar;
    UseTestFont(calendar);
    calendar.SetDrawsPictures(false);
    Apply(calendar, layout);
    for (auto _ : state) {
        (void)_;
        calendar.SetCalendarEnabled(true);
        calendar.SetCalendarEnabled(false);
    }
}

// The first redraw of a new component, which also allocates its pictures.
void FirstRedraw(benchmark::State& state, Layout layout) {
    for (auto _ : state) {
        (void)_;
        state.PauseTiming();
        auto calendar = std::make_unique<TCalendarX>();
        UseTestFont(*calendar);
        Apply(*calendar, layout);
        state.ResumeTiming();
        calendar->SetCalendarEnabled(true);
        state.PauseTiming();
        calendar.reset();
        state.ResumeTiming();
    }
}

// In each layout count fills the sheet exactly: 4 x 3 x 1 x 1 = 12 here, 4 x 3 x 3 x 4 = 144 and
// 12 x 12 x 1 x 1 = 144 below.
const Layout kWindowInitial{12, 4, 3, 1, 1, 3, 1, 1, 2};
const Layout kTwelvePages{144, 4, 3, 3, 4, 4, 2, 1, 2};
const Layout kOneLargePage{144, 12, 12, 1, 1, 10, 10, 10, 10};

BENCHMARK_CAPTURE(Redraw, window_initial_12, kWindowInitial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, pages_12_of_4x3_144, kTwelvePages)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, one_page_144_large, kOneLargePage)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2);
BENCHMARK_CAPTURE(TextRedraw, pages_12_of_4x3_144, kTwelvePages)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(TextRedraw, one_page_144_large, kOneLargePage)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstRedraw, window_initial_12, kWindowInitial)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FirstRedraw, pages_12_of_4x3_144, kTwelvePages)->Unit(benchmark::kMillisecond);
// A fixed three iterations, instead of letting the library repeat this large layout until its
// minimum time is reached.
BENCHMARK_CAPTURE(FirstRedraw, one_page_144_large, kOneLargePage)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace
