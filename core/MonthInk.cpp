#include "MonthInk.h"

#include "CellNote.h"
#include "Clamp.h"
#include "WeekStart.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string_view>

namespace {

// The colour of a weekday, its head and its days that are no holiday: Sunday's with SundayRed,
// Saturday's when the style has one.
std::optional<TColor> WeekdayColor(std::int32_t weekday, const TLayoutSettings& s) {
    if (weekday == 1 && s.SundayRed) return s.Style.SundayColor.value_or(clRed);
    if (weekday == 7) return s.Style.SaturdayColor;
    return std::nullopt;
}

// The kinds of day that take a colour, in the order their colours win.
enum class TInkKind : std::uint8_t { User, Holiday, Sunday, Saturday };
constexpr TInkKind kInkOrder[] = {TInkKind::User, TInkKind::Holiday, TInkKind::Sunday,
                                  TInkKind::Saturday};

bool IsNamedAs(const TMonthDays& days, std::int32_t day, bool (*kind)(TDayKind)) {
    const std::span<const TNamedDay> named = days.NamedOn(day);
    return std::any_of(named.begin(), named.end(),
                       [kind](const TNamedDay& n) { return kind(n.Kind); });
}

// The colour `day` takes as a day of `kind`, when it is one and the look colours that kind. In
// the calendar's own look a holiday on a Sunday whose day off moved to its substitute is red as
// a Sunday only; a style colours it as the holiday it is.
std::optional<TColor> KindColor(TInkKind kind, const TMonthDays& days, std::int32_t day,
                                const TLayoutSettings& s) {
    switch (kind) {
    case TInkKind::User:
        if (s.HolidayRed && s.Style.DaysColor &&
            IsNamedAs(days, day, [](TDayKind k) { return k == TDayKind::User; }))
            return s.Style.DaysColor;
        return std::nullopt;
    case TInkKind::Holiday:
        if (s.HolidayRed && (days.IsRedHoliday(day) ||
                             (s.Style.StylesMonths() && IsNamedAs(days, day, IsHolidayKind))))
            return s.Style.HolidayColor.value_or(clRed);
        return std::nullopt;
    case TInkKind::Sunday:
        return days.Weekday(day) == 1 ? WeekdayColor(1, s) : std::nullopt;
    case TInkKind::Saturday:
        return days.Weekday(day) == 7 ? WeekdayColor(7, s) : std::nullopt;
    }
    return std::nullopt;
}

// The weekday heads that have a colour, each in its column's.
void AddHeadSpans(std::vector<TInkSpan>& spans, const TStringList& monthLines,
                  const TMonthCells& cells, const TLayoutSettings& s) {
    const auto line = TMonthCells::kHeadLine;
    if (monthLines.Count() <= line) return;
    for (std::int32_t column = 1; column <= 7; ++column) {
        const auto color = WeekdayColor(WeekdayAtColumn(column, s.Style.WeekStart), s);
        const auto at = static_cast<std::size_t>(cells.ColumnByte(column));
        const std::string& text = monthLines[line];
        if (!color || at >= text.size()) continue;
        std::string head = text.substr(at, 2);
        if (head != "  ") spans.push_back({line, cells.ColumnByte(column), head, *color, column});
    }
}

// A red holiday's number stands where the date questions place it: its cell of `view`, or none
// when they give it no place.
std::optional<TDayCell> PlacedCell(TDateRules& dates, const TMonthDays& days, std::int32_t day,
                                   const TWeekView& view) {
    TCalendarDate date{days.Year(), days.Month(), day, 0, 0};
    if (!dates.PositionOfDay(date)) return std::nullopt;
    return view.CellOfPosition(date.Weekday, date.Week);
}

// The calendar's own look: the Sunday column as the text has it (the first two bytes of each
// row line whose Sunday is a day of the month), then each red holiday's number where the date
// questions place it. A holiday on a Sunday is drawn by both.
std::vector<TInkSpan> OwnLookSpans(const TMonthDays& days, TDateRules& dates,
                                   const TLayoutSettings& s, const TStringList& monthLines) {
    std::vector<TInkSpan> spans;
    const TWeekView view(TWeekStart::Sunday, days.FirstWeekday());
    AddHeadSpans(spans, monthLines, TMonthCells(1, s.DayH), s);
    const TMonthCells rows(1, s.DayH);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        const auto color = KindColor(TInkKind::Sunday, days, day, s);
        const std::int64_t line = rows.RowLine(view.CellOfDay(day).Row);
        if (!color || line < 0 || line >= monthLines.Count()) continue;
        std::string first = monthLines[static_cast<int>(line)].substr(0, 2);
        if (first != "  ") spans.push_back({line, 0, std::move(first), *color});
    }
    const TMonthCells cells(s.DayW, s.DayH);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        const auto color = KindColor(TInkKind::Holiday, days, day, s);
        if (!color) continue;
        // At the place as answered, in 64 bits: replaced date rules may answer any week row
        // and weekday.
        TCalendarDate date{days.Year(), days.Month(), day, 0, 0};
        if (dates.PositionOfDay(date))
            spans.push_back({cells.RowLine(date.Week), cells.ColumnByte(date.Weekday),
                             std::to_string(day), *color});
    }
    return spans;
}

