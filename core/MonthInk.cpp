#include "MonthInk.h"

#include <algorithm>
#include <cmath>
#include <string_view>

std::vector<TRedSpan> SundaySpans(const TMonthDays& days, const TStringList& monthLines,
                                  std::int32_t dayH) {
    std::vector<TRedSpan> spans;
    const auto add = [&](std::int64_t line) {
        if (line < 0 || line >= monthLines.Count()) return;
        const std::string_view first =
            std::string_view(monthLines[static_cast<int>(line)]).substr(0, 2);
        if (first != "  ") spans.push_back({line, 0, std::string(first)});
    };
    add(1);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        if (days.Weekday(day) != 1) continue;
        // Week row w of the month text holds day 7 (w - 1) + 2 - FirstWeekday on its Sunday.
        const std::int64_t week = (std::int64_t{day} + days.FirstWeekday() - 2) / 7 + 1;
        add(2 + std::int64_t{dayH} * (week - 1));
    }
    return spans;
}

std::vector<TRedSpan> HolidaySpans(const TMonthDays& days, TDateRules& dates, std::int32_t dayW,
                                   std::int32_t dayH) {
    std::vector<TRedSpan> spans;
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        TCalendarDate date{days.Year(), days.Month(), day, 0, 0};
        if (!days.IsRedHoliday(day) || !dates.PositionOfDay(date)) continue;
        // In 64 bits: replaced date rules may answer any week row and weekday.
        spans.push_back({2 + std::int64_t{dayH} * (std::int64_t{date.Week} - 1),
                         std::int64_t{dayW} * (std::int64_t{date.Weekday} - 1),
                         std::to_string(day)});
    }
    return spans;
}

std::string_view SpanPrefix(const TRedSpan& span, const TStringList& monthLines) {
    if (span.Line < 0 || span.Line >= monthLines.Count() || span.PrefixBytes <= 0) return {};
    return std::string_view(monthLines[static_cast<int>(span.Line)])
        .substr(0, static_cast<std::size_t>(span.PrefixBytes));
}

std::vector<TGridLine> MonthGridLines(TDateRules& dates, std::int32_t year, std::int32_t month,
                                      const TSheetMetrics& m, std::int32_t dayH) {
    std::vector<TGridLine> lines;
    TCalendarDate last{year, month, dates.MonthLength(year, month), 0, 0};
    if (!dates.PositionOfDay(last)) return lines;
    const std::int32_t weeks = last.Week;

    const int cw = static_cast<int>(std::lround(static_cast<double>(m.MonthWidth) / 7));
    const int rh = m.CharHeight * dayH;
    const int right = std::min(7 * cw, m.MonthWidth);
    const int bottom = std::min(2 * m.CharHeight + rh * weeks, m.MonthHeight);

    int y = 0;
    for (int k = 1; k <= weeks + 3; ++k) {
        lines.push_back({0, y, right, y});
        y = std::min(y + (k <= 2 ? m.CharHeight : rh), bottom);
    }
    int x = 0;
    for (int k = 1; k <= 8; ++k) {
        lines.push_back({x, k == 1 || k == 8 ? 0 : m.CharHeight, x, bottom});
        x = std::min(x + cw, right);
    }
    return lines;
}

TMonthInk MonthInkOf(TDateRules& dates, const TLayoutSettings& settings,
                     const TSheetMetrics& metrics, const TMonthDays& days, std::int32_t year,
                     std::int32_t month, const TStringList& monthLines) {
    TMonthInk ink;
    ink.Lines = monthLines;
    if (settings.SundayRed) ink.Sundays = SundaySpans(days, monthLines, settings.DayH);
    if (settings.HolidayRed) ink.Holidays = HolidaySpans(days, dates, settings.DayW, settings.DayH);
    if (settings.Lines) ink.Grid = MonthGridLines(dates, year, month, metrics, settings.DayH);
    return ink;
}
