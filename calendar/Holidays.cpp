// The holiday pass of RenderMonth: Japanese national holidays, the equinox days, substitute
// holidays and days between two holidays, drawn in red.
#include "MonthRender_p.h"

#include "Clamp_p.h"

#include "IntConv.h"

#include <optional>
#include <string_view>

namespace {

// Rules and table lines are read with the platform's integer conversion.
std::optional<std::int32_t> ToInt(std::string_view text) { return TryBytesToInt(text); }

std::int32_t ToIntDef(std::string_view text, std::int32_t fallback) {
    return ToInt(text).value_or(fallback);
}

std::string_view Chars(const std::string& line, std::size_t first, std::size_t count) {
    return first < line.size() ? std::string_view(line).substr(first, count) : std::string_view();
}

} // namespace

// Writes the equinox days of the table line for the year being drawn into the March or
// September rules of `rules`, a copy of FHolidays; FHolidays itself keeps its built-in days,
// so a year outside the table (or AutoSM off) always draws 20 March and 23 September.
bool TCalendarX::TMonthRender::ApplyEquinoxTable(TStringList& rules) const {
    if (!C.FAutoSM || (FMonth != 3 && FMonth != 9)) return false;
    const TStringList& table = *C.FEquinoxes;
    const std::string* found = nullptr;
    for (int i = 0; i < table.Count(); ++i) {
        const auto year = ToInt(Chars(table[i], 4, std::string::npos));
        if (year && *year == FYear) {
            found = &table[i];
            break;
        }
    }
    if (!found || found->size() < 4) return false;
    rules = *C.FHolidays;
    const std::string_view prefix = FMonth == 3 ? "032" : "092";
    const std::size_t from = FMonth == 3 ? 2 : 0;
    for (int i = 0; i < rules.Count(); ++i) {
        std::string& rule = rules[i];
        if (rule.size() >= 4 && std::string_view(rule).substr(0, 3) == prefix)
            rule.replace(2, 2, *found, from, 2);
    }
    return true;
}

void TCalendarX::TMonthRender::HolidayPass() {
    TStringList adjusted;
    const TStringList& rules = ApplyEquinoxTable(adjusted) ? adjusted : *C.FHolidays;

    FCanvas.Font().SetColor(clRed);

    const std::int32_t length = C.MonthLength(FYear, FMonth);
    std::int32_t w = C.FirstWeekday(FYear, FMonth);
    FDayMarks.fill(' ');
    for (std::int32_t p = 1; p <= 35; ++p) {
        if (p > length)
            FDayMarks[static_cast<std::size_t>(p)] = 'E';
        else if (w == 1)
            FDayMarks[static_cast<std::size_t>(p)] = 'S';
        if (++w == 8) w = 1;
    }
    auto mark = [this](std::int32_t day) -> char& {
        return FDayMarks[static_cast<std::size_t>(day)];
    };

    FDate = {FYear, FMonth, 0, 0, 0};
    for (int i = rules.Count() - 1; i >= 0; --i) {
        const std::string& rule = rules[i];
        if (ToIntDef(Chars(rule, 0, 2), 0) != FMonth) continue;
        const std::string_view code = Chars(rule, 2, 1);
        const std::size_t found =
            code.empty() ? std::string_view::npos : WeekdayCodes.find(code[0]);
        FDate.Weekday = found == std::string_view::npos ? 0 : static_cast<std::int32_t>(found) + 1;
        if (FDate.Weekday != 0) {
            FDate.Week = ToIntDef(Chars(rule, 3, 1), 7);
            if (C.FirstWeekday(FYear, FMonth) > FDate.Weekday) ++FDate.Week;
            if (!C.DayAtPosition(FDate)) continue;
        } else {
            FDate.Day = ToIntDef(Chars(rule, 2, 2), 0);
            if (!C.PositionOfDay(FDate)) continue;
        }
        // A descendant's date operations may answer any day: only days of the month have marks.
        // From a day of the month the walks below stay within the marks, as days 32 to 35 are
        // all 'E'.
        if (FDate.Day < 1 || FDate.Day > length) continue;
        if (FDate.Weekday == 1) {
            std::int32_t p = FDate.Day + 1;
            while (mark(p) == 'H')
                ++p;
            if (mark(p) == ' ') {
                FDate.Weekday = 1 + p - FDate.Day;
                FDate.Day = p;
            }
        }
        DrawHolidayDay();
        mark(FDate.Day) = 'H';
        if (mark(FDate.Day + 1) == ' ' && mark(FDate.Day + 2) == 'H') {
            ++FDate.Day;
            ++FDate.Weekday;
            DrawHolidayDay();
            mark(FDate.Day) = 'H';
        }
    }

    FCanvas.Font().SetColor(FTextColor);
}

// Draws the day number of FDate in the current colour over its place in the row line.
void TCalendarX::TMonthRender::DrawHolidayDay() {
    const TStringList& lines = *C.FMonthLines;
    // In 64 bits: a descendant's PositionOfDay may answer any week row and weekday.
    const std::int64_t j = 2 + std::int64_t{C.FDayH} * (std::int64_t{FDate.Week} - 1);
    const std::int64_t prefixBytes = std::int64_t{C.FDayW} * (std::int64_t{FDate.Weekday} - 1);
    std::string_view prefix;
    if (j >= 0 && j < lines.Count() && prefixBytes > 0)
        prefix = std::string_view(lines[static_cast<int>(j)])
                     .substr(0, static_cast<std::size_t>(prefixBytes));
    const int x = Clamp32(kTextLeft + std::int64_t{FCanvas.TextWidth(prefix)});
    const int y = Clamp32(kTextTop + std::int64_t{C.FCharHeight} * j);
    FCanvas.TextOut(x, y, std::to_string(FDate.Day));
}
