#include "Equinox.h"

#include "SolarLongitude.h"

#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

constexpr double kDaysPerDegree = 365.2422 / 360;
constexpr double kJstHours = 9;
// 1970-01-01 00:00 UT, day number 0.
constexpr double kEpochJd = 2440587.5;

constexpr std::int32_t kFirstSeriesYear = -2000;
constexpr std::int32_t kLastSeriesYear = 5999;

std::int32_t YearInSeriesRange(std::int32_t year) {
    if (year >= kFirstSeriesYear && year <= kLastSeriesYear) return year;
    const std::int64_t offset = ((std::int64_t{year} - 5600) % 400 + 400) % 400;
    return static_cast<std::int32_t>(5600 + offset);
}

double Polynomial(std::initializer_list<double> coefficients, double t) {
    double value = 0;
    for (auto it = std::rbegin(coefficients); it != std::rend(coefficients); ++it)
        value = value * t + *it;
    return value;
}

} // namespace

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
    if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
    return -20 + 32 * u * u;
}

double EquinoxInstant(std::int32_t year, TEquinox equinox) {
    const std::int32_t y = YearInSeriesRange(year);
    const double target = equinox == TEquinox::Spring ? 0 : 180;
    // A mean year from the equinoxes of 2000, then Newton steps on the longitude, whose rate
    // differs from the mean by a few per cent: each step gains more than a digit.
    double jde =
        (equinox == TEquinox::Spring ? 2451623.80984 : 2451810.21715) + 365.2421897 * (y - 2000);
    for (int step = 0; step < 8; ++step) {
        double behind = std::fmod(target - ApparentSolarLongitude(jde), 360.0);
        if (behind > 180) behind -= 360;
        if (behind <= -180) behind += 360;
        jde += behind * kDaysPerDegree;
        if (std::abs(behind) < 1e-8) break;
    }
    return jde;
}

TCivilDate EquinoxDate(std::int32_t year, TEquinox equinox) {
    const std::int32_t y = YearInSeriesRange(year);
    const double jde = EquinoxInstant(y, equinox);
    const double month = equinox == TEquinox::Spring ? 3 : 9;
    const double universal = jde - DeltaTSeconds(y + (month - 0.5) / 12) / 86400;
    const double japan = universal + kJstHours / 24;
    const auto day = static_cast<std::int64_t>(std::floor(japan - kEpochJd));
    TCivilDate date = DateOfDayNumber(day);
    date.Year = year; // the same day of the month in the year asked for
    return date;
}
