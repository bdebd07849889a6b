#include "timetable/timetable_file.h"

#include "channels/text/byte_strings.h"
#include "timetable/messages.h"
#include "timetable/step_numbers.h"
#include "timetable/timetable_sink.h"

namespace pasken {

namespace {

void reportCompletion(MainWindow& window, StepEntry enterStep) {
  enterStep(step::showCompletionGap);
  window.writeLine("");
  enterStep(step::showCompletion);
  window.writeLine(message::timetableFileWritten);
  enterStep(step::beepCompletion);
  window.beep();
  enterStep(step::waitAfterCompletion);
  window.waitHundredths(300);
  enterStep(step::completionToEndPart);
}

}  // namespace

void writeTimetableFile(MainWindow& window, FileChannels& files, RunState& state,
                        StepEntry enterStep) {
  enterStep(step::filePhaseBegins);
  enterStep(step::openTimetableFile);
  files.openFile(std::string(timetableFileName), FileMode::replace, shareRead,
                 channel::timetableFile);
  const auto intoFile = [&files](const Item& item, Separator separator) {
    files.printItem(channel::timetableFile, item, separator);
  };
  TimetableSink file({
      .put = intoFile,
      // The line-break pair: CR LF as the item, and another CR LF after it.
      .emptyLineItem = codesToText({13, 10}),
      .pageCounter = &RunState::filePageNumber,
      .walkSteps = fileWalkSteps,
      .rowSteps = fileRowSteps,
      .pageMarkSteps = filePageMarkSteps,
  });
  const bool endedAtEmptySlot = file.outputRows(files, state, enterStep);
  // The completion line says that the file is there: it is, on the disk, before the line.
  enterStep(step::putTimetableInPlace);
  files.commitFile(channel::timetableFile);
  // A full timetable of 1024 rows ends without the completion line, the beep and the wait.
  if (endedAtEmptySlot) reportCompletion(window, enterStep);
}

}  // namespace pasken
