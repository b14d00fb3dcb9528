// The sun's apparent geocentric longitude, from the Earth's heliocentric position in the
// truncated VSOP87 series of J. Meeus, "Astronomical Algorithms" (2nd ed., ch. 25 and
// appendix III), with the nutation in longitude of the IAU 1980 theory (ch. 22) and the annual
// aberration. About one arcsecond from the full theory between 1900 and 2150.
#pragma once

// Degrees in [0, 360) at the Julian Ephemeris Day `jde` (Terrestrial Time).
double ApparentSolarLongitude(double jde);

// The Julian Ephemeris Day, within a few days of `jdeNear`, at which the apparent longitude is
// `degrees`: Newton steps on ApparentSolarLongitude, from a start that the Sun's mean orbit with
// its equation of the centre gives, until a step is shorter than `toleranceDays`. The steps
// take the rate of that orbit, a few parts in 10000 from the true one, so that the result is
// within about 0.0005 of the last step of ApparentSolarLongitude's own instant.
double SolarLongitudeInstant(double degrees, double jdeNear, double toleranceDays);
// That start alone: the instant on the mean orbit, within about 0.01 degree (15 minutes) of the
// true one near 2000, and within 0.01 degree more each century away.
double MeanSolarLongitudeInstant(double degrees, double jdeNear);

// The parts, for tests: the Earth's heliocentric ecliptic longitude (radians, not reduced) and
// radius vector (astronomical units) in the dynamical frame, and the nutation in longitude in
// arcseconds.
double EarthHeliocentricLongitude(double jde);
double EarthRadiusVector(double jde);
double NutationInLongitude(double jde);
