// The search for passes: the whole seconds at which a satellite rises above the station's
// horizon (AOS), stands highest (TCA) and sets again (LOS), over any elevation curve.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace pasken::predict {

// A satellite's elevation at one moment and how fast it changes (the sign is what counts).
struct ElevationSample {
  double elevationDeg = 0;
  double rateDegPerS = 0;
};

// The elevation curve of one satellite over one station, at whole seconds of the program's
// time scale (civil_time.h).
class ElevationCurve {
 public:
  virtual ~ElevationCurve() = default;
  virtual ElevationSample at(std::int64_t second) = 0;
};

struct Pass {
  std::int64_t aos = 0;  // the first whole second at or above 0 degrees
  std::int64_t tca = 0;  // the whole second of greatest elevation
  std::int64_t los = 0;  // the last whole second at or above 0 degrees
};

struct PassSearch {
  std::vector<Pass> passes;
  // Whether the curve stood at or above 0 degrees from before the start to the end of the
  // span, at every sample.
  bool aboveAllTheSpan = false;
  // The LOS of a pass already in progress at the start that ends in the span.
  std::optional<std::int64_t> losOfPassInProgress;
  // The AOS of a pass that began in the span but had not ended `longestPass` seconds later,
  // and so could not be given in full (the search ends there).
  std::optional<std::int64_t> unendedPassAos;
};

struct PassSearchSettings {
  // The interval at which the curve is sampled between the refinements. Passes are found by
  // the elevation or by its rate turning between two samples, so the interval must be shorter
  // than the time between a low and a high point of the curve (a quarter orbit); a pass of
  // any length is found then, however short.
  std::int64_t sampleInterval = 60;
  std::int64_t longestPass = 2 * 86400;
};

// Every pass whose AOS falls in [spanStart, spanEnd), each in full (its LOS may lie after the
// end); a pass already in progress at spanStart is not one of them.
PassSearch findPasses(ElevationCurve& curve, std::int64_t spanStart, std::int64_t spanEnd,
                      const PassSearchSettings& settings = {});

}  // namespace pasken::predict
