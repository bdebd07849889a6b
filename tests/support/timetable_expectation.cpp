/*
 * Builds the expected timetable from the same rows in two forms: the bytes of the whole file, and
 * the lines of one printed sheet. Both take the page mark and headings from the same functions and
 * split the rows at the same places. The headings are Shift_JIS bytes, so the rows and the
 * report's first line must be in that encoding too.
 */
#include "tests/support/timetable_expectation.h"

#include "tests/support/shift_jis.h"

namespace pasken::test {

std::string expectedHeadingLine1() {
  return sjis("                        ┌見え始め:AOS┐┌最大仰角時:TCA ┐ ┌見え終り:LOS┐");
}

std::string expectedHeadingLine2() {
  return sjis("       衛星名    日  付  日本時間  方角 日本時間  方角 仰角  日本時間  方角");
}

std::string fileEmptyLines(int count) {
  std::string lines;
  for (int n = 0; n < 2 * count; ++n) lines += "\r\n";
  return lines;
}

std::string expectedPageLine(int page, const std::string& reportFirstLine) {
  if (page == 1) return reportFirstLine + " - 1 -";
  // Page 2 gives 73 blanks and "- 2 -", 78 bytes in all.
  return std::string(73, ' ') + "- " + std::to_string(page) + " -";
}

std::string expectedTimetableFile(const std::string& reportFirstLine,
                                  const std::vector<std::string>& rows) {
  std::string file;
  for (std::size_t n = 0; n < rows.size(); ++n) {
    // Rows 0, 29 and 58 open pages 1, 2 and 3. Without rows no page opens, and the file is the end
    // byte alone.
    if (n % 29 == 0) {
      const int page = int(n / 29) + 1;
      if (page > 1) file += "\f";
      file += fileEmptyLines(2) + expectedPageLine(page, reportFirstLine) + "\r\n" +
              fileEmptyLines(1) + expectedHeadingLine1() + "\r\n" + expectedHeadingLine2() +
              "\r\n" + fileEmptyLines(1);
    }
    file += rows[n] + "\r\n" + fileEmptyLines(1);
  }
  return file + "\x1A";
}

std::vector<std::string> expectedPrintedPage(int page, const std::string& reportFirstLine,
                                             const std::vector<std::string>& rows) {
  std::vector<std::string> lines = {"",
                                    "",
                                    expectedPageLine(page, reportFirstLine),
                                    "",
                                    expectedHeadingLine1(),
                                    expectedHeadingLine2()};
  // Page 2 covers rows[29] to rows[57]; a page past the last row has headings only.
  const std::size_t first = std::size_t(page - 1) * 29;
  for (std::size_t n = first; n < rows.size() && n < first + 29; ++n) {
    lines.push_back("");
    lines.push_back(rows[n]);
  }
  return lines;
}

}  // namespace pasken::test
