// Whole runs of pasken in a real terminal: the dialogue as the user sees it and types it.
#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>

#include "tests/support/generated_report.h"
#include "tests/support/posix/pasken_process.h"
#include "tests/support/posix/private_print_server.h"
#include "tests/support/posix/terminal_run.h"
#include "tests/support/realistic_report.h"
#include "tests/support/timetable_expectation.h"
#include "tests/support/transcript.h"

namespace pasken::test {
namespace {

const std::string sampleReport = std::string(PASKEN_TEST_DATA) + "/../../samples/Satinfo.txt";

// The questions as the screen shows them before anything is typed (the trailing blank of
// "? " is not seen).
const std::string elevationQuestion = "      無視する最大仰角の値は ?";
const std::string printQuestion = "      プリンタに出力しますか？ [Y/N]?";
const std::string fileQuestion = "      ファイルに出力しますか？ [Y/N]?";
const std::string sortingStarts = "      並べ替えを開始します";
const std::string fileWritten = "      結果をカレントフォルダの Pasken.txt に出力しました";
const std::string retry = "もう一度入力してください";
const std::string printerWait = "      プリンタの応答を待っています";

void copySampleReport(const std::string& folder) {
  std::filesystem::copy_file(sampleReport, folder + "/Satinfo.txt");
}

// A pass report that takes the program a while to read: the sample's satellites many times
// over. With an elevation of 90 no pass is kept.
void copyLongReport(const std::string& folder) {
  std::string sample = contentIfAny(sampleReport);
  std::size_t body = sample.find('\n') + 1;
  std::ofstream report(folder + "/Satinfo.txt", std::ios::binary);
  report << sample.substr(0, body);
  for (int copy = 0; copy < 400; ++copy) report << sample.substr(body);
}

// Gone, or a zombie that nobody has reaped yet.
bool processEnded(int pid) {
  std::string stat;
  try {
    stat = contentIfAny("/proc/" + std::to_string(pid) + "/stat");
  } catch (const std::runtime_error&) {  // gone between looking and reading
  }
  std::size_t afterName = stat.rfind(')');
  return afterName == std::string::npos || stat.compare(afterName, 3, ") Z") == 0;
}

struct PaskenRun : TerminalRun {
  // `environment` goes before the command ("LC_ALL=C "), `before` is a command run before it
  // in the same terminal.
  explicit PaskenRun(const std::function<void(const std::string&)>& prepare = copySampleReport,
                     int columns = 100, const std::string& environment = "",
                     const std::string& before = "", int rows = 30)
      : TerminalRun(before + environment + PASKEN_EXECUTABLE, columns, prepare, rows) {}

  std::string file(const std::string& name) const {
    return contentIfAny(workFolder() + "/" + name);
  }
  bool exists(const std::string& name) const {
    return std::filesystem::exists(workFolder() + "/" + name);
  }

  // A report waits for a key: the key ends the run with `status`, the terminal given back and
  // the pass report as it was.
  void expectEndAfterAKey(int status, const std::string& report, const std::string& key = "Enter") {
    terminal().press({key});
    ASSERT_TRUE(waitForEnd()) << terminal().screenText();
    EXPECT_EQ(exitStatus(), status);
    EXPECT_TRUE(settingsRestored());
    EXPECT_EQ(file("Satinfo.txt"), report);
  }

