// One event of a pass (AOS, TCA or LOS) with the figures the report gives for it.
#pragma once

#include <cstdint>

#include "predict/propagator/orbital_elements.h"

namespace pasken::predict {

struct PassEvent {
  std::int64_t time = 0;  // seconds since 1970-01-01 00:00:00 UTC
  double azimuthDeg = 0;
  double elevationDeg = 0;
  double rangeKm = 0;
  double rangeRateKmPerS = 0;
  double heightKm = 0;  // above the WGS-84 ellipsoid
  long orbitNumber = 0;
};

struct PassEvents {
  PassEvent aos;
  PassEvent tca;
  PassEvent los;
};

// The Doppler shift in Hz of a downlink at `downlinkHz` received from a satellite at the given
// range rate; the report's downlink unless told otherwise is 437.8 MHz, the middle of the 70 cm
// amateur-satellite band.
inline constexpr double dopplerReferenceFrequencyHz = 437.8e6;
double dopplerShiftHz(double rangeRateKmPerS, double downlinkHz = dopplerReferenceFrequencyHz);

// The revolution the satellite is on at `time`: the element set's revolution number at
// epoch, plus one at each turn of its mean argument of latitude (mean anomaly plus argument of
// perigee at epoch, advanced at the mean motion) through a whole number of turns.
long orbitNumberAt(const OrbitalElements& elements, std::int64_t time);

}  // namespace pasken::predict
