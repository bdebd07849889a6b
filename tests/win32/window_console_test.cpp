// The main window as a window of this test process, on the tests' virtual display. Keys are
// posted to it as the system delivers them after translating the keyboard's input.
#include "channels/console/win32/window_console.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "channels/console/console_device.h"
#include "channels/console/key_queue.h"
#include "channels/console/text_grid.h"
#include "channels/console/win32/window_placement.h"
#include "channels/errors/program_end.h"
#include "tests/support/shift_jis.h"
#include "tests/support/win32/painted_window.h"

namespace pasken {
namespace {

// The main window of this thread; tests in other processes have theirs at the same time.
HWND mainWindowOfThisThread() {
  HWND found = nullptr;
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM found) {
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (std::string(name) != "PaskenMainWindow") return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&found));
  return found;
}

class WindowConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_NE(window, nullptr) << "no main window: is there a display?"; }

  // Writes into the grid as the main window does, and has the console show it.
  void show(std::string_view text) { console->show(grid, grid.write(text)); }
  void moveCursor(int column, int rowsDown) {
    grid.setCursor({column, grid.cursor().row + rowsDown});
    console->moveCursor(grid, rowsDown);
  }

  // A row of the grid as the window gives it to other programs, 8 bytes a message.
  std::string rowText(int row) {
    UINT message = RegisterWindowMessageA("Pasken.GridBytes");
    std::string text;
    for (int column = 0; column < 80; column += 8) {
      auto bytes =
          static_cast<unsigned long long>(SendMessageA(window, message, row * 80 + column, 0));
      for (int i = 0; i < 8; ++i) text += static_cast<char>((bytes >> (8 * i)) & 0xFF);
    }
    return text;
  }

  // The window's messages processed, as at a statement boundary (at most every 10 ms).
  void processMessages() {
    Sleep(15);
    console->pollKeys(keys);
  }
  // The window as the user makes it smaller than the grid, its messages processed.
  void shrink(int width = 400, int height = 250) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOMOVE);
    processMessages();
  }
  RECT clientArea() const {
    RECT client;
    GetClientRect(window, &client);
    return client;
  }
  POINT scrollPosition() const {
    SCROLLINFO across{};
    across.cbSize = sizeof across;
    across.fMask = SIF_POS;
    SCROLLINFO down = across;
    GetScrollInfo(window, SB_HORZ, &across);
    GetScrollInfo(window, SB_VERT, &down);
    return {across.nPos, down.nPos};
  }
  // The client area painted, once it shows what `shows` looks for, or as it is after a
  // second: a paint may come a moment late when the system has the window redrawn meanwhile.
  test::Picture paintedWhen(const std::function<bool(const test::Picture&)>& shows) {
    test::Picture painted;
    for (int attempt = 0; attempt < 50; ++attempt) {
      console->sleepMilliseconds(0);
      painted = test::paintedClientArea(window);
      if (shows(painted)) break;
      Sleep(20);
    }
    return painted;
  }
  // Where the client area shows a grid row of `text`.
  std::optional<test::RowInView> rowInView(const std::string& text) {
    std::optional<test::RowInView> found;
    paintedWhen([&](const test::Picture& painted) {
      found = test::findPaintedRow(painted, text, font);
      return found.has_value();
    });
    return found;
  }
  // True when the client area shows a grid row of `text` at `where`, painted in `rowFont`.
  bool paintsRowAt(const std::string& text, test::RowInView where, const GridFont& rowFont) {
    bool shown = false;
    paintedWhen([&](const test::Picture& painted) {
      return shown = test::paintsRowAt(painted, text, where, rowFont);
    });
    return shown;
  }

  std::vector<int> queued() {
    std::vector<int> codes;
    while (!keys.empty()) codes.push_back(keys.pop());
    return codes;
  }

  TextGrid grid;  // the main window's, which the console paints
  std::unique_ptr<ConsoleDevice> console = openProcessConsole();
  HWND window = mainWindowOfThisThread();
  const GridFont font = test::windowFont(window);
  const CellSize cell = font.cell();
  KeyQueue keys;
};

