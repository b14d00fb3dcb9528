/*
 * Finds when an equinox occurs and which Japanese date that is. EquinoxInstant starts from a mean
 * value and has the solar longitude solved near it, JapanDays converts the result from Terrestrial
 * Time to Japan time, and EquinoxDate turns the day number into a date. Years outside the series
 * are first mapped into it.
 */
#include "Equinox.h"

#include "SolarLongitude.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

constexpr double kJstHours = 9;
// 1970-01-01 00:00 UT, day number 0.
constexpr double kEpochJd = 2440587.5;

constexpr std::int32_t kFirstSeriesYear = -2000;
constexpr std::int32_t kLastSeriesYear = 5999;

// Horner's scheme from the last coefficient down, so lists start with the constant term: {a, b, c}
// gives (c * t + b) * t + a.
double Polynomial(std::initializer_list<double> coefficients, double t) {
    double value = 0;
    for (auto it = std::rbegin(coefficients); it != std::rend(coefficients); ++it)
        value = value * t + *it;
    return value;
}

constexpr double kJ2000 = 2451545.0;

} // namespace

std::int32_t YearInSeriesRange(std::int32_t year) {
    if (year >= kFirstSeriesYear && year <= kLastSeriesYear) return year;
    // The second modulo keeps the offset from 0 to 399 for negative years too: 6001 becomes 5601
    // and -2001 becomes 5999. The 64-bit type keeps the subtraction from overflowing.
    const std::int64_t offset = ((std::int64_t{year} - 5600) % 400 + 400) % 400;
    return static_cast<std::int32_t>(5600 + offset);
}

double JapanDays(double jde) {
    const double year = 2000 + (jde - kJ2000) / 365.25;
    const double universal = jde - DeltaTSeconds(year) / 86400;
    return universal + kJstHours / 24 - kEpochJd;
}

std::int64_t JapanDayNumber(double jde) {
    // Floor rather than a plain cast, which would round times before 1970 towards zero and so to
    // the following day: -0.25 belongs to day -1.
    return static_cast<std::int64_t>(std::floor(JapanDays(jde)));
}

double DeltaTSeconds(double y) {
    if (y < 1860) {
        const double u = (y - 1820) / 100;
        return -20 + 32 * u * u;
    }
    if (y < 1900)
        return Polynomial({7.62, 0.5737, -0.251754, 0.01680668, -0.0004473624, 1.0 / 233174},
                          y - 1860);
    if (y < 1920) return Polynomial({-2.79, 1.494119, -0.0598939, 0.0061966, -0.000197}, y - 1900);
    if (y < 1941) return Polynomial({21.20, 0.84493, -0.076100, 0.0020936}, y - 1920);
    if (y < 1961) return Polynomial({29.07, 0.407, -1.0 / 233, 1.0 / 2547}, y - 1950);
    if (y < 1986) return Polynomial({45.45, 1.067, -1.0 / 260, -1.0 / 718}, y - 1975);
    if (y < 2005)
        return Polynomial({63.86, 0.3345, -0.060374, 0.0017275, 0.000651814, 0.00002373599},
                          y - 2000);
    if (y < 2050) return Polynomial({62.92, 0.32217, 0.005589}, y - 2000);
    const double u = (y - 1820) / 100;
    // The last term joins the neighbouring curves without a jump. At 2050 it gives 149.28 - 56.28
    // = 93.00 seconds, like the polynomial above, and at 2150 it is zero.
    if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

double EquinoxInstant(std::int32_t year, TEquinox equinox) {
    const std::int32_t y = YearInSeriesRange(year);
    const double target = equinox == TEquinox::Spring ? 0 : 180;
    // From a mean year after the equinoxes of 2000.
    const double mean =
        (equinox == TEquinox::Spring ? 2451623.80984 : 2451810.21715) + 365.2421897 * (y - 2000);
    return SolarLongitudeInstant(target, mean, 1e-9);
}

TCivilDate EquinoxDate(std::int32_t year, TEquinox equinox) {
    const std::int32_t y = YearInSeriesRange(year);
    TCivilDate date = DateOfDayNumber(JapanDayNumber(EquinoxInstant(y, equinox)));
    date.Year = year; // the same day of the month in the year asked for
    return date;
}
