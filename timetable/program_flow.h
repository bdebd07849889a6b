// The program's one procedure, from the banner to the end part: the questions, the phases in
// their fixed order, and the single error handler that decides where a run goes on after a
// failure.
#pragma once

#include "channels/console/main_window.h"
#include "channels/errors/program_end.h"
#include "channels/files/file_channels.h"
#include "channels/printer/printer_channel.h"
#include "timetable/error_handler.h"
#include "timetable/run_state.h"
#include "timetable/step_entry.h"

namespace pasken {

class ProgramFlow {
 public:
  ProgramFlow(MainWindow& window, FileChannels& files, PrinterChannel& printer);

  // Runs once and returns the exit status. An error that the handler does not take propagates
  // as RuntimeError, with the step it was raised at; a closed window or an interrupt as
  // ProgramEnd.
  int run();

  // The step that is running, or the last that ran: the program's end reports an error of its
  // own at that step.
  int runningStep() const { return running_.number(); }

 private:
  int runSteps();
  void enterStep(int step);
  // Runs a stretch of steps. An error raised in it goes to the handler, which takes one error
  // per run; the stretch is then abandoned and false returned. Any later error propagates.
  template <class Stretch>
  bool trapped(Stretch&& stretch);
  void handleError();
  void showErrorLine(int number);
  bool failed() const;
  bool passReportUsedUp();

  void showBanner();
  void askQuestions();
  void armErrorHandler();
  void openPassReport();
  bool printingDeclined() const;
  bool fileAskedFor() const;
  bool outputChosen() const;
  void printingPhase();
  void fileQuestion();
  void showNothingChosen();
  void endPart();
  void endAfterFailure();

  MainWindow& window_;
  FileChannels& files_;
  PrinterChannel& printer_;
  ErrorHandler handler_;
  RunState state_;
  RunningStep running_;
  StepEntry enterStep_;
  bool reportEndedInsideGroup_ = false;
  bool ordered_ = false;
  bool fileEntered_ = false;
  bool workFileCreated_ = false;
  bool reportEmptied_ = false;
};

}  // namespace pasken
