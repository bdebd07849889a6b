#include "predict/passes/pass_search.h"

#include <utility>

namespace pasken::predict {

namespace {

bool aboveHorizon(const ElevationSample& sample) { return sample.elevationDeg >= 0; }
bool rising(const ElevationSample& sample) { return sample.rateDegPerS > 0; }

class Search {
 public:
  Search(ElevationCurve& curve, std::int64_t spanStart, std::int64_t spanEnd,
         const PassSearchSettings& settings)
      : curve_(curve), spanStart_(spanStart), spanEnd_(spanEnd), settings_(settings) {}

  PassSearch run() {
    // One second before the start: a satellite already up then is in a pass that began
    // before the span.
    std::int64_t time = spanStart_ - 1;
    ElevationSample sample = at(time);
    if (aboveHorizon(sample)) {
      std::int64_t up = time;
      while (aboveHorizon(sample)) {
        if (time >= spanEnd_) {
          result_.aboveAllTheSpan = true;
          return std::move(result_);
        }
        up = time;
        time += settings_.sampleInterval;
        sample = at(time);
      }
      result_.losOfPassInProgress = lastAtOrAbove(up, time);
    }
    while (time < spanEnd_) {
      const std::int64_t next = time + settings_.sampleInterval;
      ElevationSample nextSample = at(next);
      if (aboveHorizon(nextSample)) {
        const std::int64_t aos = firstAtOrAbove(time, next);
        if (aos >= spanEnd_) break;
        if (!followPass(aos, next, nextSample, time, sample)) break;
        continue;
      }
      if (rising(sample) && !rising(nextSample)) {
        // A peak between two samples below the horizon: a short pass, if it reaches 0.
        const std::int64_t peak = peakBetween(time, next);
        if (aboveHorizon(at(peak))) {
          const std::int64_t aos = firstAtOrAbove(time, peak);
          if (aos >= spanEnd_) break;
          result_.passes.push_back({aos, peak, lastAtOrAbove(peak, next)});
        }
      }
      time = next;
      sample = nextSample;
    }
    return std::move(result_);
  }

 private:
  ElevationSample at(std::int64_t second) { return curve_.at(second); }

  // Follows the pass that rose at `aos` and is up at the sample `up`, to its first sample
  // below the horizon, which it leaves in `time` and `sample`. False when the pass does not
  // end within the longest pass.
  bool followPass(std::int64_t aos, std::int64_t up, ElevationSample upSample, std::int64_t& time,
                  ElevationSample& sample) {
    Pass pass{aos, aos, aos};
    std::int64_t previous = aos;
    ElevationSample previousSample = at(aos);
    double highest = previousSample.elevationDeg;
    const auto consider = [&](std::int64_t second, double elevation) {
      if (elevation > highest) {
        highest = elevation;
        pass.tca = second;
      }
    };
    std::int64_t current = up;
    ElevationSample currentSample = upSample;
    for (;;) {
      if (rising(previousSample) && !rising(currentSample)) {
        const std::int64_t peak = peakBetween(previous, current);
        consider(peak, at(peak).elevationDeg);
      }
      if (!aboveHorizon(currentSample)) break;
      consider(current, currentSample.elevationDeg);
      if (current - aos > settings_.longestPass) {
        result_.unendedPassAos = aos;
        return false;
      }
      previous = current;
      previousSample = currentSample;
      current += settings_.sampleInterval;
      currentSample = at(current);
    }
    pass.los = lastAtOrAbove(previous, current);
    consider(pass.los, at(pass.los).elevationDeg);
    result_.passes.push_back(pass);
    time = current;
    sample = currentSample;
    return true;
  }

  // The seconds in [from, to] on either side of where `holds` turns false, where it holds at
  // `from` and not at `to`: a bisection that looks at the curve only in between.
  template <typename Test>
  std::pair<std::int64_t, std::int64_t> turnBetween(std::int64_t from, std::int64_t to,
                                                    Test holds) {
    while (to - from > 1) {
      const std::int64_t middle = from + (to - from) / 2;
      (holds(at(middle)) ? from : to) = middle;
    }
    return {from, to};
  }

  // The first second at or above the horizon in (below, above]; `below` is under it.
  std::int64_t firstAtOrAbove(std::int64_t below, std::int64_t above) {
    return turnBetween(below, above, [](const ElevationSample& s) { return !aboveHorizon(s); })
        .second;
  }

  // The last second at or above the horizon in [above, below); `below` is under it.
  std::int64_t lastAtOrAbove(std::int64_t above, std::int64_t below) {
    return turnBetween(above, below, aboveHorizon).first;
  }

  // The whole second of greatest elevation in [from, to], where the curve rises at `from`
  // and no longer rises at `to`: the curve turns between the last rising second and the next.
  std::int64_t peakBetween(std::int64_t from, std::int64_t to) {
    const auto [lastRising, firstNotRising] = turnBetween(from, to, rising);
    return at(firstNotRising).elevationDeg > at(lastRising).elevationDeg ? firstNotRising
                                                                         : lastRising;
  }

  ElevationCurve& curve_;
  std::int64_t spanStart_;
  std::int64_t spanEnd_;
  PassSearchSettings settings_;
  PassSearch result_;
};

}  // namespace

PassSearch findPasses(ElevationCurve& curve, std::int64_t spanStart, std::int64_t spanEnd,
                      const PassSearchSettings& settings) {
  return Search(curve, spanStart, spanEnd, settings).run();
}

}  // namespace pasken::predict
