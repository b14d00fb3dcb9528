// Japan's national holidays as the laws have made them since the Act on National Holidays came
// into force on 20 July 1948: each holiday with its rule and the days its rule was in force,
// and the days from which substitute holidays and citizens' holidays were given.
#pragma once

#include "CivilDate.h"
#include "DayKind.h"
#include "HolidayNames.h"

#include <cstdint>
#include <span>

enum class TLawRule {
    Fixed,         // Month, Day
    NthMonday,     // the Day-th Monday of Month
    SpringEquinox, // the day of the vernal equinox in Japan Standard Time
    AutumnEquinox,
    Date, // From alone (a one-off day, or a holiday moved for one year)
};

struct TLawHoliday {
    THolidayName Name;
    TDayKind Kind; // National or OneOff
    TLawRule Rule;
    std::int32_t Month;
    std::int32_t Day;
    TCivilDate From;  // the first day of the rule
    TCivilDate Until; // the last
};

std::span<const TLawHoliday> LawHolidays();

// A national holiday on a Sunday gives the Monday off (from 12 April 1973) or, from 1 January
// 2007, the nearest following day that is not a national holiday.
inline constexpr TCivilDate kSubstituteHolidaysFrom{1973, 4, 12};
inline constexpr TCivilDate kNearestSubstituteFrom{2007, 1, 1};
// A day between two national holidays is a holiday (from 27 December 1985), until 2006 unless
// it is a Sunday or a substitute holiday.
inline constexpr TCivilDate kCitizensHolidaysFrom{1985, 12, 27};
inline constexpr TCivilDate kCitizensOnAnyDayFrom{2007, 1, 1};
