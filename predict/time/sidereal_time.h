// Greenwich mean sidereal time: the angle between the mean equinox and the Greenwich meridian,
// which turns the propagator's inertial frame into the Earth-fixed one.
#pragma once

namespace pasken::predict {

// The sidereal time in radians, in [0, 2 pi), at `julianDate` (UT1; UTC is within a second of
// it, which the element sets' accuracy cannot tell apart). The 1982 IAU expression, the one
// the element sets are made with.
double greenwichMeanSiderealTime(double julianDate);

}  // namespace pasken::predict
