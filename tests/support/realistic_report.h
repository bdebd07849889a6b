// The timetable of a realistic pass report, made from the independent list of its passes
// (tests/data/*.tsv): kept by elevation, merged by AOS, each pass a row by the rules of the
// timetable.
#pragma once

#include <string>
#include <vector>

namespace pasken::test {

inline const std::string data = PASKEN_TEST_DATA;

struct ListedPass {
  std::string satellite;
  std::string aos, tca, los;  // yyyy-mm-dd hh:mm:ss
  int aosAzimuth = 0, tcaAzimuth = 0, losAzimuth = 0, maximumElevation = 0;
};

// The passes of the list `listName` (in tests/data/).
std::vector<ListedPass> listedPasses(const std::string& listName);

// The lines of a report, without their CR LF.
std::vector<std::string> reportLines(const std::string& report);

// The rows of the listed passes kept at `threshold`, in the order of their AOS; passes that
// begin at the same second stand in the order of their sections in the report.
std::vector<std::string> expectedRows(const std::string& listName, const std::string& report,
                                      int threshold);

// The realistic reports that whole runs are tested on, each with its list of passes and the
// elevation answered.
struct RealisticCase {
  const char* report;
  const char* list;
  int threshold;
};

inline const RealisticCase realisticCases[] = {
    {"satinfo-2digit.txt", "passes-10sats-2days.tsv", 10},
    {"satinfo-2digit.txt", "passes-10sats-2days.tsv", 0},
    {"satinfo-4digit.txt", "passes-10sats-2days.tsv", 10},
    {"satinfo-ja-title.txt", "passes-10sats-2days.tsv", 10},
    {"satinfo-noblank.txt", "passes-10sats-2days.tsv", 10},
    {"satinfo-big.txt", "passes-big.tsv", 5},
};

// A test name for a case: "2digit_at_10".
std::string realisticCaseName(const RealisticCase& c);

}  // namespace pasken::test
