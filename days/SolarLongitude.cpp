/*
 * Finds where the sun stands at an instant and, inversely, the instant at which it reaches a given
 * longitude. ApparentSolarLongitude sums the Earth's series for longitude and distance, turns the
 * direction round and corrects it for nutation and aberration. MeanSun is a far shorter formula
 * that also gives a rate; MeanSolarLongitudeInstant solves with it alone, and
 * SolarLongitudeInstant refines that result against ApparentSolarLongitude, still dividing by
 * MeanSun's rate. The series run in Julian millennia, the nutation and MeanSun in centuries, so
 * the two times must not be mixed.
 */
#include "SolarLongitude.h"

#include <cmath>
#include <numbers>
#include <span>

namespace {

// Noon of 1 January 2000, Terrestrial Time: the zero of tau and of T.
constexpr double kJ2000 = 2451545.0;
constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
constexpr double kArcsecond = kDegree / 3600;

// One periodic term A cos(B + C tau), A in 1e-8 radians (or AU), tau in Julian millennia.
struct TTerm {
    double A, B, C;
};

// A term with B and C zero is a constant: here 1.75347046 radians, the mean longitude at tau = 0.
// The next, 0.0334 radians with a period of a year, carries the unequal speed of the orbit.
constexpr TTerm kL0[] = {
    {175347046, 0, 0},
    {3341656, 4.6692568, 6283.0758500},
    {34894, 4.62610, 12566.15170},
    {3497, 2.7441, 5753.3849},
    {3418, 2.8289, 3.5231},
    {3136, 3.6277, 77713.7715},
    {2676, 4.4181, 7860.4194},
    {2343, 6.1352, 3930.2097},
    {1324, 0.7425, 11506.7698},
    {1273, 2.0371, 529.6910},
    {1199, 1.1096, 1577.3435},
    {990, 5.233, 5884.927},
    {902, 2.045, 26.298},
    {857, 3.508, 398.149},
    {780, 1.179, 5223.694},
    {753, 2.533, 5507.553},
    {505, 4.583, 18849.228},
    {492, 4.205, 775.523},
    {357, 2.920, 0.067},
    {317, 5.849, 11790.629},
    {284, 1.899, 796.298},
    {271, 0.315, 10977.079},
    {243, 0.345, 5486.778},
    {206, 4.806, 2544.314},
    {205, 1.869, 5573.143},
    {202, 2.458, 6069.777},
    {156, 0.833, 213.299},
    {132, 3.411, 2942.463},
    {126, 1.083, 20.775},
    {115, 0.645, 0.980},
    {103, 0.636, 4694.003},
    {102, 0.976, 15720.839},
    {102, 4.267, 7.114},
    {99, 6.21, 2146.17},
    {98, 0.68, 155.42},
    {86, 5.98, 161000.69},
    {85, 1.30, 6275.96},
    {85, 3.67, 71430.70},
    {80, 1.81, 17260.15},
    {79, 3.04, 12036.46},
    {75, 1.76, 5088.63},
    {74, 3.50, 3154.69},
    {74, 4.68, 801.82},
    {70, 0.83, 9437.76},
    {62, 3.98, 8827.39},
    {61, 1.82, 7084.90},
    {57, 2.78, 6286.60},
    {56, 4.39, 14143.50},
    {56, 3.47, 6279.55},
    {52, 0.19, 12139.55},
    {52, 1.33, 1748.02},
    {51, 0.28, 5856.48},
    {49, 0.49, 1194.45},
    {41, 5.37, 8429.24},
    {41, 2.40, 19651.05},
    {39, 6.17, 10447.39},
    {37, 6.04, 10213.29},
    {37, 2.57, 1059.38},
    {36, 1.71, 2352.87},
    {36, 1.78, 6812.77},
    {33, 0.59, 17789.85},
    {30, 0.44, 83996.85},
    {30, 2.74, 1349.87},
    {25, 3.16, 4690.48},
};

// The constant is the mean motion, 6283.31966747 radians a millennium, a little over a thousand
// turns; an error in it grows with the distance from 2000.
constexpr TTerm kL1[] = {
    {628331966747, 0, 0},       {206059, 2.678235, 6283.075850},
    {4303, 2.6351, 12566.1517}, {425, 1.590, 3.523},
    {119, 5.796, 26.298},       {109, 2.966, 1577.344},
    {93, 2.59, 18849.23},       {72, 1.14, 529.69},
    {68, 1.87, 398.15},         {67, 4.41, 5507.55},
    {59, 2.89, 5223.69},        {56, 2.17, 155.42},
    {45, 0.40, 796.30},         {36, 0.47, 775.52},
    {29, 2.65, 7.11},           {21, 5.34, 0.98},
    {19, 1.85, 5486.78},        {19, 4.97, 213.30},
    {17, 2.99, 6275.96},        {16, 0.03, 2544.31},
    {16, 1.43, 2146.17},        {15, 1.21, 10977.08},
    {12, 2.83, 1748.02},        {12, 3.26, 5088.63},
    {12, 5.27, 1194.45},        {12, 2.08, 4694.00},
    {11, 0.77, 553.57},         {10, 1.30, 6286.60},
    {10, 4.24, 1349.87},        {9, 2.70, 242.73},
    {9, 5.64, 951.72},          {8, 5.30, 2352.87},
    {6, 2.65, 9437.76},         {6, 4.67, 4690.48},
};

constexpr TTerm kL2[] = {
    {52919, 0, 0},     {8720, 1.0721, 6283.0758}, {309, 0.867, 12566.152}, {27, 0.05, 3.52},
    {16, 5.19, 26.30}, {16, 3.68, 155.42},        {10, 0.76, 18849.23},    {9, 2.06, 77713.77},
    {7, 0.83, 775.52}, {5, 4.66, 1577.34},        {4, 1.03, 7.11},         {4, 3.44, 5573.14},
    {3, 5.14, 796.30}, {3, 6.05, 5507.55},        {3, 1.19, 242.73},       {3, 6.12, 529.69},
    {3, 0.31, 398.15}, {3, 2.28, 553.57},         {2, 4.38, 5223.69},      {2, 3.75, 0.98},
};

constexpr TTerm kL3[] = {
    {289, 5.844, 6283.076}, {35, 0, 0},          {17, 5.49, 12566.15}, {3, 5.20, 155.42},
    {1, 4.72, 3.52},        {1, 5.30, 18849.23}, {1, 5.97, 242.73},
};

constexpr TTerm kL4[] = {{114, 3.142, 0}, {8, 4.13, 6283.08}, {1, 3.84, 12566.15}};

constexpr TTerm kL5[] = {{1, 3.14, 0}};

// In 1e-8 astronomical units: the constant is 1.00013989, and the yearly term swings the distance
// by 0.0167 either way.
constexpr TTerm kR0[] = {
    {100013989, 0, 0},
    {1670700, 3.0984635, 6283.0758500},
    {13956, 3.05525, 12566.15170},
    {3084, 5.1985, 77713.7715},
    {1628, 1.1739, 5753.3849},
    {1576, 2.8469, 7860.4194},
    {925, 5.453, 11506.770},
    {542, 4.564, 3930.210},
    {472, 3.661, 5884.927},
    {346, 0.964, 5507.553},
    {329, 5.900, 5223.694},
    {307, 0.299, 5573.143},
    {243, 4.273, 11790.629},
    {212, 5.847, 1577.344},
    {186, 5.022, 10977.079},
    {175, 3.012, 18849.228},
    {110, 5.055, 5486.778},
    {98, 0.89, 6069.78},
    {86, 5.69, 15720.84},
    {86, 1.27, 161000.69},
    {65, 0.27, 17260.15},
    {63, 0.92, 529.69},
    {57, 2.01, 83996.85},
    {56, 5.24, 71430.70},
    {49, 3.25, 2544.31},
    {47, 2.58, 775.52},
    {45, 5.54, 9437.76},
    {43, 6.01, 6275.96},
    {39, 5.36, 4694.00},
    {38, 2.39, 8827.39},
    {37, 0.83, 19651.05},
    {37, 4.90, 12139.55},
    {36, 1.67, 12036.46},
    {35, 1.84, 2942.46},
    {33, 0.24, 7084.90},
    {32, 0.18, 5088.63},
    {32, 1.78, 398.15},
    {28, 1.21, 6286.60},
    {28, 1.90, 6279.55},
    {26, 4.59, 10447.39},
};

constexpr TTerm kR1[] = {
    {103019, 1.107490, 6283.075850},
    {1721, 1.0644, 12566.1517},
    {702, 3.142, 0},
    {32, 1.02, 18849.23},
    {31, 2.84, 5507.55},
    {25, 1.32, 5223.69},
    {18, 1.42, 1577.34},
    {10, 5.91, 10977.08},
    {9, 1.42, 6275.96},
    {9, 0.27, 5486.78},
};

constexpr TTerm kR2[] = {
    {4359, 5.7846, 6283.0758}, {124, 5.579, 12566.152}, {12, 3.14, 0},
    {9, 3.63, 77713.77},       {6, 1.87, 5573.14},      {3, 5.47, 18849.23},
};

constexpr TTerm kR3[] = {{145, 4.273, 6283.076}, {7, 3.92, 12566.15}};

constexpr TTerm kR4[] = {{4, 2.56, 6283.08}};

double SumOf(std::span<const TTerm> terms, double tau) {
    double sum = 0;
    for (const TTerm& term : terms)
        sum += term.A * std::cos(term.B + term.C * tau);
    return sum;
}

// The series L0 + L1 tau + L2 tau^2 + ..., evaluated by Horner's rule, in units of 1e-8.
double Series(std::span<const std::span<const TTerm>> series, double tau) {
    // From the highest power down: for three series the loop builds (L2 tau + L1) tau + L0, so the
    // place of a series in the span is its power of tau.
    double value = 0;
    for (auto it = series.rbegin(); it != series.rend(); ++it)
        value = value * tau + SumOf(*it, tau);
    return value * 1e-8;
}

double Millennia(double jde) { return (jde - kJ2000) / 365250; }

// One term of the nutation in longitude: multiples of D, M, M', F and Omega, and the
// coefficient S + ST T in units of 0.0001".
struct TNutationTerm {
    signed char D, M, Mp, F, Om;
    double S, ST;
};

// The terms of at least 0.001".
constexpr TNutationTerm kNutation[] = {
    {0, 0, 0, 0, 1, -171996, -174.2}, {-2, 0, 0, 2, 2, -13187, -1.6}, {0, 0, 0, 2, 2, -2274, -0.2},
    {0, 0, 0, 0, 2, 2062, 0.2},       {0, 1, 0, 0, 0, 1426, -3.4},    {0, 0, 1, 0, 0, 712, 0.1},
    {-2, 1, 0, 2, 2, -517, 1.2},      {0, 0, 0, 2, 1, -386, -0.4},    {0, 0, 1, 2, 2, -301, 0},
    {-2, -1, 0, 2, 2, 217, -0.5},     {-2, 0, 1, 0, 0, -158, 0},      {-2, 0, 0, 2, 1, 129, 0.1},
    {0, 0, -1, 2, 2, 123, 0},         {2, 0, 0, 0, 0, 63, 0},         {0, 0, 1, 0, 1, 63, 0.1},
    {2, 0, -1, 2, 2, -59, 0},         {0, 0, -1, 0, 1, -58, -0.1},    {0, 0, 1, 2, 1, -51, 0},
    {-2, 0, 2, 0, 0, 48, 0},          {0, 0, -2, 2, 1, 46, 0},        {2, 0, 0, 2, 2, -38, 0},
    {0, 0, 2, 2, 2, -31, 0},          {0, 0, 2, 0, 0, 29, 0},         {-2, 0, 1, 2, 2, 29, 0},
    {0, 0, 0, 2, 0, 26, 0},           {-2, 0, 0, 2, 0, -22, 0},       {0, 0, -1, 2, 1, 21, 0},
    {0, 2, 0, 0, 0, 17, -0.1},        {2, 0, -1, 0, 1, 16, 0},        {-2, 2, 0, 2, 2, -16, 0.1},
    {0, 1, 0, 0, 1, -15, 0},          {-2, 0, 1, 0, 1, -13, 0},       {0, -1, 0, 0, 1, -12, 0},
    {0, 0, 2, -2, 0, 11, 0},          {2, 0, -1, 2, 1, -10, 0},
};

// A polynomial in T given in degrees, as radians.
double Angle(double c0, double c1, double c2, double c3, double t) {
    return (c0 + t * (c1 + t * (c2 + t * c3))) * kDegree;
}

// Degrees in (-180, 180].
double Wrapped(double degrees) {
    // fmod keeps the sign, so the value now lies between -360 and 360 and one turn either way is
    // enough: 350 becomes -10, -350 becomes 10, and -180 becomes 180.
    degrees = std::fmod(degrees, 360.0);
    if (degrees > 180) degrees -= 360;
    if (degrees <= -180) degrees += 360;
    return degrees;
}

// The Sun's longitude on its mean orbit with the equation of the centre, to about 0.01 degree
// (Meeus ch. 25, lower accuracy), and its rate in degrees a day.
struct TMeanSun {
    double Longitude, Rate;
};

TMeanSun MeanSun(double jde) {
    const double t = (jde - kJ2000) / 36525;
    const double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double m = (357.52911 + t * (35999.05029 - t * 0.0001537)) * kDegree;
    // The equation of the centre: c1, c2 and c3 are amplitudes in degrees, which put the sun up to
    // about 1.9 degrees ahead of or behind l0.
    const double c1 = 1.914602 - t * (0.004817 + t * 0.000014);
    const double c2 = 0.019993 - t * 0.000101;
    const double c3 = 0.000289;
    const double omega = (125.04 - 1934.136 * t) * kDegree;
    // The constant 0.00569 degree is the aberration, 20.5 arcseconds, at the mean distance; the
    // omega term is the largest of the nutation, 17.2 arcseconds.
    const double longitude = l0 + c1 * std::sin(m) + c2 * std::sin(2 * m) + c3 * std::sin(3 * m) -
                             0.00569 - 0.00478 * std::sin(omega);
    // The derivative of the three sine terms, in degrees a century; kDegree turns the rate of m
    // into radians, and the slow change of c1 and c2 is left out. With the mean motion it gives
    // about 1.019 degrees a day at m = 0 and 0.953 at m = 180 degrees.
    const double centreRate =
        (c1 * std::cos(m) + 2 * c2 * std::cos(2 * m) + 3 * c3 * std::cos(3 * m)) * 35999.05029 *
        kDegree;
    return {longitude, (36000.76983 + centreRate) / 36525};
}

} // namespace

