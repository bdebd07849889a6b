// What a whole run shows in pipe mode, in UTF-8: the window's lines as the program writes them,
// each typed answer echoed after its prompt.
#pragma once

#include <string>

namespace pasken::test {

inline std::string bannerTranscript() {
  const std::string rule = "     ******************************************************\n";
  return rule + "\n" + "                   衛星時刻表印刷プログラム\n" + "\n" +
         "         ver 2.0   Pasken satellite timetable\n" + "\n" + rule + "\n\n\n";
}

inline std::string questionsTranscript(const std::string& elevation, const std::string& print,
                                       const std::string& file) {
  return "      無視する最大仰角の値は ? " + elevation + "\n" +
         "      プリンタに出力しますか？ [Y/N]? " + print + "\n" +
         "      ファイルに出力しますか？ [Y/N]? " + file + "\n";
}

// The banner and the three questions, as every run that gets its answers begins.
inline std::string openingTranscript(const std::string& elevation, const std::string& print,
                                     const std::string& file) {
  return bannerTranscript() + questionsTranscript(elevation, print, file);
}

inline const std::string orderingTranscript = "      並べ替えを開始します\n";
inline const std::string completionTranscript =
    "\n      結果をカレントフォルダの Pasken.txt に出力しました\n";

// The handler's "Error" line and its pause at step 88; the key typed for it is not shown.
inline std::string errorLineTranscript(int number, int step) {
  return "Error  " + std::to_string(number) + "  " + std::to_string(step) + " \n" +
         "\n中断しました PASKEN[88行] \n任意のキーを押してください\n";
}

// The report of an error that no handler took, and its wait for a key.
inline std::string untrappedTranscript(int number, int step) {
  return "\nPASKEN [" + std::to_string(step) + "行]:エラー[" + std::to_string(number) +
         "]\n任意のキーを押してください";
}

}  // namespace pasken::test
