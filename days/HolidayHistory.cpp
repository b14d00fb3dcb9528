/*
 * Works out a year's Japanese holidays from the table of laws, counting a holiday if its date lies
 * within the law's period. WorkOut first collects the national days, then derives substitute and
 * citizens' holidays from them, and YearDays keeps the result for later months of that year.
 * AddDays copies the days of one month into the day model, through the single shared instance.
 */
#include "HolidayHistory.h"

#include "Equinox.h"
#include "HolidayLawTable.h"
#include "MonthDays.h"

#include <algorithm>
#include <optional>
#include <set>

namespace {

std::optional<TCivilDate> DateInYear(const TLawHoliday& holiday, std::int32_t year) {
    switch (holiday.Rule) {
    case TLawRule::Fixed:
        return TCivilDate{year, holiday.Month, holiday.Day};
    case TLawRule::NthMonday: {
        // (9 - first) % 7 is the number of days from the 1st to the first Monday, with Sunday as
        // 1. In September 2015 first is 3, so the third Monday is 1 + 6 + 14 = 21.
        const std::int32_t first = WeekdayOfDayNumber(DayNumber({year, holiday.Month, 1}));
        return TCivilDate{year, holiday.Month, 1 + (9 - first) % 7 + 7 * (holiday.Day - 1)};
    }
    case TLawRule::SpringEquinox:
        return EquinoxDate(year, TEquinox::Spring);
    case TLawRule::AutumnEquinox:
        return EquinoxDate(year, TEquinox::Autumn);
    case TLawRule::Date:
        // A single-date holiday has its date in From and exists in that year alone.
        if (holiday.From.Year == year) return holiday.From;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::vector<THolidayHistory::TDay> THolidayHistory::WorkOut(std::int32_t year) {
    std::vector<TDay> days;
    for (const TLawHoliday& holiday : LawHolidays()) {
        if (holiday.From.Year > year || holiday.Until.Year < year) continue;
        const std::optional<TCivilDate> date = DateInYear(holiday, year);
        // The test above compares years only; this one drops a date that falls before the law
        // began or after it ended within the year.
        if (date && holiday.From <= *date && *date <= holiday.Until)
            days.push_back({*date, holiday.Kind, holiday.Name});
    }
    std::sort(days.begin(), days.end(),
              [](const TDay& a, const TDay& b) { return a.Date < b.Date; });

    // The days by their day numbers: those of the national holidays, which substitute and
    // citizens' holidays are counted from, and those given so far.
    std::set<std::int64_t> national;
    for (const TDay& day : days)
        national.insert(DayNumber(day.Date));
    std::set<std::int64_t> given = national;
    // New days are gathered apart, since adding them to days inside the loop could invalidate the
    // reference being used.
    std::vector<TDay> more;

    for (TDay& day : days) {
        const std::int64_t n = DayNumber(day.Date);
        if (day.Date < kSubstituteHolidaysFrom || WeekdayOfDayNumber(n) != 1) continue;
        std::int64_t off = n + 1;
        if (day.Date < kNearestSubstituteFrom) {
            // Under the earlier rule only the Monday can be the substitute, and none is given if
            // it is a holiday itself. Under the later one the walk goes on: a Sunday the 3rd with
            // holidays on the 4th and 5th gives the 6th.
            if (national.count(off)) continue;
        } else {
            while (national.count(off))
                ++off;
        }
        day.MovedToSubstitute = true;
        more.push_back(
            {DateOfDayNumber(off), TDayKind::Substitute, THolidayName::SubstituteHoliday});
        given.insert(off);
    }
    // Looks for two national holidays with one day between them, such as September 21st and 23rd,
    // 2015. The day between must not be given already, so a substitute holiday there keeps its
    // kind.
    for (const std::int64_t n : national) {
        const std::int64_t between = n + 1;
        const TCivilDate date = DateOfDayNumber(between);
        if (!national.count(n + 2) || given.count(between) || date < kCitizensHolidaysFrom)
            continue;
        // In the first period of this rule a Sunday between two holidays stays an ordinary Sunday.
        if (date < kCitizensOnAnyDayFrom && WeekdayOfDayNumber(between) == 1) continue;
        more.push_back({date, TDayKind::Citizens, THolidayName::CitizensHoliday});
        given.insert(between);
    }

    days.insert(days.end(), more.begin(), more.end());
    std::stable_sort(days.begin(), days.end(),
                     [](const TDay& a, const TDay& b) { return a.Date < b.Date; });
    // A day counted forward from the end of December can land in the next year, which this list
    // must not contain.
    std::erase_if(days, [year](const TDay& day) { return day.Date.Year != year; });
    return days;
}

const std::vector<THolidayHistory::TDay>& THolidayHistory::YearDays(std::int32_t year) const {
    auto it = FYears.find(year);
    if (it == FYears.end()) it = FYears.emplace(year, WorkOut(year)).first;
    return it->second;
}

// The date rules are not consulted, as this law computes its dates from Gregorian day numbers
// itself.
void THolidayHistory::AddDays(TMonthDays& month, TDateRules& /*dates*/) const {
    for (const TDay& day : YearDays(month.Year())) {
        if (day.Date.Month != month.Month()) continue;
        month.Add({day.Date.Day, day.Kind, HolidayName(day.Name), this, day.MovedToSubstitute});
    }
}

const THolidayHistory& THolidayHistory::Instance() {
    // Constructed on the first call and shared from then on, so the years worked out serve every
    // caller.
    static const THolidayHistory history;
    return history;
}
