// The secular perturbations of SGP4's theory: the drift of the perigee, the node and the mean
// anomaly under the Earth's zonal harmonics (J2, J4), and the decay of the orbit under
// atmospheric drag, modelled by a power-law density above the perigee.
// The SGP4 report's sgp4init (the coefficients, from the epoch orbit) and the first part of its
// sgp4 (the update for secular gravity and drag).
#pragma once

#include "predict/propagator/sgp4_epoch_orbit.h"
#include "predict/propagator/sgp4_mean_elements.h"

namespace pasken::predict {

// The rates of the angles in radians per minute, from the zonal harmonics.
struct SecularRates {
  double meanAnomaly;
  double argumentOfPerigee;
  double rightAscension;
};

// What drag does to the size and shape of the orbit. It is applied only after the deep-space
// secular effects, which change the mean motion it acts on.
struct DragEffect {
  double axisFactor;        // the semi-major axis shrinks by its square
  double eccentricityLoss;  // subtracted from the eccentricity
  double longitudeGain;     // in units of the epoch mean motion, added to the mean anomaly
};

// The mean elements moved by the zonal rates and by drag's changes of the angles, with what
// drag still has to do to the orbit's size and shape.
struct SecularState {
  MeanElements elements;
  DragEffect drag;
};

class SecularPerturbations {
 public:
  explicit SecularPerturbations(const EpochOrbit& orbit);

  SecularState at(double minutesSinceEpoch) const;
  // The mean elements of `state` with its drag effect applied and the angles reduced to a
  // turn; raises PropagationError when the mean motion or eccentricity leave their domain.
  MeanElements withDrag(const SecularState& state) const;

  const SecularRates& rates() const { return rates_; }

 private:
  void computeDragCoefficients();
  void computeZonalRates();
  void computeHigherOrderDragCoefficients();

  EpochOrbit orbit_;
  // Below 220 km perigee (and in deep space, where drag hardly matters) the theory keeps only
  // the first-order drag terms.
  bool simplifiedDrag_;
  // The density function's parameter s and the factor (q0 - s)^4, in Earth radii.
  double densityParameter_;
  double densityFactor_;
  double xi_;   // 1 / (a0 - s)
  double eta_;  // a0 e0 xi
  SecularRates rates_;
  // The SGP4 report's drag coefficients C1, C3, C4, C5 and D2, D3, D4.
  double c1_, c3_, c4_, c5_;
  double d2_ = 0, d3_ = 0, d4_ = 0;
  // The coefficients of the powers of time in the mean longitude's drag term.
  double longitudeT2_, longitudeT3_ = 0, longitudeT4_ = 0, longitudeT5_ = 0;
  // Drag's terms in the perigee and the mean anomaly, and its quadratic term in the node.
  double perigeeDragCoefficient_;
  double meanAnomalyDragCoefficient_;
  double nodeDragCoefficient_;
  double epochDensityTerm_;  // (1 + eta cos M0)^3
  double sinEpochMeanAnomaly_;
};

}  // namespace pasken::predict
