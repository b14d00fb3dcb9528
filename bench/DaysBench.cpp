// Benchmarks of the day model: a month's model from each source, and whole redraws with the law
// day by day and a days file of 500 lines, against the built-in holidays.
#include "CalendarX.h"
#include "DaysFile.h"
#include "HolidayHistory.h"
#include "ICalendarDays.h"
#include "MonthDays.h"
#include "TestFonts.h"
#include "UserDays.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>

namespace {

// 500 lines of days: kind 0, none; kind 1, the Cabinet Office's CSV of 2000 to 2029 (510
// holidays, which the law day by day makes red already); kind 2, a day off every Friday from
// 2025 on (480 more red days in the 144 months drawn, and 20 of every year).
std::shared_ptr<const TUserDays> FiveHundredLineFile(int kind) {
    std::string text;
    if (kind == 1) {
        text = "国民の祝日・休日月日,国民の祝日・休日名称\n";
        for (std::int32_t year = 2000; year < 2030; ++year)
            for (const THolidayHistory::TDay& day : THolidayHistory::Instance().YearDays(year))
                text += std::to_string(year) + "/" + std::to_string(day.Date.Month) + "/" +
                        std::to_string(day.Date.Day) + ",x\n";
        return ParseDaysFile("syukujitsu.csv", text, ReadICalendarDays);
    }
    for (int line = 0; line < 480; ++line) {
        const TCivilDate date = DateOfDayNumber(DayNumber({2025, 1, 3}) + std::int64_t{7} * line);
        char row[64];
        std::snprintf(row, sizeof row, "%04d-%02d-%02d 休業日\n", date.Year, date.Month, date.Day);
        text += row;
    }
    for (int month = 1; month <= 12; ++month)
        text += (month < 10 ? "0" : "") + std::to_string(month) + "-28 棚卸し\n";
    for (int day = 24; day <= 31; ++day)
        text += "12-" + std::to_string(day) + " 年末休業\n";
    return ParseDaysFile("days.txt", text, ReadICalendarDays);
}

TDaySettings Settings(THolidayLaw law, int kind) {
    TDaySettings settings{law, {}};
    if (kind > 0) settings.Files.push_back(FiveHundredLineFile(kind));
    return settings;
}

// The model of one month, the months of 2025 to 2036 in turn (the year caches warm).
void MonthModel(benchmark::State& state, THolidayLaw law, int file) {
    TCalendarX calendar;
    calendar.SetDaySettings(Settings(law, file));
    std::int32_t n = 0;
    for (auto _ : state) {
        (void)_;
        benchmark::DoNotOptimize(calendar.MonthDays(2025 + n / 12, n % 12 + 1));
        n = (n + 1) % 144;
    }
}
BENCHMARK_CAPTURE(MonthModel, built_in, THolidayLaw::BuiltIn, 0);
BENCHMARK_CAPTURE(MonthModel, history, THolidayLaw::History, 0);
BENCHMARK_CAPTURE(MonthModel, history_and_500_lines, THolidayLaw::History, 2);

// 144 months in 12 pages of 4 x 3 with red Sundays and holidays, redrawn again and again.
void Redraw144(benchmark::State& state, THolidayLaw law, int file) {
    TCalendarX calendar;
    calendar.Canvas().Font().Assign(Font8x16());
    calendar.SetDaySettings(Settings(law, file));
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
BENCHMARK_CAPTURE(Redraw144, history_and_cabinet_office_csv, THolidayLaw::History, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw144, history_and_500_fridays, THolidayLaw::History, 2)
    ->Unit(benchmark::kMillisecond);

} // namespace
