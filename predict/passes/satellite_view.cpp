/*
 * Every query runs the whole chain afresh: second to propagator state, to Earth-fixed state, to
 * look angles. The pass search takes the elevation and its rate through at(), while event() fills
 * in all the report's figures for a second already chosen.
 */
#include "predict/passes/satellite_view.h"

#include "predict/time/civil_time.h"
#include "predict/time/sidereal_time.h"

namespace pasken::predict {

// The elements are held by reference for event()'s orbit number, so they must outlive the view.
SatelliteView::SatelliteView(const OrbitalElements& elements, const GeodeticPosition& station)
    : elements_(elements),
      propagator_(elements),
      epochSeconds_(secondsOfJulianDate(elements.epochJulianDate)),
      station_(station) {}

SatelliteView::Observation SatelliteView::observe(std::int64_t second) {
  const double time = static_cast<double>(second);
  // The propagator counts in minutes from the epoch: 5400 seconds after it is 90, and times before
  // it are negative.
  const TemeState state = propagator_.at((time - epochSeconds_) / 60);
  const EarthFixedState fixed =
      earthFixedOf(state, greenwichMeanSiderealTime(julianDateOfSeconds(time)));
  return {station_.look(fixed), fixed};
}

ElevationSample SatelliteView::at(std::int64_t second) {
  const LookAngles angles = observe(second).angles;
  return {angles.elevationDeg, angles.elevationRateDegPerS};
}

PassEvent SatelliteView::event(std::int64_t second) {
  const Observation observation = observe(second);
  PassEvent event;
  event.time = second;
  event.azimuthDeg = observation.angles.azimuthDeg;
  event.elevationDeg = observation.angles.elevationDeg;
  event.rangeKm = observation.angles.rangeKm;
  event.rangeRateKmPerS = observation.angles.rangeRateKmPerS;
  event.heightKm = heightAboveEllipsoidKm(observation.state.position);
  event.orbitNumber = orbitNumberAt(elements_, second);
  return event;
}

}  // namespace pasken::predict
