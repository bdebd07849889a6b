// The satellite's mean elements at a time: the orbit with the periodic perturbations averaged
// out, which the propagator moves forward with the secular perturbations and then turns into
// the osculating position with the periodic ones.
#pragma once

namespace pasken::predict {

// Angles in radians, the mean motion in radians per minute, the semi-major axis in Earth
// radii.
struct MeanElements {
  double semiMajorAxis;
  double eccentricity;
  double inclination;
  double argumentOfPerigee;
  double rightAscension;
  double meanAnomaly;
  double meanMotion;
};

}  // namespace pasken::predict
