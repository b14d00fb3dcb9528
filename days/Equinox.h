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

// The Julian Ephemeris Day (Terrestrial Time) of the equinox of `year`. Years beyond the
// range of the solar series (-2000 to 6000) are taken at the same place of the 400-year
// Gregorian cycle inside it.
double EquinoxInstant(std::int32_t year, TEquinox equinox);

// The date in Japan Standard Time on which the equinox of `year` falls.
TCivilDate EquinoxDate(std::int32_t year, TEquinox equinox);