// A style: the coloured heads, then each day's number and notes once, in the colour its first
// kind gives it.
std::vector<TInkSpan> StyledSpans(const TMonthDays& days, TDateRules& dates, const TWeekView& view,
                                  const TLayoutSettings& s, const TStringList& monthLines) {
    std::vector<TInkSpan> spans;
    const TMonthCells cells(s.DayW, s.DayH);
    AddHeadSpans(spans, monthLines, cells, s);
    for (std::int32_t day = 1; day <= days.Length(); ++day) {
        const std::optional<TColor> color = DayColor(days, day, s);
        if (!color) continue;
        TDayCell cell = view.CellOfDay(day);
        // Holidays stand where the date questions place them, as in the calendar's own look.
        if (s.HolidayRed && days.IsRedHoliday(day)) {
            const auto placed = PlacedCell(dates, days, day, view);
            if (!placed) continue;
            cell = *placed;
        }
        spans.push_back(
            {cells.RowLine(cell.Row), cells.ColumnByte(cell.Column), std::to_string(day), *color});
        if (!s.Style.Notes || s.DayH < 2) continue;
        // The notes where the text wrote them.
        const TDayCell noted = view.CellOfDay(day);
        std::int64_t noteLine = cells.RowLine(noted.Row);
        for (std::string& note : CellNoteLines(days, day, s.Style.Notes,
                                               static_cast<std::size_t>(std::max(s.DayW - 1, 0)),
                                               static_cast<std::size_t>(s.DayH - 1)))
            spans.push_back({++noteLine, cells.ColumnByte(noted.Column), std::move(note), *color});
    }
    return spans;
}

} // namespace

std::string_view SpanPrefix(const TInkSpan& span, const TStringList& monthLines) {
    // The line number is tested in 64 bits before it is narrowed to an index. A prefix longer than
    // its line is cut to the line by substr.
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
    for (const TInkKind kind : kInkOrder)
        if (const auto color = KindColor(kind, days, day, s)) return color;
    return std::nullopt;
}

TMonthInk MonthInkOf(TDateRules& dates, const TLayoutSettings& settings,
                     const TSheetMetrics& metrics, const TMonthDays& days, std::int32_t year,
                     std::int32_t month, const TStringList& monthLines) {
    TMonthInk ink;
    ink.Lines = monthLines;
    const TCalendarStyle& style = settings.Style;
    if (!style.StylesMonths()) {
        ink.Spans = OwnLookSpans(days, dates, settings, monthLines);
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
