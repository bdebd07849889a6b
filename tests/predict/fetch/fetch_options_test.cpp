// What the fetch's options ask for: CelesTrak's groups and satellites by name or number, other
// sources by address, each address once; and the one-line refusals.
#include <gtest/gtest.h>

#include "predict/errors/report_error.h"
#include "predict/fetch/element_fetch.h"
#include "predict/report/report_options.h"

namespace pasken::predict {
namespace {

const std::string celestrak = "https://celestrak.org/NORAD/elements/gp.php?";

// Puts a station ahead of the arguments under test, so that each case lists only its fetch
// options, and returns the addresses in the order the parser gives them.
std::vector<std::string> fetchedBy(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), {"--station", "Tokyo,35.68,139.77,40"});
  return parseReportOptions(arguments).fetchAddresses;
}

TEST(FetchOptions, AskForTheAmateurGroupUnlessTheyNameOthers) {
  EXPECT_EQ(fetchedBy({"--fetch"}),
            std::vector<std::string>{celestrak + "GROUP=amateur&FORMAT=csv"});
  // An item of digits becomes a CATNR query and a name a GROUP query. The second option repeats
  // weather, which stays once, at its first place.
  EXPECT_EQ(fetchedBy({"--fetch=weather,25544,cubesat", "--fetch=weather"}),
            (std::vector<std::string>{celestrak + "GROUP=weather&FORMAT=csv",
                                      celestrak + "CATNR=25544&FORMAT=csv",
                                      celestrak + "GROUP=cubesat&FORMAT=csv"}));
  // Both spellings of the option, with a space and with an equals sign, add to one list. The third
  // address repeats the first and is dropped.
  EXPECT_EQ(fetchedBy({"--source", "http://127.0.0.1:8080/a.txt", "--source=https://example.org/b",
                       "--source", "http://127.0.0.1:8080/a.txt"}),
            (std::vector<std::string>{"http://127.0.0.1:8080/a.txt", "https://example.org/b"}));
  // Element files and fetched data together.
  const ReportOptions options =
      parseReportOptions({"--station", "T,35,139,0", "--fetch", "--fetch-timeout", "5", "a.txt"});
  EXPECT_EQ(options.fetchAddresses.size(), 1u);
  EXPECT_EQ(options.fetchTimeoutSeconds, 5);
  EXPECT_EQ(options.elementFiles, std::vector<std::string>{"a.txt"});
  // An element file alone asks for no fetch: the amateur group is the default of --fetch, not of
  // the program.
  EXPECT_TRUE(parseReportOptions({"--station", "T,35,139,0", "a.txt"}).fetchAddresses.empty());
}

// The message is compared whole, so a change to the parser's wording has to be made here too.
struct FetchRefusal {
  std::vector<std::string> arguments;
  std::string message;
};

class RefusedFetchOption : public ::testing::TestWithParam<FetchRefusal> {};

TEST_P(RefusedFetchOption, IsAUsageErrorOfOneLine) {
  std::vector<std::string> arguments = {"--station", "Tokyo,35.68,139.77,40"};
  arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  try {
    parseReportOptions(arguments);
    // Reached only if the parser throws nothing. An exception of another type is not caught below,
    // and GoogleTest reports it as a failure.
    ADD_FAILURE() << "accepted";
  } catch (const ReportError& error) {
    EXPECT_EQ(error.status(), ExitStatus::usage);
    EXPECT_EQ(error.what(), GetParam().message);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Options, RefusedFetchOption,
    ::testing::Values(
        FetchRefusal{{"--fetch=amateur,,weather"},
                     "--fetch: \"amateur,,weather\" has an empty item"},
        FetchRefusal{
            {"--fetch=GROUP=x&FORMAT=json"},
            "--fetch: \"GROUP=x&FORMAT=json\" is neither a catalogue number nor the name of "
            "a group such as amateur"},
        FetchRefusal{{"--source", "ftp://example.org/a"},
                     "--source: \"ftp://example.org/a\" is not an http:// or https:// address"},
        FetchRefusal{{"--source", "https:///a"},
                     "--source: \"https:///a\" is not an http:// or https:// address"},
        FetchRefusal{{"--source", "celestrak.org"},
                     "--source: \"celestrak.org\" is not an http:// or https:// address"},
        FetchRefusal{{"--source"}, "--source needs a value"},
        FetchRefusal{{"--fetch", "--fetch-timeout", "0"},
                     "--fetch-timeout: \"0\" is not a whole number of seconds from 1 to 600"}));

// Ages are rounded down: 7199 s is one second short of two hours and gives "1 hour". From a day
// on, left-over hours are added: 90000 s is 86400 + 3600, "1 day 1 hour". A negative age, as from
// a clock set back, reads as less than a minute.
TEST(FetchAge, SaysHowOldTheDataAre) {
  const std::pair<std::int64_t, const char*> cases[] = {
      {0, "less than a minute"},  {59, "less than a minute"}, {60, "1 minute"},
      {7199, "1 hour"},           {7200, "2 hours"},          {86399, "23 hours"},
      {86400, "1 day"},           {90000, "1 day 1 hour"},    {50 * 3600, "2 days 2 hours"},
      {-30, "less than a minute"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(describeAge(seconds), text) << seconds;
}

}  // namespace
}  // namespace pasken::predict
