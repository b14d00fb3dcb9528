/*
 * Compiles rule texts and equinox lines into small records, then works out one month's holidays
 * from them. The constructor does the parsing, and AddDays picks the rules of the month, asks
 * TDateRules for their dates and adds national, substitute and citizens' days. An array of day
 * marks links the steps: a rule handled earlier changes where a later one may put its extra days,
 * so the order of the rules matters. SetUseEquinoxTable has to be called before AddDays to take
 * effect on that month.
 */
#include "BuiltInHolidays.h"

#include "CalendarConstants.h"
#include "DateRules.h"
#include "HolidayNames.h"
#include "MonthDays.h"

#include "IntParse.h"

#include <array>

namespace {

// Tolerates a short line: substr would throw for a start past the end, so that case gives an empty
// view, and a count that is too long is cut.
std::string_view Chars(std::string_view line, std::size_t first, std::size_t count) {
    return first < line.size() ? line.substr(first, count) : std::string_view();
}

std::int32_t ToIntDef(std::string_view text, std::int32_t fallback) {
    return TryBytesToInt(text).value_or(fallback);
}

// The names of the built-in rules; a rule of another text is a holiday without a name of its
// own, but for the equinox rules, which are known by their prefix.
std::string_view NameOfRule(std::string_view rule) {
    constexpr std::array<std::pair<std::string_view, THolidayName>, 16> kNames = {{
        {"0101", THolidayName::NewYearsDay},
        {"01M2", THolidayName::ComingOfAgeDay},
        {"0211", THolidayName::NationalFoundation},
        {"0223", THolidayName::EmperorsBirthday},
        {"0320", THolidayName::VernalEquinox},
        {"0429", THolidayName::ShowaDay},
        {"0503", THolidayName::ConstitutionDay},
        {"0504", THolidayName::GreeneryDay},
        {"0505", THolidayName::ChildrensDay},
        {"07M3", THolidayName::MarineDay},
        {"0811", THolidayName::MountainDay},
        {"09M3", THolidayName::RespectForTheAged},
        {"0923", THolidayName::AutumnalEquinox},
        {"10M2", THolidayName::SportsDay},
        {"1103", THolidayName::CultureDay},
        {"1123", THolidayName::LabourThanksgiving},
    }};
    // Exact texts come first; the prefix tests below then catch equinox rules with another day, so
    // "0321" is still named as the vernal equinox.
    for (const auto& [text, name] : kNames)
        if (rule == text) return HolidayName(name);
    if (rule.size() >= 4 && rule.substr(0, 3) == "032")
        return HolidayName(THolidayName::VernalEquinox);
    if (rule.size() >= 4 && rule.substr(0, 3) == "092")
        return HolidayName(THolidayName::AutumnalEquinox);
    return HolidayName(THolidayName::Holiday);
}

} // namespace

// Reads "0211" as month 2, day 11, and "01M2" as month 1, the weekday M, week 2. The third
// character decides: if it is one of WeekdayCodes, its index plus 1 is the weekday, with 1 for
// Sunday, and otherwise characters three and four are the day. A month or day that does not parse
// becomes 0, which AddDays passes over.
TBuiltInHolidays::TRule TBuiltInHolidays::Read(std::string_view text) {
    TRule rule;
    rule.Month = ToIntDef(Chars(text, 0, 2), 0);
    const std::string_view code = Chars(text, 2, 1);
    const std::size_t found = code.empty() ? std::string_view::npos : WeekdayCodes.find(code[0]);
    rule.Weekday = found == std::string_view::npos ? 0 : static_cast<std::int32_t>(found) + 1;
    if (rule.Weekday != 0)
        rule.Week = ToIntDef(Chars(text, 3, 1), 7);
    else
        rule.Day = ToIntDef(Chars(text, 2, 2), 0);
    return rule;
}

TBuiltInHolidays::TBuiltInHolidays(const std::vector<std::string>& rules,
                                   const std::vector<std::string>& equinoxes) {
    FRules.reserve(rules.size());
    for (const std::string& text : rules) {
        TCompiledRule compiled;
        compiled.Rule = Read(text);
        // The name comes from the full text here, as Read leaves it empty; AddDays relies on this
        // when it swaps in a day from the table.
        compiled.Rule.Name = NameOfRule(text);
        const std::string_view prefix = Chars(text, 0, 3);
        compiled.Spring = text.size() >= 4 && prefix == "032";
        compiled.Autumn = text.size() >= 4 && prefix == "092";
        FRules.push_back(compiled);
    }
    for (const std::string& line : equinoxes) {
        // The year is everything from the fifth character on. A line whose year does not parse is
        // skipped, and so is a second line for a year already held.
        const auto year = TryBytesToInt(Chars(line, 4, std::string_view::npos));
        if (!year || FEquinoxes.count(*year)) continue;
        TEquinoxDays days;
        days.Rewrites = line.size() >= 4;
        if (days.Rewrites) {
            // The rewritten rules read "03" and the spring day, "09" and the autumn day.
            days.Spring = Read("03" + line.substr(2, 2));
            // For "22202020" the spring text is "0320" and the autumn text "0922", both for 2020.
            // Read returns no view into its argument, so passing a temporary string is fine.
            days.Autumn = Read("09" + line.substr(0, 2));
        }
        FEquinoxes.emplace(*year, days);
    }
}

