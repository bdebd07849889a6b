// What a whole run shows in pipe mode, in UTF-8: the window's lines as the program writes them,
// each typed answer echoed after its prompt.
#pragma once

#include <string>

namespace pasken::test {

std::string bannerTranscript();

std::string questionsTranscript(const std::string& elevation, const std::string& print,
                                const std::string& file);

// The banner and the three questions, as every run that gets its answers begins.
std::string openingTranscript(const std::string& elevation, const std::string& print,
                              const std::string& file);

inline const std::string orderingTranscript = "      並べ替えを開始します\n";
inline const std::string completionTranscript =
    "\n      結果をカレントフォルダの Pasken.txt に出力しました\n";
// A run whose report was replaced after it had read it, before it ends and keeps the new one.
inline const std::string reportReplacedTranscript =
    "      Satinfo.txt が読み込んだ後に置き換えられたので、そのまま残しました\n";
// A run that chose neither output, before it ends and keeps its report.
inline const std::string nothingChosenTranscript =
    "      印刷もファイルへの出力もしないので、Satinfo.txt はそのまま残します\n";

// The line under an error's line that says what went wrong and what to do.
std::string hintTranscript(int number);

// The handler's "Error" line, its hint and its pause at step 88; the key typed for it is not
// shown.
std::string errorLineTranscript(int number, int step);

// The report of an error that no handler took, its hint, and its wait for a key.
std::string untrappedTranscript(int number, int step);

// The step that the first pause text in `text` ("中断しました PASKEN[123行]") names; -1 when
// there is none.
int pausedAtStep(const std::string& text);

}  // namespace pasken::test
