/*
 * Works out the coefficients of secular gravity and drag once, in the constructor, and then
 * evaluates them for a time in minutes from the epoch. Evaluation has two steps: at() moves the
 * angles and only collects drag's effect on the orbit's size and shape, and withDrag() applies
 * that effect to whatever elements the state then holds. A caller can thus change the elements
 * between the two. The coefficients are not altered after construction, so one object serves many
 * times in any order.
 */
#include "predict/propagator/sgp4_secular.h"

#include <cmath>

#include "predict/propagator/propagation_error.h"
#include "predict/propagator/sgp4_constants.h"

namespace pasken::predict {
namespace {

double cube(double x) { return x * x * x; }

// Drag's density falls off as ((q0 - s) / (r - s))^4 with q0 = 120 km and s = 78 km above the
// surface. The function is singular at s, which must stay below the perigee: for perigees
// under 156 km, s is put 78 km below the perigee, and no lower than 20 km.
constexpr double densityReferenceKm = 120.0;
constexpr double densityParameterKm = 78.0;

// The three cases meet without a jump: 156 - 78 = 78 and 98 - 78 = 20. A perigee at 120 km gives s
// = 42 km.
double densityParameterKmFor(double perigeeHeightKm) {
  if (perigeeHeightKm >= 156.0) return densityParameterKm;
  if (perigeeHeightKm < 98.0) return 20.0;
  return perigeeHeightKm - densityParameterKm;
}

}  // namespace

SecularPerturbations::SecularPerturbations(const EpochOrbit& orbit) : orbit_(orbit) {
  const double perigeeKm = orbit.perigeeHeightKm();
  simplifiedDrag_ = orbit.isDeepSpace() || perigeeKm < 220.0;
  const double sKm = densityParameterKmFor(perigeeKm);
  // Heights become distances from the Earth's centre in Earth radii, to match the semi-major axis:
  // s = 78 km gives about 1.0122.
  densityParameter_ = 1.0 + sKm / wgs72::earthRadiusKm;
  densityFactor_ = std::pow((densityReferenceKm - sKm) / wgs72::earthRadiusKm, 4);
  xi_ = 1.0 / (orbit.semiMajorAxis - densityParameter_);
  eta_ = orbit.semiMajorAxis * orbit.eccentricity * xi_;
  // The order matters: the drag coefficients need xi_ and eta_, and both later steps read c1_. In
  // the simplified model the D and higher longitude coefficients keep their zero initialisers.
  computeDragCoefficients();
  computeZonalRates();
  if (!simplifiedDrag_) computeHigherOrderDragCoefficients();
}

void SecularPerturbations::computeDragCoefficients() {
  const double a = orbit_.semiMajorAxis;
  const double e = orbit_.eccentricity;
  const double n = orbit_.meanMotion;
  const double cosI2 = orbit_.cosInclination * orbit_.cosInclination;
  const double eta2 = eta_ * eta_;
  const double eEta = e * eta_;
  // The absolute value keeps the base of the power 3.5 below from being negative, which would give
  // a NaN.
  const double psi2 = std::fabs(1.0 - eta2);
  const double densityTerm = densityFactor_ * std::pow(xi_, 4);
  const double densityTermOverPsi7 = densityTerm / std::pow(psi2, 3.5);
  const double c2 =
      densityTermOverPsi7 * n *
      (a * (1.0 + 1.5 * eta2 + eEta * (4.0 + eta2)) +
       0.375 * wgs72::j2 * xi_ / psi2 * (3.0 * cosI2 - 1.0) * (8.0 + 3.0 * eta2 * (8.0 + eta2)));
  // C1 already contains B*, while C4 and C5 are stored without it and are multiplied by it in
  // at().
  c1_ = orbit_.bstar * c2;
  // C3 and drag's mean-anomaly term divide by the eccentricity: nearly circular orbits go
  // without them.
  c3_ = 0.0;
  meanAnomalyDragCoefficient_ = 0.0;
  if (e > 1.0e-4) {
    c3_ = -2.0 * densityTerm * xi_ * (wgs72::j3 / wgs72::j2) * n * orbit_.sinInclination / e;
    meanAnomalyDragCoefficient_ = -2.0 / 3.0 * densityTerm * orbit_.bstar / eEta;
  }
  c4_ = 2.0 * n * densityTermOverPsi7 * a * orbit_.betaSquared *
        (eta_ * (2.0 + 0.5 * eta2) + e * (0.5 + 2.0 * eta2) -
         wgs72::j2 * xi_ / (a * psi2) *
             (-3.0 * (3.0 * cosI2 - 1.0) * (1.0 - 2.0 * eEta + eta2 * (1.5 - 0.5 * eEta)) +
              0.75 * (1.0 - cosI2) * (2.0 * eta2 - eEta * (1.0 + eta2)) *
                  std::cos(2.0 * orbit_.argumentOfPerigee)));
  c5_ = 2.0 * densityTermOverPsi7 * a * orbit_.betaSquared *
        (1.0 + 2.75 * (eta2 + eEta) + eEta * eta2);
  perigeeDragCoefficient_ = orbit_.bstar * c3_ * std::cos(orbit_.argumentOfPerigee);
  longitudeT2_ = 1.5 * c1_;
  // The values at the epoch are kept so that at() can subtract them: the periodic drag terms are
  // then zero at t = 0.
  epochDensityTerm_ = cube(1.0 + eta_ * std::cos(orbit_.meanAnomaly));
  sinEpochMeanAnomaly_ = std::sin(orbit_.meanAnomaly);
}

void SecularPerturbations::computeZonalRates() {
  const double n = orbit_.meanMotion;
  const double cosI = orbit_.cosInclination;
  const double cosI2 = cosI * cosI;
  const double cosI4 = cosI2 * cosI2;
  const double semiLatusRectum = orbit_.semiMajorAxis * orbit_.betaSquared;
  const double p2inv = 1.0 / (semiLatusRectum * semiLatusRectum);
  // The first- and second-order J2 terms and the J4 term.
  const double j2Term = 1.5 * wgs72::j2 * p2inv * n;
  const double j2SquaredTerm = 0.5 * j2Term * wgs72::j2 * p2inv;
  const double j4Term = -0.46875 * wgs72::j4 * p2inv * p2inv * n;
  rates_.meanAnomaly = n + 0.5 * j2Term * orbit_.beta * (3.0 * cosI2 - 1.0) +
                       0.0625 * j2SquaredTerm * orbit_.beta * (13.0 - 78.0 * cosI2 + 137.0 * cosI4);
  // The leading term vanishes where cos²i = 0.2, at an inclination of about 63.4 degrees; there
  // the higher terms alone move the perigee.
  rates_.argumentOfPerigee = -0.5 * j2Term * (1.0 - 5.0 * cosI2) +
                             0.0625 * j2SquaredTerm * (7.0 - 114.0 * cosI2 + 395.0 * cosI4) +
                             j4Term * (3.0 - 36.0 * cosI2 + 49.0 * cosI4);
  // Kept apart from the full rate because the node's drag term below is built on the first-order
  // rate alone. It is negative for inclinations under 90 degrees, so the node drifts westward, and
  // positive above.
  const double firstOrderNodeRate = -j2Term * cosI;
  rates_.rightAscension =
      firstOrderNodeRate +
      (0.5 * j2SquaredTerm * (4.0 - 19.0 * cosI2) + 2.0 * j4Term * (3.0 - 7.0 * cosI2)) * cosI;
  nodeDragCoefficient_ = 3.5 * orbit_.betaSquared * firstOrderNodeRate * c1_;
}

// D2, D3 and D4 carry the second, third and fourth power of C1, and so do longitudeT3_,
// longitudeT4_ and longitudeT5_; with B* = 0 they are all zero. Each line uses the results above
// it.
void SecularPerturbations::computeHigherOrderDragCoefficients() {
  const double a = orbit_.semiMajorAxis;
  const double c1Squared = c1_ * c1_;
  d2_ = 4.0 * a * xi_ * c1Squared;
  const double d3Factor = d2_ * xi_ * c1_ / 3.0;
  d3_ = (17.0 * a + densityParameter_) * d3Factor;
  d4_ = 0.5 * d3Factor * a * xi_ * (221.0 * a + 31.0 * densityParameter_) * c1_;
  longitudeT3_ = d2_ + 2.0 * c1Squared;
  longitudeT4_ = 0.25 * (3.0 * d3_ + c1_ * (12.0 * d2_ + 10.0 * c1Squared));
  longitudeT5_ = 0.2 * (3.0 * d4_ + 12.0 * c1_ * d3_ + 6.0 * d2_ * d2_ +
                        15.0 * c1Squared * (2.0 * d2_ + c1Squared));
}

SecularState SecularPerturbations::at(double t) const {
  const double t2 = t * t;
  // The unshifted anomaly is kept in its own variable because the density term below needs it,
  // while the eccentricity term needs the shifted one.
  const double meanAnomaly = orbit_.meanAnomaly + rates_.meanAnomaly * t;
  SecularState state{};
  MeanElements& m = state.elements;
  m.semiMajorAxis = orbit_.semiMajorAxis;
  m.eccentricity = orbit_.eccentricity;
  m.inclination = orbit_.inclination;
  m.meanMotion = orbit_.meanMotion;
  m.meanAnomaly = meanAnomaly;
  m.argumentOfPerigee = orbit_.argumentOfPerigee + rates_.argumentOfPerigee * t;
  m.rightAscension = orbit_.rightAscension + rates_.rightAscension * t + nodeDragCoefficient_ * t2;
  DragEffect& drag = state.drag;
  drag.axisFactor = 1.0 - c1_ * t;
  drag.eccentricityLoss = orbit_.bstar * c4_ * t;
  drag.longitudeGain = longitudeT2_ * t2;
  if (!simplifiedDrag_) {
    // The full model's further drag terms: the perigee turns (drag coupled with J3), and the
    // mean anomaly shifts with the density along the orbit.
    const double perigeeShift = perigeeDragCoefficient_ * t;
    const double meanAnomalyShift = meanAnomalyDragCoefficient_ *
                                    (cube(1.0 + eta_ * std::cos(meanAnomaly)) - epochDensityTerm_);
    m.meanAnomaly = meanAnomaly + perigeeShift + meanAnomalyShift;
    // What the mean anomaly gains the perigee loses, so their sum, the mean angle from the node,
    // is unchanged by these two shifts.
    m.argumentOfPerigee -= perigeeShift + meanAnomalyShift;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    drag.axisFactor -= d2_ * t2 + d3_ * t3 + d4_ * t4;
    drag.eccentricityLoss += orbit_.bstar * c5_ * (std::sin(m.meanAnomaly) - sinEpochMeanAnomaly_);
    drag.longitudeGain += longitudeT3_ * t3 + t4 * (longitudeT4_ + t * longitudeT5_);
  }
  return state;
}

MeanElements SecularPerturbations::withDrag(const SecularState& state) const {
  MeanElements m = state.elements;
  // Written as a negated comparison so that a NaN is refused too; the eccentricity test below
  // works the same way.
  if (!(m.meanMotion > 0.0)) {
    throw PropagationError(PropagationError::Condition::meanMotion,
                           "the mean motion has fallen to zero");
  }
  const DragEffect& drag = state.drag;
  // Kepler's third law, before and after drag has shrunk the orbit.
  const double axisCubeRoot = std::cbrt(wgs72::ke / m.meanMotion);
  // The axis comes from the state's mean motion, not the epoch's, so changes made since at()
  // count. With an axisFactor of 0.99 the axis shrinks to 0.9801 of its value and the mean motion
  // below grows by 1/0.99³, about 1.031.
  m.semiMajorAxis = axisCubeRoot * axisCubeRoot * drag.axisFactor * drag.axisFactor;
  m.meanMotion = wgs72::ke / (m.semiMajorAxis * std::sqrt(m.semiMajorAxis));
  m.eccentricity -= drag.eccentricityLoss;
  if (!(m.eccentricity < 1.0 && m.eccentricity >= -0.001)) {
    throw PropagationError(PropagationError::Condition::meanEccentricity,
                           "the mean eccentricity has left [0, 1)");
  }
  // Small negative values are rounding of a circular orbit.
  if (m.eccentricity < 1.0e-6) m.eccentricity = 1.0e-6;
  // Scaled by the epoch's mean motion, not by the one just recomputed in m.
  m.meanAnomaly += orbit_.meanMotion * drag.longitudeGain;
  m.rightAscension = std::fmod(m.rightAscension, twoPi);
  m.argumentOfPerigee = std::fmod(m.argumentOfPerigee, twoPi);
  // fmod keeps the sign of its argument, so reduced angles lie between minus and plus one turn: -7
  // becomes about -0.717. The anomaly is recovered from the reduced longitude, which keeps the sum
  // of the three angles consistent to whole turns.
  const double meanLongitude =
      std::fmod(m.meanAnomaly + m.argumentOfPerigee + m.rightAscension, twoPi);
  m.meanAnomaly = std::fmod(meanLongitude - m.argumentOfPerigee - m.rightAscension, twoPi);
  return m;
}

}  // namespace pasken::predict
