// The face that the main window chooses among those the system has for Japanese.
#include "channels/console/win32/window_font.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace pasken {
namespace {

// The letters are full-width but the space is an ordinary one; the test compares names exactly.
const std::wstring msGothic = L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF";  // ＭＳ ゴシック

// Where several faces would do, the expected one stands last, so simply taking the first fails.
TEST(GridFace, IsTheBestFixedPitchFaceWrittenAcross) {
  struct {
    const char* faces;
    // Each face gives its name, whether it is fixed-pitch, then whether it is raster: Terminal
    // (true, true) loses to both Mono faces, and Ant sorts before Zen.
    std::vector<InstalledFace> installed;
    // Empty when no face will do; a name starting with @ is vertical and doesn't count, though
    // fixed-pitch.
    std::optional<std::wstring> chosen;
  } cases[] = {
      {"none", {}, std::nullopt},
      {"only proportional faces and vertical ones",
       {{L"\xFF2D\xFF33 P\x30B4\x30B7\x30C3\x30AF", false, false}, {L"@" + msGothic, true, false}},
       std::nullopt},
      {"Windows' own Gothic before the others",
       {{L"IPAMincho", true, false},
        {L"@" + msGothic, true, false},
        {L"Aaa", true, false},
        {msGothic, true, false}},
       msGothic},
      {"the Gothic by its English name",
       {{L"MS Mincho", true, false}, {L"MS Gothic", true, false}},
       L"MS Gothic"},
      {"a Gothic before a Mincho",
       {{L"IPAMincho", true, false}, {L"IPAGothic", true, false}},
       L"IPAGothic"},
      {"faces it does not know: scalable before raster, then by name",
       {{L"Terminal", true, true}, {L"Zen Mono", true, false}, {L"Ant Mono", true, false}},
       L"Ant Mono"},
      {"a raster face when it is the only one", {{L"FixedSys", true, true}}, L"FixedSys"},
  };
  // A failed case doesn't stop the later ones; its label names it.
  for (const auto& each : cases)
    EXPECT_EQ(gridFaceAmong(each.installed), each.chosen) << each.faces;
}

}  // namespace
}  // namespace pasken
