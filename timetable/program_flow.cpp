#include "timetable/program_flow.h"

#include "channels/errors/error_hints.h"
#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/files/file_system.h"
#include "channels/text/byte_strings.h"
#include "channels/text/number_kind.h"
#include "timetable/messages.h"
#include "timetable/pass_ordering.h"
#include "timetable/pass_report_reader.h"
#include "timetable/printed_timetable.h"
#include "timetable/step_numbers.h"
#include "timetable/timetable_file.h"
#include "timetable/work_file.h"

namespace pasken {

namespace {

bool answered(const std::string& answer, std::string_view letter) {
  return compareText(answer, letter) == 0;
}

}  // namespace

ProgramFlow::ProgramFlow(MainWindow& window, FileChannels& files, PrinterChannel& printer)
    : window_(window), files_(files), printer_(printer), enterStep_(running_, window) {}

void ProgramFlow::enterStep(int step) { enterStep_(step); }

int ProgramFlow::run() {
  return running_.run([this] { return runSteps(); });
}

// The road of a run. After an error the handler goes on with the ordering (a report that ended
// inside a group: the run goes on as after a normal end of reading) or with the file question;
// a run that failed never consumes its pass report, and the file phase then runs only when the
// timetable was ordered and the file phase itself did not fail. A run that chose neither output
// has made no timetable of the report, so it does not consume the report either: it says so and
// ends as a failed run does.
int ProgramFlow::runSteps() {
  showBanner();
  askQuestions();
  armErrorHandler();
  const bool read = trapped([&] {
    openPassReport();
    readPassReport(files_, state_, enterStep_);
  });
  if (read || reportEndedInsideGroup_) {
    ordered_ = trapped([&] { orderPasses(window_, files_, state_, enterStep_); });
    if (ordered_) trapped([&] { printingPhase(); });
  }
  trapped([&] { fileQuestion(); });
  if (!failed() && !outputChosen()) {
    trapped([&] { showNothingChosen(); });
    endAfterFailure();
    return exitStatus::afterError;
  }
  if (!failed()) trapped([&] { endPart(); });
  // Completed means consumed: a report replaced meanwhile stays, and so does the timetable.
  if (!failed()) return reportEmptied_ ? exitStatus::completed : exitStatus::afterError;
  endAfterFailure();
  return exitStatus::afterError;
}

template <class Stretch>
bool ProgramFlow::trapped(Stretch&& stretch) {
  try {
    stretch();
    return true;
  } catch (RuntimeError& error) {
    error.addStep(running_.number());
    if (!handler_.take(error)) throw;
    handleError();
    return false;
  }
}

bool ProgramFlow::passReportUsedUp() {
  try {
    return files_.atEndOfFile(channel::passReport);
  } catch (const RuntimeError&) {
    return false;  // not even the test of its end could read it
  }
}

bool ProgramFlow::failed() const { return handler_.busy() && !reportEndedInsideGroup_; }

void ProgramFlow::handleError() {
  const int number = handler_.errorNumber();
  enterStep(step::takeError);
  enterStep(step::keepErrorStep);
  state_.errorStep = handler_.errorStepNumber();
  enterStep(step::testInputPastEnd);
  // Input past the end is the report ending inside a group only while the report is read; the
  // ordering has not run then. Later it is a work file that lost lines, an error like any other.
  // So is a read fault of the device, which raises the same number before the report's end.
  if (number == error::inputPastEnd && !ordered_ && passReportUsedUp()) {
    reportEndedInsideGroup_ = true;
    return;
  }
  enterStep(step::testFileNotFound);
  if (number == error::fileNotFound) {
    enterStep(step::keepMissingFileStep);
    state_.errorStep = handler_.errorStepNumber();
    enterStep(step::testReportOpening);
    if (state_.errorStep == step::openPassReport) {
      enterStep(step::showMissingReportGap);
      window_.writeLine("");
      window_.writeLine("");
      enterStep(step::showMissingReport);
      window_.writeLine(message::passReportMissing);
      window_.keepLastMessageInView();
      enterStep(step::missingReportToFileQuestion);
      return;
    }
    enterStep(step::missingFileToErrorLine);
  } else {
    enterStep(step::testEmptyReport);
    if (number == error::emptyPassReport) window_.writeLine(message::passReportEmpty);
  }
  showErrorLine(number);
  enterStep(step::errorToFileQuestion);
}

// 'Error ', then the error number and its step as integer items; under it the error's hint,
// which says in Japanese what went wrong and what to do; then the pause.
void ProgramFlow::showErrorLine(int number) {
  enterStep(step::showErrorLine);
  window_.printItem(std::string(message::errorLineStart), Separator::none);
  window_.printItem(Number{double(number), NumberKind::int32}, Separator::none);
  window_.printItem(Number{double(state_.errorStep), NumberKind::int32}, Separator::endLine);
  window_.writeLine(errorHint(number));
  window_.pauseProgram(running_.number());
}

void ProgramFlow::showBanner() {
  enterStep(step::bannerRule);
  window_.writeLine(message::bannerRule);
  enterStep(step::bannerGapAboveTitle);
  window_.writeLine("");
  enterStep(step::bannerTitle);
  window_.writeLine(message::bannerTitle);
  enterStep(step::bannerGapBelowTitle);
  window_.writeLine("");
  enterStep(step::bannerVersion);
  window_.writeLine(message::bannerVersion);
  enterStep(step::bannerGapBelowVersion);
  window_.writeLine("");
  enterStep(step::bannerClosingRule);
  window_.writeLine(message::bannerRule);
  enterStep(step::bannerGapBelow);
  for (int line = 0; line < 3; ++line) window_.writeLine("");
  enterStep(step::nameThePassReport);
  state_.reportFileName = passReportName;
}

void ProgramFlow::askQuestions() {
  enterStep(step::askElevation);
  state_.elevationThreshold = window_.inputNumber(
      message::elevationQuestion, PromptKind::promptAndQuestion, NumberKind::single);
  enterStep(step::askPrint);
  state_.printAnswer = window_.inputText(message::printQuestion, PromptKind::promptAndQuestion);
  enterStep(step::askFile);
  state_.fileAnswer = window_.inputText(message::fileQuestion, PromptKind::promptAndQuestion);
}

void ProgramFlow::armErrorHandler() {
  enterStep(step::armErrorHandler);
  handler_.arm();
}

void ProgramFlow::openPassReport() {
  enterStep(step::openPassReport);
  // The report is held from here to the run's end: open for writing, with others let only
  // read it. A second run in the folder wants to hold it too and is refused here (75) before
  // it touches anything, and a read-only report, which the run could not empty, is refused
  // here rather than after the timetable is made.
  files_.openFile(state_.reportFileName, FileMode::hold, shareRead, channel::heldReport);
  files_.openFile(state_.reportFileName, FileMode::input, shareReadWrite, channel::passReport);
  enterStep(step::testReportLength);
  if (files_.fileLength(channel::passReport) == 0) raiseError(error::emptyPassReport);
  enterStep(step::openWorkFile);
  createWorkFile(files_);
  workFileCreated_ = true;
  enterStep(step::createKeyTable);
  state_.keyTable = PassKeyTable();
  enterStep(step::createOrderedKeys);
  state_.orderedKeys = PassKeyTable();
  enterStep(step::resetKeptPassCount);
  state_.keptPassCount = 0;
  enterStep(step::resetPageNumbers);
  state_.pageNumber = 1;
  state_.filePageNumber = 1;
}

// Printing is the default, and only N or n turns it off; the file is written only for Y or y.
bool ProgramFlow::printingDeclined() const {
  return answered(state_.printAnswer, "N") || answered(state_.printAnswer, "n");
}

bool ProgramFlow::fileAskedFor() const {
  return answered(state_.fileAnswer, "Y") || answered(state_.fileAnswer, "y");
}

bool ProgramFlow::outputChosen() const { return !printingDeclined() || fileAskedFor(); }

void ProgramFlow::printingPhase() {
  enterStep(step::testPrintAnswer);
  if (printingDeclined()) return;
  printTimetable(printer_, files_, state_, enterStep_);
}

void ProgramFlow::fileQuestion() {
  enterStep(step::fileQuestion);
  enterStep(step::testFileAnswer);
  if (!fileAskedFor()) return;
  // Without an ordered timetable the file would replace an existing Pasken.txt by an empty one;
  // after its own failure it would only fail again.
  if (!ordered_ || fileEntered_) return;
  fileEntered_ = true;
  writeTimetableFile(window_, files_, state_, enterStep_);
}

// Where the window's text goes when the program ends, the message waits for a key.
void ProgramFlow::showNothingChosen() {
  enterStep(step::showNothingChosen);
  window_.writeLine(message::nothingChosen);
  window_.keepLastMessageInView();
}

// A complete run leaves no work file and an empty pass report, so that a report becomes a
// timetable once. The report is consumed only after the timetable is complete: Pasken.txt has
// been in place on the disk since the file phase, the file channels are closed first, then the
// last printed page goes to the printer, and a failure of either keeps the report. Only the report
// that was read is emptied: one that the tracking program has put in its place meanwhile (a new
// file renamed over it, or the file written anew) is a report of its own that nobody has read, and
// stays as it is. The report is emptied through the run's own hold of it, in one step that never
// leaves the name missing, and put on the disk. Then the run has done its work: no statement
// boundary follows, where an interrupt or a closed window would end it as if it had not.
void ProgramFlow::endPart() {
  enterStep(step::endPart);
  enterStep(step::closeReportChannel);
  files_.closeChannels({channel::passReport});
  enterStep(step::closeWorkChannel);
  files_.closeChannels({channel::workFile});
  enterStep(step::closeTimetableChannel);
  files_.closeChannels({channel::timetableFile});
  enterStep(step::endProgram);
  printer_.finishPrintJob();
  enterStep(step::deleteWorkFile);
  files_.deleteFile(std::string(workFileName));
  enterStep(step::testReportUnchanged);
  if (files_.unchangedUnderItsName(channel::heldReport)) {
    enterStep(step::emptyPassReport);
    files_.emptyFile(channel::heldReport);
    reportEmptied_ = true;
  } else {
    window_.writeLine(message::passReportReplaced);
    window_.keepLastMessageInView();
  }
  const auto enterLastStep = [this](int lastStep) {
    if (reportEmptied_) {
      enterStep_.withoutBoundary(lastStep);
    } else {
      enterStep(lastStep);
    }
  };
  enterLastStep(step::closeReportChannel);
  files_.closeChannels({channel::heldReport});
  enterLastStep(step::endProgram);
}

// After a failure, or a run that chose neither output, the pass report stays as it was: it has
// not become a complete timetable.
// The channels are closed first, since the work file may still be open on one of them. The run
// has already failed and said why, so a clean-up step that fails as well (closing a
// timetable file that never became Pasken.txt removes it, a folder named work.dat is no file) is
// not reported a second time; the steps after it still run.
void ProgramFlow::endAfterFailure() {
  enterStep(step::endPart);
  const auto cleanUp = [this](int cleanUpStep, auto&& action) {
    enterStep(cleanUpStep);
    try {
      action();
    } catch (const RuntimeError&) {
    }
  };
  cleanUp(step::closeReportChannel, [this] {
    files_.closeChannels({channel::passReport, channel::heldReport});
  });
  cleanUp(step::closeWorkChannel, [this] { files_.closeChannels({channel::workFile}); });
  cleanUp(step::closeTimetableChannel, [this] { files_.closeChannels({channel::timetableFile}); });
  // A work file that this run did not create is another run's, or one left behind by a run
  // that ended without its end part: neither is this run's to delete.
  cleanUp(step::deleteWorkFile, [this] {
    if (workFileCreated_ && fileExists(std::string(workFileName))) {
      files_.deleteFile(std::string(workFileName));
    }
  });
  enterStep(step::endProgram);
}

}  // namespace pasken
