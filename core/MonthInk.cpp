#include "MonthInk.h"

#include <algorithm>
#include <cmath>
#include <string_view>

std::vector<TRedSpan> SundaySpans(const TStringList& monthLines) {
    std::vector<TRedSpan> spans;
    for (int k = 0; k < monthLines.Count(); ++k) {
        const std::string_view first = std::string_view(monthLines[k]).substr(0, 2);
        if (first != "  ") spans.push_back({k, 0, std::string(first)});
    }
    return spans;
}

std::vector<TRedSpan> RedDaySpans(const std::vector<TRedDay>& days, std::int32_t dayW,
                                  std::int32_t dayH) {
    std::vector<TRedSpan> spans;
    spans.reserve(days.size());
    // In 64 bits: replaced date rules may answer any week row and weekday.
    for (const TRedDay& day : days)
        spans.push_back({2 + std::int64_t{dayH} * (std::int64_t{day.Week} - 1),
                         std::int64_t{dayW} * (std::int64_t{day.Weekday} - 1),
                         std::to_string(day.Day)});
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
                     const TSheetMetrics& metrics, const TStringList& holidays,
                     const TStringList& equinoxes, std::int32_t year, std::int32_t month,
                     const TStringList& monthLines) {
    TMonthInk ink;
    ink.Lines = monthLines;
    if (settings.SundayRed) ink.Sundays = SundaySpans(monthLines);
    if (settings.HolidayRed) {
        const TStringList rules = RulesForMonth(holidays, equinoxes, settings.AutoSM, year, month);
        ink.Holidays =
            RedDaySpans(HolidayRedDays(dates, rules, year, month), settings.DayW, settings.DayH);
    }
    if (settings.Lines) ink.Grid = MonthGridLines(dates, year, month, metrics, settings.DayH);
    return ink;
}
