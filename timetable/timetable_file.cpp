#include "timetable/timetable_file.h"

#include "channels/text/byte_strings.h"
#include "timetable/messages.h"
#include "timetable/step_numbers.h"
#include "timetable/timetable_sink.h"

namespace pasken {

namespace {

class FileSink : public TimetableSink {
 public:
  explicit FileSink(FileChannels& files)
      : TimetableSink(fileRowSteps, filePageMarkSteps), files_(files) {}

 protected:
  void put(const Item& item, Separator separator) override {
    files_.printItem(channel::timetableFile, item, separator);
  }
  // The line-break pair: CR LF as the item, and another CR LF after it.
  void putEmptyLine() override { put(codesToText({13, 10}), Separator::endLine); }
  double& pageCounter(RunState& state) override { return state.filePageNumber; }

 private:
  FileChannels& files_;
};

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
  files.openFile(std::string(timetableFileName), FileMode::output, shareRead,
                 channel::timetableFile);
  enterStep(step::resetFileRows);
  state.rowsOnPage = 0;
  FileSink file(files);
  for (int slot = 0; slot < PassKeyTable::timetableSlots; ++slot) {
    enterStep(step::nextFileSlot);
    enterStep(step::testFileSlot);
    if (state.orderedKeys[slot] == 0) {
      reportCompletion(window, enterStep);
      return;
    }
    file.outputPass(files, state, slot, enterStep);
    enterStep(fileRowSteps.nextSlot);
  }
  // A full timetable of 1024 rows ends without the completion line, the beep and the wait.
  enterStep(step::fileWalkOver);
}

}  // namespace pasken
