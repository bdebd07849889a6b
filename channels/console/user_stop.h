// The user's ways of ending the program while it waits outside its statements (for the print
// server, say): the interrupt key typed, or the window closed. The main window knows of them.
#pragma once

namespace pasken {

class UserStop {
 public:
  virtual ~UserStop() = default;
  // Whether the user has asked the program to end; takes in what was typed meanwhile without
  // waiting. Never throws, so that it may be asked from a library's callback.
  virtual bool requested() noexcept = 0;
  // Ends the program as the next statement boundary would (the report of the interruption, or
  // the end of a closed window): throws ProgramEnd. Returns when nothing was asked.
  virtual void endIfRequested() = 0;
};

}  // namespace pasken