TEST_F(WindowConsoleTest, IsAnOrdinaryTopLevelWindowAtItsPlace) {
  char caption[64] = {};
  GetWindowTextA(window, caption, sizeof caption);
  EXPECT_STREQ(caption, "Pasken");
  RECT outer;
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, 132);
  EXPECT_EQ(outer.top, 132);
  EXPECT_EQ(outer.right - outer.left, 648);
  EXPECT_EQ(outer.bottom - outer.top, 459);
  LONG style = GetWindowLongA(window, GWL_STYLE);
  for (LONG part : {WS_CAPTION, WS_SYSMENU, WS_THICKFRAME, WS_MINIMIZEBOX, WS_MAXIMIZEBOX})
    EXPECT_EQ(style & part, part) << std::hex << part;
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_EQ(GetParent(window), nullptr);
}

// Other programs read the rows of the grid that the window paints.
TEST_F(WindowConsoleTest, GivesTheGridItShowsToOtherPrograms) {
  EXPECT_EQ(rowText(0), std::string(80, ' ')) << "blank before anything is shown";
  show("Pasken\r\n\x93\xfa\x96\x7b");  // 日本 on the second row
  show("\r\n\n   ");
  moveCursor(1, -1);
  show("x");
  EXPECT_EQ(rowText(0), "Pasken" + std::string(74, ' '));
  EXPECT_EQ(rowText(1), "\x93\xfa\x96\x7b" + std::string(76, ' '));
  EXPECT_EQ(rowText(2), " x" + std::string(78, ' '));
  EXPECT_EQ(rowText(3), std::string(80, ' '));
}

TEST_F(WindowConsoleTest, ScrollsUpBelowTheLastRow) {
  for (int line = 0; line < 25; ++line) show("line " + std::to_string(line) + "\r\n");
  EXPECT_EQ(rowText(0).substr(0, 7), "line 2 ");
  EXPECT_EQ(rowText(22).substr(0, 8), "line 24 ");
  EXPECT_EQ(rowText(23), std::string(80, ' '));
}

TEST_F(WindowConsoleTest, TypedCharactersAndEditingKeysEnterTheQueue) {
  struct {
    UINT message;
    WPARAM key;
    int code;
  } typed[] = {
      {WM_CHAR, 'a', 'a'},          {WM_CHAR, 0x82, 0x82},      {WM_CHAR, 0xA0, 0xA0},
      {WM_KEYDOWN, VK_LEFT, 29},    {WM_KEYDOWN, VK_RIGHT, 28}, {WM_KEYDOWN, VK_UP, 30},
      {WM_KEYDOWN, VK_DOWN, 31},    {WM_KEYDOWN, VK_DELETE, 4}, {WM_KEYDOWN, VK_INSERT, 18},
      {WM_KEYDOWN, VK_HOME, 11},    {WM_KEYDOWN, VK_CLEAR, 12}, {WM_KEYDOWN, VK_PRIOR, 19},
      {WM_KEYDOWN, VK_NEXT, 20},    {WM_KEYDOWN, VK_END, 21},   {WM_CHAR, '\b', 8},
      {WM_CHAR, '\r', 13},          {WM_KEYDOWN, VK_SHIFT, -1}, {WM_CHAR, 27, 27},
      {WM_KEYDOWN, VK_F1, 0},       {WM_KEYDOWN, VK_F12, 0},    {WM_SYSKEYDOWN, VK_F10, 0},
      {WM_SYSKEYDOWN, VK_MENU, -1},
  };
  std::vector<int> expected;
  for (const auto& key : typed) {
    PostMessageA(window, key.message, key.key, 0);
    if (key.code >= 0) expected.push_back(key.code);
  }
  console->pollKeys(keys);
  EXPECT_EQ(queued(), expected);
  EXPECT_FALSE(keys.interruptPending());
}

TEST_F(WindowConsoleTest, CtrlCMarksAnInterrupt) {
  PostMessageA(window, WM_CHAR, 3, 0);
  console->pollKeys(keys);
  EXPECT_TRUE(keys.interruptPending());
  EXPECT_EQ(queued(), std::vector<int>{3});
}

TEST_F(WindowConsoleTest, WaitingForKeysReturnsOnceOneIsTyped) {
  PostMessageA(window, WM_CHAR, 'y', 0);
  console->waitForKeys(keys);
  EXPECT_EQ(queued(), std::vector<int>{'y'});
}

