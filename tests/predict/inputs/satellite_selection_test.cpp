/*
 * Checks how a list of element sets is cut down to one per satellite, and how the items of --sats
 * pick from such a list. The sets are built in memory with just a name, a number and an epoch, so
 * no file is read. Results are mostly compared as lists of catalogue numbers, which shows both the
 * choice and its order.
 */
#include "predict/inputs/satellite_selection.h"

#include <gtest/gtest.h>

#include "predict/errors/report_error.h"

namespace pasken::predict {
namespace {

OrbitalElements set(const char* name, int number, double epoch) {
  OrbitalElements elements;
  elements.name = name;
  elements.catalogNumber = number;
  elements.epochJulianDate = epoch;
  return elements;
}

std::vector<int> numbersOf(const std::vector<OrbitalElements>& sets) {
  std::vector<int> numbers;
  for (const auto& s : sets) numbers.push_back(s.catalogNumber);
  return numbers;
}

TEST(SatelliteSelection, EachSatelliteOnceByItsNewestSet) {
  // Satellites are told apart by number, not name: the two ISS names are one satellite. Its set of
  // epoch 12 replaces that of epoch 10 but keeps the earlier place, while AO-7's later entry of
  // epoch 9 is dropped.
  const auto distinct = distinctSatellites({set("AO-7", 7530, 10), set("ISS", 25544, 10),
                                            set("ISS (ZARYA)", 25544, 12), set("AO-7", 7530, 9)});
  ASSERT_EQ(numbersOf(distinct), (std::vector<int>{7530, 25544}));
  EXPECT_EQ(distinct[0].epochJulianDate, 10);
  EXPECT_EQ(distinct[1].name, "ISS (ZARYA)");
}

TEST(SatelliteSelection, ByNumberOrNameInTheOrderAsked) {
  const std::vector<OrbitalElements> sets = {set("AO-7", 7530, 1), set("ISS", 25544, 1),
                                             set("BEESAT", 35933, 1), set("SO-50", 27607, 1)};
  // No items means all the sets, in their own order.
  EXPECT_EQ(numbersOf(selectSatellites(sets, {})), (std::vector<int>{7530, 25544, 35933, 27607}));
  // Names match in either case, and "25544" adds nothing because "iss" has already picked that
  // satellite.
  EXPECT_EQ(numbersOf(selectSatellites(sets, {"so-50", "7530", "iss", "25544"})),
            (std::vector<int>{27607, 7530, 25544}));
  // The whole name: "BEESAT" is not "BEESAT-2".
  EXPECT_EQ(numbersOf(selectSatellites(sets, {"BEESAT"})), (std::vector<int>{35933}));
}

TEST(SatelliteSelection, AnUnknownSatelliteIsADataError) {
  const std::vector<OrbitalElements> sets = {set("AO-7", 7530, 1)};
  // An item of digits is looked up as a catalogue number, and the message says so; other text is
  // reported as a name.
  for (const auto& [item, message] :
       {std::pair<const char*, const char*>{
            "AO-8", "--sats: no element set named \"AO-8\" in the files given"},
        std::pair<const char*, const char*>{
            "99999", "--sats: no element set of catalogue number 99999 in the files given"}}) {
    try {
      selectSatellites(sets, {item});
      ADD_FAILURE() << item;
    } catch (const ReportError& error) {
      EXPECT_EQ(error.status(), ExitStatus::dataError);
      EXPECT_EQ(std::string(error.what()), message);
    }
  }
}

}  // namespace
}  // namespace pasken::predict
