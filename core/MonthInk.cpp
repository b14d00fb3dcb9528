#include "MonthInk.h"

#include "CellNote.h"
#include "Clamp.h"
#include "WeekStart.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

// The colour of a weekday, its head and its days that are no holiday: Sunday's with SundayRed,
// Saturday's when the style has one.
std::optional<TColor> WeekdayColor(std::int32_t weekday, const TLayoutSettings& s) {
    if (weekday == 1 && s.SundayRed) return s.Style.SundayColor.value_or(clRed);
    if (weekday == 7) return s.Style.SaturdayColor;
    return std::nullopt;
}

// Every coloured head, day number and note, each once in its colour.
std::vector<TInkSpan> StyledSpans(const TMonthDays& days, TDateRules& dates, const TWeekView& view,
                                  const TLayoutSettings& s, const TStringList& monthLines) {
    std::vector<TInkSpan> spans;
    const TMonthCells cells(s.DayW, s.DayH);
    const auto line = TMonthCells::kHeadLine;
    if (monthLines.Count() > line)
        for (std::int32_t column = 1; column <= 7; ++column)
            if (const auto color = WeekdayColor(WeekdayAtColumn(column, s.Style.WeekStart), s)) {
                const std::int64_t at = cells.ColumnByte(column);
                spans.push_back({line, at, monthLines[line].substr(static_cast<std::size_t>(at), 2),
                                 *color, column});
            }
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        const std::optional<TColor> color = DayColor(days, day, s);
        if (!color) continue;
        TDayCell cell = view.CellOfDay(day);
        // Holidays stand where the date questions place them, as the holiday pass draws them.
        if (s.HolidayRed && days.IsRedHoliday(day)) {
            TCalendarDate date{days.Year(), days.Month(), day, 0, 0};
            if (!dates.PositionOfDay(date)) continue;
            cell = view.CellOfPosition(date.Weekday, date.Week);
        }
        spans.push_back(
            {cells.RowLine(cell.Row), cells.ColumnByte(cell.Column), std::to_string(day), *color});
        if (!s.Style.Notes || s.DayH < 2) continue;
        // The notes where the text wrote them.
        const TDayCell noted = view.CellOfDay(day);
        std::int64_t noteLine = cells.RowLine(noted.Row);
        for (const TNamedDay& named : days.NamedOn(day)) {
            if (++noteLine >= cells.RowLine(noted.Row + 1)) break;
            std::string note = CutToColumns(named.Name, static_cast<std::size_t>(s.DayW - 1));
            if (!note.empty())
                spans.push_back(
                    {noteLine, cells.ColumnByte(noted.Column), std::move(note), *color});
        }
    }
    return spans;
}

} // namespace

std::vector<TInkSpan> SundaySpans(const TMonthDays& days, const TStringList& monthLines,
                                  std::int32_t dayH) {
    std::vector<TInkSpan> spans;
    const auto add = [&](std::int64_t line) {
        if (line < 0 || line >= monthLines.Count()) return;
        const std::string_view first =
            std::string_view(monthLines[static_cast<int>(line)]).substr(0, 2);
        if (first != "  ") spans.push_back({line, 0, std::string(first), clRed, line == 1 ? 1 : 0});
    };
    const TMonthCells cells(1, dayH);
    add(TMonthCells::kHeadLine);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        if (days.Weekday(day) != 1) continue;
        // Week row w of the month text holds day 7 (w - 1) + 2 - FirstWeekday on its Sunday.
        const std::int64_t week = (std::int64_t{day} + days.FirstWeekday() - 2) / 7 + 1;
        add(cells.RowLine(week));
    }
    return spans;
}

std::vector<TInkSpan> HolidaySpans(const TMonthDays& days, TDateRules& dates, std::int32_t dayW,
                                   std::int32_t dayH) {
    std::vector<TInkSpan> spans;
    const TMonthCells cells(dayW, dayH);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        TCalendarDate date{days.Year(), days.Month(), day, 0, 0};
        if (!days.IsRedHoliday(day) || !dates.PositionOfDay(date)) continue;
        // In 64 bits: replaced date rules may answer any week row and weekday.
        spans.push_back(
            {cells.RowLine(date.Week), cells.ColumnByte(date.Weekday), std::to_string(day)});
    }
    return spans;
}

