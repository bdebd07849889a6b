/*
 * Sends the ordered passes to the printer one by one through a sink that directs the output,
 * stopping at the first empty slot.
 */
#include "timetable/printed_timetable.h"

#include "timetable/messages.h"
#include "timetable/step_numbers.h"
#include "timetable/timetable_sink.h"

namespace pasken {

namespace {

class PaperSink : public TimetableSink {
 public:
  explicit PaperSink(PrinterChannel& printer)
      : TimetableSink(printerRowSteps, printerPageMarkSteps), printer_(printer) {}

 protected:
  // Every print statement aimed at the printer begins by directing its items there.
  void put(const Item& item, Separator separator) override {
    printer_.beginPrinterOutput();
    printer_.printItem(item, separator);
  }
  // An empty item that ends its line also goes through put, so it too is directed to the printer
  // first.
  void putEmptyLine() override { put(std::string(), Separator::endLine); }
  // Returned by reference, so the caller can change the printer's page count in the run state; the
  // count for the file is a separate field.
  double& pageCounter(RunState& state) override { return state.pageNumber; }

 private:
  PrinterChannel& printer_;
};

}  // namespace

void printTimetable(PrinterChannel& printer, FileChannels& files, RunState& state,
                    StepEntry enterStep) {
  enterStep(step::selectPrinterType);
  printer.selectPrinterType(std::string(message::printerType));
  enterStep(step::resetPrinterRows);
  state.rowsOnPage = 0;
  PaperSink paper(printer);
  for (int slot = 0; slot < PassKeyTable::timetableSlots; ++slot) {
    enterStep(step::nextPrinterSlot);
    enterStep(step::testPrinterSlot);
    if (state.orderedKeys[slot] == 0) return;
    paper.outputPass(files, state, slot, enterStep);
    enterStep(printerRowSteps.nextSlot);
  }
  // Reached only when all 1024 slots hold a key, as an empty slot returns from inside the loop.
  enterStep(step::printingOver);
}

}  // namespace pasken
