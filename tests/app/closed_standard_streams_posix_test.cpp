// The program itself started with standard streams closed (`pasken >&-`, `2>&-`): the files it
// opens must not take their numbers, or the console's lines and the beep would be written into
// the timetable. What goes to a closed stream is thrown away; the run is the undisturbed one.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/support/case_names.h"
#include "tests/support/folder_test.h"
#include "tests/support/posix/pasken_run.h"
#include "tests/support/realistic_report.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;

struct ClosedStreamsCase {
  const char* name;
  std::vector<int> closed;
};

class ClosedStreams : public FolderTest, public ::testing::WithParamInterface<ClosedStreamsCase> {};

TEST_P(ClosedStreams, LeaveTheTimetableAndTheOpenStreamsAsAnUndisturbedRun) {
  const std::vector<int>& closed = GetParam().closed;
  const std::string report = fileBytes(data + "/satinfo-2digit.txt");
  give("Satinfo.txt", report);
  const RunResult result =
      runPasken(folder.path(), "10\nN\nY\n", Printer::none, {.closedStreams = closed});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(bytes("Pasken.txt"),
            expectedTimetableFile(reportLines(report)[0],
                                  expectedRows("passes-10sats-2days.tsv", report, 10)));
  EXPECT_EQ(bytes("Satinfo.txt"), "");
  EXPECT_FALSE(exists("work.dat"));
  // The streams left open get what they get in any run; runPasken keeps nothing of a closed one.
  const auto isClosed = [&](int stream) {
    return std::count(closed.begin(), closed.end(), stream) > 0;
  };
  EXPECT_EQ(result.transcript, isClosed(1) ? ""
                                           : openingTranscript("10", "N", "Y") +
                                                 orderingTranscript + completionTranscript);
  EXPECT_EQ(result.standardError, isClosed(2) ? "" : "\a") << "the beep";
}

INSTANTIATE_TEST_SUITE_P(Streams, ClosedStreams,
                         ::testing::Values(ClosedStreamsCase{"output", {1}},
                                           ClosedStreamsCase{"error", {2}},
                                           ClosedStreamsCase{"output_and_error", {1, 2}}),
                         [](const ::testing::TestParamInfo<ClosedStreamsCase>& info) {
                           return caseName(info.param.name);
                         });

class ClosedInput : public FolderTest {};

// Without standard input no answer comes: the run ends at the first question as when its input
// ends there, and the report stays as it was.
TEST_F(ClosedInput, EndsTheRunAsInputThatEndsAtTheFirstQuestion) {
  const std::string report = fileBytes(data + "/satinfo-2digit.txt");
  give("Satinfo.txt", report);
  const RunResult ended = runPasken(folder.path(), "");
  const RunResult closed = runPasken(folder.path(), "", Printer::none, {.closedStreams = {0}});
  EXPECT_EQ(closed.exitStatus, 2);
  EXPECT_EQ(closed.exitStatus, ended.exitStatus);
  EXPECT_EQ(closed.transcript, ended.transcript);
  EXPECT_EQ(closed.transcript, bannerTranscript() + "      無視する最大仰角の値は ? \n");
  EXPECT_EQ(bytes("Satinfo.txt"), report);
  EXPECT_FALSE(exists("Pasken.txt"));
  EXPECT_FALSE(exists("work.dat"));
}

}  // namespace
}  // namespace pasken