TEST_F(WindowConsoleTest, ClosingTheWindowEndsTheProgram) {
  PostMessageA(window, WM_CLOSE, 0, 0);
  try {
    console->waitForKeys(keys);
    FAIL() << "the wait went on after the window closed";
  } catch (const ProgramEnd& end) {
    EXPECT_EQ(end.exitStatus, 2);
  }
  EXPECT_FALSE(IsWindow(window));
  EXPECT_THROW(console->pollKeys(keys), ProgramEnd) << "it stays closed";
}

// At its first size the window shows the whole grid; smaller it has scroll bars, maximized
// none, and as large as the screen none.
TEST_F(WindowConsoleTest, ScrollBarsOnlyWhenTheGridDoesNotFitAndNotMaximized) {
  auto bars = [&] {
    processMessages();
    LONG style = GetWindowLongA(window, GWL_STYLE);
    return std::make_pair((style & WS_HSCROLL) != 0, (style & WS_VSCROLL) != 0);
  };
  EXPECT_EQ(bars(), std::make_pair(false, false)) << "as placed";
  SetWindowPos(window, nullptr, 132, 132, 400, 250, SWP_NOZORDER);
  EXPECT_EQ(bars(), std::make_pair(true, true)) << "smaller";
  ShowWindow(window, SW_MAXIMIZE);
  EXPECT_EQ(bars(), std::make_pair(false, false)) << "maximized";
  ShowWindow(window, SW_RESTORE);
  EXPECT_EQ(bars(), std::make_pair(true, true)) << "restored";
  SetWindowPos(window, nullptr, 0, 0, 1270, 1000, SWP_NOZORDER);
  EXPECT_EQ(bars(), std::make_pair(false, false)) << "large";
}

// 80 bytes of printable ASCII, different for each `row`.
std::string lettersOfRow(int row) {
  std::string letters;
  for (int column = 0; column < 80; ++column)
    letters += static_cast<char>('!' + (row * 13 + column * 7) % 94);
  return letters;
}

// At its first size the window shows every cell of the grid, painted whole, in a fixed-pitch
// face of the Shift_JIS character set no smaller than 12 pixels: a line as long as the longest
// the program writes (59 bytes, in Japanese), and 23 rows of 80 columns below it.
TEST_F(WindowConsoleTest, ShowsTheWholeGridAtItsFirstSize) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ previous = SelectObject(screen, font.handle());
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen, &metrics);
  SelectObject(screen, previous);
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(metrics.tmCharSet, SHIFTJIS_CHARSET);
  EXPECT_FALSE(metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) << "set means variable pitch";
  EXPECT_GE(cell.height, 12);

  std::vector<std::string> rows = {
      test::sjis("      結果をカレントフォルダの Pasken.txt に出力しました。")};
  rows[0] += std::string(59 - rows[0].size(), '*');
  for (int row = 1; row < 24; ++row) rows.push_back(lettersOfRow(row));
  for (int row = 0; row < 24; ++row) show(rows[row] + (row < 23 ? "\r\n" : ""));
  const RECT client = clientArea();
  EXPECT_GE(client.right, 80 * cell.width);
  EXPECT_GE(client.bottom, 24 * cell.height);
  HideCaret(window);
  for (int row = 0; row < 24; ++row)
    EXPECT_TRUE(paintsRowAt(rows[row], {row * cell.height, 0}, font)) << row;
}

// The window as painted: black text on white, every character in its cells.
TEST_F(WindowConsoleTest, PaintsTheGridBlackOnWhite) {
  show("M \x93\xfa");  // M, a blank, 日 in the cells 2 and 3
  HideCaret(window);   // the cursor's mark is no part of the text
  ASSERT_GT(cell.width, 0);
  ASSERT_GT(cell.height, 0);
  // The pixels of the cells [first, last] of row 0: how many are black, how many not white.
  struct Ink {
    int black = 0;
    int notWhite = 0;
  };
  auto inkOf = [&](const test::Picture& painted, int first, int last) {
    Ink ink;
    for (int y = 0; y < cell.height; ++y) {
      for (int x = first * cell.width; x < (last + 1) * cell.width && x < painted.width; ++x) {
        ink.black += painted.at(x, y) == 0;
        ink.notWhite += painted.at(x, y) != 0xFFFFFF;
      }
    }
    return ink;
  };
  const test::Picture painted =
      paintedWhen([&](const test::Picture& picture) { return inkOf(picture, 0, 0).black > 0; });
  auto inkIn = [&](int first, int last) { return inkOf(painted, first, last); };
  EXPECT_GT(inkIn(0, 0).black, 0) << "M";
  EXPECT_EQ(inkIn(1, 1).notWhite, 0) << "the blank";
  EXPECT_GT(inkIn(2, 3).black, 0) << "日";
  EXPECT_EQ(inkIn(4, painted.width / cell.width).notWhite, 0) << "the rest of the row";
}

