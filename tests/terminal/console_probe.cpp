// A small program on the main window, for driving the terminal console from the tests: it
// shows a Japanese line, asks for a text and a number and shows them back, shows a line that
// wraps, and, when the text answer is "work", works through statements until it is
// interrupted. Its exit status is the program's; with an argument it is also written to that
// file, so that a test learns it when the terminal has gone.
#include <cstdio>
#include <memory>

#include "channels/console/console_device.h"
#include "channels/console/main_window.h"
#include "channels/errors/current_step.h"
#include "channels/errors/program_end.h"
#include "channels/errors/runtime_error.h"

namespace {

using namespace pasken;

// コンソールの試験
constexpr const char* banner = "\x83\x52\x83\x93\x83\x5c\x81\x5b\x83\x8b\x82\xcc\x8e\x8e\x8c\xb1";
// "      名前は "
constexpr const char* textPrompt = "      \x96\xbc\x91\x4f\x82\xcd ";
// "      数は "
constexpr const char* numberPrompt = "      \x90\x94\x82\xcd ";
// あ
constexpr const char* wideCharacter = "\x82\xa0";

void converse(MainWindow& window) {
  setCurrentStep(1);
  window.statementBoundary();
  window.writeLine(banner);
  setCurrentStep(2);
  window.statementBoundary();
  std::string text = window.inputText(textPrompt, PromptKind::promptAndQuestion);
  window.writeLine("[" + text + "]");
  setCurrentStep(3);
  window.statementBoundary();
  double number =
      window.inputNumber(numberPrompt, PromptKind::promptAndQuestion, NumberKind::single);
  window.printItem(Number{number, NumberKind::single}, Separator::endLine);
  window.writeLine(std::string(79, '-') + wideCharacter + "<");
  if (text == "work") {
    for (int statement = 0; statement < 100000; ++statement) {
      setCurrentStep(100 + statement % 100);
      window.statementBoundary();
      window.waitHundredths(1);
    }
  }
  window.writeLine("end");
}

void writeStatus(const char* path, int status) {
  if (std::FILE* file = std::fopen(path, "w")) {
    std::fprintf(file, "%d\n", status);
    std::fclose(file);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::unique_ptr<ConsoleDevice> console = openProcessConsole();
  int status = exitStatus::completed;
  {
    MainWindow window(*console);
    try {
      converse(window);
    } catch (const RuntimeError& error) {
      status = window.reportUntrappedError(error);
    } catch (const ProgramEnd& end) {
      status = end.exitStatus;
    }
  }
  console.reset();
  if (argc > 1) writeStatus(argv[1], status);
  return status;
}
