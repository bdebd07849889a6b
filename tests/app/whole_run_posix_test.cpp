// Whole runs of pasken on the example report and on the reports that end a run early: in this
// process (runInProcess), and a few of the program itself.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/folder_test.h"
#include "tests/support/posix/in_process_run.h"
#include "tests/support/posix/pasken_run.h"
#include "tests/support/report_lines.h"
#include "tests/support/shift_jis.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken {
namespace {

using namespace test;
namespace fs = std::filesystem;

// The row of the example pass, byte by byte.
std::string exampleRow() {
  return std::string(7, ' ') + "SAT-7    02/05/12 21:03:45  " + sjis("南東") + " 21:09:10  " +
         sjis("北東") + " 41    21:14:30  " + sjis("北  ") + " ";
}

const std::string exampleReport = joinedWithCrLf(exampleReportLines());
const std::string exampleTimetable = expectedTimetableFile("EXAMPLE PASS REPORT", {exampleRow()});

class WholeRun : public FolderTest {
 protected:
  InProcessRun run(const std::string& answers) { return runInProcess(folder.path(), answers); }
  RunResult runTheProgram(const std::string& answers) { return runPasken(folder.path(), answers); }

  // A complete run: the report consumed, no work file left.
  void expectReportConsumed() {
    ASSERT_TRUE(exists("Satinfo.txt"));
    EXPECT_EQ(bytes("Satinfo.txt"), "");
    EXPECT_FALSE(exists("work.dat"));
  }
  // A failed run: the report as it was, no work file left.
  void expectReportKept(const std::string& report) {
    ASSERT_TRUE(exists("Satinfo.txt"));
    EXPECT_EQ(bytes("Satinfo.txt"), report);
    EXPECT_FALSE(exists("work.dat"));
  }
};

// Answers typed with the Japanese input method on: shown as typed, taken as their ASCII forms.
TEST_F(WholeRun, TakesFullWidthAnswersAsTheirAsciiForms) {
  give("Satinfo.txt", exampleReport);
  const InProcessRun result = run("　１０　\nＮ\nｙ\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.transcript,
            openingTranscript("　１０　", "Ｎ", "ｙ") + orderingTranscript + completionTranscript);
  EXPECT_EQ(bytes("Pasken.txt"), exampleTimetable);
  expectReportConsumed();
}

// The completion line, the beep, and a wait of three seconds before the end part.
TEST_F(WholeRun, TurnsTheExampleReportIntoTheTimetableFile) {
  give("Satinfo.txt", exampleReport);
  const InProcessRun result = run("10\nN\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.transcript,
            openingTranscript("10", "N", "Y") + orderingTranscript + completionTranscript);
  EXPECT_EQ(result.standardError, "\a") << "the beep";
  EXPECT_EQ(result.waits, std::vector<unsigned>{3000});
  EXPECT_EQ(bytes("Pasken.txt"), exampleTimetable);
  expectReportConsumed();
}

// The same run of the program itself, in pipe mode: it waits the three seconds for real.
TEST_F(WholeRun, TheProgramItselfTurnsTheExampleReportIntoTheTimetableFile) {
  give("Satinfo.txt", exampleReport);
  const RunResult result = runTheProgram("10\nN\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.transcript,
            openingTranscript("10", "N", "Y") + orderingTranscript + completionTranscript);
  EXPECT_EQ(result.standardError, "\a") << "the beep";
  EXPECT_EQ(bytes("Pasken.txt"), exampleTimetable);
  expectReportConsumed();
}

TEST_F(WholeRun, TakesFourDigitYearsAlike) {
  std::vector<std::string> lines = exampleReportLines();
  for (int n : {8, 9, 10}) lines[n] = withCentury(lines[n]);
  give("Satinfo.txt", joinedWithCrLf(lines));
  const InProcessRun result = run("10\nN\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.waits, std::vector<unsigned>{3000});
  EXPECT_EQ(bytes("Pasken.txt"), exampleTimetable);
  expectReportConsumed();
}

struct AnswerCase {
  const char* print;
  const char* file;
  bool prints;  // with no printer, printing a row is error 53 at step 191
  bool writesFile;
};

class Answers : public WholeRun, public ::testing::WithParamInterface<AnswerCase> {};

// Only N or n turns printing off; only Y or y turns the file on. An earlier Pasken.txt stays
// untouched without the file, and none of its bytes remain with it. A run that chooses neither
// says so and keeps its report, as a run that failed does.
TEST_P(Answers, DecidePrintingAndTheFile) {
  const AnswerCase answers = GetParam();
  const std::string oldTimetable(5000, 'X');
  give("Satinfo.txt", exampleReport);
  give("Pasken.txt", oldTimetable);
  const InProcessRun result =
      run(std::string("10\n") + answers.print + "\n" + answers.file + "\n\n");
  std::string transcript =
      openingTranscript("10", answers.print, answers.file) + orderingTranscript;
  if (answers.prints) transcript += errorLineTranscript(53, 191);
  if (answers.writesFile) transcript += completionTranscript;
  if (!answers.prints && !answers.writesFile) transcript += nothingChosenTranscript;
  EXPECT_EQ(result.transcript, transcript);
  EXPECT_EQ(result.waits,
            answers.writesFile ? std::vector<unsigned>{3000} : std::vector<unsigned>{});
  EXPECT_EQ(bytes("Pasken.txt"), answers.writesFile ? exampleTimetable : oldTimetable);
  if (answers.prints || !answers.writesFile) {
    EXPECT_EQ(result.exitStatus, 1);
    expectReportKept(exampleReport);
  } else {
    EXPECT_EQ(result.exitStatus, 0);
    expectReportConsumed();
  }
}

INSTANTIATE_TEST_SUITE_P(
    PrintAndFile, Answers,
    ::testing::Values(AnswerCase{"N", "Y", false, true}, AnswerCase{"n", "y", false, true},
                      AnswerCase{"N", "yes", false, false}, AnswerCase{"N", "N", false, false},
                      AnswerCase{"n", "n", false, false}, AnswerCase{"N", "x", false, false},
                      AnswerCase{"N", "", false, false}, AnswerCase{"Y", "Y", true, true},
                      AnswerCase{"y", "N", true, false}, AnswerCase{"", "Y", true, true},
                      AnswerCase{"no", "y", true, true}, AnswerCase{"yes", "", true, false},
                      AnswerCase{"x", "Y", true, true}),
    [](const ::testing::TestParamInfo<AnswerCase>& info) {
      const auto spelled = [](std::string answer) {
        return answer.empty() ? std::string("empty") : answer;
      };
      return "print_" + spelled(info.param.print) + "_file_" + spelled(info.param.file);
    });

// Without any locale (an empty LC_ALL counts as none) the program's transcript is UTF-8 all
// the same, the typed answers shown back in it. Neither output is chosen, so the report stays.
TEST_F(WholeRun, WithoutALocaleTheTranscriptIsUtf8) {
  give("Satinfo.txt", exampleReport);
  const RunResult result = runPasken(folder.path(), "10\nN\nN\n", Printer::none,
                                     {.arguments = {}, .environment = {"LC_ALL="}});
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript,
            openingTranscript("10", "N", "N") + orderingTranscript + nothingChosenTranscript);
  EXPECT_FALSE(exists("Pasken.txt"));
  expectReportKept(exampleReport);
}

TEST_F(WholeRun, PrintsNothingWithoutAKeptPass) {
  give("Satinfo.txt", exampleReport);
  const InProcessRun result = run("42\nY\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.waits, std::vector<unsigned>{3000});
  EXPECT_EQ(result.transcript,
            openingTranscript("42", "Y", "Y") + orderingTranscript + completionTranscript);
  EXPECT_EQ(bytes("Pasken.txt"), "\x1A");
  expectReportConsumed();
}

TEST_F(WholeRun, SaysSoWhenThereIsNoPassReport) {
  give("Pasken.txt", "OLD");
  give("work.dat", "LEFT OVER");
  const InProcessRun result = run("10\nN\nY\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript,
            openingTranscript("10", "N", "Y") + "\n\nSatinfo.txtが見つかりません\n");
  EXPECT_FALSE(exists("Satinfo.txt"));
  EXPECT_EQ(bytes("work.dat"), "LEFT OVER") << "another run's, or left behind: not this run's";
  EXPECT_EQ(bytes("Pasken.txt"), "OLD") << "no empty timetable over an earlier one";
}

TEST_F(WholeRun, ReportsAnEmptyPassReportAndKeepsIt) {
  give("Satinfo.txt", "");
  const InProcessRun result = run("10\nN\nY\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript, openingTranscript("10", "N", "Y") +
                                   "Satinfo.txt にデータがありません\n" +
                                   errorLineTranscript(44, 23));
  expectReportKept("");
  EXPECT_FALSE(exists("Pasken.txt"));
}

TEST_F(WholeRun, FindsTheReportEmptyAfterACompleteRun) {
  give("Satinfo.txt", exampleReport);
  ASSERT_EQ(run("10\nN\nY\n").exitStatus, 0);
  const InProcessRun second = run("10\nN\nY\n\n");
  EXPECT_EQ(second.exitStatus, 1);
  EXPECT_NE(second.transcript.find(errorLineTranscript(44, 23)), std::string::npos);
}

TEST_F(WholeRun, TakesAReportOfOneLineBreakAsOneWithoutPasses) {
  give("Satinfo.txt", "\r\n");
  const InProcessRun result = run("10\nY\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.waits, std::vector<unsigned>{3000});
  EXPECT_EQ(result.transcript,
            openingTranscript("10", "Y", "Y") + orderingTranscript + completionTranscript);
  EXPECT_EQ(bytes("Pasken.txt"), "\x1A");
  expectReportConsumed();
}

TEST_F(WholeRun, DropsALastPassWithoutItsSeparatorLine) {
  std::vector<std::string> lines = exampleReportLines();
  lines.pop_back();
  give("Satinfo.txt", joinedWithCrLf(lines));
  const InProcessRun result = run("10\nN\nY\n");
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_EQ(result.waits, std::vector<unsigned>{3000});
  EXPECT_EQ(result.transcript,
            openingTranscript("10", "N", "Y") + orderingTranscript + completionTranscript);
  EXPECT_EQ(bytes("Pasken.txt"), "\x1A");
  expectReportConsumed();
}

TEST_F(WholeRun, StopsAtANameLineShorterThanEightBytes) {
  std::vector<std::string> lines = exampleReportLines();
  lines[4] = "Sat.";
  const std::string report = joinedWithCrLf(lines);
  give("Satinfo.txt", report);
  const InProcessRun result = run("10\nN\nY\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript, openingTranscript("10", "N", "Y") + errorLineTranscript(5, 36));
  EXPECT_FALSE(exists("Pasken.txt"));
  expectReportKept(report);
}

// A Pasken.txt that cannot be written fails once; the file phase is not entered again.
TEST_F(WholeRun, ReportsATimetableFileThatCannotBeWrittenOnce) {
  give("Satinfo.txt", exampleReport);
  fs::create_directory(path("Pasken.txt"));
  const InProcessRun result = run("10\nN\nY\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript,
            openingTranscript("10", "N", "Y") + orderingTranscript + errorLineTranscript(75, 214));
  expectReportKept(exampleReport);
}

// The handler takes the first error of a run and no other: the print that fails without a
// printer is reported and the run goes on to the file; the file that then cannot be written is
// an error that no handler takes, and the run ends at once with the report kept.
TEST_F(WholeRun, TakesOnlyTheFirstErrorOfARun) {
  give("Satinfo.txt", exampleReport);
  fs::create_directory(path("Pasken.txt"));
  const InProcessRun result = run("10\nY\nY\n\n\n");
  EXPECT_EQ(result.exitStatus, 1);
  EXPECT_EQ(result.transcript, openingTranscript("10", "Y", "Y") + orderingTranscript +
                                   errorLineTranscript(53, 191) + untrappedTranscript(75, 214));
  EXPECT_EQ(bytes("Satinfo.txt"), exampleReport);
  EXPECT_TRUE(fs::is_directory(path("Pasken.txt")));
}

// A report that ended inside a group leaves the handler busy: the next error is untrapped, and
// the run ends at once, leaving the work file and the report as they are.
TEST_F(WholeRun, EndsAtTheFirstErrorAfterAReportThatEndedInsideAGroup) {
  std::vector<std::string> lines = exampleReportLines();
  for (int n : {8, 9, 10}) lines.push_back(exampleReportLines()[n]);
  const std::string report = joinedWithCrLf(lines);
  give("Satinfo.txt", report);
  for (const char* keyForTheReport : {"\n", ""}) {
    const InProcessRun result = run(std::string("10\nY\nY\n") + keyForTheReport);
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_EQ(result.transcript, openingTranscript("10", "Y", "Y") + orderingTranscript +
                                     untrappedTranscript(53, 191));
    EXPECT_EQ(bytes("Satinfo.txt"), report);
    EXPECT_EQ(bytes("work.dat"), exampleRecord() + "\r\n\x1A");
    EXPECT_FALSE(exists("Pasken.txt"));
  }
}

// The program itself: Ctrl+C typed at a question interrupts: the pause text with the step, a
// key, the end with status 2.
TEST_F(WholeRun, EndsWithStatusTwoWhenInterrupted) {
  give("Satinfo.txt", exampleReport);
  const RunResult result = runTheProgram("10\nN\n\x03\n\n");
  EXPECT_EQ(result.exitStatus, 2);
  EXPECT_EQ(result.transcript, bannerTranscript() + "      無視する最大仰角の値は ? 10\n" +
                                   "      プリンタに出力しますか？ [Y/N]? N\n" +
                                   "      ファイルに出力しますか？ [Y/N]? " +
                                   "\n中断しました PASKEN[18行] \n任意のキーを押してください\n");
  EXPECT_EQ(bytes("Satinfo.txt"), exampleReport);
  EXPECT_FALSE(exists("work.dat"));
}

TEST_F(WholeRun, EndsWithStatusTwoWhenInputEndsWhileItWaits) {
  give("Satinfo.txt", exampleReport);
  const RunResult atQuestion = runTheProgram("10\n");
  EXPECT_EQ(atQuestion.exitStatus, 2);
  // The question's line is ended, so that what follows the program starts on a line of its own.
  EXPECT_EQ(atQuestion.transcript, bannerTranscript() + "      無視する最大仰角の値は ? 10\n" +
                                       "      プリンタに出力しますか？ [Y/N]? \n");
  EXPECT_EQ(bytes("Satinfo.txt"), exampleReport);
  EXPECT_FALSE(exists("work.dat"));

  give("Satinfo.txt", "");
  const RunResult atPause = runTheProgram("10\nN\nY\n");
  EXPECT_EQ(atPause.exitStatus, 2);
  EXPECT_EQ(bytes("Satinfo.txt"), "");
}

}  // namespace
}  // namespace pasken
