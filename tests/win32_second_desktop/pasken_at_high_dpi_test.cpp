// pasken.exe on screens of 144 and 192 DPI (wine's LogPixels setting, which a program reads when
// it starts): its window and the grid in it scale together from their sizes at 96 DPI, so that
// the whole grid shows as it does there. The setting holds for every program started on the
// desktop meanwhile, so these tests take the desktop's turn too.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "channels/console/text_grid.h"
#include "channels/console/win32/window_font.h"
#include "tests/support/folder_test.h"
#include "tests/support/generated_report.h"
#include "tests/support/shift_jis.h"
#include "tests/support/win32/pasken_window.h"

namespace pasken {
namespace {

using namespace test;

// The screen's DPI for the programs started while the object lives; the setting as it was
// afterwards.
class LogPixels {
 public:
  explicit LogPixels(DWORD dpi) {
    RegCreateKeyExW(HKEY_CURRENT_USER, L"Control Panel\\Desktop", 0, nullptr, 0,
                    KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
    DWORD size = sizeof before_;
    had_ = RegQueryValueExW(key_, name, nullptr, nullptr, reinterpret_cast<BYTE*>(&before_),
                            &size) == ERROR_SUCCESS;
    RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
  }
  ~LogPixels() {
    if (had_) {
      RegSetValueExW(key_, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&before_),
                     sizeof before_);
    } else {
      RegDeleteValueW(key_, name);
    }
    RegCloseKey(key_);
  }
  LogPixels(const LogPixels&) = delete;
  LogPixels& operator=(const LogPixels&) = delete;

 private:
  static constexpr const wchar_t* name = L"LogPixels";
  HKEY key_ = nullptr;
  DWORD before_ = 0;
  bool had_ = false;
};

class HighDpiTest : public FolderTest, public ::testing::WithParamInterface<int> {
 protected:
  Turn focus{"Pasken.KeyboardFocus"};
};

TEST_P(HighDpiTest, TheWindowAndTheGridScaleTogether) {
  const int dpi = GetParam();
  give("Satinfo.txt", generatedReport("GENERATED PASS REPORT", interleavedSections(3, 2)));
  std::optional<PaskenWindow> pasken;
  {
    LogPixels screen(static_cast<DWORD>(dpi));
    pasken.emplace(folder.path());
  }
  const HWND window = pasken->window();
  ASSERT_EQ(windowDpi(window), dpi);

  RECT outer;
  GetWindowRect(window, &outer);
  EXPECT_EQ(outer.left, MulDiv(132, dpi, 96));
  EXPECT_EQ(outer.top, MulDiv(132, dpi, 96));
  EXPECT_EQ(outer.right - outer.left, MulDiv(648, dpi, 96));
  EXPECT_EQ(outer.bottom - outer.top, MulDiv(459, dpi, 96));

  const std::optional<std::wstring> face = gridFaceAmong(installedShiftJisFaces());
  const CellSize at96Dpi = mainWindowFont(face, 96, TextGrid::rows).cell();
  const GridFont font = windowFont(window);
  EXPECT_NEAR(font.cell().height, at96Dpi.height * dpi / 96.0, 2);
  EXPECT_NEAR(font.cell().width, at96Dpi.width * dpi / 96.0, 2);

  const std::string question = sjis("      無視する最大仰角の値は ? ");
  const std::optional<RowInView> shown = pasken->waitUntilPainted(question);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->left, 0);
  EXPECT_EQ(shown->top, 10 * font.cell().height);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_GE(client.right, TextGrid::columns * font.cell().width) << "the whole grid shows";
  EXPECT_GE(client.bottom, TextGrid::rows * font.cell().height);
  EXPECT_FALSE(GetWindowLongA(window, GWL_STYLE) & (WS_HSCROLL | WS_VSCROLL));
  pasken->close();
  EXPECT_EQ(pasken->exitStatus(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Screens, HighDpiTest, ::testing::Values(144, 192),
                         [](const auto& info) { return std::to_string(info.param) + "Dpi"; });

}  // namespace
}  // namespace pasken
