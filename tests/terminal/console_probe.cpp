// A small program on the main window, for driving the terminal console from the tests: it
// shows a Japanese line, asks for a text and a number and shows them back, shows a line that
// wraps, and, when the text answer is "work", works through statements until it is
// interrupted. Its exit status is the program's; with an argument it is also written to that
// file, so that a test learns it when the terminal has gone.
#include <cstdio>
#include <memory>

#include "channels/console/console_device.h"
#include "channels/console/main_window.h"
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

// Enters its steps as the program flow does: `step` is the one running, which an error that
// leaves the conversation is reported at.
void converse(MainWindow& window, int& step) {
  const auto enterStep = [&](int number) {
    step = number;
    window.statementBoundary(number);
  };
  enterStep(1);
  window.writeLine(banner);
  enterStep(2);
  std::string text = window.inputText(textPrompt, PromptKind::promptAndQuestion);
  window.writeLine("[" + text + "]");
  enterStep(3);
  double number =
      window.inputNumber(numberPrompt, PromptKind::promptAndQuestion, NumberKind::single);
  window.printItem(Number{number, NumberKind::single}, Separator::endLine);
  window.writeLine(std::string(79, '-') + wideCharacter + "<");
  if (text == "work") {
    for (int statement = 0; statement < 100000; ++statement) {
      enterStep(100 + statement % 100);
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
    int step = 0;
    try {
      converse(window, step);
    } catch (RuntimeError& error) {
      error.addStep(step);
      status = window.reportUntrappedError(error);
    } catch (const ProgramEnd& end) {
      status = end.exitStatus;
    }
  }
  console.reset();
  if (argc > 1) writeStatus(argv[1], status);
  return status;
}
