// One satellite as the station sees it: the propagator's state turned into the station's
// look angles at any whole second, for the pass search and for the report's figures.
#pragma once

#include <cstdint>

#include "predict/frames/station_frame.h"
#include "predict/passes/pass_event.h"
#include "predict/passes/pass_search.h"
#include "predict/propagator/sgp4.h"

namespace pasken::predict {

class SatelliteView : public ElevationCurve {
 public:
  // Raises PropagationError for elements that are not a valid orbit.
  SatelliteView(const OrbitalElements& elements, const GeodeticPosition& station);

  // Both raise PropagationError when the propagator cannot give the state at `second`.
  ElevationSample at(std::int64_t second) override;
  PassEvent event(std::int64_t second);

 private:
  struct Observation {
    LookAngles angles;
    EarthFixedState state;
  };
  Observation observe(std::int64_t second);

  const OrbitalElements& elements_;
  Sgp4 propagator_;
  double epochSeconds_;
  StationFrame station_;
};

}  // namespace pasken::predict