double EarthHeliocentricLongitude(double jde) {
    static constexpr std::span<const TTerm> kSeries[] = {kL0, kL1, kL2, kL3, kL4, kL5};
    return Series(kSeries, Millennia(jde));
}

double EarthRadiusVector(double jde) {
    static constexpr std::span<const TTerm> kSeries[] = {kR0, kR1, kR2, kR3, kR4};
    return Series(kSeries, Millennia(jde));
}

double NutationInLongitude(double jde) {
    const double t = (jde - kJ2000) / 36525;
    const double d = Angle(297.85036, 445267.111480, -0.0019142, 1.0 / 189474, t);
    const double m = Angle(357.52772, 35999.050340, -0.0001603, -1.0 / 300000, t);
    const double mp = Angle(134.96298, 477198.867398, 0.0086972, 1.0 / 56250, t);
    const double f = Angle(93.27191, 483202.017538, -0.0036825, 1.0 / 327270, t);
    const double om = Angle(125.04452, -1934.136261, 0.0020708, 1.0 / 450000, t);
    double sum = 0;
    for (const TNutationTerm& n : kNutation)
        sum += (n.S + n.ST * t) * std::sin(n.D * d + n.M * m + n.Mp * mp + n.F * f + n.Om * om);
    return sum * 1e-4;
}

