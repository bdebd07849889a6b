#include "timetable/timetable_layout.h"

#include "channels/text/byte_strings.h"
#include "channels/text/number_kind.h"
#include "channels/text/number_parser.h"
#include "timetable/messages.h"

namespace pasken {

namespace {

struct CompassSector {
  double upperBound;  // the sector holds azimuths above the previous bound up to this one
  std::string_view name;
};

// North takes whatever no sector above holds: 22.5 and below, above 337.5.
constexpr CompassSector compassSectors[] = {{67.5, message::northEast},  {112.5, message::east},
                                            {157.5, message::southEast}, {202.5, message::south},
                                            {247.5, message::southWest}, {292.5, message::west},
                                            {337.5, message::northWest}};

// Replaces the four-byte field whose azimuth starts at `azimuthStart`, keeping `tailLength`
// bytes after it.
void nameDirection(std::string& record, int azimuthStart, int tailLength, int firstStep,
                   StepEntry enterStep) {
  enterStep(firstStep);
  const std::string azimuth = middlePart(record, azimuthStart, 3);
  enterStep(firstStep + 1);
  const std::string name = compassName(azimuth, enterStep);
  enterStep(firstStep + 2);
  std::string named = leftPart(record, azimuthStart - 1) + name + rightPart(record, tailLength);
  enterStep(firstStep + 3);
  record = std::move(named);
}

}  // namespace

std::string compassName(std::string_view azimuthText, StepEntry enterStep) {
  enterStep(step::compassNameBegins);
  enterStep(step::readAzimuth);
  const double azimuth = storeAs(parseNumber(azimuthText).value, NumberKind::single);
  const auto found = [&](std::string_view name) {
    enterStep(step::compassNameReturns);
    return std::string(name);
  };
  double lowerBound = 22.5;
  int testStep = step::firstCompassTest;
  for (const CompassSector& sector : compassSectors) {
    enterStep(testStep++);
    if (azimuth > lowerBound && azimuth <= sector.upperBound) return found(sector.name);
    lowerBound = sector.upperBound;
  }
  enterStep(testStep);  // the last test, north, holds for every azimuth left
  return found(message::north);
}

TimetableRow buildTimetableRow(std::string record, const RowSteps& steps, StepEntry enterStep) {
  nameDirection(record, 29, 184, steps.takeAosAzimuth, enterStep);
  nameDirection(record, 100, 113, steps.takeTcaAzimuth, enterStep);
  nameDirection(record, 171, 42, steps.takeLosAzimuth, enterStep);
  return {joinText(blanks(7), leftPart(record, 33)), middlePart(record, 90, 17),
          joinText(blanks(3), middlePart(record, 160, 16))};
}

std::string firstPageLine(std::string_view reportFirstLine) {
  return joinText(reportFirstLine, message::firstPageNumber);
}

std::string laterPageLineStart() { return joinText(blanks(73), "-"); }

}  // namespace pasken
