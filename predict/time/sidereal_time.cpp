#include "predict/time/sidereal_time.h"

#include <cmath>
#include <numbers>

namespace pasken::predict {

double greenwichMeanSiderealTime(double julianDate) {
  constexpr double twoPi = 2 * std::numbers::pi;
  constexpr double j2000 = 2451545.0;
  constexpr double daysPerCentury = 36525.0;
  constexpr double secondsPerCentury = 876600.0 * 3600.0;
  const double centuries = (julianDate - j2000) / daysPerCentury;
  // In seconds of sidereal time, with the whole turns of the centuries counted in.
  const double seconds = 67310.54841 + centuries * ((secondsPerCentury + 8640184.812866) +
                                                    centuries * (0.093104 + centuries * -6.2e-6));
  // 86400 seconds of time are a turn: 240 of them a degree.
  double angle = std::fmod(seconds / 240.0 * (twoPi / 360.0), twoPi);
  if (angle < 0) angle += twoPi;
  return angle;
}

}  // namespace pasken::predict
