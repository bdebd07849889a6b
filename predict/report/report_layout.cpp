/*
 * Formats the report's text lines from a station, a span and pass events. Small helpers turn
 * numbers into text and pad them to fixed widths, and the public methods join these pieces, so the
 * column positions are simply the sum of the widths. The captions, the rule and the event lines
 * must agree on those widths: a change to one column needs the same change in the captions and in
 * lineLength(). Times are stored in UTC and shifted to the span's zone only when written.
 */
#include "predict/report/report_layout.h"

#include <cmath>
#include <cstdio>

#include "predict/time/civil_time.h"

namespace pasken::predict {

namespace {

constexpr std::string_view headingText = "Table of AOS/LOS/TCA";

// snprintf returns the length the whole text would have had, so it is clamped to the 127
// characters that fit; a negative result, an error, gives an empty string.
template <class... Values>
std::string formatted(const char* format, Values... values) {
  char text[128];
  const int length = std::snprintf(text, sizeof text, format, values...);
  return std::string(text, length < 0 ? 0 : std::min<std::size_t>(length, sizeof text - 1));
}

// "35.6800N 139.7700E 40m" with `gap` between the parts.
std::string stationPlace(const GeodeticPosition& place, std::string_view gap) {
  // Longitudes counted eastward past 180 become western ones: 220.25 turns into -139.75 and is
  // written 139.7500W. Exactly 180 stays east.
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

// A figure right-aligned in `width` columns, its first one blank: one that needs all of them
// or more gets one blank before it all the same, so that no two figures run together.
std::string column(const std::string& figure, std::size_t width) {
  if (figure.size() >= width) return " " + figure;
  return std::string(width - figure.size(), ' ') + figure;
}

// The date caption "Date/Time (ZONE)" in `width` bytes, up to the azimuth's caption; a zone
// with minutes (UTC+5:45) is named without the parentheses to fit.
std::string dateCaption(const std::string& zoneName, std::size_t width) {
  // With a width of 19, "Date/Time (UTC+5:45)" is 20 bytes and loses its parentheses, which leaves
  // 18 and one blank; with four-digit years the width is 21 and they stay.
  const std::string caption = "Date/Time (" + zoneName + ")";
  return padded(caption.size() <= width ? caption : "Date/Time " + zoneName, width);
}

}  // namespace

ReportLayout::ReportLayout(const Station& station, const ReportSpan& span, bool fourDigitYears,
                           double downlinkHz)
    : station_(station), span_(span), fourDigitYears_(fourDigitYears), downlinkHz_(downlinkHz) {}

std::string ReportLayout::localDateTime(std::int64_t time, bool withYearDigits4,
                                        bool withSeconds) const {
  // The offset is added before the split into fields, so that the date rolls over with the hour:
  // 20:00 UTC at UTC+9 is 05:00 on the next day.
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
  // Right-aligned to the rule's end: 59 blanks before the 20 characters on a 79-byte line.
  lines.push_back(std::string(lineLength() - headingText.size(), ' ') + std::string(headingText));
  lines.push_back("Observer: " + station_.name + "  " + stationPlace(station_.position, "  ") +
                  "   Local time: " + span_.zone.label());
  lines.push_back("Sat.   :" + std::string(satelliteName));
  // The date caption fills bytes 9 to 28, up to the azimuth's caption.
  lines.push_back("Event   " + dateCaption(span_.zone.name(), 19 + widen) +
                  " Az  El     Range  R-Rate  Height      Dopp.  Orbit");
  lines.push_back(std::string("        ") +
                  (fourDigitYears_ ? "yyyy/mm/dd hh:mm:ss" : "yy/mm/dd hh:mm:ss") +
                  "  deg deg        km    km/s      km         Hz");
  lines.push_back(std::string(lineLength(), '-'));
  return lines;
}

std::string ReportLayout::eventLine(std::string_view label, const PassEvent& event) const {
  // The remainder is taken after rounding, so 359.6 is written as 0 and not as 360.
  const long azimuth = std::lround(event.azimuthDeg) % 360;
  // The widths add up to lineLength(): 8 + 17 + 5 + 4 + 10 + 8 + 8 + 11 + 7 and the last blank
  // make 79, or 81 with a 19-byte date.
  return padded(std::string(label), 8) + localDateTime(event.time, fourDigitYears_, true) +
         column(formatted("%ld", azimuth), 5) +
         column(formatted("%ld", reportedElevation(event)), 4) +
         column(formatted("%.1f", event.rangeKm), 10) +
         column(formatted("%+.3f", event.rangeRateKmPerS), 8) +
         column(formatted("%.1f", event.heightKm), 8) +
         column(formatted("%+ld", std::lround(dopplerShiftHz(event.rangeRateKmPerS, downlinkHz_))),
                11) +
         column(formatted("%ld", event.orbitNumber), 7) + " ";
}

// The event line takes its elevation from here as well, so a caller that needs the printed figure
// gets the same rounding; halves go away from zero, 9.5 to 10.
long reportedElevation(const PassEvent& event) { return std::lround(event.elevationDeg); }

}  // namespace pasken::predict
