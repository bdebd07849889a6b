/*
 * Starts the program in a given folder, finds its main window and drives it from outside through
 * window messages. Reading goes by polling: the grid's bytes or the painted pixels are fetched
 * again until the wanted text appears, the program ends or a minute has passed. Typing is only
 * posted, so a test must wait for a prompt before it answers and for a result before it judges. A
 * wait that fails records a test failure and returns an empty or false result, on which the caller
 * should stop. The named mutex at the end lets test processes take turns.
 */
#include "tests/support/win32/pasken_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "channels/text/charset_conversion.h"
#include "tests/support/shift_jis.h"
#include "tests/support/win32/wide_text.h"

namespace pasken::test {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int gridRows = 24;
constexpr int gridColumns = 80;

struct WindowSearch {
  DWORD processId;
  HWND found;
};

HWND mainWindowOf(DWORD processId) {
  WindowSearch search{processId, nullptr};
  // The callback returns TRUE to go on to the next window and FALSE to stop at the one found. The
  // process id rules out other running copies, the class name other windows of the same process.
  EnumWindows(
      [](HWND window, LPARAM parameter) {
        auto* search = reinterpret_cast<WindowSearch*>(parameter);
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        char name[64] = {};
        GetClassNameA(window, name, sizeof name);
        if (owner != search->processId || std::string(name) != "PaskenMainWindow") return TRUE;
        search->found = window;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

void pause() { std::this_thread::sleep_for(std::chrono::milliseconds(50)); }

}  // namespace

PaskenWindow::PaskenWindow(const std::string& folder, std::optional<WORD> showCommand)
    : PaskenWindow(wideOf(PASKEN_EXECUTABLE, CP_ACP), wideOf(folder, CP_ACP), showCommand) {}

PaskenWindow::PaskenWindow(const std::wstring& program, const std::wstring& folder,
                           std::optional<WORD> showCommand) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  // Windows ignores wShowWindow unless this flag is set, so without a command the program starts
  // with its default.
  if (showCommand) {
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = *showCommand;
  }
  // The quotes keep a path with blanks together. The string is not const because CreateProcessW
  // may write into its buffer.
  std::wstring command = L"\"" + program + L"\"";
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &process_))
    throw std::runtime_error("cannot start the program, error " + std::to_string(GetLastError()));
  auto deadline = Clock::now() + std::chrono::minutes(1);
  // A wait of zero only asks: WAIT_TIMEOUT means the process is still running. A program that ends
  // early thus stops the loop at once.
  while (!window_ && Clock::now() < deadline &&
         WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    window_ = mainWindowOf(process_.dwProcessId);
    if (!window_) pause();
  }
  if (!window_) throw std::runtime_error("pasken.exe shows no main window");
}

PaskenWindow::~PaskenWindow() {
  // TerminateProcess returns before the process is gone; the wait makes sure that its files are
  // closed before a test removes their folder.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
    TerminateProcess(process_.hProcess, 99);
    WaitForSingleObject(process_.hProcess, INFINITE);
  }
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
}

// Returns 24 rows of 80 bytes, or no rows at all when one request fails. The rows come in 240
// separate requests, so the program may change the grid between them.
std::vector<std::string> PaskenWindow::screen() const {
  UINT message = RegisterWindowMessageA("Pasken.GridBytes");
  std::vector<std::string> rows;
  for (int row = 0; row < gridRows; ++row) {
    std::string text;
    for (int column = 0; column < gridColumns; column += 8) {
      DWORD_PTR bytes = 0;
      if (!SendMessageTimeoutA(window_, message, row * gridColumns + column, 0, SMTO_ABORTIFHUNG,
                               5000, &bytes))
        return {};
      // Each answer packs eight cells, the lowest byte first. Row 1, column 8 asks for position 88
      // and receives the bytes of cells 88 to 95.
      for (int i = 0; i < 8; ++i) text += static_cast<char>((bytes >> (8 * i)) & 0xFF);
    }
    rows.push_back(text);
  }
  return rows;
}

// The text must be in CP932 and stand within one row, as rows are searched one by one.
bool PaskenWindow::waitForText(std::string_view text) const {
  auto deadline = Clock::now() + std::chrono::minutes(1);
  do {
    std::vector<std::string> rows = screen();
    // Keeps the last readable screen, so that a failure can still show it once the window has
    // gone.
    if (!rows.empty()) lastScreen_ = rows;
    for (const std::string& row : rows) {
      if (row.find(text) != std::string::npos) return true;
    }
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_TIMEOUT) break;
    pause();
  } while (Clock::now() < deadline);
  std::string seen;
  for (const std::string& row : lastScreen_) seen += cp932ToUtf8(row) + "\n";
  ADD_FAILURE() << "never on the screen: " << cp932ToUtf8(text) << "\nlast seen:\n" << seen;
  return false;
}

