// The notice that the main window shows while a device waits outside the statements: where it
// stands, that it covers none of the program's text, and that the window is as before once it
// is taken away.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "channels/console/console_device.h"
#include "channels/console/main_window.h"
#include "channels/console/window_messages.h"
#include "channels/errors/program_end.h"

namespace pasken {
namespace {

// A screen that counts what it is asked to do; the window's grid is what it would show.
class Screen : public ConsoleDevice {
 public:
  explicit Screen(bool writesOver = true) : writesOver_(writesOver) {}
  void show(const TextGrid&, std::string_view) override { ++calls; }
  void moveCursor(const TextGrid&, int) override { ++calls; }
  void pollKeys(KeyQueue&) override {}
  void waitForKeys(KeyQueue&) override { throw ProgramEnd{exitStatus::interrupted}; }
  void beep() override {}
  void sleepMilliseconds(unsigned) override {}
  bool writesOverText() const override { return writesOver_; }

  int calls = 0;

 private:
  bool writesOver_;
};

using Rows = std::array<std::string, TextGrid::rows>;

Rows rowsOf(const MainWindow& window) {
  Rows rows;
  for (int row = 0; row < TextGrid::rows; ++row) rows[row] = window.grid().rowText(row);
  return rows;
}

const std::string notice(windowMessage::waitingForPrinter);

struct Placement {
  const char* name;
  int linesBefore;                    // whole lines written first
  int bytesOnTheLastLine;             // then as many bytes without a line end
  std::optional<GridPosition> start;  // where the notice stands; none: nowhere
};

class WaitNoticePlacement : public ::testing::TestWithParam<Placement> {};

TEST_P(WaitNoticePlacement, CoversOnlyBlankCellsAndLeavesTheWindowAsItWas) {
  const Placement& placement = GetParam();
  Screen screen;
  MainWindow window(screen);
  for (int line = 0; line < placement.linesBefore; ++line) window.writeLine("line");
  if (placement.bytesOnTheLastLine > 0) {
    window.printItem(std::string(placement.bytesOnTheLastLine, 'x'), Separator::none);
  }
  const Rows before = rowsOf(window);
  const GridPosition cursor = window.grid().cursor();
  const int callsBefore = screen.calls;

  window.showPrinterWaitNotice();
  Rows during = rowsOf(window);
  if (placement.start) {
    const GridPosition start = *placement.start;
    EXPECT_EQ(during[start.row].substr(start.column, notice.size()), notice);
    EXPECT_EQ(before[start.row].substr(start.column, notice.size()),
              std::string(notice.size(), ' '));
    during[start.row].replace(start.column, notice.size(), std::string(notice.size(), ' '));
    EXPECT_EQ(during, before) << "nothing else changed";
  } else {
    EXPECT_EQ(during, before);
    EXPECT_EQ(screen.calls, callsBefore) << "nothing shown";
  }

  window.removeWaitNotice();
  EXPECT_EQ(rowsOf(window), before);
  EXPECT_EQ(window.grid().cursor(), cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Cursors, WaitNoticePlacement,
    ::testing::Values(Placement{"AtTheStartOfAFreshRow", 3, 0, GridPosition{0, 3}},
                      Placement{"AfterTextWithRoomLeft", 3, 26, GridPosition{26, 3}},
                      Placement{"AfterTextWithoutRoom", 3, 60, GridPosition{0, 4}},
                      Placement{"PastTheLastColumn", 3, 80, GridPosition{0, 4}},
                      Placement{"OnTheLastRowWithRoomLeft", 30, 10, GridPosition{10, 23}},
                      Placement{"OnTheLastRowWithoutRoom", 30, 60, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WaitNotice, IsShownOnceAndTakenAwayOnce) {
  Screen screen;
  MainWindow window(screen);
  window.writeLine("line");
  const Rows before = rowsOf(window);
  window.removeWaitNotice();
  EXPECT_EQ(screen.calls, 1) << "no notice, nothing to take away";
  window.showPrinterWaitNotice();
  const Rows during = rowsOf(window);
  window.showPrinterWaitNotice();
  EXPECT_EQ(rowsOf(window), during);
  window.removeWaitNotice();
  const int callsAfter = screen.calls;
  window.removeWaitNotice();
  EXPECT_EQ(screen.calls, callsAfter);
  EXPECT_EQ(rowsOf(window), before);
  window.writeLine("next");
  EXPECT_EQ(window.grid().rowText(1).substr(0, 5), "next ") << "written where it would have been";
}

// What a stream was given cannot be taken back: it is given no notice.
TEST(WaitNotice, AWindowThatCannotWriteOverItsTextShowsNone) {
  Screen stream(false);
  MainWindow window(stream);
  window.writeLine("line");
  const Rows before = rowsOf(window);
  window.showPrinterWaitNotice();
  window.removeWaitNotice();
  EXPECT_EQ(stream.calls, 1);
  EXPECT_EQ(rowsOf(window), before);
}

}  // namespace
}  // namespace pasken
