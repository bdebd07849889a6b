// The main window when the program does not run in a terminal: what the window shows goes to
// an output stream as lines of text, the typed lines come from an input stream, read only
// while the program waits for keys. SIGINT counts as the interrupt key, SIGTERM, SIGHUP and
// SIGQUIT as the window closed (process_signals.h, when the process has installed them).
#pragma once

#include <string>

#include "channels/console/console_device.h"

namespace pasken {

class PipeConsole : public ConsoleDevice {
 public:
  // The streams are file descriptors, not owned; `charset` is the character set of both
  // streams (the locale's, usually UTF-8). `inputEchoed`: the input is a terminal, which
  // shows the lines typed into it itself.
  PipeConsole(int input, int output, int bell, std::string charset, bool inputEchoed = false);
  // Ends the last line written, so that what comes after the program starts on a line of its
  // own.
  ~PipeConsole() override;
  PipeConsole(const PipeConsole&) = delete;
  PipeConsole& operator=(const PipeConsole&) = delete;

  // What was written, converted from Shift_JIS, CR LF written as LF, at once; when the input
  // is a terminal, not what shows a typed line back up to its line end, since the terminal
  // has shown it already.
  void show(const TextGrid& grid, std::string_view written) override;
  // A stream has no cursor to move.
  void moveCursor(const TextGrid&, int) override {}
  bool writesOverText() const override { return false; }
  // Typed input is read only while the program waits; a SIGINT queues the interrupt key, and a
  // signal that closes the window ends the program (ProgramEnd).
  void pollKeys(KeyQueue& queue) override;
  // Reads the next line when nothing is left of the last one and queues its bytes, converted
  // to Shift_JIS, followed by Enter (as many as the queue takes; the rest follows as the
  // queue empties). The end of the input counts as the window closed: ProgramEnd. A signal
  // ends the wait as pollKeys says.
  void waitForKeys(KeyQueue& queue) override;
  void discardTypedInput() override { typedLine_.clear(); }
  // The BEL byte on the bell stream.
  void beep() override;
  void sleepMilliseconds(unsigned milliseconds) override;

 private:
  enum class LineRead { line, end, signalled };
  LineRead readLine(std::string& line);

  int input_;
  int output_;
  int bell_;
  std::string charset_;
  std::string typedLine_;    // what is still to be queued of the line read last
  std::string partialLine_;  // what a signal interrupted of the line being read
  bool carriageReturnHeld_ = false;
  bool inputEchoed_;
  bool echoShown_ = false;   // the terminal has shown the line read last, up to its line end
  bool atLineStart_ = true;  // what was written ends with a line end
};

}  // namespace pasken
