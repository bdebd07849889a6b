/*
 * Decides whether an orbit is in resonance with the Earth's rotation and, if so, integrates its
 * resonant longitude and mean motion away from the epoch. The factory picks the band, and the
 * constructor then turns the epoch orbit into fixed amplitudes, a starting longitude and a
 * constant longitude rate. From these, apply steps forward or backward with ratesAt and writes the
 * result back as a mean anomaly and mean motion. The last whole step reached stays in the object
 * between calls, so apply changes it and calls on one object must not overlap. The elements passed
 * to apply must already hold the node and perigee for the requested time.
 */
#include "predict/propagator/sdp4_resonance.h"

#include <cmath>

#include "predict/propagator/sgp4_constants.h"
#include "predict/time/sidereal_time.h"

namespace pasken::predict {
namespace {

// The Earth's rotation in radians per minute.
constexpr double earthRotationRate = 4.37526908801129966e-3;
// The integration's fixed step, in minutes, and half its square.
constexpr double integrationStep = 720.0;
// The square makes this serve steps in both directions: 259200 for +720 and for -720 minutes.
constexpr double halfStepSquared = 0.5 * integrationStep * integrationStep;

// The resonant bands of mean motion, in radians per minute: about one turn a day (0.8 to 1.2
// turns), and about two turns a day for eccentricities of 0.5 or more.
bool isSynchronous(double n) { return n > 0.0034906585 && n < 0.0052359877; }
// The limits are periods of about 761 and 680 minutes, both included. A near-circular orbit of the
// same period fails the eccentricity test and is treated as not resonant.
bool isHalfDay(double n, double e) { return n >= 8.26e-3 && n <= 9.24e-3 && e >= 0.5; }

// The tesseral harmonics' strengths and phases (the longitudes of their maxima).
constexpr double q22 = 1.7891679e-6;
constexpr double q31 = 2.1460748e-6;
constexpr double q33 = 2.2123015e-7;
constexpr double root22 = 1.7891679e-6;
constexpr double root32 = 3.7393792e-7;
constexpr double root44 = 7.3636953e-9;
constexpr double root52 = 1.1428639e-7;
constexpr double root54 = 2.1765803e-9;
constexpr double fasx2 = 0.13130908;
constexpr double fasx4 = 2.8843198;
constexpr double fasx6 = 0.37448087;
// The g phases are subtracted from the whole angle, while the fasx phases are subtracted before
// the longitude is multiplied. So g22 is twice fasx4 (2 * 2.8843198 = 5.7686396), and the two must
// change together.
constexpr double g22 = 5.7686396;
constexpr double g32 = 0.95240898;
constexpr double g44 = 1.8014998;
constexpr double g52 = 1.0508330;
constexpr double g54 = 4.4108898;

// The eccentricity functions of the half-day resonance: polynomial fits in the eccentricity,
// each over its own range.
struct EccentricityFunctions {
  double g201, g211, g310, g322, g410, g422, g520, g521, g532, g533;
};

// The fits are reached only for eccentricities of 0.5 or more, as isHalfDay lets no others
// through; nothing here checks that range again.
EccentricityFunctions halfDayEccentricityFunctions(double e) {
  const double e2 = e * e;
  const double e3 = e2 * e;
  EccentricityFunctions g;
  g.g201 = -0.306 - (e - 0.64) * 0.440;
  if (e <= 0.65) {
    g.g211 = 3.616 - 13.2470 * e + 16.2900 * e2;
    g.g310 = -19.302 + 117.3900 * e - 228.4190 * e2 + 156.5910 * e3;
    g.g322 = -18.9068 + 109.7927 * e - 214.6334 * e2 + 146.5816 * e3;
    g.g410 = -41.122 + 242.6940 * e - 471.0940 * e2 + 313.9530 * e3;
    g.g422 = -146.407 + 841.8800 * e - 1629.014 * e2 + 1083.4350 * e3;
    g.g520 = -532.114 + 3017.977 * e - 5740.032 * e2 + 3708.2760 * e3;
  } else {
    g.g211 = -72.099 + 331.819 * e - 508.738 * e2 + 266.724 * e3;
    g.g310 = -346.844 + 1582.851 * e - 2415.925 * e2 + 1246.113 * e3;
    g.g322 = -342.585 + 1554.908 * e - 2366.899 * e2 + 1215.972 * e3;
    g.g410 = -1052.797 + 4758.686 * e - 7193.992 * e2 + 3651.957 * e3;
    g.g422 = -3581.690 + 16178.110 * e - 24462.770 * e2 + 12422.520 * e3;
    // This function alone has three ranges: the cubic above, a quadratic over 0.65 to 0.715
    // inclusive, and another cubic beyond. At 0.7 the quadratic gives about 43.6.
    g.g520 = e > 0.715 ? -5149.66 + 29936.92 * e - 54087.36 * e2 + 31324.56 * e3
                       : 1464.74 - 4664.75 * e + 3763.64 * e2;
  }
  // These three functions change fits at 0.7 and not at 0.65, so an eccentricity of 0.68 takes the
  // upper fits above and the lower ones here.
  if (e < 0.7) {
    g.g533 = -919.22770 + 4988.6100 * e - 9064.7700 * e2 + 5542.21 * e3;
    g.g521 = -822.71072 + 4568.6173 * e - 8491.4146 * e2 + 5337.524 * e3;
    g.g532 = -853.66600 + 4690.2500 * e - 8624.7700 * e2 + 5341.4 * e3;
  } else {
    g.g533 = -37995.780 + 161616.52 * e - 229838.20 * e2 + 109377.94 * e3;
    g.g521 = -51752.104 + 218913.95 * e - 309468.16 * e2 + 146349.42 * e3;
    g.g532 = -40023.880 + 170470.89 * e - 242699.48 * e2 + 115605.82 * e3;
  }
  return g;
}

}  // namespace

std::optional<Resonance> Resonance::of(const EpochOrbit& orbit, const SecularRates& zonalRates,
                                       const LunarSolarRates& lunarSolarRates) {
  // The two bands do not overlap, so the order of the tests does not matter. A mean motion that is
  // not a number fails both and gives no resonance.
  if (isSynchronous(orbit.meanMotion)) {
    return Resonance(Kind::synchronous, orbit, zonalRates, lunarSolarRates);
  }
  if (isHalfDay(orbit.meanMotion, orbit.eccentricity)) {
    return Resonance(Kind::halfDay, orbit, zonalRates, lunarSolarRates);
  }
  return std::nullopt;
}

Resonance::Resonance(Kind kind, const EpochOrbit& orbit, const SecularRates& zonalRates,
                     const LunarSolarRates& lunarSolarRates)
    : kind_(kind),
      epochMeanMotion_(orbit.meanMotion),
      epochArgumentOfPerigee_(orbit.argumentOfPerigee),
      argumentOfPerigeeRate_(zonalRates.argumentOfPerigee),
      epochSiderealTime_(greenwichMeanSiderealTime(orbit.julianDate)) {
  // The resonant longitude: the satellite's mean longitude against the Greenwich meridian,
  // once (synchronous) or twice (half-day, which counts the node twice and not the perigee).
  if (kind == Kind::synchronous) {
    computeSynchronousCoefficients(orbit);
    // fmod keeps the sign of its argument, so the longitude can be negative; the sines and cosines
    // it feeds do not mind.
    epochLongitude_ = std::fmod(
        orbit.meanAnomaly + orbit.rightAscension + orbit.argumentOfPerigee - epochSiderealTime_,
        twoPi);
    // The epoch mean motion is taken off because ratesAt adds the current one back. What remains
    // is the constant drift, so a change in mean motion acts on the longitude without being
    // counted twice.
    longitudeRate_ =
        zonalRates.meanAnomaly + (zonalRates.argumentOfPerigee + zonalRates.rightAscension) -
        earthRotationRate + lunarSolarRates.meanAnomaly + lunarSolarRates.argumentOfPerigee +
        lunarSolarRates.rightAscension - orbit.meanMotion;
  } else {
    computeHalfDayCoefficients(orbit);
    epochLongitude_ =
        std::fmod(orbit.meanAnomaly + 2.0 * orbit.rightAscension - 2.0 * epochSiderealTime_, twoPi);
    // The node and the Earth's rotation count twice, to match the longitude above, and the perigee
    // rates are left out for the same reason.
    longitudeRate_ =
        zonalRates.meanAnomaly + lunarSolarRates.meanAnomaly +
        2.0 * (zonalRates.rightAscension + lunarSolarRates.rightAscension - earthRotationRate) -
        orbit.meanMotion;
  }
  longitude_ = epochLongitude_;
  meanMotion_ = epochMeanMotion_;
}

void Resonance::computeSynchronousCoefficients(const EpochOrbit& orbit) {
  const double e2 = orbit.eccentricity * orbit.eccentricity;
  const double cosI = orbit.cosInclination;
  const double sinI = orbit.sinInclination;
  const double g200 = 1.0 + e2 * (-2.5 + 0.8125 * e2);
  const double g310 = 1.0 + 2.0 * e2;
  const double g300 = 1.0 + e2 * (-6.0 + 6.60937 * e2);
  const double f220 = 0.75 * (1.0 + cosI) * (1.0 + cosI);
  const double f311 = 0.9375 * sinI * sinI * (1.0 + 3.0 * cosI) - 0.75 * (1.0 + cosI);
  const double f330 = 1.875 * std::pow(1.0 + cosI, 3);
  const double inverseAxis = 1.0 / orbit.semiMajorAxis;
  // The base carries the inverse square of the axis. The q31 and q33 terms take one more inverse
  // power below, while the q22 term does not.
  const double base = 3.0 * orbit.meanMotion * orbit.meanMotion * inverseAxis * inverseAxis;
  del1_ = base * f311 * g310 * q31 * inverseAxis;
  del2_ = 2.0 * base * f220 * g200 * q22;
  del3_ = 3.0 * base * f330 * g300 * q33 * inverseAxis;
}

void Resonance::computeHalfDayCoefficients(const EpochOrbit& orbit) {
  const EccentricityFunctions g = halfDayEccentricityFunctions(orbit.eccentricity);
  const double cosI = orbit.cosInclination;
  const double sinI = orbit.sinInclination;
  const double cosI2 = cosI * cosI;
  const double sinI2 = sinI * sinI;
  // The inclination functions.
  const double f220 = 0.75 * (1.0 + 2.0 * cosI + cosI2);
  const double f221 = 1.5 * sinI2;
  const double f321 = 1.875 * sinI * (1.0 - 2.0 * cosI - 3.0 * cosI2);
  const double f322 = -1.875 * sinI * (1.0 + 2.0 * cosI - 3.0 * cosI2);
  const double f441 = 35.0 * sinI2 * f220;
  const double f442 = 39.3750 * sinI2 * sinI2;
  const double f522 =
      9.84375 * sinI *
      (sinI2 * (1.0 - 2.0 * cosI - 5.0 * cosI2) + 0.33333333 * (-2.0 + 4.0 * cosI + 6.0 * cosI2));
  const double f523 = sinI * (4.92187512 * sinI2 * (-2.0 - 4.0 * cosI + 10.0 * cosI2) +
                              6.56250012 * (1.0 + 2.0 * cosI - 3.0 * cosI2));
  const double f542 =
      29.53125 * sinI * (2.0 - 8.0 * cosI + cosI2 * (-12.0 + 8.0 * cosI + 10.0 * cosI2));
  const double f543 =
      29.53125 * sinI * (-2.0 - 8.0 * cosI + cosI2 * (12.0 + 8.0 * cosI - 10.0 * cosI2));

  // Each degree of the harmonics falls off with a further power of the orbit's size.
  const double inverseAxis = 1.0 / orbit.semiMajorAxis;
  // The scale is reused in place and falls from the inverse second to the inverse fifth power of
  // the axis. Moving an assignment across one of the multiplications below would give its
  // coefficient the wrong power.
  double scale = 3.0 * orbit.meanMotion * orbit.meanMotion * inverseAxis * inverseAxis;
  d2201_ = scale * root22 * f220 * g.g201;
  d2211_ = scale * root22 * f221 * g.g211;
  scale *= inverseAxis;
  d3210_ = scale * root32 * f321 * g.g310;
  d3222_ = scale * root32 * f322 * g.g322;
  scale *= inverseAxis;
  // The terms with a leading 2 are the ones whose angle holds twice the longitude in halfDayRates.
  d4410_ = 2.0 * scale * root44 * f441 * g.g410;
  d4422_ = 2.0 * scale * root44 * f442 * g.g422;
  scale *= inverseAxis;
  d5220_ = scale * root52 * f522 * g.g520;
  d5232_ = scale * root52 * f523 * g.g532;
  d5421_ = 2.0 * scale * root54 * f542 * g.g521;
  d5433_ = 2.0 * scale * root54 * f543 * g.g533;
}

// Fills in the mean motion's rate and that rate's slope along the longitude; the longitude rate
// stays unset until ratesAt writes it.
Resonance::Rates Resonance::synchronousRates(double lambda) const {
  Rates r;
  r.meanMotion = del1_ * std::sin(lambda - fasx2) + del2_ * std::sin(2.0 * (lambda - fasx4)) +
                 del3_ * std::sin(3.0 * (lambda - fasx6));
  // The factors 2 and 3 come from differentiating the sines of the doubled and tripled longitude.
  r.meanMotionChange = del1_ * std::cos(lambda - fasx2) +
                       2.0 * del2_ * std::cos(2.0 * (lambda - fasx4)) +
                       3.0 * del3_ * std::cos(3.0 * (lambda - fasx6));
  return r;
}

Resonance::Rates Resonance::halfDayRates(double lambda, double t) const {
  // The perigee turns under J2 and J4 through the integration.
  const double w = epochArgumentOfPerigee_ + argumentOfPerigeeRate_ * t;
  const double w2 = 2.0 * w;
  const double lambda2 = 2.0 * lambda;
  Rates r;
  r.meanMotion = d2201_ * std::sin(w2 + lambda - g22) + d2211_ * std::sin(lambda - g22) +
                 d3210_ * std::sin(w + lambda - g32) + d3222_ * std::sin(-w + lambda - g32) +
                 d4410_ * std::sin(w2 + lambda2 - g44) + d4422_ * std::sin(lambda2 - g44) +
                 d5220_ * std::sin(w + lambda - g52) + d5232_ * std::sin(-w + lambda - g52) +
                 d5421_ * std::sin(w + lambda2 - g54) + d5433_ * std::sin(-w + lambda2 - g54);
  // Each cosine keeps the angle of its sine above. The doubled-longitude terms are grouped under
  // one factor of 2 from the differentiation, so a term moved between the groups would get a wrong
  // slope.
  r.meanMotionChange =
      d2201_ * std::cos(w2 + lambda - g22) + d2211_ * std::cos(lambda - g22) +
      d3210_ * std::cos(w + lambda - g32) + d3222_ * std::cos(-w + lambda - g32) +
      d5220_ * std::cos(w + lambda - g52) + d5232_ * std::cos(-w + lambda - g52) +
      2.0 * (d4410_ * std::cos(w2 + lambda2 - g44) + d4422_ * std::cos(lambda2 - g44) +
             d5421_ * std::cos(w + lambda2 - g54) + d5433_ * std::cos(-w + lambda2 - g54));
  return r;
}

Resonance::Rates Resonance::ratesAt(double lambda, double n, double t) const {
  Rates r = kind_ == Kind::synchronous ? synchronousRates(lambda) : halfDayRates(lambda, t);
  r.meanLongitude = n + longitudeRate_;
  // The terms above are derivatives with respect to the longitude; its rate makes them
  // derivatives in time.
  r.meanMotionChange *= r.meanLongitude;
  return r;
}

void Resonance::apply(double t, MeanElements& m) {
  // The comparison is with the last whole step, not the last time asked for. After a call for 2000
  // minutes the stored time is 1440, so 1500 goes on from there, while 1000 or -2000 starts again
  // at the epoch.
  const bool onTheWay = time_ != 0.0 && t * time_ > 0.0 && std::fabs(t) >= std::fabs(time_);
  if (!onTheWay) {
    time_ = 0.0;
    longitude_ = epochLongitude_;
    meanMotion_ = epochMeanMotion_;
  }
  // A time of zero picks the negative step, but the loop then does not run and the result is the
  // epoch state.
  const double step = t > 0.0 ? integrationStep : -integrationStep;
  Rates r = ratesAt(longitude_, meanMotion_, time_);
  // Second-order Taylor steps of the fixed size, then the part step to `t`.
  while (std::fabs(t - time_) >= integrationStep) {
    // The longitude's second derivative is the mean motion's rate, since the rest of its rate is
    // constant. Both updates use the rates from the start of the step.
    longitude_ += r.meanLongitude * step + r.meanMotion * halfStepSquared;
    meanMotion_ += r.meanMotion * step + r.meanMotionChange * halfStepSquared;
    time_ += step;
    // The rates must be renewed after the state and time move, because both the next step and the
    // part step below start from them.
    r = ratesAt(longitude_, meanMotion_, time_);
  }
  // For 2000 minutes two steps reach 1440 and 560 remain. The part step goes into local variables
  // only, so the stored state stays on the step grid and the result does not depend on earlier
  // calls.
  const double rest = t - time_;
  const double meanMotion =
      meanMotion_ + r.meanMotion * rest + r.meanMotionChange * rest * rest * 0.5;
  const double longitude = longitude_ + r.meanLongitude * rest + r.meanMotion * rest * rest * 0.5;
  const double siderealTime = std::fmod(epochSiderealTime_ + t * earthRotationRate, twoPi);
  // Undoes the constructor's longitude formulas, now with the node, perigee and sidereal angle at
  // the requested time. The anomaly is not reduced to one turn.
  m.meanAnomaly = kind_ == Kind::synchronous
                      ? longitude - m.rightAscension - m.argumentOfPerigee + siderealTime
                      : longitude - 2.0 * m.rightAscension + 2.0 * siderealTime;
  // The semi-major axis in the elements is left as it was, so it does not yet match this mean
  // motion.
  m.meanMotion = meanMotion;
}

}  // namespace pasken::predict
