#include "channels/console/main_window.h"

#include <cmath>

#include "channels/console/line_editor.h"
#include "channels/console/window_messages.h"
#include "channels/errors/error_hints.h"
#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"

namespace pasken {

namespace {

constexpr std::string_view lineEnd = "\r\n";
constexpr int statementsBetweenMessages = 10;

// "%s %s[%u行] %s": the pause text, as the pause and the interruption show it.
std::string pauseText(int step) {
  return std::string(windowMessage::interrupted) + " " + std::string(moduleName) + "[" +
         std::to_string(step) + std::string(windowMessage::stepUnit) + "] " +
         std::string(windowMessage::pressAnyKey);
}

// "\r\n%s [%u行]:エラー[%d]", then the error's hint on a line of its own.
std::string untrappedErrorText(const RuntimeError& error) {
  return std::string(lineEnd) + std::string(moduleName) + " [" + std::to_string(error.step()) +
         std::string(windowMessage::stepUnit) + "]:" + std::string(windowMessage::errorWord) + "[" +
         std::to_string(error.number()) + "]" + std::string(lineEnd) +
         std::string(errorHint(error.number())) + std::string(windowMessage::pressAnyKey);
}

}  // namespace

MainWindow::MainWindow(ConsoleDevice& device) : display_(device) {}

void MainWindow::printItem(const Item& item, Separator separator) {
  std::string bytes = itemBytes(item);
  int column = display_.cursor().column;
  if (column != 0 && column + static_cast<int>(bytes.size()) > TextGrid::columns) {
    display_.write(lineEnd);
  }
  if (separator == Separator::endLine) bytes += lineEnd;
  display_.write(bytes);
}

void MainWindow::showPrompt(std::string_view prompt, PromptKind kind) {
  std::string text;
  if (kind != PromptKind::questionOnly) text += prompt;
  if (kind != PromptKind::promptOnly) text += "? ";
  display_.write(text);
}

// `answer` takes a typed line and gives the answer it holds, if any.
template <class Answer>
auto MainWindow::inputAnswer(std::string_view prompt, PromptKind kind, Answer answer) {
  LineEditor editor(display_);
  for (;;) {
    showPrompt(prompt, kind);
    std::optional<std::string> line = editor.readLine();
    if (!line) endByInterruption();
    if (auto answered = answer(*line)) return *std::move(answered);
    display_.write(std::string(windowMessage::tryAgain) + std::string(lineEnd));
  }
}

double MainWindow::inputNumber(std::string_view prompt, PromptKind kind, NumberKind numberKind) {
  return inputAnswer(
      prompt, kind, [numberKind](std::string_view line) { return numberAnswer(line, numberKind); });
}

std::string MainWindow::inputText(std::string_view prompt, PromptKind kind) {
  return inputAnswer(prompt, kind, textAnswer);
}

void MainWindow::pauseProgram(int step) {
  display_.write(pauseText(step));
  display_.waitForKey();
  display_.discardKeys();
  display_.write(lineEnd);
}

// Keys typed before the request do not answer it.
void MainWindow::keepLastMessageInView() {
  if (display_.keepsTextAfterEnd()) return;
  display_.write(windowMessage::pressAnyKey);
  display_.discardKeys();
  display_.waitForKey();
  display_.discardKeys();
  display_.write(lineEnd);
}

void MainWindow::beep() { display_.beep(); }

void MainWindow::waitHundredths(double hundredths) {
  double rounded = std::round(hundredths);
  if (!(rounded >= 0 && rounded <= 65535)) fail(error::illegalFunctionCall);
  display_.sleepMilliseconds(static_cast<unsigned>(rounded) * 10);
}

void MainWindow::processMessagesAtBoundary() {
  if (statementsUntilMessages_ == 0) {
    statementsUntilMessages_ = statementsBetweenMessages;
    display_.pollKeys();
  } else {
    --statementsUntilMessages_;
  }
  if (display_.keys().interruptPending()) endByInterruption();
}

bool MainWindow::requested() noexcept {
  try {
    display_.pollKeys();
  } catch (...) {  // the window has been closed
    return true;
  }
  return display_.keys().interruptPending();
}

void MainWindow::endIfRequested() {
  display_.pollKeys();
  if (display_.keys().interruptPending()) endByInterruption();
}

// No memory for the notice's text leaves the wait as it is: it goes on without one.
void MainWindow::showPrinterWaitNotice() noexcept {
  try {
    showWaitNotice(windowMessage::waitingForPrinter);
  } catch (...) {
  }
}

void MainWindow::showWaitNotice(std::string_view notice) {
  if (notice_ || !display_.writesOverText()) return;
  const GridPosition cursor = display_.cursor();
  const int width = static_cast<int>(notice.size());
  const auto blankFrom = [&](GridPosition start) {
    if (start.row >= TextGrid::rows || start.column + width > TextGrid::columns) return false;
    const std::string row = display_.grid().rowText(start.row);
    return row.find_first_not_of(' ', start.column) >=
           static_cast<std::size_t>(start.column + width);
  };
  GridPosition start = cursor;
  if (!blankFrom(start)) {
    start = {0, cursor.row + 1};
    if (!blankFrom(start)) return;
    display_.write(lineEnd);
  }
  notice_ = ShownNotice{cursor, start, width};
  display_.write(notice);
}

// The cells under the notice were blank: blanks put them back.
void MainWindow::removeWaitNotice() noexcept {
  if (!notice_) return;
  const ShownNotice shown = *notice_;
  notice_.reset();
  try {
    display_.moveCursor(shown.start);
    display_.write(std::string(shown.width, ' '));
    display_.moveCursor(shown.cursor);
  } catch (...) {  // no memory for the blanks: the notice stays on the window
  }
}

void MainWindow::endByInterruption() { throw ProgramEnd{reportInterruption()}; }

// Keys typed before the report was shown do not answer it.
void MainWindow::waitForKeyOrClose() {
  display_.discardKeys();
  try {
    display_.waitForKey();
  } catch (const ProgramEnd&) {
    // A closed window ends the wait; the program ends all the same.
  }
  display_.discardKeys();
}

int MainWindow::showInterruption(int step) {
  display_.keys().clearInterrupt();
  display_.write(pauseText(step));
  waitForKeyOrClose();
  return exitStatus::interrupted;
}

int MainWindow::reportInterruption() { return showInterruption(boundaryStep_); }

int MainWindow::reportUntrappedError(const RuntimeError& error) {
  if (error.number() == error::interrupted) return showInterruption(error.step());
  display_.write(untrappedErrorText(error));
  waitForKeyOrClose();
  return exitStatus::afterError;
}

}  // namespace pasken
