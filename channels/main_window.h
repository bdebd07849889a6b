// The program's main window as a text console: printed items and messages, the three
// questions with their retry, the pause, the beep, the timed wait, and the work done between
// two statements of the program (window messages, the interrupt key, a closed window).
#pragma once

#include <string>
#include <string_view>

#include "channels/console_device.h"
#include "channels/key_queue.h"
#include "channels/print_item.h"
#include "channels/runtime_error.h"

namespace pasken {

enum class PromptKind { questionOnly, promptOnly, promptAndQuestion };

// The short name of the program's main module, shown in pause and error reports.
inline constexpr std::string_view moduleName = "PASKEN";

class MainWindow {
 public:
  explicit MainWindow(ConsoleDevice& device);

  void printItem(const Item& item, Separator separator);
  // A whole line of text followed by a line end.
  void writeLine(std::string_view text) { printItem(std::string(text), Separator::endLine); }

  // Asks until the typed line holds one number; the result is rounded to `kind`.
  double inputNumber(std::string_view prompt, PromptKind kind, NumberKind numberKind);
  // Asks until the typed line holds one text field.
  std::string inputText(std::string_view prompt, PromptKind kind);

  void pauseProgram();
  void beep();
  void waitHundredths(double hundredths);  // 5 outside 0 to 65535

  // Runs before every statement of the program: processes window messages before the first
  // and then before every 11th statement; an interrupt typed meanwhile ends the program.
  void statementBoundary();

  // The report of an error that no handler takes, and the wait for a key.
  void reportUntrappedError(const RuntimeError& error);
  // The report of an interrupt (Ctrl+C, or Ctrl+X at a question), and the wait for a key.
  void reportInterruption();

 private:
  ConsoleDevice& device_;
  KeyQueue keys_;
  int statementsUntilMessages_ = 0;
  int column_ = 0;
};

}  // namespace pasken
