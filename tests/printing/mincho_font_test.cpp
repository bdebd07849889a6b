/*
 * Checks which font findMinchoFont chooses, from the installed fonts and from sets of files it is
 * limited to. OnlyTheseFonts swaps fontconfig's current configuration while it lives, so the
 * search must run within its lifetime. The tests need the IPA Mincho and DejaVu files at the paths
 * below.
 */
#include "channels/printer/posix/mincho_font.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "channels/errors/error_numbers.h"
#include "tests/support/error_number_of.h"
#include "tests/support/posix/private_print_server.h"
#include "tests/support/posix/shell_command.h"

namespace pasken {
namespace {

using test::commandOutput;
using test::errorNumberOf;

const std::string ipaMincho = "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf";
const std::string ipaProportionalMincho = "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf";
const std::string dejaVuSerif = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";

// Makes fontconfig know only the given font files while it lives.
class OnlyTheseFonts {
 public:
  // Takes a reference to the current configuration, so that it outlives the switch and the
  // destructor can bring it back. The new one starts without fonts.
  explicit OnlyTheseFonts(const std::vector<std::string>& files)
      : original_(FcConfigReference(nullptr)), config_(FcConfigCreate()) {
    for (const std::string& file : files) {
      EXPECT_TRUE(FcConfigAppFontAddFile(config_, reinterpret_cast<const FcChar8*>(file.c_str())))
          << file;
    }
    FcConfigSetCurrent(config_);
  }
  // The earlier configuration becomes current again before both references are given up.
  ~OnlyTheseFonts() {
    FcConfigSetCurrent(original_);
    FcConfigDestroy(config_);
    FcConfigDestroy(original_);
  }

 private:
  FcConfig* original_;
  FcConfig* config_;
};

TEST(MinchoFontTest, InstalledFontsGiveTheTypefaceOrTheFixedPitchIpaMincho) {
  // fc-list prints nothing for a family it does not find, so the expected font depends on the
  // machine.
  const bool typefaceInstalled =
      !commandOutput("fc-list ':family=" + std::string(printingTypeface) + "'").empty();
  const FontPattern font = findMinchoFont();
  EXPECT_EQ(familyOf(*font), typefaceInstalled ? printingTypeface : "IPAMincho");
}

TEST(MinchoFontTest, NearestMinchoForJapaneseAndNeverALatinFace) {
  struct Case {
    std::vector<std::string> files;
    std::string family;  // empty: error 27
  };
  // In the first case IPAMincho is preferred although it comes last in the list.
  const Case cases[] = {
      {{dejaVuSerif, ipaProportionalMincho, ipaMincho}, "IPAMincho"},
      {{ipaProportionalMincho, dejaVuSerif}, "IPAPMincho"},
      {{dejaVuSerif}, ""},
      {{}, ""},
  };
  for (const Case& c : cases) {
    const OnlyTheseFonts fonts(c.files);
    std::string family;
    const int error = errorNumberOf([&] { family = familyOf(*findMinchoFont()); });
    if (c.family.empty()) {
      EXPECT_EQ(error, pasken::error::systemFailure) << "found " << family;
    } else {
      EXPECT_EQ(error, 0);
      EXPECT_EQ(family, c.family);
    }
  }
}

}  // namespace
}  // namespace pasken
