// The spring and autumn equinoxes: the instants at which the sun's apparent longitude is 0 and
// 180 degrees, and the day on which they fall in Japan Standard Time (UTC+9). Accurate to well
// under a minute from 1900 to 2150; later years are an estimate, as the Earth's rotation
// (Delta T) is extrapolated.
#pragma once

#include "CivilDate.h"

#include <cstdint>

enum class TEquinox { Spring, Autumn };

// Terrestrial Time minus Universal Time in seconds, at a year with fraction (Espenak and
// Meeus's polynomials, 2006).
double DeltaTSeconds(double year);

// The years of the solar series (-2000 to 5999) as they are; any other year as the year at its
// place of the 400-year Gregorian cycle inside them, whose dates of the year are the same.
std::int32_t YearInSeriesRange(std::int32_t year);

// Days since 1970-01-01 of the date in Japan Standard Time of the instant `jde` (Terrestrial
// Time), Delta T taken at the instant.
std::int64_t JapanDayNumber(double jde);
// The same with the time of day as a fraction.
double JapanDays(double jde);

// The Julian Ephemeris Day (Terrestrial Time) of the equinox of `year`, taken at
// YearInSeriesRange(year).
double EquinoxInstant(std::int32_t year, TEquinox equinox);

// The date in Japan Standard Time on which the equinox of `year` falls.
TCivilDate EquinoxDate(std::int32_t year, TEquinox equinox);
