#include "predict/report/report_layout.h"

#include <cmath>
#include <cstdio>

#include "predict/time/civil_time.h"

namespace pasken::predict {

namespace {

constexpr std::string_view headingText = "Table of AOS/LOS/TCA";

template <class... Values>
std::string formatted(const char* format, Values... values) {
  char text[128];
  const int length = std::snprintf(text, sizeof text, format, values...);
  return std::string(text, length < 0 ? 0 : std::min<std::size_t>(length, sizeof text - 1));
}

// "35.6800N 139.7700E 40m" with `gap` between the parts.
std::string stationPlace(const GeodeticPosition& place, std::string_view gap) {
  double longitude = place.longitudeDeg > 180 ? place.longitudeDeg - 360 : place.longitudeDeg;
  std::string text =
      formatted("%.4f%c", std::abs(place.latitudeDeg), place.latitudeDeg < 0 ? 'S' : 'N');
  text += gap;
  text += formatted("%.4f%c", std::abs(longitude), longitude < 0 ? 'W' : 'E');
  text += gap;
  text += formatted("%ldm", std::lround(place.heightKm * 1000));
  return text;
}

std::string padded(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

}  // namespace

ReportLayout::ReportLayout(const Station& station, const ReportSpan& span, bool fourDigitYears)
    : station_(station), span_(span), fourDigitYears_(fourDigitYears) {}

std::string ReportLayout::localDateTime(std::int64_t time, bool withYearDigits4,
                                        bool withSeconds) const {
  const CivilTime local = civilFromSeconds(time + span_.zone.offsetSeconds());
  std::string text =
      withYearDigits4 ? formatted("%04d", local.year) : formatted("%02d", local.year % 100);
  text += formatted("/%02d/%02d %02d:%02d", local.month, local.day, local.hour, local.minute);
  if (withSeconds) text += formatted(":%02d", local.second);
  return text;
}

std::string ReportLayout::firstLine() const {
  return "SATELLITE PASS REPORT  Observer: " + station_.name + " " +
         stationPlace(station_.position, " ") +
         "  Span: " + localDateTime(span_.start, true, false) + " - " +
         localDateTime(span_.end, true, false) + " " + span_.zone.label();
}

std::vector<std::string> ReportLayout::headingLines(std::string_view satelliteName) const {
  const std::size_t widen = fourDigitYears_ ? 2 : 0;
  std::vector<std::string> lines;
  lines.push_back(std::string(lineLength() - headingText.size(), ' ') + std::string(headingText));
  lines.push_back("Observer: " + station_.name + "  " + stationPlace(station_.position, "  ") +
                  "   Local time: " + span_.zone.label());
  lines.push_back("Sat.   :" + std::string(satelliteName));
  // The date caption fills bytes 9 to 28, up to the azimuth's caption.
  lines.push_back("Event   " + padded("Date/Time (" + span_.zone.name() + ")", 19 + widen) +
                  " Az  El     Range  R-Rate  Height      Dopp.  Orbit");
  lines.push_back(std::string("        ") +
                  (fourDigitYears_ ? "yyyy/mm/dd hh:mm:ss" : "yy/mm/dd hh:mm:ss") +
                  "  deg deg        km    km/s      km         Hz");
  lines.push_back(std::string(lineLength(), '-'));
  return lines;
}

std::string ReportLayout::eventLine(std::string_view label, const PassEvent& event) const {
  const long azimuth = std::lround(event.azimuthDeg) % 360;
  return padded(std::string(label), 8) + localDateTime(event.time, fourDigitYears_, true) +
         formatted("  %3ld %3ld%10.1f%+8.3f%8.1f%+11ld%7ld ", azimuth,
                   std::lround(event.elevationDeg), event.rangeKm, event.rangeRateKmPerS,
                   event.heightKm, std::lround(dopplerShiftHz(event.rangeRateKmPerS)),
                   event.orbitNumber);
}

}  // namespace pasken::predict
