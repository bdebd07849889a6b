/*
 * Builds the replies to a command line as strings and leaves the writing to the caller. The caller
 * first gets a language from the environment variables, then passes it to the help or the error
 * function. Both take fixed UTF-8 text and convert it to the console's character set just before
 * returning it. Nothing is kept between calls.
 */
#include "app/usage_text.h"

#include <cstdlib>

#include "channels/text/charset_conversion.h"
#include "channels/text/text_charset.h"

namespace pasken {

namespace {

// In a raw string the \n of the printf line stays a backslash and an n, as a user has to type it.
// New wording here must keep to characters that CP932 has, since the text is converted through it.
constexpr std::string_view englishUsage = R"(Usage: pasken
       pasken --help | --version

Pasken turns the satellite pass report Satinfo.txt in the current folder into a
Japanese satellite timetable in Shift_JIS: printed on the default printer,
written to Pasken.txt in the current folder, or both. It asks three questions:
  1. the lowest maximum elevation, in degrees, of the passes to keep;
  2. whether to print (only N or n turns printing off);
  3. whether to write Pasken.txt (only Y or y writes it).
A run that reaches its end leaves Satinfo.txt empty, so that each report is
turned into a timetable once. The work file work.dat exists only during a run.

In a terminal it is an 80-column text console with a line editor; Ctrl+C
interrupts. When standard input is not a terminal, or the terminal cannot move
its cursor (TERM=dumb), it reads one answer a line:
  printf '10\nN\nY\n' | pasken

Options:
  --help     show this help and exit
  --version  show the version and exit

Exit status:
  0   the run reached its end and emptied Satinfo.txt
  1   the run ended after an error, or Satinfo.txt was replaced meanwhile;
      Satinfo.txt is left as it was
  2   the run was interrupted (Ctrl+C) or its terminal or input went away
      before it emptied Satinfo.txt, which is left as it was
  64  an argument that pasken does not take

See pasken(1) for more.
)";

constexpr std::string_view japaneseUsage = R"(使い方: pasken
        pasken --help | --version

カレントフォルダのパス予報 Satinfo.txt から日本語の衛星時刻表を作り、通常使う
プリンタで印刷するか、カレントフォルダの Pasken.txt に書き出します (両方も
できます)。時刻表は Shift_JIS です。実行すると次の三つを尋ねます。
  無視する最大仰角の値は ?          残すパスの最大仰角の下限 (度)
  プリンタに出力しますか？ [Y/N]?   N か n なら印刷しません (空の答えでも印刷)
  ファイルに出力しますか？ [Y/N]?   Y か y のときだけ Pasken.txt を書き出します
最後まで進んだ実行は Satinfo.txt を空にするので、一つの予報から時刻表を作る
のは一度だけです。作業ファイル work.dat は実行中にだけ存在します。

端末では 80 桁のテキストコンソールとして動き、行の編集ができます。Ctrl+C で
中断します。標準入力が端末でないとき、または端末がカーソルを動かせないとき
(TERM=dumb) は、答えを 1 行に一つずつ読みます。
  printf '10\nN\nY\n' | pasken

オプション:
  --help     この説明を表示して終了します
  --version  バージョンを表示して終了します

終了ステータス:
  0   最後まで実行し、Satinfo.txt を空にしました
  1   エラーで終了しました。または実行中に Satinfo.txt が置き換えられました
      (Satinfo.txt は元のまま残ります)
  2   Satinfo.txt を空にする前に中断しました (Ctrl+C、端末の切断、入力の
      終わり。Satinfo.txt は元のまま残ります)
  64  pasken が受け付けない引数が指定されました

詳しくは man pasken をご覧ください。
)";

// The program's texts are Shift_JIS at heart; these pass through it on their way from UTF-8 to
// the character set that the consoles show text in.
std::string inTextCharset(std::string_view utf8) {
  return cp932ToCharset(utf8ToCp932(utf8), textCharset());
}

// The language code must stand alone or be followed by a separator: "ja_JP.UTF-8" and "ja.UTF-8"
// match, "jam" does not. The comparison is case-sensitive.
bool namesJapanese(std::string_view locale) {
  return locale == "ja" || locale.starts_with("ja_") || locale.starts_with("ja.") ||
         locale.starts_with("ja@");
}

// The locale that names the language of messages, as POSIX looks for it: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty, whether or not the system has that locale.
std::string messagesLocale() {
  // The order decides: LC_ALL=C with LANG=ja_JP.UTF-8 gives "C", and so English, while an empty
  // LC_ALL is passed over and LANG counts.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

}  // namespace

UsageLanguage usageLanguageOfLocale() {
  return namesJapanese(messagesLocale()) ? UsageLanguage::japanese : UsageLanguage::english;
}

std::string usageText(UsageLanguage language) {
  return inTextCharset(language == UsageLanguage::japanese ? japaneseUsage : englishUsage);
}

std::string usageErrorText(UsageLanguage language, std::string_view argument) {
  const bool japanese = language == UsageLanguage::japanese;
  // Ends with the opening quote; its partner is added after the argument.
  const std::string_view before =
      japanese ? "pasken: 受け付けない引数です: '" : "pasken: unknown argument '";
  const std::string_view hint = japanese ? "'pasken --help' で使い方を表示できます。"
                                         : "Try 'pasken --help' for more information.";
  // Only the fixed parts are converted. The argument is in whatever character set it was typed in,
  // so reading it as UTF-8 could garble it. For "-x" in English the first line is: pasken: unknown
  // argument '-x'
  return inTextCharset(before) + std::string(argument) + "'\n" + inTextCharset(hint) + "\n";
}

}  // namespace pasken
