// The sun's apparent geocentric longitude, from the Earth's heliocentric position in the
// truncated VSOP87 series of J. Meeus, "Astronomical Algorithms" (2nd ed., ch. 25 and
// appendix III), with the nutation in longitude of the IAU 1980 theory (ch. 22) and the annual
// aberration. About one arcsecond from the full theory between 1900 and 2150.
#pragma once

// Degrees in [0, 360) at the Julian Ephemeris Day `jde` (Terrestrial Time).
double ApparentSolarLongitude(double jde);

// The parts, for tests: the Earth's heliocentric ecliptic longitude (radians, not reduced) and
// radius vector (astronomical units) in the dynamical frame, and the nutation in longitude in
// arcseconds.
double EarthHeliocentricLongitude(double jde);
double EarthRadiusVector(double jde);
double NutationInLongitude(double jde);
