#include "channels/console/posix/terminal_capabilities.h"

#include <gtest/gtest.h>

namespace pasken {
namespace {

// The sequences come from the terminal's entry, parameters filled in and the padding of slow
// lines left out; a terminal that cannot move its cursor is told apart.
TEST(TerminalCapabilities, TheSequencesComeFromTheTerminalsEntry) {
  struct Case {
    const char* type;
    bool movesCursor;
    std::string up3;
    std::string right5;
    std::string erase2;
    std::string eraseLine;
  };
  const Case cases[] = {
      {"xterm", true, "\x1b[3A", "\x1b[5C", "\x1b[2X", "\x1b[K"},
      {"vt100", true, "\x1b[3A", "\x1b[5C", "", "\x1b[K"},
      {"screen", true, "\x1b[3A", "\x1b[5C", "", "\x1b[K"},
      {"dumb", false, "", "", "", ""},
  };
  for (const Case& c : cases) {
    std::optional<TerminalCapabilities> capabilities = TerminalCapabilities::ofType(c.type);
    ASSERT_TRUE(capabilities) << c.type;
    EXPECT_EQ(capabilities->movesCursor(), c.movesCursor) << c.type;
    if (!c.movesCursor) continue;
    EXPECT_EQ(capabilities->up(3), c.up3) << c.type;
    EXPECT_EQ(capabilities->right(5), c.right5) << c.type;
    EXPECT_EQ(capabilities->eraseCharacters(2), c.erase2) << c.type;
    EXPECT_EQ(capabilities->eraseToLineEnd(), c.eraseLine) << c.type;
    EXPECT_EQ(capabilities->bell(), "\a") << c.type;
  }
}

TEST(TerminalCapabilities, AnUnknownOrMissingTypeHasNone) {
  EXPECT_FALSE(TerminalCapabilities::ofType("no-such-terminal-type"));
  EXPECT_FALSE(TerminalCapabilities::ofType(""));
}

}  // namespace
}  // namespace pasken
