// A real terminal for a test: a tmux server of its own (private socket) with one pane that
// runs a command, driven with send-keys and read back with capture-pane.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace pasken::test {

class TmuxSession {
 public:
  // Starts `command` (a shell command line) in a pane of `columns` by `rows` with
  // LANG=C.UTF-8.
  TmuxSession(const std::string& command, int columns = 100, int rows = 30);
  ~TmuxSession();  // ends the server if it still runs
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Types text literally (UTF-8).
  void type(const std::string& text);
  // Pastes text (UTF-8) as the terminal pastes a selection: all of it at once.
  void paste(const std::string& text);
  // Sends bytes as they are, even a part of a character.
  void sendBytes(const std::string& bytes);
  // Presses keys by tmux's names: "Enter", "Left", "BSpace", "IC", "C-c", ...
  void press(const std::vector<std::string>& keys);

  // The pane's lines as the terminal shows them, trailing blanks removed.
  std::vector<std::string> screen() const;
  std::string screenText() const;
  // The pane's history and screen, oldest line first, down to its last line that is not
  // blank, each with its trailing blanks removed.
  std::vector<std::string> historyAndScreen() const;
  // Waits until `ready` holds for the screen; false when it has not after a generous while
  // (the test then fails and shows the screen).
  bool waitForScreen(const std::function<bool(const std::string&)>& ready) const;
  bool waitForText(const std::string& text) const;

  // The cursor's column and row on the screen, counted from 0.
  std::pair<int, int> cursor() const;
  // The screen's row that the cursor is on, trailing blanks removed.
  std::string cursorRowText() const;
  // Waits until the cursor stands at `column`, `row`; false as waitForScreen.
  bool waitForCursor(int column, int row) const;

  // Makes the terminal `columns` by `rows`, as a user who drags its window's border.
  void resize(int columns, int rows);

  // The process id of the pane's command.
  int panePid() const;
  // Ends the server: the pane's terminal hangs up.
  void killServer();

 private:
  std::string tmux(const std::string& arguments) const;

  std::string socket_;
  std::string socketPath_;  // removed with the server, which leaves it behind
  bool running_ = false;
};

// Waits for `condition` as waitForScreen does.
bool waitUntil(const std::function<bool()>& condition);

}  // namespace pasken::test
