/*
 * Turns a pass record into the three texts of a timetable row and builds the page lines or their
 * start. The row builder first overwrites the record's three direction fields with compass names,
 * worked out from the azimuth text, and only then cuts the parts, so that the cuts contain the
 * names. Nothing is kept between calls, and the caller's step numbers let paper and file share the
 * code.
 */
#include "timetable/timetable_layout.h"

#include "channels/text/byte_strings.h"
#include "channels/text/number_kind.h"
#include "channels/text/number_parser.h"
#include "timetable/messages.h"
#include "timetable/work_file.h"

namespace pasken {

namespace {

struct CompassSector {
  double upperBound;  // the sector holds azimuths above the previous bound up to this one
  std::string_view name;
  int testStep;
};

// North takes whatever no sector above holds: 22.5 and below, above 337.5.
constexpr CompassSector compassSectors[] = {
    {67.5, message::northEast, step::testNorthEast},  {112.5, message::east, step::testEast},
    {157.5, message::southEast, step::testSouthEast}, {202.5, message::south, step::testSouth},
    {247.5, message::southWest, step::testSouthWest}, {292.5, message::west, step::testWest},
    {337.5, message::northWest, step::testNorthWest}};

// Writes the compass name of the azimuth in `azimuth` over the direction field `direction`.
void nameDirection(std::string& record, RecordBytes azimuth, RecordBytes direction,
                   const DirectionSteps& steps, StepEntry enterStep) {
  enterStep(steps.takeAzimuth);
  const std::string degrees = recordBytes(record, azimuth);
  enterStep(steps.callCompassName);
  const std::string name = compassName(degrees, enterStep);
  enterStep(steps.joinName);
  // The name must be as long as the direction field: the bytes after the field are joined on
  // behind it, so another length would shift the later fields, which are still to be read by fixed
  // position.
  std::string named = withRecordBytes(record, direction, name);
  enterStep(steps.storeRecord);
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
  for (const CompassSector& sector : compassSectors) {
    enterStep(sector.testStep);
    // A bound belongs to the sector below it: 67.5 is north-east, 67.6 is east. An azimuth of 10
    // fails this test in each sector, since the lower bounds only rise from 22.5, and is left for
    // north, as is 350, which lies above the last bound.
    if (azimuth > lowerBound && azimuth <= sector.upperBound) return found(sector.name);
    lowerBound = sector.upperBound;
  }
  enterStep(step::testNorth);  // the last test holds for every azimuth left
  return found(message::north);
}

TimetableRow buildTimetableRow(std::string record, const RowSteps& steps, StepEntry enterStep) {
  using namespace recordField;
  nameDirection(record, aosAzimuth, aosDirection, steps.aosDirection, enterStep);
  nameDirection(record, tcaAzimuth, tcaDirection, steps.tcaDirection, enterStep);
  nameDirection(record, losAzimuth, losDirection, steps.losDirection, enterStep);
  return {joinText(blanks(7), recordBytes(record, aosRowPart)), recordBytes(record, tcaRowPart),
          joinText(blanks(3), recordBytes(record, losRowPart))};
}

std::string firstPageLine(std::string_view reportFirstLine) {
  return joinText(reportFirstLine, message::firstPageNumber);
}

std::string laterPageLineStart() { return joinText(blanks(73), "-"); }

}  // namespace pasken