std::string_view SpanPrefix(const TInkSpan& span, const TStringList& monthLines) {
    if (span.Line < 0 || span.Line >= monthLines.Count() || span.PrefixBytes <= 0) return {};
    return std::string_view(monthLines[static_cast<int>(span.Line)])
        .substr(0, static_cast<std::size_t>(span.PrefixBytes));
}

std::vector<TGridLine> MonthGridLines(TDateRules& dates, std::int32_t year, std::int32_t month,
                                      const TSheetMetrics& m, std::int32_t dayH, TWeekStart start) {
    std::vector<TGridLine> lines;
    TCalendarDate last{year, month, dates.MonthLength(year, month), 0, 0};
    if (!dates.PositionOfDay(last)) return lines;
    std::int64_t weeks = last.Week;
    if (start != TWeekStart::Sunday)
        weeks = TWeekView(start, dates.FirstWeekday(year, month))
                    .CellOfPosition(last.Weekday, last.Week)
                    .Row;

    const TMonthCells cells(1, dayH);
    const auto cw = static_cast<int>(cells.CellWidth(m));
    const auto rh = static_cast<int>(cells.RowHeight(m));
    const int right = std::min(7 * cw, m.MonthWidth);
    const auto bottom =
        static_cast<int>(std::min<std::int64_t>(cells.RowTop(m, weeks + 1), m.MonthHeight));

    int y = 0;
    for (std::int64_t k = 1; k <= weeks + 3; ++k) {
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

std::optional<TColor> DayColor(const TMonthDays& days, std::int32_t day, const TLayoutSettings& s) {
    if (s.HolidayRed) {
        if (s.Style.DaysColor)
            for (const TNamedDay& named : days.NamedOn(day))
                if (named.Kind == TDayKind::User) return s.Style.DaysColor;
        if (days.IsRedHoliday(day)) return s.Style.HolidayColor.value_or(clRed);
    }
    return WeekdayColor(days.Weekday(day), s);
}

TMonthInk MonthInkOf(TDateRules& dates, const TLayoutSettings& settings,
                     const TSheetMetrics& metrics, const TMonthDays& days, std::int32_t year,
                     std::int32_t month, const TStringList& monthLines) {
    TMonthInk ink;
    ink.Lines = monthLines;
    const TCalendarStyle& style = settings.Style;
    if (!style.StylesMonths()) {
        if (settings.SundayRed) ink.Spans = SundaySpans(days, monthLines, settings.DayH);
        if (settings.HolidayRed) {
            std::vector<TInkSpan> holidays =
                HolidaySpans(days, dates, settings.DayW, settings.DayH);
            ink.Spans.insert(ink.Spans.end(), std::make_move_iterator(holidays.begin()),
                             std::make_move_iterator(holidays.end()));
        }
        if (settings.Lines) ink.Grid = MonthGridLines(dates, year, month, metrics, settings.DayH);
        return ink;
    }

    ink.Ink = style.Ink;
    const TWeekView view(style.WeekStart, style.WeekStart == TWeekStart::Sunday
                                              ? days.FirstWeekday()
                                              : dates.FirstWeekday(year, month));
    ink.Spans = StyledSpans(days, dates, view, settings, monthLines);
    if (settings.Lines)
        ink.Grid = MonthGridLines(dates, year, month, metrics, settings.DayH, style.WeekStart);
    if (style.Today && style.Today->Year == year && style.Today->Month == month) {
        TCalendarDate date{year, month, style.Today->Day, 0, 0};
        if (dates.PositionOfDay(date)) {
            const TDayCell cell = view.CellOfPosition(date.Weekday, date.Week);
            ink.Today =
                TMonthCells(settings.DayW, settings.DayH).CellBox(metrics, cell.Row, cell.Column);
            ink.TodayColor =
                DayColor(days, style.Today->Day, settings).value_or(style.Ink.value_or(clBlack));
        }
    }
    return ink;
}
