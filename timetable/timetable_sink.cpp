/*
 * Walks the ordered passes and puts them out as timetable rows through the sink's `put` function.
 * For a pass, the record is fetched, the page step runs, and then the row is built and put. The
 * row counter in the run state is common to both sinks, so a walk sets it to 0 first; the page
 * counter is reached through a member pointer, so that paper and file can number their pages
 * separately.
 */
#include "timetable/timetable_sink.h"

#include "channels/text/byte_strings.h"
#include "channels/text/number_kind.h"
#include "timetable/messages.h"
#include "timetable/pass_ordering.h"
#include "timetable/timetable_layout.h"

namespace pasken {

bool TimetableSink::outputRows(FileChannels& files, RunState& state, StepEntry enterStep) {
  const WalkSteps& steps = kind_.walkSteps;
  enterStep(steps.resetRows);
  state.rowsOnPage = 0;
  for (int slot = 0; slot < PassKeyTable::timetableSlots; ++slot) {
    enterStep(steps.takeSlot);
    enterStep(steps.testSlot);
    // Key 0 marks an empty slot and ends the walk, so the passes must fill the slots from 0
    // without a gap. If slot 0 is empty, nothing is put out, not even a page mark.
    if (state.orderedKeys[slot] == 0) return true;
    outputPass(files, state, slot, enterStep);
    enterStep(steps.nextSlot);
  }
  enterStep(steps.walkedThrough);
  return false;
}

void TimetableSink::outputPass(FileChannels& files, RunState& state, int orderedSlot,
                               StepEntry enterStep) {
  std::string record = fetchPassRecord(files, state, orderedSlot, kind_.rowSteps, enterStep);
  // The page step comes after the fetch, so a fetch that throws has put out no page mark or
  // heading for this row.
  pageStep(state, enterStep);
  const TimetableRow row = buildTimetableRow(std::move(record), kind_.rowSteps, enterStep);
  enterStep(kind_.rowSteps.printAosPart);
  kind_.put(row.aosPart, Separator::none);
  enterStep(kind_.rowSteps.printTcaPart);
  kind_.put(row.tcaPart, Separator::none);
  enterStep(kind_.rowSteps.printLosPart);
  kind_.put(row.losPart, Separator::endLine);
  enterStep(kind_.rowSteps.rowGap);
  putEmptyLine();
}

// A page holds 29 rows: the counter runs 1 to 28, and the row that finds 28 is the page's last.
void TimetableSink::pageStep(RunState& state, StepEntry enterStep) {
  enterStep(kind_.rowSteps.testPageStart);
  if (state.rowsOnPage == 0) {
    enterStep(kind_.rowSteps.pageMark);
    outputPageMark(state, enterStep);
    enterStep(kind_.rowSteps.heading1);
    kind_.put(std::string(message::headingLine1), Separator::endLine);
    enterStep(kind_.rowSteps.heading2);
    kind_.put(std::string(message::headingLine2), Separator::endLine);
    enterStep(kind_.rowSteps.headingGap);
    putEmptyLine();
    enterStep(kind_.rowSteps.firstRowOfPage);
    state.rowsOnPage = 1;
    return;
  }
  enterStep(kind_.rowSteps.testLastRowOfPage);
  // The first row of a page leaves 1, the 28th leaves 28, and the 29th finds 28 and sets 0, so
  // that the 30th begins the next page.
  if (state.rowsOnPage == rowsPerPage - 1) {
    enterStep(kind_.rowSteps.lastRowOfPage);
    state.rowsOnPage = 0;
    return;
  }
  enterStep(kind_.rowSteps.nextRowOfPage);
  ++state.rowsOnPage;
}

void TimetableSink::outputPageMark(RunState& state, StepEntry enterStep) {
  double& page = state.*kind_.pageCounter;
  enterStep(kind_.pageMarkSteps.begins);
  enterStep(kind_.pageMarkSteps.testFirstPage);
  if (page == 1) {
    enterStep(kind_.pageMarkSteps.gapAboveFirstPageLine);
    putEmptyLine();
    putEmptyLine();
    enterStep(kind_.pageMarkSteps.firstPageLine);
    kind_.put(firstPageLine(state.reportFirstLine), Separator::endLine);
    enterStep(kind_.pageMarkSteps.gapBelowFirstPageLine);
    putEmptyLine();
  }
  enterStep(kind_.pageMarkSteps.testLaterPage);
  // The counter is raised only after both tests. Raised inside the first block, it would be 2
  // here, and page 1 would get both kinds of page line.
  if (page > 1) {
    enterStep(kind_.pageMarkSteps.formFeed);
    kind_.put(codesToText({12}), Separator::none);
    enterStep(kind_.pageMarkSteps.gapAbovePageLine);
    putEmptyLine();
    putEmptyLine();
    enterStep(kind_.pageMarkSteps.pageLine);
    kind_.put(laterPageLineStart(), Separator::none);
    kind_.put(Number{page, NumberKind::single}, Separator::none);
    kind_.put(std::string("-"), Separator::endLine);
    enterStep(kind_.pageMarkSteps.gapBelowPageLine);
    putEmptyLine();
  }
  enterStep(kind_.pageMarkSteps.countPage);
  page = storeAs(page + 1, NumberKind::single);
  enterStep(kind_.pageMarkSteps.returns);
}

void TimetableSink::putEmptyLine() { kind_.put(kind_.emptyLineItem, Separator::endLine); }

}  // namespace pasken
