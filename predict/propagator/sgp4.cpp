#include "predict/propagator/sgp4.h"

#include "predict/propagator/sgp4_periodics.h"

namespace pasken::predict {

Sgp4::Sgp4(const OrbitalElements& elements) : orbit_(epochOrbitOf(elements)), secular_(orbit_) {
  if (orbit_.isDeepSpace()) deepSpace_.emplace(orbit_, secular_.rates());
  // Elements that give no state at their own epoch are no orbit at all.
  at(0.0);
}

TemeState Sgp4::at(double minutesSinceEpoch) {
  SecularState secular = secular_.at(minutesSinceEpoch);
  if (deepSpace_) deepSpace_->applySecular(minutesSinceEpoch, secular.elements);
  MeanElements mean = secular_.withDrag(secular);
  if (deepSpace_) deepSpace_->applyPeriodics(minutesSinceEpoch, mean);
  return osculatingState(mean);
}

}  // namespace pasken::predict
