// The equinoxes from the sun's apparent longitude, against an independent method (the mean
// equinoxes and periodic terms of J. Meeus, "Astronomical Algorithms", ch. 27, good to about
// 51 seconds), against instants published by almanacs, and the worked examples of the parts.
#include "Equinox.h"
#include "SolarLongitude.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

// Radians in one degree: the series below gives its angles in degrees, and std::cos takes radians.
constexpr double kDegree = std::numbers::pi / 180;

// Meeus's equinox from the mean equinox polynomial (years 1000 to 3000) and 24 periodic terms.
double MeanEquinoxWithPeriodicTerms(int year, TEquinox equinox) {
    // Thousands of years from 2000, so 1900 gives -0.1 and 2150 gives 0.15.
    const double y = (year - 2000) / 1000.0;
    const double jde0 =
        equinox == TEquinox::Spring
            ? 2451623.80984 + y * (365242.37404 + y * (0.05169 + y * (-0.00411 + y * -0.00057)))
            : 2451810.21715 + y * (365242.01767 + y * (-0.11575 + y * (0.00337 + y * 0.00078)));
    // Julian centuries of 36525 days from noon on 1 January 2000, Julian day 2451545.0.
    const double t = (jde0 - 2451545.0) / 36525;
    const double w = (35999.373 * t - 2.47) * kDegree;
    const double dl = 1 + 0.0334 * std::cos(w) + 0.0007 * std::cos(2 * w);
    // Each row holds an amplitude in units of 0.00001 day, a phase in degrees and a rate in
    // degrees per Julian century.
    static constexpr double kTerms[24][3] = {
        {485, 324.96, 1934.136},  {203, 337.23, 32964.467}, {199, 342.08, 20.186},
        {182, 27.85, 445267.112}, {156, 73.14, 45036.886},  {136, 171.52, 22518.443},
        {77, 222.54, 65928.934},  {74, 296.72, 3034.906},   {70, 243.58, 9037.513},
        {58, 119.81, 33718.147},  {52, 297.17, 150.678},    {50, 21.02, 2281.230},
        {45, 247.54, 29929.562},  {44, 325.15, 31555.956},  {29, 60.93, 4443.417},
        {18, 155.12, 67555.328},  {17, 288.79, 4562.452},   {16, 198.04, 62894.029},
        {14, 199.76, 31436.921},  {12, 95.39, 14577.848},   {12, 287.11, 31931.756},
        {12, 320.81, 34777.259},  {9, 227.73, 1222.114},    {8, 15.45, 16859.074},
    };
    double s = 0;
    for (const auto& term : kTerms)
        s += term[0] * std::cos((term[1] + term[2] * t) * kDegree);
    // The amplitudes add up to 1978 and dl stays above 0.96, so the terms move the mean equinox by
    // less than half an hour either way.
    return jde0 + 0.00001 * s / dl;
}

TEST(Equinox, AgreesWithAnIndependentMethodFrom1900To2150) {
    for (int year = 1900; year <= 2150; year += 5) {
        for (const TEquinox equinox : {TEquinox::Spring, TEquinox::Autumn}) {
            SCOPED_TRACE(testing::Message()
                         << year << (equinox == TEquinox::Spring ? " spring" : " autumn"));
            // Both instants are Julian days in dynamical time, so Delta T stays out of the
            // comparison. The limit of 60 seconds leaves about 9 beyond the reference method's own
            // error.
            const double seconds =
                (EquinoxInstant(year, equinox) - MeanEquinoxWithPeriodicTerms(year, equinox)) *
                86400;
            EXPECT_LT(std::abs(seconds), 60);
        }
    }
}

