// The Shift_JIS texts that the main window itself shows.
#pragma once

#include <string_view>

namespace pasken::windowMessage {

// もう一度入力してください
inline constexpr std::string_view tryAgain =
    "\x82\xe0\x82\xa4\x88\xea\x93\x78\x93\xfc\x97\xcd\x82\xb5\x82\xc4\x82\xad\x82\xbe\x82\xb3"
    "\x82\xa2";
// \r\n中断しました
inline constexpr std::string_view interrupted =
    "\r\n\x92\x86\x92\x66\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
// 行
inline constexpr std::string_view stepUnit = "\x8d\x73";
// エラー
inline constexpr std::string_view errorWord = "\x83\x47\x83\x89\x81\x5b";
// "      プリンタの応答を待っています": shown while the print server keeps the program waiting
inline constexpr std::string_view waitingForPrinter =
    "      \x83\x76\x83\x8a\x83\x93\x83\x5e\x82\xcc\x89\x9e\x93\x9a\x82\xf0\x91\xd2\x82\xc1"
    "\x82\xc4\x82\xa2\x82\xdc\x82\xb7";
// \r\n任意のキーを押してください
inline constexpr std::string_view pressAnyKey =
    "\r\n\x94\x43\x88\xd3\x82\xcc\x83\x4c\x81\x5b\x82\xf0\x89\x9f\x82\xb5\x82\xc4\x82\xad\x82\xbe"
    "\x82\xb3\x82\xa2";

}  // namespace pasken::windowMessage
