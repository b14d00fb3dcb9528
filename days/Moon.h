// The instants of the Moon's phases: new moon, first quarter, full moon and last quarter, from
// the mean lunation with the periodic terms of the Sun's and Moon's anomalies and of the
// Moon's argument of latitude, and the planetary terms, after J. Meeus, "Astronomical
// Algorithms" (2nd ed., ch. 49): within about 20 seconds of the full lunar theory for several
// centuries around 2000.
#pragma once

#include "MoonPhase.h"

#include <cstdint>

// The Julian Ephemeris Day (Terrestrial Time) of the phase of lunation `lunation`, counted
// from the new moon of 2000-01-06 (0) and negative before it.
double MoonPhaseInstant(std::int64_t lunation, TMoonPhase phase);

// The lunation whose phase `phase` lies nearest the Julian Ephemeris Day `jde`.
std::int64_t LunationNear(double jde, TMoonPhase phase);
