// The program's main window as a text console: printed items and messages, the three
// questions with their retry, the pause, the beep, the timed wait, and the work done between
// two statements of the program (window messages, the interrupt key, a closed window).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "channels/console/console_device.h"
#include "channels/console/input_fields.h"
#include "channels/console/user_stop.h"
#include "channels/console/wait_notice.h"
#include "channels/console/window_display.h"
#include "channels/errors/program_end.h"
#include "channels/errors/runtime_error.h"
#include "channels/text/print_item.h"

namespace pasken {

enum class PromptKind { questionOnly, promptOnly, promptAndQuestion };

// The short name of the program's main module, shown in pause and error reports.
inline constexpr std::string_view moduleName = "PASKEN";

class MainWindow : public UserStop, public WaitNotice {
 public:
  explicit MainWindow(ConsoleDevice& device);

  // Writes an item at the cursor; an item that would pass column 80 starts a new line.
  void printItem(const Item& item, Separator separator);
  // A whole line of text followed by a line end.
  void writeLine(std::string_view text) { printItem(std::string(text), Separator::endLine); }

  // Show the prompt and read typed lines until one answers the question with a number (rounded
  // to `numberKind`) or a text; a line that does not is answered with the retry message and
  // the prompt again. Ctrl+X raises 98; Ctrl+C shows the interruption and ends the program
  // (ProgramEnd); a window closed meanwhile ends it too.
  double inputNumber(std::string_view prompt, PromptKind kind, NumberKind numberKind);
  std::string inputText(std::string_view prompt, PromptKind kind);

  // Shows the pause text with `step`, the step that pauses, and waits for a key, which is
  // discarded.
  void pauseProgram(int step);
  // After a last message that no pause follows: where the window's text goes when the
  // program ends (the Windows window), shows the request to press a key and waits for one,
  // as the pause does, so that the message can be read. A terminal or a pipe keeps the text
  // and does not wait.
  void keepLastMessageInView();
  void beep();
  void waitHundredths(double hundredths);  // 5 outside 0 to 65535

  // Runs before every statement of the program, of step `step`: processes window messages
  // before the first and then before every 11th statement; an interrupt typed meanwhile shows
  // the interruption and ends the program (ProgramEnd), as does a closed window. Until the next
  // boundary, an interruption (at a question, or while a device waits) shows `step`.
  // Most boundaries only count down, so that part is inline: the flow passes millions.
  void statementBoundary(int step) {
    boundaryStep_ = step;
    if (statementsUntilMessages_ > 0 && !display_.keys().interruptPending()) {
      --statementsUntilMessages_;
      return;
    }
    processMessagesAtBoundary();
  }

  // What a device that waits outside the statements asks (user_stop.h).
  bool requested() noexcept override;
  void endIfRequested() override;
  // And what it shows meanwhile (wait_notice.h): the notice stands at the cursor when the rest
  // of its row is blank and has room, else at the start of the next row when that one is
  // blank. Where neither is free, or where the window's text cannot be written over (a pipe),
  // no notice is shown: it never covers the program's own text.
  void showPrinterWaitNotice() noexcept override;
  void removeWaitNotice() noexcept override;

  // The report of an error that no handler takes (error 98: the interruption instead), and
  // the wait for a key, which a closed window ends as well. Returns the exit status the
  // program then ends with: exitStatus::afterError, or exitStatus::interrupted for 98.
  int reportUntrappedError(const RuntimeError& error);
  // The report of an interrupt at the step of the last statement boundary, and the wait for a
  // key (or a closed window). Returns exitStatus::interrupted.
  int reportInterruption();

  const TextGrid& grid() const { return display_.grid(); }

 private:
  void showPrompt(std::string_view prompt, PromptKind kind);
  template <class Answer>
  auto inputAnswer(std::string_view prompt, PromptKind kind, Answer answer);
  int showInterruption(int step);
  void waitForKeyOrClose();
  [[noreturn]] void endByInterruption();
  void processMessagesAtBoundary();

  void showWaitNotice(std::string_view notice);

  struct ShownNotice {
    GridPosition cursor;  // where the cursor stood before
    GridPosition start;   // where the notice stands
    int width;
  };

  WindowDisplay display_;
  int statementsUntilMessages_ = 0;
  int boundaryStep_ = 0;  // none before the first statement
  std::optional<ShownNotice> notice_;
};

}  // namespace pasken
