// pasken.exe's window alone on a desktop of its own (scripts/test-windows prepares it), for a
// test that reads the window's pixels while its program takes only paint messages: on the
// desktop that other tests share, other programs' windows coming and going can leave such a
// window read blank for the whole wait, though none is above it.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/folder_test.h"
#include "tests/support/generated_report.h"
#include "tests/support/shift_jis.h"
#include "tests/support/win32/painted_window.h"
#include "tests/support/win32/pasken_window.h"

namespace pasken {
namespace {

using namespace test;

class WindowAloneTest : public FolderTest {
 protected:
  const std::string report = generatedReport("GENERATED PASS REPORT", interleavedSections(30, 3));
};

// The completion line is on the screen, whole, during the three seconds the program waits after
// it: painted while the work file is still there and the pass report not yet emptied, which the
// end part after the wait does, from its first byte on and in a client area as wide as the
// grid. The client area is only read during the wait, and looked at once the program has
// ended: finding a row takes a drawing of its own, which on a loaded machine could outlast the
// wait. Every different picture read before the end part is kept.
TEST_F(WindowAloneTest, TheCompletionLineIsPaintedBeforeTheWait) {
  give("Satinfo.txt", report);
  PaskenWindow pasken(folder.path());
  ASSERT_TRUE(pasken.waitUntilPainted(sjis("      無視する最大仰角の値は ? ")));
  // Asked while the window waits at a question: during the wait it takes only paint messages.
  ASSERT_NE(windowDpi(pasken.window()), 0) << "the window tells the DPI of its face";
  const GridFont font = windowFont(pasken.window());
  ASSERT_TRUE(pasken.answerQuestions({"0", "N", "Y"}));
  const std::string completion = sjis("      結果をカレントフォルダの Pasken.txt に出力しました");
  auto beforeTheEndPart = [&] { return exists("work.dat") && bytes("Satinfo.txt") == report; };
  std::vector<Picture> seenBeforeTheEndPart;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (pasken.running() && std::chrono::steady_clock::now() < deadline) {
    const bool before = beforeTheEndPart();
    Picture painted = paintedClientArea(pasken.window());
    if (before && beforeTheEndPart() &&
        (seenBeforeTheEndPart.empty() || !(seenBeforeTheEndPart.back() == painted))) {
      seenBeforeTheEndPart.push_back(std::move(painted));
    }
    Sleep(20);
  }
  EXPECT_EQ(pasken.exitStatus(), 0u);
  bool paintedBeforeTheEndPart = false;
  bool paintedWhole = false;
  for (const Picture& painted : seenBeforeTheEndPart) {
    const std::optional<RowInView> row = findPaintedRow(painted, completion, font);
    if (!row) continue;
    paintedBeforeTheEndPart = true;
    paintedWhole = paintedWhole || (row->left == 0 && painted.width >= 80 * font.cell().width);
  }
  EXPECT_TRUE(paintedBeforeTheEndPart);
  EXPECT_TRUE(paintedWhole);
  EXPECT_EQ(bytes("Satinfo.txt"), "");
  EXPECT_FALSE(exists("work.dat"));
  EXPECT_TRUE(exists("Pasken.txt"));
}

}  // namespace
}  // namespace pasken