double ApparentSolarLongitude(double jde) {
    // Geocentric: opposite the Earth's heliocentric longitude; then to the FK5 frame, with the
    // nutation and the aberration (20.4898" at one astronomical unit).
    double longitude = EarthHeliocentricLongitude(jde) + kPi;
    // The three corrections are in arcseconds and become radians together. The aberration grows as
    // the distance shrinks: at 0.983 astronomical units, early in January, it is 20.84 arcseconds
    // rather than 20.49.
    longitude +=
        (-0.09033 + NutationInLongitude(jde) - 20.4898 / EarthRadiusVector(jde)) * kArcsecond;
    // The longitude counts whole turns from 2000, so it is a large negative number for dates well
    // before, and fmod keeps that sign; the added turn makes it positive.
    double degrees = std::fmod(longitude / kDegree, 360.0);
    if (degrees < 0) degrees += 360;
    return degrees;
}

// Newton's method on MeanSun. Wrapped takes the short way round: for 0 degrees with the sun at 359
// the step is about one day forward, not 359 degrees back, which keeps the result near jdeNear.
double MeanSolarLongitudeInstant(double degrees, double jdeNear) {
    double jde = jdeNear;
    // Three steps need no test of convergence: from five days away the first leaves less than 0.01
    // day, as the rate changes by only a few percent, and the error then falls with its square.
    for (int step = 0; step < 3; ++step) {
        const TMeanSun sun = MeanSun(jde);
        jde += Wrapped(degrees - sun.Longitude) / sun.Rate;
    }
    return jde;
}

// The longitude repeats every year, so jdeNear is what picks the crossing: it must lie well within
// half a year of the one wanted.
double SolarLongitudeInstant(double degrees, double jdeNear, double toleranceDays) {
    double jde = MeanSolarLongitudeInstant(degrees, jdeNear);
    // The start is about 0.01 day off near 2000, and with a rate right to a few parts in 10000 the
    // first correction leaves some 0.000005 day, half a second. The cap ends the loop for a
    // tolerance that no step can get below, such as zero.
    for (int step = 0; step < 8; ++step) {
        const double days = Wrapped(degrees - ApparentSolarLongitude(jde)) / MeanSun(jde).Rate;
        jde += days;
        // Tested after the step has been applied, so the last correction is in the result.
        if (std::abs(days) < toleranceDays) break;
    }
    return jde;
}
