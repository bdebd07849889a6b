/*
 * Compares the program's fixed texts, held as Shift_JIS bytes, with the same texts written here in
 * UTF-8 and converted by sjis. The texts stand in one table that a single loop walks, so a new
 * message needs a row and no new test. The banner's version line is checked apart, by its
 * beginning and its length.
 */
#include "timetable/messages.h"

#include <gtest/gtest.h>

#include "tests/support/shift_jis.h"

namespace pasken {
namespace {

using test::sjis;

struct MessageCase {
  // The view carries its own length, so trailing blanks count in the comparison: 東 and its two
  // blanks take four bytes, as many as 北東.
  std::string_view bytes;
  const char* utf8;
};

// Every text of the program as the window, the printer and Pasken.txt must show it.
const MessageCase messageCases[] = {
    {message::bannerRule, "     ******************************************************"},
    {message::bannerTitle, "                   衛星時刻表印刷プログラム"},
    {message::elevationQuestion, "      無視する最大仰角の値は "},
    {message::printQuestion, "      プリンタに出力しますか？ [Y/N]"},
    {message::fileQuestion, "      ファイルに出力しますか？ [Y/N]"},
    {message::orderingStarts, "      並べ替えを開始します"},
    {message::passReportMissing, "Satinfo.txtが見つかりません"},
    {message::passReportEmpty, "Satinfo.txt にデータがありません"},
    {message::errorLineStart, "Error "},
    {message::timetableFileWritten, "      結果をカレントフォルダの Pasken.txt に出力しました"},
    {message::headingLine1,
     "                        ┌見え始め:AOS┐┌最大仰角時:TCA ┐ ┌見え終り:LOS┐"},
    {message::headingLine2,
     "       衛星名    日  付  日本時間  方角 日本時間  方角 仰角  日本時間  方角"},
    {message::firstPageNumber, " - 1 -"},
    {message::northEast, "北東"},
    {message::east, "東  "},
    {message::southEast, "南東"},
    {message::south, "南  "},
    {message::southWest, "南西"},
    {message::west, "西  "},
    {message::northWest, "北西"},
    {message::north, "北  "},
    {message::sectionHeadingEnd, "Table of AOS/LOS/TCA"},
};

TEST(Messages, AreTheShiftJisBytesOfTheirText) {
  for (const MessageCase& text : messageCases) {
    EXPECT_EQ(std::string(text.bytes), sjis(text.utf8)) << text.utf8;
  }
}

TEST(Messages, BannerVersionLineBeginsWithNineBlanksAndTheVersion) {
  // Nine blanks and the seven characters of "ver 2.0" make the 16 bytes compared.
  EXPECT_EQ(message::bannerVersion.substr(0, 16), "         ver 2.0");
  EXPECT_LE(message::bannerVersion.size(), 59u) << "the longest window line";
}

}  // namespace
}  // namespace pasken
