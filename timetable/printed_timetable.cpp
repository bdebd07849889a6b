/*
 * Prints the ordered passes by giving a TimetableSink the printer's way of putting out an item and
 * the step numbers of this phase, then letting outputRows produce the rows.
 */
#include "timetable/printed_timetable.h"

#include "timetable/messages.h"
#include "timetable/step_numbers.h"
#include "timetable/timetable_sink.h"

namespace pasken {

void printTimetable(PrinterChannel& printer, FileChannels& files, RunState& state,
                    StepEntry enterStep) {
  enterStep(step::selectPrinterType);
  printer.selectPrinterType(std::string(message::printerType));
  // Every print statement aimed at the printer begins by directing its items there.
  const auto onPaper = [&printer](const Item& item, Separator separator) {
    printer.beginPrinterOutput();
    printer.printItem(item, separator);
  };
  // Pages are counted in `pageNumber`, separate from the run's `filePageNumber`, so printing
  // leaves that other count alone.
  TimetableSink paper({
      .put = onPaper,
      .emptyLineItem = "",
      .pageCounter = &RunState::pageNumber,
      .walkSteps = printerWalkSteps,
      .rowSteps = printerRowSteps,
      .pageMarkSteps = printerPageMarkSteps,
  });
  paper.outputRows(files, state, enterStep);
}

}  // namespace pasken
