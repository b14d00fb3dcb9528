/*
 * Computes when a phase of the Moon falls, by adding corrections to a mean lunation.
 * MoonPhaseInstant turns the lunation and the phase into one fractional count k, takes the mean
 * instant and the angles from it, then adds the periodic terms of that phase's table and the
 * planetary terms. LunationNear goes the other way on the mean lunation alone, so that a caller
 * can find the lunation for a date and pass it to MoonPhaseInstant with the same phase. Nothing is
 * kept between calls.
 */
#include "Moon.h"

#include <cmath>
#include <iterator>
#include <numbers>

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Day 2451550 begins at noon of 6 January 2000, so this mean new moon falls at about 14:21
// Terrestrial Time.
constexpr double kMeanNewMoon2000 = 2451550.09766;
constexpr double kSynodicMonth = 29.530588861;

// One periodic term: the coefficient in days, the power of E (the eccentricity factor of the
// Earth's orbit) that multiplies it, and the multiples of M (the Sun's mean anomaly), M' (the
// Moon's), F (its argument of latitude) and Omega (its ascending node) in the argument.
struct TPhaseTerm {
    double Days;
    signed char EPower, M, Mp, F, Om;
};

constexpr TPhaseTerm kNewMoon[] = {
    {-0.40720, 0, 0, 1, 0, 0}, {0.17241, 1, 1, 0, 0, 0},    {0.01608, 0, 0, 2, 0, 0},
    {0.01039, 0, 0, 0, 2, 0},  {0.00739, 1, -1, 1, 0, 0},   {-0.00514, 1, 1, 1, 0, 0},
    {0.00208, 2, 2, 0, 0, 0},  {-0.00111, 0, 0, 1, -2, 0},  {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},  {-0.00042, 0, 0, 3, 0, 0},   {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0},  {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0},   {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0},    {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

constexpr TPhaseTerm kFullMoon[] = {
    {-0.40614, 0, 0, 1, 0, 0}, {0.17302, 1, 1, 0, 0, 0},    {0.01614, 0, 0, 2, 0, 0},
    {0.01043, 0, 0, 0, 2, 0},  {0.00734, 1, -1, 1, 0, 0},   {-0.00515, 1, 1, 1, 0, 0},
    {0.00209, 2, 2, 0, 0, 0},  {-0.00111, 0, 0, 1, -2, 0},  {-0.00057, 0, 0, 1, 2, 0},
    {0.00056, 1, 1, 2, 0, 0},  {-0.00042, 0, 0, 3, 0, 0},   {0.00042, 1, 1, 0, 2, 0},
    {0.00038, 1, 1, 0, -2, 0}, {-0.00024, 1, -1, 2, 0, 0},  {-0.00017, 0, 0, 0, 0, 1},
    {-0.00007, 0, 2, 1, 0, 0}, {0.00004, 0, 0, 2, -2, 0},   {0.00004, 0, 3, 0, 0, 0},
    {0.00003, 0, 1, 1, -2, 0}, {0.00003, 0, 0, 2, 2, 0},    {-0.00003, 0, 1, 1, 2, 0},
    {0.00003, 0, -1, 1, 2, 0}, {-0.00002, 0, -1, 1, -2, 0}, {-0.00002, 0, 1, 3, 0, 0},
    {0.00002, 0, 0, 4, 0, 0},
};

// The two quarters share this table; what sets them apart is the correction w in MoonPhaseInstant.
constexpr TPhaseTerm kQuarter[] = {
    {-0.62801, 0, 0, 1, 0, 0}, {0.17172, 1, 1, 0, 0, 0},    {-0.01183, 1, 1, 1, 0, 0},
    {0.00862, 0, 0, 2, 0, 0},  {0.00804, 0, 0, 0, 2, 0},    {0.00454, 1, -1, 1, 0, 0},
    {0.00204, 2, 2, 0, 0, 0},  {-0.00180, 0, 0, 1, -2, 0},  {-0.00070, 0, 0, 1, 2, 0},
    {-0.00040, 0, 0, 3, 0, 0}, {-0.00034, 1, -1, 2, 0, 0},  {0.00032, 1, 1, 0, 2, 0},
    {0.00032, 1, 1, 0, -2, 0}, {-0.00028, 2, 2, 1, 0, 0},   {0.00027, 1, 1, 2, 0, 0},
    {-0.00017, 0, 0, 0, 0, 1}, {-0.00005, 0, -1, 1, -2, 0}, {0.00004, 0, 0, 2, 2, 0},
    {-0.00004, 0, 1, 1, 2, 0}, {0.00004, 0, -2, 1, 0, 0},   {0.00003, 0, 1, 1, -2, 0},
    {0.00003, 0, 3, 0, 0, 0},  {0.00002, 0, 0, 2, -2, 0},   {0.00002, 0, -1, 1, 2, 0},
    {-0.00002, 0, 1, 3, 0, 0},
};

// The planetary terms, the same for every phase: coefficient in days, and the argument's
// value at k = 0 and rate per lunation in degrees (A1 has a term in T squared as well).
struct TPlanetaryTerm {
    double Days, At0, PerLunation;
};

constexpr TPlanetaryTerm kPlanetary[] = {
    {0.000325, 299.77, 0.107408},  {0.000165, 251.88, 0.016321}, {0.000164, 251.83, 26.651886},
    {0.000126, 349.42, 36.412478}, {0.000110, 84.66, 18.206239}, {0.000062, 141.74, 53.303771},
    {0.000060, 207.14, 2.453732},  {0.000056, 154.84, 7.306860}, {0.000047, 34.52, 27.261239},
    {0.000042, 207.19, 0.121824},  {0.000040, 291.34, 1.844379}, {0.000037, 161.72, 24.198154},
    {0.000035, 239.56, 25.513099}, {0.000023, 331.55, 3.592518},
};

// The part of a lunation from new moon to the phase. It needs TMoonPhase to count new moon, first
// quarter, full moon and last quarter from 0 to 3, so that full moon gives 0.5.
double Fraction(TMoonPhase phase) { return static_cast<int>(phase) * 0.25; }

} // namespace

double MoonPhaseInstant(std::int64_t lunation, TMoonPhase phase) {
    // The full moon of lunation 0 has k = 0.5, that of lunation -1 has k = -0.5. The mean instant
    // and the angles take this fractional k, not the whole lunation.
    const double k = static_cast<double>(lunation) + Fraction(phase);
    // Julian centuries from 2000, at 1236.85 lunations a century.
    const double t = k / 1236.85;
    const double t2 = t * t;
    double jde = kMeanNewMoon2000 + kSynodicMonth * k +
                 t2 * (0.00015437 + t * (-0.000000150 + t * 0.00000000073));
    const double e = 1 - t * (0.002516 + t * 0.0000074);
    const double m = (2.5534 + 29.10535670 * k - t2 * (0.0000014 + t * 0.00000011)) * kDegree;
    const double mp =
        (201.5643 + 385.81693528 * k + t2 * (0.0107582 + t * (0.00001238 - t * 0.000000058))) *
        kDegree;
    const double f =
        (160.7108 + 390.67050284 * k - t2 * (0.0016118 + t * (0.00000227 - t * 0.000000011))) *
        kDegree;
    const double om = (124.7746 - 1.56375588 * k + t2 * (0.0020672 + t * 0.00000215)) * kDegree;

    const auto sum = [&](const auto& terms) {
        double days = 0;
        for (const TPhaseTerm& term : terms) {
            // E falls slowly with the eccentricity of the orbit: at t = 1 it is about 0.9975. A
            // term with EPower 2 takes its square.
            const double factor = term.EPower == 0 ? 1 : term.EPower == 1 ? e : e * e;
            days += term.Days * factor *
                    std::sin(term.M * m + term.Mp * mp + term.F * f + term.Om * om);
        }
        return days;
    };
    switch (phase) {
    case TMoonPhase::New:
        jde += sum(kNewMoon);
        break;
    case TMoonPhase::Full:
        jde += sum(kFullMoon);
        break;
    case TMoonPhase::FirstQuarter:
    case TMoonPhase::LastQuarter: {
        // The quarters lie about 0.003 day, some four minutes, off their common series: the first
        // quarter later, the last quarter earlier.
        const double w = 0.00306 - 0.00038 * e * std::cos(m) + 0.00026 * std::cos(mp) -
                         0.00002 * std::cos(mp - m) + 0.00002 * std::cos(mp + m) +
                         0.00002 * std::cos(2 * f);
        jde += sum(kQuarter) + (phase == TMoonPhase::FirstQuarter ? w : -w);
        break;
    }
    }
    for (std::size_t i = 0; i < std::size(kPlanetary); ++i) {
        const TPlanetaryTerm& term = kPlanetary[i];
        double argument = term.At0 + term.PerLunation * k;
        if (i == 0) argument -= 0.009173 * t2;
        jde += term.Days * std::sin(argument * kDegree);
    }
    return jde;
}

std::int64_t LunationNear(double jde, TMoonPhase phase) {
    // The phase's own fraction comes off before rounding: for full moon and jde 2451565, 14.9 days
    // are 0.505 lunation, less 0.5 is 0.005, so lunation 0. The periodic terms move a phase by
    // less than a day, so leaving them out matters only close to midway between two such phases.
    return std::llround((jde - kMeanNewMoon2000) / kSynodicMonth - Fraction(phase));
}