// Universal time of equinoxes as almanacs publish them, to the minute.
TEST(Equinox, InstantsInUniversalTimeAsPublished) {
    struct Case {
        int year;
        TEquinox equinox;
        int month, day, hour, minute;
    };
    const Case cases[] = {
        {2000, TEquinox::Spring, 3, 20, 7, 35},  {2000, TEquinox::Autumn, 9, 22, 17, 27},
        {2010, TEquinox::Spring, 3, 20, 17, 32}, {2010, TEquinox::Autumn, 9, 23, 3, 9},
        {2019, TEquinox::Spring, 3, 20, 21, 58}, {2019, TEquinox::Autumn, 9, 23, 7, 50},
        {2020, TEquinox::Spring, 3, 20, 3, 50},  {2020, TEquinox::Autumn, 9, 22, 13, 31},
        {2024, TEquinox::Spring, 3, 20, 3, 6},   {2024, TEquinox::Autumn, 9, 22, 12, 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << "-" << c.day);
        // 2440587.5 is the Julian day of 1 January 1970, 0h, so DayNumber has to count days from
        // that date. 20 March 2000 is day 11036, and 07:35 makes it 2451623.816. The 60.0 keeps
        // the minutes from being lost in an integer division.
        const double published = 2440587.5 +
                                 static_cast<double>(DayNumber({c.year, c.month, c.day})) +
                                 (c.hour + c.minute / 60.0) / 24;
        // Dynamical time less Delta T is universal time. Delta T is taken at the middle of the
        // month: March 2000 is 2000 + 2.5 / 12 = 2000.208. It is about 64 seconds then, so leaving
        // it out could by itself break the limit of 60.
        const double universal = EquinoxInstant(c.year, c.equinox) -
                                 DeltaTSeconds(c.year + (c.month - 0.5) / 12) / 86400;
        EXPECT_LT(std::abs(universal - published) * 86400, 60);
    }
}

TEST(Equinox, DaysInJapanStandardTime) {
    struct Case {
        int year;
        TEquinox equinox;
        TCivilDate date;
    };
    // Japan is 9 hours ahead of universal time, so an equinox from 15:00 UT on falls on the next
    // date there. Instants close to midnight in Japan test this hardest, as a small error changes
    // the day.
    const Case cases[] = {
        // 21:58 UT on 20 March is 06:58 on the 21st in Japan.
        {2019, TEquinox::Spring, {2019, 3, 21}}, {2021, TEquinox::Autumn, {2021, 9, 23}},
        {2012, TEquinox::Autumn, {2012, 9, 22}}, // 11 minutes before midnight in Japan
        {1979, TEquinox::Autumn, {1979, 9, 24}}, {1960, TEquinox::Spring, {1960, 3, 20}},
        {2051, TEquinox::Spring, {2051, 3, 21}}, {2016, TEquinox::Autumn, {2016, 9, 22}},
        {2150, TEquinox::Spring, {2150, 3, 21}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(EquinoxDate(c.year, c.equinox), c.date);
    }
}

TEST(Equinox, FarYearsAreEstimatesInTheirMonth) {
    // Both ends of the 32-bit range are here, so arithmetic on the year must not overflow. The day
    // is left unchecked, since only the month is expected to hold so far out.
    for (const std::int32_t year : {INT32_MIN, -100000, 6000, 123456, INT32_MAX}) {
        SCOPED_TRACE(year);
        const TCivilDate spring = EquinoxDate(year, TEquinox::Spring);
        const TCivilDate autumn = EquinoxDate(year, TEquinox::Autumn);
        EXPECT_EQ(spring.Year, year);
        EXPECT_EQ(spring.Month, 3);
        EXPECT_EQ(autumn.Month, 9);
    }
}

// Meeus's examples 25.b (1992 October 13.0 TD) and 22.a (1987 April 10, 0h TD).
TEST(SolarLongitude, WorkedExamples) {
    EXPECT_NEAR(EarthRadiusVector(2448908.5), 0.99760775, 1e-8);
    // The expected longitude is 199 degrees 54 minutes 21.818 seconds of arc, written in degrees.
    // The tolerance is half a second of arc, which the sun covers in about 12 seconds of time.
    EXPECT_NEAR(ApparentSolarLongitude(2448908.5), 199.0 + 54.0 / 60 + 21.818 / 3600, 0.5 / 3600);
    EXPECT_NEAR(NutationInLongitude(2446895.5), -3.788, 0.01);
}

TEST(DeltaT, EspenakMeeusValues) {
    // Pairs of decimal year and Delta T in seconds, negative where dynamical time is behind
    // universal time. The last one follows from -20 + 32 * 3.3 * 3.3 = 328.48, with 3.3 centuries
    // from 1820 to 2150.
    const std::pair<double, double> cases[] = {{1900, -2.79}, {1950, 29.07}, {1975, 45.45},
                                               {2000, 63.86}, {2025, 74.47}, {2150, 328.48}};
    for (const auto& [year, seconds] : cases)
        EXPECT_NEAR(DeltaTSeconds(year), seconds, 0.01) << year;
}

} // namespace