// The cells the tests draw rows with are the window's: the scroll ranges of a window smaller
// than the grid are the grid's size.
TEST_F(WindowConsoleTest, TheCellsAreThoseOfItsFace) {
  shrink();
  SCROLLINFO across{};
  across.cbSize = sizeof across;
  across.fMask = SIF_RANGE;
  SCROLLINFO down = across;
  ASSERT_TRUE(GetScrollInfo(window, SB_HORZ, &across));
  ASSERT_TRUE(GetScrollInfo(window, SB_VERT, &down));
  EXPECT_EQ(cell, (CellSize{(across.nMax + 1) / 80, (down.nMax + 1) / 24}));
}

// Both scroll ranges come from the client area that the two bars leave: a page of each is the
// client area's width or height.
TEST_F(WindowConsoleTest, TheScrollRangesAreThoseOfTheFinalClientArea) {
  shrink();
  const RECT client = clientArea();
  SCROLLINFO across{};
  across.cbSize = sizeof across;
  across.fMask = SIF_PAGE | SIF_RANGE;
  SCROLLINFO down = across;
  GetScrollInfo(window, SB_HORZ, &across);
  GetScrollInfo(window, SB_VERT, &down);
  EXPECT_EQ(static_cast<LONG>(across.nPage), client.right);
  EXPECT_EQ(static_cast<LONG>(down.nPage), client.bottom);
}

// Before it sleeps the window paints what was written; while it sleeps it paints again what
// is damaged meanwhile (here: blackened by another thread). This thread processes messages
// only in the console's calls, so whatever is painted is painted by them.
TEST_F(WindowConsoleTest, PaintsBeforeItSleepsAndWhileItSleeps) {
  const std::string text = "before the wait";
  show(text);
  std::atomic<bool> seenBefore = false;
  std::atomic<bool> seenAgain = false;
  std::atomic<bool> stop = false;
  std::thread watcher([&] {
    auto painted = [&] {
      return test::findPaintedRow(test::paintedClientArea(window), text, font);
    };
    while (!stop && !painted()) Sleep(20);
    seenBefore = !stop;
    HDC dc = GetDC(window);
    RECT client;
    GetClientRect(window, &client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(window, dc);
    InvalidateRect(window, nullptr, FALSE);
    while (!stop && !painted()) Sleep(20);
    seenAgain = !stop;
  });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (!seenAgain && std::chrono::steady_clock::now() < deadline) console->sleepMilliseconds(200);
  stop = true;
  watcher.join();
  EXPECT_TRUE(seenBefore) << "painted before the sleep";
  EXPECT_TRUE(seenAgain) << "painted again during the sleep";
}

// The view of the grid, larger than the client area, follows the cursor when text is written,
// when the cursor moves, and when a key is read after the user scrolled away.
TEST_F(WindowConsoleTest, TheViewFollowsTheCursor) {
  shrink();
  for (int line = 0; line < 23; ++line) show("line " + std::to_string(line) + "\r\n");
  show("line 23");
  const RECT client = clientArea();
  ASSERT_LT(client.bottom, 24 * cell.height) << "the grid does not fit";
  std::optional<test::RowInView> bottom = rowInView("line 23");
  ASSERT_TRUE(bottom) << "the cursor's row, the last one, in view";
  EXPECT_EQ(bottom->top + cell.height, client.bottom) << "at the bottom, whole";
  EXPECT_FALSE(rowInView("line 0"));

  moveCursor(0, -23);
  std::optional<test::RowInView> top = rowInView("line 0");
  ASSERT_TRUE(top) << "moved up to the first row";
  EXPECT_EQ(top->top, 0);

  PostMessageA(window, WM_VSCROLL, SB_PAGEDOWN, 0);  // the user scrolls away
  PostMessageA(window, WM_CHAR, 'k', 0);
  console->waitForKeys(keys);
  top = rowInView("line 0");
  ASSERT_TRUE(top) << "a key read brings the cursor back";
  EXPECT_EQ(top->top, 0);

  const std::string letters = lettersOfRow(0);
  show(letters);  // the cursor behind the last column
  const POINT view = scrollPosition();
  EXPECT_EQ(view.x + client.right, 80 * cell.width) << "the row's last cell in view";
  EXPECT_TRUE(paintsRowAt(letters, {0, view.x}, font));
}

// Made smaller than the grid, the window shows at once, without a key, the cursor's line and
// the end of what was last written: a line of 59 bytes ended by CR LF, the cursor below it.
TEST_F(WindowConsoleTest, ShrinkingKeepsTheCursorsLineAndTheEndOfTheTextInView) {
  for (int line = 0; line < 20; ++line) show("line " + std::to_string(line) + "\r\n");
  const std::string longest = lettersOfRow(20).substr(0, 59);
  show(longest + "\r\n");  // on row 20; the cursor at the start of row 21
  shrink();
  const RECT client = clientArea();
  ASSERT_LT(client.right, 59 * cell.width) << "too narrow for the whole line";
  const POINT view = scrollPosition();
  EXPECT_LE(view.y, 20 * cell.height);
  EXPECT_GE(view.y + client.bottom, 22 * cell.height) << "the line and the cursor's line";
  EXPECT_LE(view.x, 58 * cell.width);
  EXPECT_GE(view.x + client.right, 59 * cell.width) << "the line's last byte";
  EXPECT_TRUE(paintsRowAt(longest, {20 * cell.height - view.y, view.x}, font));
}

// Text written while the window is minimized is in view once it is restored, without a key:
// here in a window smaller than the grid, whose view must move to the cursor's line.
TEST_F(WindowConsoleTest, TheCursorsLineIsInViewAfterMinimizeAndRestore) {
  shrink();
  ShowWindow(window, SW_MINIMIZE);
  processMessages();
  ASSERT_TRUE(IsIconic(window));
  for (int line = 0; line < 20; ++line) show("line " + std::to_string(line) + "\r\n");
  const std::string question = "      question ? ";
  show(question);
  ShowWindow(window, SW_RESTORE);
  processMessages();
  const std::optional<test::RowInView> shown = rowInView(question);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->left, 0);
  EXPECT_EQ(shown->top, 20 * cell.height - scrollPosition().y);
}

