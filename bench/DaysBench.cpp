// Benchmarks of the day model: a month's model from each source, and whole redraws with the law
// day by day and a days file of 500 lines, against the built-in holidays.
#include "CalendarX.h"
#include "DaysFile.h"
#include "MonthDays.h"
#include "TestFonts.h"
#include "UserDays.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

// 500 lines: 480 days off `step` days apart from 3 January 2025 on, 12 days of every month and
// the days before the new year.
std::shared_ptr<const TUserDays> FiveHundredLineFile(int step) {
    std::string text = "# a company's days off\n";
    for (int line = 0; line < 480; ++line) {
        const TCivilDate date = DateOfDayNumber(DayNumber({2025, 1, 3}) + std::int64_t{step} * line);
        char row[64];
        std::snprintf(row, sizeof row, "%04d-%02d-%02d 休業日\n", date.Year, date.Month, date.Day);
        text += row;
    }
    for (int month = 1; month <= 12; ++month)
        text += (month < 10 ? "0" : "") + std::to_string(month) + "-28 棚卸し\n";
    for (int line = 0; line < 7; ++line)
        text += "12-" + std::to_string(25 + line) + " 年末休業\n";
    return ParseDaysFile(QStringLiteral("days.txt"), text);
}

// No file (0), or the 500 lines with days a week apart (all in the 144 months drawn: a red day
// more each week) or a month apart (40 years, a tenth of them drawn).
TDaySettings Settings(THolidayLaw law, int step) {
    TDaySettings settings{law, {}};
    if (step > 0) settings.Files.push_back(FiveHundredLineFile(step));
    return settings;
}

// The model of one month, the months of 2025 to 2036 in turn (the year caches warm).
void MonthModel(benchmark::State& state, THolidayLaw law, int step) {
    TCalendarX calendar;
    calendar.SetDaySettings(Settings(law, step));
    std::int32_t n = 0;
    for (auto _ : state) {
        (void)_;
        benchmark::DoNotOptimize(&calendar.MonthDays(2025 + n / 12, n % 12 + 1));
        n = (n + 1) % 144;
    }
}
BENCHMARK_CAPTURE(MonthModel, built_in, THolidayLaw::BuiltIn, 0);
BENCHMARK_CAPTURE(MonthModel, history, THolidayLaw::History, 0);
BENCHMARK_CAPTURE(MonthModel, history_and_500_lines, THolidayLaw::History, 7);

// 144 months in 12 pages of 4 x 3 with red Sundays and holidays, redrawn again and again.
void Redraw144(benchmark::State& state, THolidayLaw law, int step) {
    TCalendarX calendar;
    calendar.Canvas().Font().Assign(Font8x16());
    calendar.SetDaySettings(Settings(law, step));
    const std::pair<void (TCalendarX::*)(std::int32_t), std::int32_t> settings[] = {
        {&TCalendarX::SetCalendarLeft, 10}, {&TCalendarX::SetCalendarTop, 10},
        {&TCalendarX::SetStartYear, 2025},  {&TCalendarX::SetCount, 144},
        {&TCalendarX::SetRowC, 3},          {&TCalendarX::SetColC, 4},
        {&TCalendarX::SetDayH, 2},
    };
    for (const auto& [set, value] : settings)
        (calendar.*set)(value);
    calendar.SetSundayRed(true);
    calendar.SetHolidayRed(true);
    for (auto _ : state) {
        (void)_;
        calendar.SetCalendarEnabled(true);
        calendar.SetCalendarEnabled(false);
    }
}
BENCHMARK_CAPTURE(Redraw144, built_in, THolidayLaw::BuiltIn, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw144, history, THolidayLaw::History, 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw144, history_and_500_lines_monthly, THolidayLaw::History, 30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw144, history_and_500_lines_weekly, THolidayLaw::History, 7)
    ->Unit(benchmark::kMillisecond);

} // namespace
