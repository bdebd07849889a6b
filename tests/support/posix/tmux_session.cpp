/*
 * Drives a tmux server through its command line: the constructor starts one on a socket of its
 * own, and typing, pasting, resizing and reading the screen are tmux commands run by tmux(), which
 * names that socket. Nothing tells the test when the pane changes, so the waiting methods ask tmux
 * again and again through waitUntil. A tmux command that fails shows only as missing output, since
 * its error output and status are dropped. The server lives until killServer, called by the test
 * or else by the destructor.
 */
#include "tests/support/posix/tmux_session.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tests/support/posix/shell_command.h"

namespace pasken::test {

namespace {

// Long enough for a loaded machine; a test that waits this long has failed.
constexpr auto patience = std::chrono::seconds(60);

std::string run(const std::string& command) { return runCommand(command).output; }

// The lines of a capture, trailing blanks removed.
std::vector<std::string> lines(const std::string& capture) {
  std::vector<std::string> lines;
  std::istringstream text(capture);
  for (std::string line; std::getline(text, line);) {
    // For a line of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole line is erased.
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

bool waitUntil(const std::function<bool()>& condition) {
  auto deadline = std::chrono::steady_clock::now() + patience;
  while (std::chrono::steady_clock::now() < deadline) {
    if (condition()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // One more look after the deadline, so that a condition met during the last sleep still counts.
  return condition();
}

TmuxSession::TmuxSession(const std::string& command, int columns, int rows) {
  static std::atomic<int> sessions = 0;
  // The process id keeps test programs that run side by side apart, and the counter the sessions
  // within one: "pasken-test-4711-0", then "pasken-test-4711-1".
  socket_ = "pasken-test-" + std::to_string(::getpid()) + "-" + std::to_string(sessions++);
  tmux("new-session -d -x " + std::to_string(columns) + " -y " + std::to_string(rows) + " " +
       shellQuoted("LANG=C.UTF-8; export LANG; " + command));
  running_ = true;
  // Asked while the server runs, because killServer needs the path once the server can no longer
  // answer.
  socketPath_ = tmux("display-message -p '#{socket_path}'");
  socketPath_.erase(socketPath_.find_last_not_of('\n') + 1);
}

TmuxSession::~TmuxSession() {
  if (running_) killServer();
}

std::string TmuxSession::tmux(const std::string& arguments) const {
  // -f /dev/null keeps the user's own tmux configuration out. A shell reads the arguments, so free
  // text must go through shellQuoted first.
  return run("env LANG=C.UTF-8 tmux -u -f /dev/null -L " + socket_ + " " + arguments +
             " 2>/dev/null");
}

// With -l the text "Enter" is typed as five letters, not pressed as a key; the -- lets text begin
// with a dash.
void TmuxSession::type(const std::string& text) { tmux("send-keys -l -- " + shellQuoted(text)); }

void TmuxSession::paste(const std::string& text) {
  tmux("set-buffer -b pasken-paste -- " + shellQuoted(text));
  tmux("paste-buffer -d -b pasken-paste");
}

void TmuxSession::sendBytes(const std::string& bytes) {
  std::string hex;
  // As unsigned char, byte 0x83 prints as " 83"; a negative char would be widened to ffffff83 and
  // not fit the four places.
  for (unsigned char byte : bytes) {
    char digits[4];
    std::snprintf(digits, sizeof digits, " %02x", byte);
    hex += digits;
  }
  tmux("send-keys -H" + hex);
}

void TmuxSession::press(const std::vector<std::string>& keys) {
  for (const std::string& key : keys) tmux("send-keys " + key);
}

std::vector<std::string> TmuxSession::screen() const { return lines(tmux("capture-pane -p")); }

std::vector<std::string> TmuxSession::historyAndScreen() const {
  std::vector<std::string> all = lines(tmux("capture-pane -p -S - -E -"));
  while (!all.empty() && all.back().empty()) all.pop_back();
  return all;
}

std::string TmuxSession::screenText() const {
  std::string text;
  for (const std::string& line : screen()) text += line + "\n";
  return text;
}

bool TmuxSession::waitForScreen(const std::function<bool(const std::string&)>& ready) const {
  return waitUntil([&] { return ready(screenText()); });
}

bool TmuxSession::waitForText(const std::string& text) const {
  return waitForScreen(
      [&](const std::string& screen) { return screen.find(text) != std::string::npos; });
}

std::pair<int, int> TmuxSession::cursor() const {
  std::istringstream position(tmux("display-message -p '#{cursor_x} #{cursor_y}'"));
  // Stays -1, -1 when tmux gives no output, and cursorRowText then gives an empty string.
  std::pair<int, int> cursor{-1, -1};
  position >> cursor.first >> cursor.second;
  return cursor;
}

std::string TmuxSession::cursorRowText() const {
  const int row = cursor().second;
  const std::vector<std::string> lines = screen();
  return row >= 0 && row < static_cast<int>(lines.size()) ? lines[row] : "";
}

bool TmuxSession::waitForCursor(int column, int row) const {
  return waitUntil([&] { return cursor() == std::make_pair(column, row); });
}

void TmuxSession::resize(int columns, int rows) {
  tmux("resize-window -x " + std::to_string(columns) + " -y " + std::to_string(rows));
}

int TmuxSession::panePid() const { return std::stoi(tmux("display-message -p '#{pane_pid}'")); }

void TmuxSession::killServer() {
  tmux("kill-server");
  running_ = false;
  if (!socketPath_.empty()) ::unlink(socketPath_.c_str());
}

}  // namespace pasken::test