void TBuiltInHolidays::AddDays(TMonthDays& month, TDateRules& dates) const {
    const std::int32_t year = month.Year();
    const std::int32_t m = month.Month();
    const TEquinoxDays* table = nullptr;
    if (FUseEquinoxTable && (m == 3 || m == 9)) {
        const auto it = FEquinoxes.find(year);
        if (it != FEquinoxes.end() && it->second.Rewrites) table = &it->second;
    }

    // Marks of days 1 to 35 (index 0 unused): 'S' Sunday, 'E' past the month's end, 'H' found
    // as a holiday, ' ' any other day.
    const std::int32_t length = month.Length();
    std::array<char, 36> marks{};
    marks.fill(' ');
    // The weekday runs from 1 for Sunday to 7 and wraps, so w is the weekday of day p on each
    // turn.
    std::int32_t w = dates.FirstWeekday(year, m);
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

    TCalendarDate date{year, m, 0, 0, 0};
    // Going backwards through rules listed by date means later holidays are already marked 'H'
    // when an earlier Sunday looks for its substitute day.
    for (auto it = FRules.rbegin(); it != FRules.rend(); ++it) {
        TRule rule = it->Rule;
        if (table && ((it->Spring && m == 3) || (it->Autumn && m == 9))) {
            // The table's rule replaces month and day together but has no name, so the name of the
            // original rule is put back.
            rule = m == 3 ? table->Spring : table->Autumn;
            rule.Name = it->Rule.Name;
        }
        if (rule.Month != m) continue;
        date.Weekday = rule.Weekday;
        if (rule.Weekday != 0) {
            date.Week = rule.Week;
            // Week is a row of the month's sheet, not a count of that weekday. In September 2015
            // the 1st is a Tuesday (3), after Monday (2), so the third Monday lies in row 4, the
            // 21st.
            if (dates.FirstWeekday(year, m) > rule.Weekday) ++date.Week;
            if (!dates.DayAtPosition(date)) continue;
        } else {
            date.Day = rule.Day;
            // This call has to supply the weekday of the fixed date, since date.Weekday was set to
            // 0 above and the Sunday test below reads it.
            if (!dates.PositionOfDay(date)) continue;
        }
        // A descendant's date operations may answer any day: only days of the month have marks.
        // From a day of the month the walks below stay within the marks, as days 32 to 35 are
        // all 'E'.
        if (date.Day < 1 || date.Day > length) continue;
        if (date.Weekday == 1) {
            // With May 3rd a Sunday and the 4th and 5th already 'H', p stops at 6, which becomes
            // the substitute day. If the walk ends on 'S' or 'E' instead, the Sunday is added
            // without one.
            std::int32_t p = date.Day + 1;
            while (mark(p) == 'H')
                ++p;
            if (mark(p) == ' ') {
                month.Add({date.Day, TDayKind::National, rule.Name, this, true});
                // From here on date stands for the substitute day, so the mark and the citizens'
                // test below apply to it, while the Sunday keeps its 'S'. In the May example the
                // weekday becomes 1 + 6 - 3 = 4, a Wednesday.
                date.Weekday = 1 + p - date.Day;
                date.Day = p;
                month.Add(
                    {p, TDayKind::Substitute, HolidayName(THolidayName::SubstituteHoliday), this});
            } else {
                month.Add({date.Day, TDayKind::National, rule.Name, this});
            }
        } else {
            month.Add({date.Day, TDayKind::National, rule.Name, this});
        }
        mark(date.Day) = 'H';
        // One free day before a holiday already found becomes a citizens' holiday: with September
        // 23rd marked, adding the 21st also gives the 22nd. A Sunday in between is marked 'S' and
        // does not qualify.
        if (mark(date.Day + 1) == ' ' && mark(date.Day + 2) == 'H') {
            ++date.Day;
            ++date.Weekday;
            month.Add(
                {date.Day, TDayKind::Citizens, HolidayName(THolidayName::CitizensHoliday), this});
            mark(date.Day) = 'H';
        }
    }
}
