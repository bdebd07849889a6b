#include "timetable/timetable_sink.h"

#include "channels/text/byte_strings.h"
#include "channels/text/number_kind.h"
#include "timetable/messages.h"
#include "timetable/pass_ordering.h"
#include "timetable/timetable_layout.h"

namespace pasken {

void TimetableSink::outputPass(FileChannels& files, RunState& state, int orderedSlot,
                               StepEntry enterStep) {
  std::string record = fetchPassRecord(files, state, orderedSlot, rowSteps_, enterStep);
  pageStep(state, enterStep);
  const TimetableRow row = buildTimetableRow(std::move(record), rowSteps_, enterStep);
  enterStep(rowSteps_.printAosPart);
  put(row.aosPart, Separator::none);
  enterStep(rowSteps_.printTcaPart);
  put(row.tcaPart, Separator::none);
  enterStep(rowSteps_.printLosPart);
  put(row.losPart, Separator::endLine);
  enterStep(rowSteps_.rowGap);
  putEmptyLine();
}

// A page holds 29 rows: the counter runs 1 to 28, and the row that finds 28 is the page's last.
void TimetableSink::pageStep(RunState& state, StepEntry enterStep) {
  enterStep(rowSteps_.testPageStart);
  if (state.rowsOnPage == 0) {
    enterStep(rowSteps_.pageMark);
    outputPageMark(state, enterStep);
    enterStep(rowSteps_.heading1);
    put(std::string(message::headingLine1), Separator::endLine);
    enterStep(rowSteps_.heading2);
    put(std::string(message::headingLine2), Separator::endLine);
    enterStep(rowSteps_.headingGap);
    putEmptyLine();
    enterStep(rowSteps_.firstRowOfPage);
    state.rowsOnPage = 1;
    return;
  }
  enterStep(rowSteps_.testLastRowOfPage);
  if (state.rowsOnPage == rowsPerPage - 1) {
    enterStep(rowSteps_.lastRowOfPage);
    state.rowsOnPage = 0;
    return;
  }
  enterStep(rowSteps_.nextRowOfPage);
  ++state.rowsOnPage;
}

void TimetableSink::outputPageMark(RunState& state, StepEntry enterStep) {
  double& page = pageCounter(state);
  enterStep(pageMarkSteps_.begins);
  enterStep(pageMarkSteps_.testFirstPage);
  if (page == 1) {
    enterStep(pageMarkSteps_.gapAboveFirstPageLine);
    putEmptyLine();
    putEmptyLine();
    enterStep(pageMarkSteps_.firstPageLine);
    put(firstPageLine(state.reportFirstLine), Separator::endLine);
    enterStep(pageMarkSteps_.gapBelowFirstPageLine);
    putEmptyLine();
  }
  enterStep(pageMarkSteps_.testLaterPage);
  if (page > 1) {
    enterStep(pageMarkSteps_.formFeed);
    put(codesToText({12}), Separator::none);
    enterStep(pageMarkSteps_.gapAbovePageLine);
    putEmptyLine();
    putEmptyLine();
    enterStep(pageMarkSteps_.pageLine);
    put(laterPageLineStart(), Separator::none);
    put(Number{page, NumberKind::single}, Separator::none);
    put(std::string("-"), Separator::endLine);
    enterStep(pageMarkSteps_.gapBelowPageLine);
    putEmptyLine();
  }
  enterStep(pageMarkSteps_.countPage);
  page = storeAs(page + 1, NumberKind::single);
  enterStep(pageMarkSteps_.returns);
}

}  // namespace pasken
