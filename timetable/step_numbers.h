// The fixed numbers of the program's steps. The running step is recorded as each step begins,
// and error lines, the pause and the untrapped-error report show it, so these numbers are part
// of what the user sees and must never be renumbered.
#pragma once

namespace pasken {

namespace step {
// Banner and questions.
inline constexpr int bannerRule = 1;
inline constexpr int bannerGapAboveTitle = 2;
inline constexpr int bannerTitle = 3;
inline constexpr int bannerGapBelowTitle = 4;
inline constexpr int bannerVersion = 5;
inline constexpr int bannerGapBelowVersion = 6;
inline constexpr int bannerClosingRule = 7;
inline constexpr int bannerGapBelow = 8;
inline constexpr int nameThePassReport = 14;
inline constexpr int askElevation = 16;
inline constexpr int askPrint = 17;
inline constexpr int askFile = 18;

// Opening.
inline constexpr int armErrorHandler = 21;
inline constexpr int openPassReport = 22;
inline constexpr int testReportLength = 23;
inline constexpr int openWorkFile = 24;
inline constexpr int createKeyTable = 25;
inline constexpr int createOrderedKeys = 26;
inline constexpr int resetKeptPassCount = 27;
inline constexpr int resetPageNumbers = 28;

// Reading the pass report.
inline constexpr int readFirstLine = 29;
inline constexpr int testReportEnd = 30;
inline constexpr int readGroupLine1 = 31;
inline constexpr int readGroupLine2 = 32;
inline constexpr int readGroupLine3 = 33;
inline constexpr int readGroupLine4 = 34;
inline constexpr int testHeadingInLine2 = 35;
inline constexpr int cutNameFromLine4 = 36;
inline constexpr int padNameFromLine4 = 37;
inline constexpr int skipHeadingLine1 = 38;
inline constexpr int skipHeadingLine2 = 39;
inline constexpr int skipHeadingLine3 = 40;
inline constexpr int headingInLine2Done = 41;
inline constexpr int testHeadingInLine1 = 43;
inline constexpr int cutNameFromLine3 = 44;
inline constexpr int padNameFromLine3 = 45;
inline constexpr int skipShortHeadingLine1 = 46;
inline constexpr int skipShortHeadingLine2 = 47;
inline constexpr int headingInLine1Done = 48;
inline constexpr int testAosCentury = 52;
inline constexpr int normaliseAosCentury = 53;
inline constexpr int testTcaCentury = 55;
inline constexpr int normaliseTcaCentury = 56;
inline constexpr int testLosCentury = 58;
inline constexpr int normaliseLosCentury = 59;
inline constexpr int composeAosSegment = 64;
inline constexpr int composeTcaSegment = 65;
inline constexpr int composeLosSegment = 66;
inline constexpr int filterElevation = 70;
inline constexpr int writePassRecord = 71;
inline constexpr int composeKeyText = 73;
inline constexpr int storePassKey = 77;
inline constexpr int countKeptPass = 78;
inline constexpr int nextGroup = 79;
inline constexpr int readingOver = 80;

// The error handler.
inline constexpr int takeError = 82;
inline constexpr int keepErrorStep = 83;
inline constexpr int testInputPastEnd = 84;
inline constexpr int testFileNotFound = 85;
inline constexpr int testEmptyReport = 86;
inline constexpr int showErrorLine = 88;
inline constexpr int errorToFileQuestion = 89;
inline constexpr int keepMissingFileStep = 205;
inline constexpr int testReportOpening = 206;
inline constexpr int missingFileToErrorLine = 207;
inline constexpr int showMissingReportGap = 209;
inline constexpr int showMissingReport = 210;
inline constexpr int missingReportToFileQuestion = 211;

// Ordering the passes.
inline constexpr int orderingBegins = 91;
inline constexpr int showOrdering = 92;
inline constexpr int closePassReport = 93;
inline constexpr int closeWorkFile = 94;
inline constexpr int copyFirstKey = 97;
inline constexpr int takeNextKey = 98;
inline constexpr int testKeysEnd = 99;
inline constexpr int scanOrderedSlot = 100;
inline constexpr int testAppend = 101;
inline constexpr int appendKey = 102;
inline constexpr int appendDone = 103;
inline constexpr int testInsertAfter = 104;
inline constexpr int beginMovesAfter = 105;
inline constexpr int moveSlotAfter = 106;
inline constexpr int insertKeyAfter = 108;
inline constexpr int insertAfterDone = 109;
inline constexpr int testInsertBefore = 110;
inline constexpr int beginMovesBefore = 111;
inline constexpr int moveSlotBefore = 112;
inline constexpr int insertKeyBefore = 114;
inline constexpr int insertBeforeDone = 115;
inline constexpr int nextOrderedSlot = 116;
inline constexpr int nextKey = 118;
inline constexpr int orderingOver = 119;
inline constexpr int orderingDone = 120;

// The printed timetable.
inline constexpr int testPrintAnswer = 121;
inline constexpr int selectPrinterType = 122;

// The file question and the end part.
inline constexpr int fileQuestion = 166;
inline constexpr int testFileAnswer = 167;
inline constexpr int endPart = 168;
inline constexpr int deleteWorkFile = 169;
inline constexpr int testReportUnchanged = 170;  // still the report that was read
inline constexpr int emptyPassReport = 171;
inline constexpr int closeReportChannel = 172;
inline constexpr int closeWorkChannel = 173;
inline constexpr int closeTimetableChannel = 174;
inline constexpr int endProgram = 175;
// A run that chose neither output says so and keeps its report (a number no other step uses).
inline constexpr int showNothingChosen = 176;

// compassName, shared by both sinks.
inline constexpr int compassNameBegins = 177;
inline constexpr int readAzimuth = 178;
// One test per name, in the order of the sectors.
inline constexpr int testNorthEast = 179;
inline constexpr int testEast = 180;
inline constexpr int testSouthEast = 181;
inline constexpr int testSouth = 182;
inline constexpr int testSouthWest = 183;
inline constexpr int testWest = 184;
inline constexpr int testNorthWest = 185;
inline constexpr int testNorth = 186;
inline constexpr int compassNameReturns = 187;

// The timetable file.
inline constexpr int filePhaseBegins = 213;
inline constexpr int openTimetableFile = 214;
inline constexpr int showCompletionGap = 218;
inline constexpr int showCompletion = 219;
inline constexpr int beepCompletion = 220;
inline constexpr int waitAfterCompletion = 221;
inline constexpr int completionToEndPart = 222;
// The timetable, complete, put in place as Pasken.txt before the completion is reported (a
// number no other step uses).
inline constexpr int putTimetableInPlace = 223;
}  // namespace step

// The steps of a sink's walk of `OrderedKeys`: the row counter set to 0, then for each slot its
// step, the test for its end and the step to the next one, and the step after the last slot.
struct WalkSteps {
  int resetRows;
  int takeSlot;
  int testSlot;
  int nextSlot;
  int walkedThrough;
};

inline constexpr WalkSteps printerWalkSteps{
    .resetRows = 123, .takeSlot = 124, .testSlot = 125, .nextSlot = 164, .walkedThrough = 165};
inline constexpr WalkSteps fileWalkSteps{
    .resetRows = 215, .takeSlot = 216, .testSlot = 217, .nextSlot = 262, .walkedThrough = 263};

// The steps of one direction of a row: the azimuth taken from the record, the call of
// compassName, the record joined with the name, and the joined record stored.
struct DirectionSteps {
  int takeAzimuth;
  int callCompassName;
  int joinName;
  int storeRecord;
};

// The steps of one timetable row. Paper and file produce rows alike, each under its own numbers.
// The tables name every field, so that a number given to the wrong one does not compile.
struct RowSteps {
  int searchKey;
  int openWorkFile;
  int beginReading;
  int readRecordLine;
  int nextRecordLine;
  int closeWorkFile;
  int testPageStart;
  int pageMark;
  int heading1;
  int heading2;
  int headingGap;
  int firstRowOfPage;
  int testLastRowOfPage;
  int lastRowOfPage;
  int nextRowOfPage;
  DirectionSteps aosDirection;
  DirectionSteps tcaDirection;
  DirectionSteps losDirection;
  int printAosPart;
  int printTcaPart;
  int printLosPart;
  int rowGap;
};

inline constexpr RowSteps printerRowSteps{
    .searchKey = 126,
    .openWorkFile = 127,
    .beginReading = 128,
    .readRecordLine = 129,
    .nextRecordLine = 130,
    .closeWorkFile = 131,
    .testPageStart = 132,
    .pageMark = 133,
    .heading1 = 134,
    .heading2 = 135,
    .headingGap = 136,
    .firstRowOfPage = 137,
    .testLastRowOfPage = 139,
    .lastRowOfPage = 140,
    .nextRowOfPage = 142,
    .aosDirection = {.takeAzimuth = 146,
                     .callCompassName = 147,
                     .joinName = 148,
                     .storeRecord = 149},
    .tcaDirection = {.takeAzimuth = 150,
                     .callCompassName = 151,
                     .joinName = 152,
                     .storeRecord = 153},
    .losDirection = {.takeAzimuth = 154,
                     .callCompassName = 155,
                     .joinName = 156,
                     .storeRecord = 157},
    .printAosPart = 160,
    .printTcaPart = 161,
    .printLosPart = 162,
    .rowGap = 163,
};
inline constexpr RowSteps fileRowSteps{
    .searchKey = 224,
    .openWorkFile = 225,
    .beginReading = 226,
    .readRecordLine = 227,
    .nextRecordLine = 228,
    .closeWorkFile = 229,
    .testPageStart = 230,
    .pageMark = 231,
    .heading1 = 232,
    .heading2 = 233,
    .headingGap = 234,
    .firstRowOfPage = 235,
    .testLastRowOfPage = 237,
    .lastRowOfPage = 238,
    .nextRowOfPage = 240,
    .aosDirection = {.takeAzimuth = 244,
                     .callCompassName = 245,
                     .joinName = 246,
                     .storeRecord = 247},
    .tcaDirection = {.takeAzimuth = 248,
                     .callCompassName = 249,
                     .joinName = 250,
                     .storeRecord = 251},
    .losDirection = {.takeAzimuth = 252,
                     .callCompassName = 253,
                     .joinName = 254,
                     .storeRecord = 255},
    .printAosPart = 258,
    .printTcaPart = 259,
    .printLosPart = 260,
    .rowGap = 261,
};

// The steps of a page mark: printPageMark on paper, writeFilePageMark in the file.
struct PageMarkSteps {
  // outputPageMark enters both tests on each page, since the second is not an else of the first.
  // Page 1 on paper runs 189 to 193, 195, 201, 202; a later page runs 189, 190, 195 to 199, 201,
  // 202.
  int begins;
  int testFirstPage;
  int gapAboveFirstPageLine;
  int firstPageLine;
  int gapBelowFirstPageLine;
  int testLaterPage;
  int formFeed;
  int gapAbovePageLine;
  int pageLine;
  int gapBelowPageLine;
  // Entered after both tests, so the number printed is the one from before the count.
  int countPage;
  int returns;
};

inline constexpr PageMarkSteps printerPageMarkSteps{
    .begins = 189,
    .testFirstPage = 190,
    .gapAboveFirstPageLine = 191,
    .firstPageLine = 192,
    .gapBelowFirstPageLine = 193,
    .testLaterPage = 195,
    .formFeed = 196,
    .gapAbovePageLine = 197,
    .pageLine = 198,
    .gapBelowPageLine = 199,
    .countPage = 201,
    .returns = 202,
};
inline constexpr PageMarkSteps filePageMarkSteps{
    .begins = 265,
    .testFirstPage = 266,
    .gapAboveFirstPageLine = 267,
    .firstPageLine = 268,
    .gapBelowFirstPageLine = 269,
    .testLaterPage = 271,
    .formFeed = 272,
    .gapAbovePageLine = 273,
    .pageLine = 274,
    .gapBelowPageLine = 275,
    .countPage = 277,
    .returns = 278,
};

}  // namespace pasken
