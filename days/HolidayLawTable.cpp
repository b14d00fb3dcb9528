#include "HolidayLawTable.h"

#include <array>

namespace {

using enum THolidayName;
using enum TLawRule;

constexpr TCivilDate kActInForce{1948, 7, 20};
constexpr TCivilDate kForever{INT32_MAX, 12, 31};
constexpr TDayKind kNational = TDayKind::National;
constexpr TDayKind kOneOff = TDayKind::OneOff;

constexpr TLawHoliday On(THolidayName name, TDayKind kind, TCivilDate date) {
    return {name, kind, Date, date.Month, date.Day, date, date};
}

constexpr std::array kLawHolidays = {
    TLawHoliday{NewYearsDay, kNational, Fixed, 1, 1, kActInForce, kForever},
    // Happy Monday: the Act of 1998 from 2000, the Act of 2001 from 2003.
    TLawHoliday{ComingOfAgeDay, kNational, Fixed, 1, 15, kActInForce, {1999, 12, 31}},
    TLawHoliday{ComingOfAgeDay, kNational, NthMonday, 1, 2, {2000, 1, 1}, kForever},
    // The Act of 1966 and the cabinet order that set the day.
    TLawHoliday{NationalFoundation, kNational, Fixed, 2, 11, {1966, 6, 25}, kForever},
    TLawHoliday{VernalEquinox, kNational, SpringEquinox, 3, 0, kActInForce, kForever},
    // The Emperor's Birthday moved with the reigns: 29 April (Showa), 23 December (from
    // 17 February 1989), 23 February (from the abdication on 30 April 2019: none in 2019).
    TLawHoliday{EmperorsBirthday, kNational, Fixed, 4, 29, kActInForce, {1989, 2, 16}},
    TLawHoliday{GreeneryDay, kNational, Fixed, 4, 29, {1989, 2, 17}, {2006, 12, 31}},
    TLawHoliday{ShowaDay, kNational, Fixed, 4, 29, {2007, 1, 1}, kForever},
    TLawHoliday{EmperorsBirthday, kNational, Fixed, 12, 23, {1989, 2, 17}, {2019, 4, 29}},
    TLawHoliday{EmperorsBirthday, kNational, Fixed, 2, 23, {2019, 4, 30}, kForever},
    TLawHoliday{ConstitutionDay, kNational, Fixed, 5, 3, kActInForce, kForever},
    TLawHoliday{GreeneryDay, kNational, Fixed, 5, 4, {2007, 1, 1}, kForever},
    TLawHoliday{ChildrensDay, kNational, Fixed, 5, 5, kActInForce, kForever},
    // Marine Day, Mountain Day and Sports Day were moved for the Olympic Games in 2020 and
    // 2021 and kept off their own days then.
    TLawHoliday{MarineDay, kNational, Fixed, 7, 20, {1996, 1, 1}, {2002, 12, 31}},
    TLawHoliday{MarineDay, kNational, NthMonday, 7, 3, {2003, 1, 1}, {2019, 12, 31}},
    On(MarineDay, kNational, {2020, 7, 23}),
    On(MarineDay, kNational, {2021, 7, 22}),
    TLawHoliday{MarineDay, kNational, NthMonday, 7, 3, {2022, 1, 1}, kForever},
    TLawHoliday{MountainDay, kNational, Fixed, 8, 11, {2016, 1, 1}, {2019, 12, 31}},
    On(MountainDay, kNational, {2020, 8, 10}),
    On(MountainDay, kNational, {2021, 8, 8}),
    TLawHoliday{MountainDay, kNational, Fixed, 8, 11, {2022, 1, 1}, kForever},
    TLawHoliday{RespectForTheAged, kNational, Fixed, 9, 15, {1966, 6, 25}, {2002, 12, 31}},
    TLawHoliday{RespectForTheAged, kNational, NthMonday, 9, 3, {2003, 1, 1}, kForever},
    TLawHoliday{AutumnalEquinox, kNational, AutumnEquinox, 9, 0, kActInForce, kForever},
    TLawHoliday{HealthAndSportsDay, kNational, Fixed, 10, 10, {1966, 6, 25}, {1999, 12, 31}},
    TLawHoliday{HealthAndSportsDay, kNational, NthMonday, 10, 2, {2000, 1, 1}, {2019, 12, 31}},
    On(SportsDay, kNational, {2020, 7, 24}),
    On(SportsDay, kNational, {2021, 7, 23}),
    TLawHoliday{SportsDay, kNational, NthMonday, 10, 2, {2022, 1, 1}, kForever},
    TLawHoliday{CultureDay, kNational, Fixed, 11, 3, kActInForce, kForever},
    TLawHoliday{LabourThanksgiving, kNational, Fixed, 11, 23, kActInForce, kForever},
    // Days off by laws of their own. Those of 2019 count as national holidays, which makes
    // 30 April and 2 May citizens' holidays.
    On(ImperialWedding, kOneOff, {1959, 4, 10}),
    On(ImperialFuneral, kOneOff, {1989, 2, 24}),
    On(EnthronementCeremony, kOneOff, {1990, 11, 12}),
    On(ImperialWedding, kOneOff, {1993, 6, 9}),
    On(EnthronementDay, kOneOff, {2019, 5, 1}),
    On(EnthronementCeremony, kOneOff, {2019, 10, 22}),
};

} // namespace

std::span<const TLawHoliday> LawHolidays() { return kLawHolidays; }