  // Waits for `question`, types `answer` and Enter.
  void answer(const std::string& question, const std::string& typed) {
    ASSERT_TRUE(terminal().waitForText(question)) << terminal().screenText();
    terminal().type(typed);
    terminal().press({"Enter"});
  }
};

// The elevation is typed as "120" and edited into "10" with Left, Backspace, Insert (typing
// over) and "1"; the timetable is the one the sample's pass list gives at 10 degrees.
TEST(PaskenInTerminal, ACompleteRunAnswered10NYWithTheElevationEdited) {
  PaskenRun run;
  TmuxSession& terminal = run.terminal();
  ASSERT_TRUE(terminal.waitForText(elevationQuestion)) << terminal.screenText();
  terminal.type("120");
  terminal.press({"Left", "Left", "BSpace", "IC"});  // "20", overwriting from its start
  terminal.type("1");                                // "10"
  ASSERT_TRUE(terminal.waitForText(elevationQuestion + " 10\n")) << terminal.screenText();
  terminal.press({"Enter"});
  run.answer(printQuestion, "N");
  run.answer(fileQuestion, "Y");
  ASSERT_TRUE(run.waitForEnd()) << terminal.screenText();
  std::string screen = terminal.screenText();
  std::string stars = "     " + std::string(54, '*');
  EXPECT_EQ(
      screen.find(stars + "\n\n                   衛星時刻表印刷プログラム\n\n         ver 2.0"),
      0u)
      << screen;
  EXPECT_NE(
      screen.find("\n" + stars + "\n\n\n\n" + elevationQuestion + " 10\n" + printQuestion + " N\n" +
                  fileQuestion + " Y\n" + sortingStarts + "\n\n" + fileWritten + "\n"),
      std::string::npos)
      << screen;
  EXPECT_EQ(screen.find(retry), std::string::npos);
  EXPECT_EQ(run.exitStatus(), 0);
  EXPECT_TRUE(run.settingsRestored());
  const std::string report = contentIfAny(sampleReport);
  EXPECT_EQ(run.file("Pasken.txt"),
            test::expectedTimetableFile(test::reportLines(report)[0],
                                        test::expectedRows("passes-10sats-2days.tsv", report, 10)));
  EXPECT_FALSE(run.exists("work.dat"));
  EXPECT_EQ(run.file("Satinfo.txt"), "");
}

// 1,037 passes of which 1,024, as many as the timetable holds, reach 11 degrees: a timetable
// that ends without the completion line and its wait. At 10 degrees all 1,037 would be kept,
// one too many for the timetable.
const std::string fullTitle = "FULL TIMETABLE";
const std::vector<test::GeneratedSection> fullSections = test::interleavedSections(1037, 3);
void giveFullReport(const std::string& folder) {
  std::ofstream(folder + "/Satinfo.txt", std::ios::binary)
      << test::generatedReport(fullTitle, fullSections);
}

// In the C locale and a terminal of 60 columns: the Japanese text shows, the double-byte
// characters typed stand on their cells, the answer's row is cut at the screen's edge, and
// the answer taken is the one the screen shows.
TEST(PaskenInTerminal, ARunInTheCLocaleInANarrowTerminal) {
  PaskenRun run(giveFullReport, 60, "LC_ALL=C ");
  TmuxSession& terminal = run.terminal();
  ASSERT_TRUE(terminal.waitForText(elevationQuestion)) << terminal.screenText();
  terminal.type(std::string("α×").append(40, 'x'));  // the question takes 31 columns
  ASSERT_TRUE(terminal.waitForText(elevationQuestion + " α × " + std::string(25, 'x') + "\n"))
      << terminal.screenText();
  terminal.press({"Home"});
  terminal.type("11");
  terminal.press({"C-e"});  // erases the rest
  ASSERT_TRUE(terminal.waitForText(elevationQuestion + " 11\n")) << terminal.screenText();
  EXPECT_TRUE(terminal.waitForCursor(33, 10)) << terminal.screenText();
  terminal.press({"Enter"});
  run.answer(printQuestion, "N");
  run.answer(fileQuestion, "Y");
  ASSERT_TRUE(run.waitForEnd()) << terminal.screenText();
  EXPECT_EQ(run.exitStatus(), 0);
  std::vector<std::string> screen = terminal.screen();
  const std::string stars = std::string("     ").append(54, '*');
  std::vector<std::string> expected = {stars,
                                       "",
                                       "                   衛星時刻表印刷プログラム",
                                       "",
                                       "         ver 2.0   Pasken satellite timetable",
                                       "",
                                       stars,
                                       "",
                                       "",
                                       "",
                                       elevationQuestion + " 11",
                                       printQuestion + " N",
                                       fileQuestion + " Y",
                                       sortingStarts,
                                       ""};
  ASSERT_GE(screen.size(), expected.size());
  EXPECT_EQ(std::vector<std::string>(screen.begin(), screen.begin() + expected.size()), expected)
      << terminal.screenText();
  EXPECT_EQ(run.file("Pasken.txt"),
            test::expectedTimetableFile(fullTitle, test::expectedRows(fullSections, 11)));
  EXPECT_EQ(run.file("Satinfo.txt"), "");
  EXPECT_TRUE(run.settingsRestored());
}

// The lines the terminal showed before the program, and its history, stay as they were while
// the terminal is narrowed below the width of the answer and widened again: only the
// program's own row is painted again, in place.
TEST(PaskenInTerminal, ResizingLeavesTheLinesAboveAndTheHistoryAsTheyWere) {
  PaskenRun run(copySampleReport, 80, "", "seq 101 130; ", 24);
  TmuxSession& terminal = run.terminal();
  ASSERT_TRUE(terminal.waitForText(elevationQuestion)) << terminal.screenText();
  terminal.type("1234567890");  // the question takes 31 columns: 41 in all
  ASSERT_TRUE(terminal.waitForText(elevationQuestion + " 1234567890\n")) << terminal.screenText();
  const std::vector<std::string> before = terminal.historyAndScreen();
  terminal.resize(60, 24);
  terminal.resize(40, 24);
  ASSERT_TRUE(terminal.waitForText(elevationQuestion + " 123456789\n\n")) << terminal.screenText();
  terminal.resize(81, 24);
  terminal.resize(80, 24);
  ASSERT_TRUE(terminal.waitForText(elevationQuestion + " 1234567890\n")) << terminal.screenText();
  EXPECT_EQ(terminal.historyAndScreen(), before);
  EXPECT_EQ(terminal.cursorRowText(), elevationQuestion + " 1234567890");
  EXPECT_EQ(terminal.cursor().first, 41);
  terminal.press({"C-c"});
  run.expectEndAfterAKey(2, run.file("Satinfo.txt"));
}

// Stopped at a question (kill -TSTP, as a shell's suspend sends it), the program gives the
// terminal its own settings back before it stops; continued by the shell (fg), it takes raw
// mode again and paints the question with what was typed of its answer again, which then
// takes the rest of the answer and every key as before.
TEST(PaskenInTerminal, AStoppedRunGivesTheTerminalBackAndGoesOnWhenContinued) {
  TerminalRun run(std::string("set -m; ") + PASKEN_EXECUTABLE + "; stty -g > ../record/stopped; fg",
                  100, copySampleReport);
  TmuxSession& terminal = run.terminal();
  ASSERT_TRUE(terminal.waitForText(elevationQuestion)) << terminal.screenText();
  terminal.type("1");
  ASSERT_TRUE(terminal.waitForText(elevationQuestion + " 1\n")) << terminal.screenText();
  const int pid = run.programPid();
  ASSERT_NE(pid, 0);
  ::kill(pid, SIGTSTP);
  ASSERT_TRUE(waitUntil([&] { return !contentIfAny(run.recordFile("stopped")).empty(); }))
      << terminal.screenText();
  EXPECT_EQ(contentIfAny(run.recordFile("stopped")), contentIfAny(run.recordFile("before")))
      << "the terminal's own settings while the program is stopped";
  // The shell's lines, then the question painted again below them.
  ASSERT_TRUE(terminal.waitForScreen([](const std::string& screen) {
    const std::size_t first = screen.find(elevationQuestion + " 1\n");
    return first != std::string::npos &&
           screen.find(elevationQuestion + " 1\n", first + 1) != std::string::npos;
  })) << terminal.screenText();
  terminal.type("0");
  terminal.press({"Enter"});
  ASSERT_TRUE(terminal.waitForText(elevationQuestion + " 10\n" + printQuestion))
      << terminal.screenText();
  terminal.press({"C-c"});
  ASSERT_TRUE(terminal.waitForText("中断しました PASKEN[17行]\n" + pressAnyKey))
      << terminal.screenText();
  terminal.press({"Enter"});
  ASSERT_TRUE(run.waitForEnd()) << terminal.screenText();
  EXPECT_EQ(run.exitStatus(), 2);
  EXPECT_TRUE(run.settingsRestored());
}

// However a run ends at a question (the signals that close the window, SIGINT sent by kill,
// the end of standard input), the cursor is left at the start of a line below the question,
// where the shell's prompt then comes.
TEST(PaskenInTerminal, EveryEndingLeavesTheCursorOnALineOfItsOwn) {
  struct Case {
    const char* name;
    int signal;  // 0: none, standard input ends instead
  };
  const Case cases[] = {{"SIGTERM", SIGTERM},
                        {"SIGHUP", SIGHUP},
                        {"SIGQUIT", SIGQUIT},
                        {"SIGINT", SIGINT},
                        {"standard input at its end", 0}};
  for (const Case& c : cases) {
    TerminalRun run(std::string(PASKEN_EXECUTABLE) + (c.signal == 0 ? " < /dev/null" : ""), 100,
                    copySampleReport);
    TmuxSession& terminal = run.terminal();
    ASSERT_TRUE(terminal.waitForText(elevationQuestion)) << c.name << terminal.screenText();
    std::string question = elevationQuestion;
    if (c.signal != 0) {
      terminal.type("12");
      question += " 12";
      ASSERT_TRUE(terminal.waitForText(question + "\n")) << c.name << terminal.screenText();
      ::kill(run.programPid(), c.signal);
    }
    ASSERT_TRUE(run.waitForEnd()) << c.name << terminal.screenText();
    EXPECT_EQ(run.exitStatus(), 2) << c.name;
    EXPECT_TRUE(run.settingsRestored()) << c.name;
    const auto [column, row] = terminal.cursor();
    const std::vector<std::string> screen = terminal.screen();
    EXPECT_EQ(column, 0) << c.name << terminal.screenText();
    ASSERT_GE(row, 1) << c.name;
    EXPECT_EQ(screen[row - 1], question) << c.name << terminal.screenText();
    EXPECT_EQ(screen[row], "") << c.name << terminal.screenText();
  }
}

// Neither output is chosen: the run says so, keeps the report, and ends with status 1.
TEST(PaskenInTerminal, AWrongElevationIsAskedAgain) {
  PaskenRun run;
  const std::string report = run.file("Satinfo.txt");
  run.answer(elevationQuestion, "abc");
  ASSERT_TRUE(run.terminal().waitForText(elevationQuestion + " abc\n" + retry + "\n" +
                                         elevationQuestion + "\n"))
      << run.terminal().screenText();
  run.answer(elevationQuestion + "\n", "10");
  run.answer(printQuestion, "N");
  run.answer(fileQuestion, "N");
  ASSERT_TRUE(run.waitForEnd()) << run.terminal().screenText();
  EXPECT_EQ(run.exitStatus(), 1);
  EXPECT_NE(run.terminal().screenText().find(nothingChosenTranscript), std::string::npos)
      << run.terminal().screenText();
  EXPECT_FALSE(run.exists("Pasken.txt"));
  EXPECT_EQ(run.file("Satinfo.txt"), report);
}

void giveEmptyReport(const std::string& folder) { std::ofstream(folder + "/Satinfo.txt"); }

// Escape and the function keys type nothing into an answer, and each is a key for the error
// handler's pause.
TEST(PaskenInTerminal, EscapeAndFunctionKeysTypeNothingAndEndThePause) {
  for (std::string key : {"Escape", "F1", "F12"}) {
    PaskenRun run(giveEmptyReport);
    TmuxSession& terminal = run.terminal();
    ASSERT_TRUE(terminal.waitForText(elevationQuestion)) << terminal.screenText();
    terminal.type("1");
    terminal.press({key});
    terminal.type("0");
    ASSERT_TRUE(terminal.waitForText(elevationQuestion + " 10\n")) << key << terminal.screenText();
    terminal.press({key, "Enter"});
    run.answer(printQuestion, "N");
    run.answer(fileQuestion, "N");
    ASSERT_TRUE(terminal.waitForText("中断しました PASKEN[88行]\n" + pressAnyKey))
        << key << terminal.screenText();
    EXPECT_NE(terminal.screenText().find(elevationQuestion + " 10\n" + printQuestion + " N\n" +
                                         fileQuestion + " N\nSatinfo.txt にデータがありません\n" +
                                         "Error  44  23\n"),
              std::string::npos)
        << key << terminal.screenText();
    EXPECT_NE(run.programPid(), 0) << key << ": the pause waits";
    run.expectEndAfterAKey(1, "", key);
  }
}

// The terminal keeps the message in its scrollback: the run ends without waiting for a key.
TEST(PaskenInTerminal, WithoutAPassReportTheRunSaysSoAndEnds) {
  PaskenRun run([](const std::string&) {});
  run.answer(elevationQuestion, "10");
  run.answer(printQuestion, "N");
  run.answer(fileQuestion, "Y");
  ASSERT_TRUE(run.waitForEnd()) << run.terminal().screenText();
  EXPECT_EQ(run.exitStatus(), 1);
  EXPECT_NE(
      run.terminal().screenText().find(fileQuestion + " Y\n\n\nSatinfo.txtが見つかりません\n"),
      std::string::npos)
      << run.terminal().screenText();
  EXPECT_EQ(run.terminal().screenText().find(pressAnyKey), std::string::npos);
  EXPECT_FALSE(run.exists("Satinfo.txt"));
  EXPECT_FALSE(run.exists("Pasken.txt"));
}

TEST(PaskenInTerminal, CtrlCAtAQuestionEndsTheRunAfterAKey) {
  PaskenRun run;
  std::string report = run.file("Satinfo.txt");
  run.answer(elevationQuestion, "10");
  ASSERT_TRUE(run.terminal().waitForText(printQuestion)) << run.terminal().screenText();
  run.terminal().press({"C-c"});
  ASSERT_TRUE(run.terminal().waitForText(pressAnyKey)) << run.terminal().screenText();
  EXPECT_NE(run.terminal().screenText().find("中断しました PASKEN[17行]\n" + pressAnyKey),
            std::string::npos)
      << run.terminal().screenText();
  run.expectEndAfterAKey(2, report);
  EXPECT_FALSE(run.exists("Pasken.txt"));
}

TEST(PaskenInTerminal, CtrlCWhileTheProgramWorksEndsTheRunAfterAKey) {
  PaskenRun run(copyLongReport);
  std::string report = run.file("Satinfo.txt");
  run.answer(elevationQuestion, "90");
  run.answer(printQuestion, "N");
  run.answer(fileQuestion, "Y");
  run.terminal().press({"C-c"});
  ASSERT_TRUE(run.terminal().waitForText(pressAnyKey)) << run.terminal().screenText();
  const std::string screen = run.terminal().screenText();
  EXPECT_GE(pausedAtStep(screen), 21) << screen;  // past the questions: in the work
  run.expectEndAfterAKey(2, report);
}

TEST(PaskenInTerminal, AnUntrappedErrorAtAQuestionIsReportedAndEndsAfterAKey) {
  PaskenRun run;
  std::string report = run.file("Satinfo.txt");
  const std::string beyondSingle = std::string("&H1").append(32, '0');  // 2^128: overflow
  run.answer(elevationQuestion, beyondSingle);
  ASSERT_TRUE(run.terminal().waitForText(pressAnyKey)) << run.terminal().screenText();
  EXPECT_NE(run.terminal().screenText().find(elevationQuestion + " " + beyondSingle +
                                             "\n\nPASKEN [16行]:エラー[6]\n" + hintTranscript(6) +
                                             pressAnyKey),
            std::string::npos)
      << run.terminal().screenText();
  run.expectEndAfterAKey(1, report);
}

// The terminal closes at a question, while the program works, and while the report of an
// interruption waits for a key; once also with a SIGHUP that comes with the closing, as a
// shell that the closing ends sends one. The program ends as interrupted each time, the pass
// report as found; closed before the work, it has made no other file.
TEST(PaskenInTerminal, AClosedTerminalEndsTheProgram) {
  struct Case {
    const char* name;
    void (*prepare)(const std::string&);
    void (*untilClosed)(PaskenRun&);
    bool hangUpSignal;
    bool beforeTheWork;
  };
  const auto atTheSecondQuestion = [](PaskenRun& run) {
    run.answer(elevationQuestion, "10");
    ASSERT_TRUE(run.terminal().waitForText(printQuestion)) << run.terminal().screenText();
  };
  const Case cases[] = {
      {"at a question", copySampleReport, atTheSecondQuestion, false, true},
      {"at a question, with a SIGHUP", copySampleReport, atTheSecondQuestion, true, true},
      {"while the program works", copyLongReport,
       [](PaskenRun& run) {
         run.answer(elevationQuestion, "90");
         run.answer(printQuestion, "N");
         run.answer(fileQuestion, "Y");
       },
       false, false},
      {"while the report of an interruption waits", copySampleReport,
       [](PaskenRun& run) {
         ASSERT_TRUE(run.terminal().waitForText(elevationQuestion)) << run.terminal().screenText();
         run.terminal().press({"C-c"});
         ASSERT_TRUE(run.terminal().waitForText(pressAnyKey)) << run.terminal().screenText();
       },
       false, true},
  };
  for (const Case& c : cases) {
    PaskenRun run(c.prepare);
    const std::string report = run.file("Satinfo.txt");
    c.untilClosed(run);
    ASSERT_FALSE(HasFatalFailure()) << c.name;
    const int pid = run.programPid();
    ASSERT_NE(pid, 0) << c.name;
    if (c.hangUpSignal) ::kill(pid, SIGHUP);
    run.terminal().killServer();
    EXPECT_TRUE(waitUntil([&] { return processEnded(pid); }))
        << c.name << ": " << contentIfAny("/proc/" + std::to_string(pid) + "/stat");
    ASSERT_TRUE(run.waitForEnd()) << c.name;
    EXPECT_EQ(run.exitStatus(), 2) << c.name;
    EXPECT_EQ(run.file("Satinfo.txt"), report) << c.name;
    if (c.beforeTheWork) {
      EXPECT_FALSE(run.exists("work.dat")) << c.name;
      EXPECT_FALSE(run.exists("Pasken.txt")) << c.name;
    }
  }
}

// A print server that does not answer keeps the first printed line waiting, and the line under
// the last message says so. Ctrl+C, which the terminal gives the program as a key, still ends
// that wait, the notice taken away, and the run after a key.
TEST(PaskenInTerminal, CtrlCEndsTheWaitForAPrintServerThatDoesNotAnswer) {
  test::PrivatePrintServer server;
  server.freeze();
  PaskenRun run;
  const std::string report = run.file("Satinfo.txt");
  run.answer(elevationQuestion, "10");
  run.answer(printQuestion, "Y");
  run.answer(fileQuestion, "N");
  ASSERT_TRUE(run.terminal().waitForText(sortingStarts + "\n" + printerWait + "\n"))
      << run.terminal().screenText();
  run.terminal().press({"C-c"});
  ASSERT_TRUE(run.terminal().waitForText(pressAnyKey)) << run.terminal().screenText();
  EXPECT_NE(run.terminal().screenText().find(sortingStarts + "\n\n中断しました PASKEN[191行]\n" +
                                             pressAnyKey),
            std::string::npos)
      << run.terminal().screenText();
  run.expectEndAfterAKey(2, report);
  server.thaw();
}

// A print server that answers late: the notice stands while the program waits and goes when
// the server answers; the run then prints and ends as any other, the screen as without a wait.
TEST(PaskenInTerminal, ALateAnswerOfThePrintServerTakesTheNoticeAway) {
  test::PrivatePrintServer server;
  server.freeze();
  PaskenRun run;
  run.answer(elevationQuestion, "10");
  run.answer(printQuestion, "Y");
  run.answer(fileQuestion, "N");
  ASSERT_TRUE(run.terminal().waitForText(sortingStarts + "\n" + printerWait + "\n"))
      << run.terminal().screenText();
  server.thaw();
  ASSERT_TRUE(run.waitForEnd()) << run.terminal().screenText();
  const std::string screen = run.terminal().screenText();
  EXPECT_EQ(screen.find(printerWait), std::string::npos) << screen;
  EXPECT_NE(screen.find(fileQuestion + " N\n" + sortingStarts + "\n"), std::string::npos) << screen;
  EXPECT_EQ(run.exitStatus(), 0);
  EXPECT_TRUE(run.settingsRestored());
  EXPECT_FALSE(server.finishedJobs().empty());
  EXPECT_EQ(run.file("Satinfo.txt"), "");
}

}  // namespace
}  // namespace pasken::test
