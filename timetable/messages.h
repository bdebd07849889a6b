// The program's own texts, as the Shift_JIS bytes it shows, prints and writes. Each literal
// spells the bytes; the comment above it or beside it is the same text in UTF-8.
#pragma once

#include <string_view>

namespace pasken::message {

// The banner.
inline constexpr std::string_view bannerRule =
    "     ******************************************************";
// "                   衛星時刻表印刷プログラム"
inline constexpr std::string_view bannerTitle =
    "                   \x89q\x90\xAF\x8E\x9E\x8D\x8F\x95\x5C\x88\xF3\x8D\xFC\x83v\x83\x8D\x83O"
    "\x83\x89\x83\x80";
inline constexpr std::string_view bannerVersion = "         ver 2.0   Pasken satellite timetable";

// The three questions; the window adds "? " to each.
// "      無視する最大仰角の値は "
inline constexpr std::string_view elevationQuestion =
    "      \x96\xB3\x8E\x8B\x82\xB7\x82\xE9\x8D\xC5\x91\xE5\x8B\xC2\x8Ap\x82\xCC\x92l\x82\xCD ";
// "      プリンタに出力しますか？ [Y/N]"
inline constexpr std::string_view printQuestion =
    "      \x83v\x83\x8A\x83\x93\x83^\x82\xC9\x8Fo\x97\xCD\x82\xB5\x82\xDC\x82\xB7\x82\xA9\x81H"
    " [Y/N]";
// "      ファイルに出力しますか？ [Y/N]"
inline constexpr std::string_view fileQuestion =
    "      \x83t\x83@\x83\x43\x83\x8B\x82\xC9\x8Fo\x97\xCD\x82\xB5\x82\xDC\x82\xB7\x82\xA9\x81H"
    " [Y/N]";

// Progress and the error handler's own messages.
// "      並べ替えを開始します"
inline constexpr std::string_view orderingStarts =
    "      \x95\xC0\x82\xD7\x91\xD6\x82\xA6\x82\xF0\x8AJ\x8En\x82\xB5\x82\xDC\x82\xB7";
// "Satinfo.txtが見つかりません"
inline constexpr std::string_view passReportMissing =
    "Satinfo.txt\x82\xAA\x8C\xA9\x82\xC2\x82\xA9\x82\xE8\x82\xDC\x82\xB9\x82\xF1";
// "Satinfo.txt にデータがありません"
inline constexpr std::string_view passReportEmpty =
    "Satinfo.txt \x82\xC9\x83\x66\x81[\x83^\x82\xAA\x82\xA0\x82\xE8\x82\xDC\x82\xB9\x82\xF1";
inline constexpr std::string_view errorLineStart = "Error ";
// "      印刷もファイルへの出力もしないので、Satinfo.txt はそのまま残します"
inline constexpr std::string_view nothingChosen =
    "      \x88\xF3\x8D\xFC\x82\xE0\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xD6\x82\xCC\x8F\x6F"
    "\x97\xCD\x82\xE0\x82\xB5\x82\xC8\x82\xA2\x82\xCC\x82\xC5\x81\x41Satinfo.txt \x82\xCD\x82\xBB"
    "\x82\xCC\x82\xDC\x82\xDC\x8E\x63\x82\xB5\x82\xDC\x82\xB7";
// "      Satinfo.txt が読み込んだ後に置き換えられたので、そのまま残しました"
inline constexpr std::string_view passReportReplaced =
    "      Satinfo.txt "
    "\x82\xAA\x93\xC7\x82\xDD\x8D\x9E\x82\xF1\x82\xBE\x8C\xE3\x82\xC9\x92\x75\x82\xAB"
    "\x8A\xB7\x82\xA6\x82\xE7\x82\xEA\x82\xBD\x82\xCC\x82\xC5\x81\x41\x82\xBB\x82\xCC"
    "\x82\xDC\x82\xDC\x8E\x63\x82\xB5\x82\xDC\x82\xB5\x82\xBD";
// "      結果をカレントフォルダの Pasken.txt に出力しました"
inline constexpr std::string_view timetableFileWritten =
    "      \x8C\x8B\x89\xCA\x82\xF0\x83J\x83\x8C\x83\x93\x83g\x83t\x83H\x83\x8B\x83_\x82\xCC"
    " Pasken.txt \x82\xC9\x8Fo\x97\xCD\x82\xB5\x82\xDC\x82\xB5\x82\xBD";

// The timetable's two heading lines (76 and 75 bytes).
// "                        ┌見え始め:AOS┐┌最大仰角時:TCA ┐ ┌見え終り:LOS┐"
inline constexpr std::string_view headingLine1 =
    "                        \x84\xA1\x8C\xA9\x82\xA6\x8En\x82\xDF:AOS\x84\xA2\x84\xA1\x8D\xC5"
    "\x91\xE5\x8B\xC2\x8Ap\x8E\x9E:TCA \x84\xA2 \x84\xA1\x8C\xA9\x82\xA6\x8FI\x82\xE8:LOS\x84\xA2";
// "       衛星名    日  付  日本時間  方角 日本時間  方角 仰角  日本時間  方角"
inline constexpr std::string_view headingLine2 =
    "       \x89q\x90\xAF\x96\xBC    \x93\xFA  \x95t  \x93\xFA\x96{\x8E\x9E\x8A\xD4  \x95\xFB\x8Ap"
    " \x93\xFA\x96{\x8E\x9E\x8A\xD4  \x95\xFB\x8Ap \x8B\xC2\x8Ap  \x93\xFA\x96{\x8E\x9E\x8A\xD4"
    "  \x95\xFB\x8Ap";

// What follows the first line of the pass report on the first page.
inline constexpr std::string_view firstPageNumber = " - 1 -";

// The eight compass names, four bytes each, from north-east round to north.
inline constexpr std::string_view northEast = "\x96k\x93\x8C";     // "北東"
inline constexpr std::string_view east = "\x93\x8C  ";             // "東  "
inline constexpr std::string_view southEast = "\x93\xEC\x93\x8C";  // "南東"
inline constexpr std::string_view south = "\x93\xEC  ";            // "南  "
inline constexpr std::string_view southWest = "\x93\xEC\x90\xBC";  // "南西"
inline constexpr std::string_view west = "\x90\xBC  ";             // "西  "
inline constexpr std::string_view northWest = "\x96k\x90\xBC";     // "北西"
inline constexpr std::string_view north = "\x96k  ";               // "北  "

// The text that ends a section heading of the pass report.
inline constexpr std::string_view sectionHeadingEnd = "Table of AOS/LOS/TCA";

// The printer output type the timetable is printed with.
inline constexpr std::string_view printerType = "DC";

}  // namespace pasken::message
