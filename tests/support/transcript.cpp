/*
 * Composes the UTF-8 text that a run is expected to show, and reads the step number back out of
 * such a text. The larger transcripts are joined from the smaller ones, so a changed prompt or
 * hint is followed everywhere. Hints come from the program's own table and are converted from
 * CP932 before they are joined to the UTF-8 literals.
 */
#include "tests/support/transcript.h"

#include <cctype>

#include "channels/errors/error_hints.h"
#include "tests/support/shift_jis.h"

namespace pasken::test {

std::string bannerTranscript() {
  const std::string rule = "     ******************************************************\n";
  return rule + "\n" + "                   衛星時刻表印刷プログラム\n" + "\n" +
         "         ver 2.0   Pasken satellite timetable\n" + "\n" + rule + "\n\n\n";
}

std::string questionsTranscript(const std::string& elevation, const std::string& print,
                                const std::string& file) {
  return "      無視する最大仰角の値は ? " + elevation + "\n" +
         "      プリンタに出力しますか？ [Y/N]? " + print + "\n" +
         "      ファイルに出力しますか？ [Y/N]? " + file + "\n";
}

std::string openingTranscript(const std::string& elevation, const std::string& print,
                              const std::string& file) {
  return bannerTranscript() + questionsTranscript(elevation, print, file);
}

std::string hintTranscript(int number) { return utf8Of(errorHint(number)) + "\n"; }

std::string errorLineTranscript(int number, int step) {
  // Error 5 at step 36 begins "Error  5  36 ", with the blank before the line end. The pause names
  // 88 whatever `step` is.
  return "Error  " + std::to_string(number) + "  " + std::to_string(step) + " \n" +
         hintTranscript(number) + "\n中断しました PASKEN[88行] \n任意のキーを押してください\n";
}

std::string untrappedTranscript(int number, int step) {
  // The text ends without a line end, unlike the handler's pause text.
  return "\nPASKEN [" + std::to_string(step) + "行]:エラー[" + std::to_string(number) + "]\n" +
         hintTranscript(number) + "任意のキーを押してください";
}

int pausedAtStep(const std::string& text) {
  const std::string before = "中断しました PASKEN[", after = "行]";
  for (std::size_t at = text.find(before); at != std::string::npos;
       at = text.find(before, at + 1)) {
    std::size_t end = at + before.size();
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // At least one digit and the closing text must follow; otherwise the search resumes one byte
    // further on. "PASKEN[88行]" after the pause words gives 88.
    if (end > at + before.size() && text.compare(end, after.size(), after) == 0)
      return std::stoi(text.substr(at + before.size(), end - at - before.size()));
  }
  return -1;
}

}  // namespace pasken::test