bool PaskenWindow::running() const {
  return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT;
}

std::optional<RowInView> PaskenWindow::waitUntilPainted(std::string_view row) const {
  auto deadline = Clock::now() + std::chrono::minutes(1);
  // Asked once before the loop, so a change of the window's DPI during the wait is not followed.
  const GridFont font = windowFont(window_);
  Picture seen;
  do {
    seen = paintedClientArea(window_);
    if (auto found = findPaintedRow(seen, std::string(row), font)) return found;
    if (!running()) break;
    pause();
  } while (Clock::now() < deadline);
  const char* temporary = std::getenv("TEMP");
  const std::string picture = std::string(temporary ? temporary : ".") + "\\pasken-window.ppm";
  seen.writePpm(picture);
  ADD_FAILURE() << "never painted: " << cp932ToUtf8(row)
                << "\nthe client area as last seen: " << picture;
  return std::nullopt;
}

bool PaskenWindow::answerQuestions(const Answers& answers) const {
  const std::pair<const char*, const std::string*> questions[] = {
      {"無視する最大仰角の値は ? ", &answers.elevation},
      {"プリンタに出力しますか？ [Y/N]? ", &answers.print},
      {"ファイルに出力しますか？ [Y/N]? ", &answers.file},
  };
  // Each answer waits for its own question and ends with a carriage return for the Enter key. The
  // first question that fails to appear ends the sequence.
  for (const auto& [question, answer] : questions) {
    if (!waitForText(sjis(question))) return false;
    typeCharacters(*answer + "\r");
  }
  return true;
}

bool PaskenWindow::endThePause() const {
  if (!waitForText(sjis("任意のキーを押してください"))) return false;
  typeCharacters(" ");
  return true;
}

void PaskenWindow::typeCharacters(std::string_view bytes) const {
  // The cast keeps bytes from 0x80 up from being sign-extended: 0x82 arrives as 0x82 and not as a
  // huge value. Messages posted by one thread keep their order.
  for (char byte : bytes) PostMessageA(window_, WM_CHAR, static_cast<unsigned char>(byte), 0);
}

// xdotool is a Linux program: wine starts it, but cannot wait for it. The window's screen
// shows when the keys have arrived.
void PaskenWindow::typeOnKeyboard(const std::vector<std::string>& keys) const {
  // Wine's X11 driver keeps the X window's id in this property; xdotool needs that id, not the
  // HWND.
  auto xWindow = reinterpret_cast<ULONG_PTR>(GetPropA(window_, "__wine_x11_whole_window"));
  std::string command =
      "/usr/bin/xdotool windowfocus --sync " + std::to_string(xWindow) + " key --delay 100";
  for (const std::string& key : keys) command += " " + key;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION xdotool{};
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &xdotool))
    throw std::runtime_error("cannot start xdotool");
  CloseHandle(xdotool.hProcess);
  CloseHandle(xdotool.hThread);
}

// Takes the way of the system menu's Close command and returns at once; exitStatus waits for the
// end.
void PaskenWindow::close() const { PostMessageA(window_, WM_SYSCOMMAND, SC_CLOSE, 0); }

// Waits ten minutes at most; a program still running then gives STILL_ACTIVE, 259.
unsigned long PaskenWindow::exitStatus() {
  WaitForSingleObject(process_.hProcess, 10 * 60 * 1000);
  DWORD status = STILL_ACTIVE;
  GetExitCodeProcess(process_.hProcess, &status);
  return status;
}

// Created unowned and then waited for, so it makes no difference which process created it. A mutex
// abandoned by a holder that died also counts as a turn, since the wait then still grants
// ownership.
Turn::Turn(const char* name) : mutex_(CreateMutexA(nullptr, FALSE, name)) {
  if (!mutex_ || WaitForSingleObject(mutex_, INFINITE) == WAIT_FAILED)
    throw std::runtime_error(std::string("no turn: ") + name);
}

// A mutex belongs to the thread that took it, so the object must be destroyed on the thread that
// made it.
Turn::~Turn() {
  ReleaseMutex(mutex_);
  CloseHandle(mutex_);
}

}  // namespace pasken::test