// The wheel scrolls by the lines a notch that the user's settings give (a notch may come in
// parts, as a fine wheel sends it), not past the grid's end; with Shift it scrolls across,
// as the horizontal wheel does. The window paints the view it scrolled to.
TEST_F(WindowConsoleTest, TheWheelScrolls) {
  shrink();
  for (int row = 0; row < 24; ++row) show(lettersOfRow(row) + (row < 23 ? "\r\n" : ""));
  // The view at the grid's bottom right.
  processMessages();
  UINT lines = 0;
  UINT characters = 0;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  SystemParametersInfoA(SPI_GETWHEELSCROLLCHARS, 0, &characters, 0);
  ASSERT_GT(lines, 0u);
  ASSERT_LT(lines, 10u);
  ASSERT_GT(characters, 0u);
  const LONG down = static_cast<LONG>(lines) * cell.height;
  const LONG across = static_cast<LONG>(characters) * cell.width;
  struct {
    const char* turn;
    UINT message;
    WORD keys;
    int delta;
    POINT moved;
  } turns[] = {
      {"down at the bottom", WM_MOUSEWHEEL, 0, -WHEEL_DELTA, {0, 0}},
      {"half a notch up", WM_MOUSEWHEEL, 0, WHEEL_DELTA / 2, {0, 0}},
      {"the other half", WM_MOUSEWHEEL, 0, WHEEL_DELTA / 2, {0, -down}},
      {"a notch down", WM_MOUSEWHEEL, 0, -WHEEL_DELTA, {0, down}},
      {"up with Shift", WM_MOUSEWHEEL, MK_SHIFT, WHEEL_DELTA, {-across, 0}},
      {"tilted to the right", WM_MOUSEHWHEEL, 0, WHEEL_DELTA, {across, 0}},
  };
  POINT view = scrollPosition();
  ASSERT_GT(view.x, across);
  ASSERT_GT(view.y, down);
  for (const auto& turn : turns) {
    PostMessageA(window, turn.message, MAKEWPARAM(turn.keys, static_cast<WORD>(turn.delta)),
                 MAKELPARAM(200, 200));
    processMessages();
    const POINT now = scrollPosition();
    EXPECT_EQ(now.x, view.x + turn.moved.x) << turn.turn;
    EXPECT_EQ(now.y, view.y + turn.moved.y) << turn.turn;
    view = now;
    const int firstWholeRow = (view.y + cell.height - 1) / cell.height;
    EXPECT_TRUE(paintsRowAt(lettersOfRow(firstWholeRow),
                            {firstWholeRow * cell.height - view.y, view.x}, font))
        << turn.turn;
  }
}

