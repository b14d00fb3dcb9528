/*
 * Works out which days of a month are red from textual rules. A rule holds the month in its first
 * two characters, then either a two-digit day or a weekday code with a week number. RulesForMonth
 * puts a year's equinox days into the March and September rules, and its result is in the form
 * HolidayRedDays reads. The latter marks days as it goes and uses the marks to add substitutes and
 * days between two holidays, so its result depends on the order of the rules.
 */
#include "RedDays.h"

#include "CalendarConstants.h"
#include "IntParse.h"

#include <array>
#include <string_view>

namespace {

std::int32_t ToIntDef(std::string_view text, std::int32_t fallback) {
    return TryBytesToInt(text).value_or(fallback);
}

// Past the end of a line the answer is empty, where substr alone would throw; short rules thus
// fall back to defaults.
std::string_view Chars(const std::string& line, std::size_t first, std::size_t count) {
    return first < line.size() ? std::string_view(line).substr(first, count) : std::string_view();
}

} // namespace

TStringList RulesForMonth(const TStringList& rules, const TStringList& equinoxes, bool autoSM,
                          std::int32_t year, std::int32_t month) {
    if (!autoSM || (month != 3 && month != 9)) return rules;
    const std::string* found = nullptr;
    for (int i = 0; i < equinoxes.Count(); ++i) {
        // An entry holds September's day in bytes 0 and 1, March's in 2 and 3, and the year from
        // byte 4. With "23212024", a March 2024 rule "0320" becomes "0321" and a September rule
        // "0922" becomes "0923". The first entry for the year wins.
        const auto tableYear = TryBytesToInt(Chars(equinoxes[i], 4, std::string::npos));
        if (tableYear && *tableYear == year) {
            found = &equinoxes[i];
            break;
        }
    }
    if (!found || found->size() < 4) return rules;
    TStringList adjusted = rules;
    const std::string_view prefix = month == 3 ? "032" : "092";
    const std::size_t from = month == 3 ? 2 : 0;
    for (int i = 0; i < adjusted.Count(); ++i) {
        std::string& rule = adjusted[i];
        if (rule.size() >= 4 && std::string_view(rule).substr(0, 3) == prefix)
            rule.replace(2, 2, *found, from, 2);
    }
    return adjusted;
}

std::vector<TRedDay> HolidayRedDays(TDateRules& dates, const TStringList& rules, std::int32_t year,
                                    std::int32_t month) {
    std::vector<TRedDay> red;
    const std::int32_t length = dates.MonthLength(year, month);
    // Marks of days 1 to 35 (index 0 unused): 'S' Sunday, 'E' past the month's end, 'H' drawn
    // as a holiday, ' ' any other day. Days 32 to 35 are all 'E', so the looks ahead from a day
    // of the month stay within the marks.
    std::array<char, 36> marks{};
    marks.fill(' ');
    std::int32_t w = dates.FirstWeekday(year, month);
    for (std::int32_t p = 1; p <= 35; ++p) {
        if (p > length)
            marks[static_cast<std::size_t>(p)] = 'E';
        else if (w == 1)
            marks[static_cast<std::size_t>(p)] = 'S';
        if (++w == 8) w = 1;
    }
    auto mark = [&marks](std::int32_t day) -> char& {
        return marks[static_cast<std::size_t>(day)];
    };

    // One working record carries the day from rule to rule.
    TCalendarDate date{year, month, 0, 0, 0};
    // Going backwards, a list in date order has its later holidays marked before an earlier one
    // looks ahead for them. The result follows this order, not the date, and a day named by two
    // rules can appear twice.
    for (int i = rules.Count() - 1; i >= 0; --i) {
        const std::string& rule = rules[i];
        if (ToIntDef(Chars(rule, 0, 2), 0) != month) continue;
        const std::string_view code = Chars(rule, 2, 1);
        const std::size_t found =
            code.empty() ? std::string_view::npos : WeekdayCodes.find(code[0]);
        date.Weekday = found == std::string_view::npos ? 0 : static_cast<std::int32_t>(found) + 1;
        if (date.Weekday != 0) {
            date.Week = ToIntDef(Chars(rule, 3, 1), 7);
            // Turns the nth such weekday into a week row. In a month starting on weekday 4, the
            // first weekday 2 is already in row 2, so the second one is in row 3.
            if (dates.FirstWeekday(year, month) > date.Weekday) ++date.Week;
            if (!dates.DayAtPosition(date)) continue;
        } else {
            date.Day = ToIntDef(Chars(rule, 2, 2), 0);
            if (!dates.PositionOfDay(date)) continue;
        }
        if (date.Day < 1 || date.Day > length) continue;
        TRedReason reason = TRedReason::Holiday;
        if (date.Weekday == 1) {
            // A holiday on a Sunday moves to the next unmarked day: from Sunday the 3rd, with the
            // 4th and 5th marked, p stops at 6 and the weekday becomes 1 + 6 - 3 = 4. If a Sunday
            // or the month's end stops the search, the holiday stays on its own date.
            std::int32_t p = date.Day + 1;
            while (mark(p) == 'H')
                ++p;
            if (mark(p) == ' ') {
                date.Weekday = 1 + p - date.Day;
                date.Day = p;
                reason = TRedReason::Substitute;
            }
        }
        red.push_back({date.Day, date.Weekday, date.Week, reason, rule});
        mark(date.Day) = 'H';
        // A single plain day before an already marked one becomes red too: with the 5th marked, a
        // holiday on the 3rd adds the 4th. A Sunday in between is marked 'S' and does not qualify.
        if (mark(date.Day + 1) == ' ' && mark(date.Day + 2) == 'H') {
            ++date.Day;
            ++date.Weekday;
            red.push_back({date.Day, date.Weekday, date.Week, TRedReason::Between, rule});
            mark(date.Day) = 'H';
        }
    }
    return red;
}
