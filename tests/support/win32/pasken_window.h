// pasken.exe run by a test as a user runs it: started in a folder of its own, its main window
// found, read (through the window's "Pasken.GridBytes" message) and answered, its end awaited.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/win32/painted_window.h"

namespace pasken::test {

// Answers to the program's three questions, as typed.
struct Answers {
  std::string elevation, print, file;
};

class PaskenWindow {
 public:
  // Starts PASKEN_EXECUTABLE with `folder` as its current folder and waits for its window;
  // `showCommand` is how it is to show its window (SW_SHOWMINNOACTIVE, say, as a shortcut set to
  // start it minimized does), if not as it chooses.
  explicit PaskenWindow(const std::string& folder, std::optional<WORD> showCommand = {});
  // The same for the program `program`; both paths may hold any character.
  PaskenWindow(const std::wstring& program, const std::wstring& folder,
               std::optional<WORD> showCommand = {});
  ~PaskenWindow();  // a program still running is ended
  PaskenWindow(const PaskenWindow&) = delete;
  PaskenWindow& operator=(const PaskenWindow&) = delete;

  HWND window() const { return window_; }

  // The 24 rows of 80 bytes that the window shows; empty once the window is gone.
  std::vector<std::string> screen() const;
  // Waits until some row of the screen holds `text` (Shift_JIS); false (and a test failure
  // that shows the screen as last seen) when the program ends or a minute passes first.
  bool waitForText(std::string_view text) const;

  // Waits until the window has painted a row of its grid that shows `row` (Shift_JIS, from
  // the row's first column; the rest of the row blank) in its client area, the row whole in
  // height and its text's first character in view, read from its pixels (painted_window.h),
  // and gives where; nothing (and a test failure) when the program ends or a minute passes
  // first.
  std::optional<RowInView> waitUntilPainted(std::string_view row) const;
  // True while the program runs.
  bool running() const;

  // Types `bytes` into the window as the keyboard driver's translation delivers them
  // (WM_CHAR), so that no focus is needed and tests may run side by side.
  void typeCharacters(std::string_view bytes) const;
  // Answers the three questions with typed characters, each once it is on the screen; false
  // when one never came.
  bool answerQuestions(const Answers& answers) const;
  // Ends the pause after an error: a blank typed once the window shows the pause's
  // "任意のキーを押してください"; false when it never did.
  bool endThePause() const;
  // Types on the display's keyboard with xdotool: the window gets the focus and `keys` are
  // xdotool's arguments after "key" (for instance {"0", "5", "Left", "BackSpace"}).
  void typeOnKeyboard(const std::vector<std::string>& keys) const;
  // As the close box of the caption does.
  void close() const;

  // Waits for the program to end (at most ten minutes) and gives its exit status.
  unsigned long exitStatus();

 private:
  PROCESS_INFORMATION process_{};
  HWND window_ = nullptr;
  mutable std::vector<std::string> lastScreen_;
};

// A mutex of the whole system, held while the object lives: for tests that must not run at
// the same time as others (two processes printing in one wine prefix, or two tests moving the
// keyboard focus).
class Turn {
 public:
  explicit Turn(const char* name);
  ~Turn();
  Turn(const Turn&) = delete;
  Turn& operator=(const Turn&) = delete;

 private:
  HANDLE mutex_;
};

}  // namespace pasken::test