// Moved to a monitor of another DPI (WM_DPICHANGED, as Windows sends it), the window takes the
// place that Windows suggests and its face the size for that DPI: the whole grid shows still,
// in cells larger or smaller with the DPI.
TEST_F(WindowConsoleTest, FollowsAChangeOfDpi) {
  for (int row = 0; row < 24; ++row) show(lettersOfRow(row) + (row < 23 ? "\r\n" : ""));
  const std::optional<std::wstring> face = gridFaceAmong(installedShiftJisFaces());
  for (int dpi : {144, 192, 96}) {
    RECT suggested = firstPlacement(dpi);
    SendMessageA(window, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
    processMessages();
    RECT outer;
    GetWindowRect(window, &outer);
    EXPECT_EQ(std::make_pair(outer.left, outer.top), std::make_pair(suggested.left, suggested.top));
    EXPECT_EQ(std::make_pair(outer.right, outer.bottom),
              std::make_pair(suggested.right, suggested.bottom));
    const GridFont scaled = mainWindowFont(face, dpi, TextGrid::rows);
    EXPECT_NEAR(scaled.cell().height, cell.height * dpi / 96.0, 2) << dpi;
    EXPECT_FALSE(GetWindowLongA(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL)) << dpi;
    for (int row : {0, 23})
      EXPECT_TRUE(paintsRowAt(lettersOfRow(row), {row * scaled.cell().height, 0}, scaled))
          << dpi << " DPI, row " << row;
  }
}

// What the program shows after its window has gone (the report of an error at its end) comes
// in a message box instead, without the request to press a key.
TEST_F(WindowConsoleTest, TextShownAfterTheWindowClosedComesInAMessageBox) {
  PostMessageA(window, WM_CLOSE, 0, 0);
  EXPECT_THROW(console->pollKeys(keys), ProgramEnd);
  std::string boxText, boxTitle;
  std::thread dismisser([&] {
    HWND box = nullptr;
    for (int tries = 0; !box && tries < 600; ++tries) {
      box = FindWindowA("#32770", "win32_tests.EXE");
      if (!box) Sleep(50);
    }
    if (!box) return;
    char text[256] = {};
    GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    boxText = text;
    GetWindowTextA(box, text, sizeof text);
    boxTitle = text;
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  });
  show("\r\nPASKEN [191\x8d\x73]:\x83\x47\x83\x89\x81\x5b[53]");  // 行 エラー
  show(
      "\r\n\x94\x43\x88\xd3\x82\xcc\x83\x4c\x81\x5b\x82\xf0\x89\x9f\x82\xb5\x82\xc4"
      "\x82\xad\x82\xbe\x82\xb3\x82\xa2");  // 任意のキーを押してください
  EXPECT_THROW(console->waitForKeys(keys), ProgramEnd);
  dismisser.join();
  EXPECT_EQ(boxText, "PASKEN [191\x8d\x73]:\x83\x47\x83\x89\x81\x5b[53]");
  EXPECT_EQ(boxTitle, "win32_tests.EXE");
}

// Without a face for Japanese the window says so on the row below the grid, in ASCII.
TEST(WindowWithoutJapanese, SaysSoBelowTheGrid) {
  WindowConsole console(std::nullopt);
  const HWND window = mainWindowOfThisThread();
  ASSERT_NE(window, nullptr);
  const GridFont font = mainWindowFont(std::nullopt, test::windowDpi(window), TextGrid::rows + 1);
  std::optional<test::RowInView> notice;
  for (int attempt = 0; attempt < 50 && !notice; ++attempt) {
    console.sleepMilliseconds(20);
    notice = test::findPaintedRow(
        test::paintedClientArea(window),
        "No fixed-pitch Japanese font is installed: Japanese text cannot be shown.", font);
  }
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->top, TextGrid::rows * font.cell().height);
  EXPECT_EQ(notice->left, 0);
}

}  // namespace
}  // namespace pasken
