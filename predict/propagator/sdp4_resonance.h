// Resonance of a deep-space orbit with the Earth's rotation: geosynchronous orbits (one turn a
// day) and eccentric half-day orbits (Molniya orbits) feel the same tesseral harmonics of the
// geopotential at every turn, and their mean motion and mean longitude swing under them. SDP4
// integrates the two numerically from the epoch in half-day steps.
// The resonance part of the SGP4 report's dsinit (the coefficients) and its dspace (the
// integration).
#pragma once

#include <optional>

#include "predict/propagator/sdp4_lunar_solar_secular.h"
#include "predict/propagator/sgp4_epoch_orbit.h"
#include "predict/propagator/sgp4_mean_elements.h"
#include "predict/propagator/sgp4_secular.h"

namespace pasken::predict {

class Resonance {
 public:
  // The resonance of `orbit`, or nothing for an orbit without one.
  static std::optional<Resonance> of(const EpochOrbit& orbit, const SecularRates& zonalRates,
                                     const LunarSolarRates& lunarSolarRates);

  // Replaces the mean anomaly and mean motion of `m` (moved by the secular rates to
  // `minutesSinceEpoch`) by the resonant ones. The integration goes on from where the last
  // call left it when the time asked for is on the same side of the epoch and no nearer to it,
  // so that times moving away from the epoch cost a step a half day at most; any other time
  // starts it again from the epoch. Either way the result is the same.
  void apply(double minutesSinceEpoch, MeanElements& m);

 private:
  enum class Kind { synchronous, halfDay };
  struct Rates {
    double meanMotion;        // dn/dt
    double meanLongitude;     // d(lambda)/dt
    double meanMotionChange;  // d2n/dt2
  };

  Resonance(Kind kind, const EpochOrbit& orbit, const SecularRates& zonalRates,
            const LunarSolarRates& lunarSolarRates);
  void computeSynchronousCoefficients(const EpochOrbit& orbit);
  void computeHalfDayCoefficients(const EpochOrbit& orbit);
  Rates ratesAt(double meanLongitude, double meanMotion, double minutesSinceEpoch) const;
  Rates synchronousRates(double meanLongitude) const;
  Rates halfDayRates(double meanLongitude, double minutesSinceEpoch) const;

  Kind kind_;
  double epochMeanMotion_;
  double epochArgumentOfPerigee_;
  double argumentOfPerigeeRate_;
  double epochSiderealTime_;
  // The resonant longitude at the epoch, and the rate it has besides the resonance.
  double epochLongitude_;
  double longitudeRate_;
  // The coefficients of the tesseral terms, named as in the theory's publication: three for
  // the synchronous resonance, ten for the half-day one.
  double del1_ = 0, del2_ = 0, del3_ = 0;
  double d2201_ = 0, d2211_ = 0, d3210_ = 0, d3222_ = 0, d4410_ = 0, d4422_ = 0;
  double d5220_ = 0, d5232_ = 0, d5421_ = 0, d5433_ = 0;
  // The integration: its last time, and the mean longitude and mean motion there.
  double time_ = 0;
  double longitude_;
  double meanMotion_;
};

}  // namespace pasken::predict
