/*
 * Checks the rules of file channels as a program meets them: how bytes are split into lines, what
 * printing and closing leave on disk, and which error number each refused action raises. The tests
 * act through the fixture's channels, then read the files back by relative name to compare their
 * bytes. A channel is bound by an opening, used as its mode allows and freed by a close, which
 * ends an output file with the 0x1A mark; a replace channel needs a commit before its close for
 * the new file to take its place. Where a test needs a competing opening, a second FileChannels
 * object plays the other program. Expected errors are compared as numbers, with 0 for an action
 * that raised nothing.
 */
#include "channels/files/file_channels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "tests/support/file_channels_fixture.h"

namespace pasken {
namespace {

using test::eof;
using test::errorNumberOf;
using test::fileBytes;
using test::FileChannelsTest;
using test::namesIn;
using test::writeFileBytes;

// One row of the line-splitting table: the raw file and the lines that reading it to its end must
// give.
struct LineCase {
  const char* rule;
  // Held as a std::string so that a row can contain NUL bytes; such rows use the s suffix, because
  // a plain literal would be cut at its first NUL.
  std::string bytes;
  std::vector<std::string> lines;
};

TEST_F(FileChannelsTest, ReadLineSplitsBytesIntoLines) {
  using namespace std::string_literals;
  // The rows fix these rules: CR ends a line and takes a directly following LF with it, any other
  // LF is text, NULs vanish, and 0x1A counts as the mark only as the very last byte. In "a\r\r\nb"
  // the first CR ends "a", the second CR with its LF ends an empty line, and the end of the file
  // ends "b". A final mark ends a line of its own even when nothing stands before it, so "a\r\n"
  // and the mark give "a" and then "".
  const LineCase cases[] = {
      {"empty file", "", {}},
      {"CR LF ends lines", "ab\r\ncd\r\n", {"ab", "cd"}},
      {"CR alone ends a line", "ab\rcd\r", {"ab", "cd"}},
      {"CR CR LF gives an empty line", "a\r\r\nb", {"a", "", "b"}},
      {"empty lines", "\r\n\r\n", {"", ""}},
      {"LF alone is kept in the line", "ab\ncd\n", {"ab\ncd\n"}},
      {"LF before CR is kept", "a\n\rb", {"a\n", "b"}},
      {"NUL is dropped", "a\0b\r\n\0c\0"s, {"ab", "c"}},
      {"a lone NUL is an empty line", "a\r\n\0"s, {"a", ""}},
      {"last line without terminator", "ab\r\ncd", {"ab", "cd"}},
      {"0x1A as the last byte ends the file", "a\r\n" + eof, {"a", ""}},
      {"0x1A as the last byte ends the line", "ab" + eof, {"ab"}},
      {"0x1A elsewhere is an ordinary byte", "a" + eof + "b\r\n", {"a" + eof + "b"}},
      {"only the last of two 0x1A is the end", "a" + eof + eof, {"a" + eof}},
      {"0x1A before CR LF at the end is ordinary", "a" + eof + "\r\n", {"a" + eof}},
      {"Shift_JIS bytes pass unchanged",
       "\x93\xfa\x96\x7b\x8c\xea\r\n",
       {"\x93\xfa\x96\x7b\x8c\xea"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.rule);
    // Each file is read twice, opened anew each time, and both ways of collecting the lines must
    // give the same result. Closing channel 1 at the end of the round frees it for the next
    // opening.
    for (const bool intoOneString : {false, true}) {
      openInput(c.bytes);
      EXPECT_EQ(allLines(intoOneString), c.lines) << (intoOneString ? "into one string" : "");
      files.closeChannels({1});
    }
  }
}

TEST_F(FileChannelsTest, ReadLineCarriesLinesAcrossReadChunks) {
  // Lines as long as allowed, laid out so that a CR LF pair straddles byte 65536 and a NUL
  // falls on byte 131071, where reads in 64 KiB chunks meet.
  const std::string a(32767, 'a'), b(32766, 'b'), c(32767, 'c'), d(32765, 'd');
  // With its CR LF, a takes bytes 0 to 32768. The text of b fills 32769 to 65534, so its CR is
  // byte 65535, the last of the first chunk, and its LF byte 65536, the first of the second. The
  // line c starts at 65537 and ends with its LF at 98305; d then fills 98306 to 131070, which puts
  // the NUL on 131071, the last byte of the second chunk.
  const std::string bytes =
      a + "\r\n" + b + "\r\n" + c + "\r\n" + d + std::string(1, '\0') + "dd\r\nlast";
  // These two checks guard the layout: if a length above is changed, the test stops here instead
  // of passing without touching the chunk borders.
  ASSERT_EQ(bytes.substr(65535, 2), "\r\n");
  ASSERT_EQ(bytes[131071], '\0');
  openInput(bytes);
  // The fourth line has 32765 + 2 = 32767 bytes once the NUL is dropped, exactly the longest
  // allowed, so a NUL counted by mistake would also show as a line that is too long.
  EXPECT_EQ(allLines(), (std::vector<std::string>{a, b, c, d + "dd", "last"}));
}

// NUL and 0x1A far into a file, where the reader looks for them a stretch at a time: NULs at
// bytes 4095 to 4097 are dropped, a 0x1A at byte 6000 stays in its line.
TEST_F(FileChannelsTest, ReadLineFindsNulAndTheMarkFarIntoTheFile) {
  constexpr std::size_t lineLength = 100;  // and CR LF
  std::vector<std::string> lines;
  std::string bytes;
  // 80 lines of 102 bytes make 8160 bytes, enough to reach past byte 6000. Each line starts with
  // its own number, so a lost, doubled or swapped line shows in the comparison.
  for (int n = 0; n < 80; ++n) {
    std::string line = std::string("L").append(std::to_string(n));
    line.resize(lineLength, '.');
    lines.push_back(line);
    bytes += line + "\r\n";
  }
  const std::size_t lineWithNuls = 4095 / (lineLength + 2);
  const std::size_t nulsAt = 4095 % (lineLength + 2);
  for (std::size_t at = 4095; at <= 4097; ++at) bytes[at] = '\0';
  // The NULs took the place of three characters in the file, so the expected line gets shorter by
  // three, from 100 to 97, while the offsets of later bytes in the file stay the same.
  lines[lineWithNuls].erase(nulsAt, 3);
  const std::size_t lineWithMark = 6000 / (lineLength + 2);
  bytes[6000] = endOfFileMark;
  lines[lineWithMark][6000 % (lineLength + 2)] = endOfFileMark;
  // The changed bytes must lie within the text of their lines. If they fell on a CR or LF, the
  // lines would be split differently and the expected ones built above would be wrong.
  ASSERT_LT(nulsAt + 3, lineLength);
  ASSERT_LT(6000 % (lineLength + 2), lineLength);
  for (const bool intoOneString : {false, true}) {
    openInput(bytes);
    EXPECT_EQ(allLines(intoOneString), lines);
    files.closeChannels({1});
  }
}

TEST_F(FileChannelsTest, ReadLineAllowsLinesUpTo32767Bytes) {
  using namespace std::string_literals;
  // The limit applies to the line as returned: terminators and dropped NULs are not counted. In
  // the last row no CR occurs, so the three parts and their LFs form a single line of 10000 + 1 +
  // 10000 + 1 + 12767 + 1 = 32770 bytes, over the limit although each part alone is well below it.
  struct {
    const char* rule;
    std::string bytes;
    int error;
  } cases[] = {
      {"32767 bytes and CR LF", std::string(32767, 'x') + "\r\n", 0},
      {"32767 bytes and no terminator", std::string(32767, 'x'), 0},
      {"dropped NULs do not count", std::string(32767, 'x') + "\0\0\r\n"s, 0},
      {"32768 bytes", std::string(32768, 'x') + "\r\n", error::stringTooLong},
      {"LF-only lines read as one long line",
       std::string(10000, 'x') + "\n" + std::string(10000, 'y') + "\n" + std::string(12767, 'z') +
           "\n",
       error::stringTooLong},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    openInput(c.bytes);
    EXPECT_EQ(errorNumberOf([&] { files.readLine(1); }), c.error);
    files.closeChannels({1});
  }
}

TEST_F(FileChannelsTest, EndOfFileAfterLastLineWithAndWithoutMark) {
  struct {
    const char* rule;
    std::string bytes;
    // The extra entry is the answer before the read that fails. For the mark alone the answers are
    // true and true: the file is at its end at once, yet one read still yields an empty line, and
    // only the next one raises. With two marks the first is text, so the second read is not yet at
    // the end.
    std::vector<bool> atEndBeforeEachRead;  // one more than the lines the file yields
  } cases[] = {
      {"empty file", "", {true}},
      {"only the mark", eof, {true, true}},
      {"lines without mark", "a\r\nb\r\n", {false, false, true}},
      {"lines and the mark", "a\r\nb\r\n" + eof, {false, false, true, true}},
      {"two marks are not the end", "a\r\n" + eof + eof, {false, false, true}},
      {"last line unterminated", "a\r\nb", {false, false, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    openInput(c.bytes);
    std::vector<bool> seen;
    for (std::size_t read = 0; read < c.atEndBeforeEachRead.size(); ++read) {
      seen.push_back(files.atEndOfFile(1));
      // The failing read ends the loop early, so a file that yields too few lines leaves seen
      // shorter than expected and the comparison fails.
      if (errorNumberOf([&] { files.readLine(1); }) != 0) break;
    }
    EXPECT_EQ(seen, c.atEndBeforeEachRead);
    // The end is lasting: reading again after the failed read raises the same error.
    EXPECT_EQ(errorNumberOf([&] { files.readLine(1); }), error::inputPastEnd);
    files.closeChannels({1});
  }
}

TEST_F(FileChannelsTest, FileOfALineAndTheMarkEndsAfterAnEmptyLine) {
  openInput("A\r\n" + eof);
  // The length counts the mark as well: "A", CR, LF and 0x1A are 4 bytes.
  EXPECT_EQ(files.fileLength(1), 4);
  EXPECT_EQ(files.readLine(1), "A");
  // Being at the end does not mean that reading fails: the mark still gives one empty line. A loop
  // that stops on atEndOfFile therefore never sees that line, while one that reads until the error
  // does.
  EXPECT_TRUE(files.atEndOfFile(1));
  EXPECT_EQ(files.readLine(1), "");
  EXPECT_TRUE(files.atEndOfFile(1));
  EXPECT_EQ(errorNumberOf([&] { files.readLine(1); }), error::inputPastEnd);
}

TEST_F(FileChannelsTest, EmptyFileHasLengthZeroAndIsAtItsEnd) {
  openInput("");
  EXPECT_EQ(files.fileLength(1), 0);
  EXPECT_TRUE(files.atEndOfFile(1));
}

// The step is added by the program flow, which knows it, as the error passes it.
TEST_F(FileChannelsTest, ErrorsCarryTheirNumberAlone) {
  openInput("");
  try {
    files.readLine(1);
    FAIL() << "no error at the end of the file";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), error::inputPastEnd);
    EXPECT_EQ(e.step(), RuntimeError::noStep);
  }
}

TEST_F(FileChannelsTest, InputLengthIsTheSizeAtOpening) {
  openInput("abc\r\n");
  // The file grows from 5 to 10 bytes behind the open channel. Both the length and the lines must
  // still be those of the first 5 bytes, so "def" is not seen.
  writeFileBytes("in.txt", "abc\r\ndef\r\n");
  EXPECT_EQ(files.fileLength(1), 5);
  EXPECT_EQ(allLines(), (std::vector<std::string>{"abc"}));
}

TEST_F(FileChannelsTest, OutputFileHoldsItemsLinesAndOneFinalMark) {
  files.openFile("out.txt", FileMode::output, shareRead, 5);
  files.printItem(5, std::string("Error "), Separator::none);
  files.printItem(5, std::string("\x93\xfa"), Separator::endLine);
  files.printItem(5, std::string(""), Separator::endLine);
  // A printed CR LF goes out as it is and the separator adds another, so this item alone gives two
  // line ends. With the one that the empty item gave, three follow the line with the Shift_JIS
  // bytes.
  files.printItem(5, std::string("\r\n"), Separator::endLine);
  // The last item ends no line; closing puts the mark straight after "tail" and adds no CR LF of
  // its own.
  files.printItem(5, std::string("tail"), Separator::none);
  files.closeChannels({5});
  EXPECT_EQ(fileBytes("out.txt"), "Error \x93\xfa\r\n\r\n\r\n\r\ntail" + eof);
}

TEST_F(FileChannelsTest, NumberItemsAreWrittenWithTheirTrailingBlank) {
  files.openFile("out.txt", FileMode::output, shareRead, 5);
  files.printItem(5, std::string("Error "), Separator::none);
  // A positive number has a blank in the place of its sign and one behind it, so 54 becomes " 54 "
  // and 123 becomes " 123 ". After "Error " this gives two blanks before each number. For -7 the
  // minus takes the place of the first blank.
  files.printItem(5, Number{54, NumberKind::single}, Separator::none);
  files.printItem(5, Number{123, NumberKind::single}, Separator::endLine);
  files.printItem(5, Number{-7, NumberKind::int16}, Separator::endLine);
  files.closeChannels({5});
  EXPECT_EQ(fileBytes("out.txt"), "Error  54  123 \r\n-7 \r\n" + eof);
}

TEST_F(FileChannelsTest, EachItemIsInTheFileAtOnce) {
  files.openFile("out.txt", FileMode::output, shareRead, 2);
  // The file is read while its channel is still open, so what it shows is already written and not
  // waiting for the close. It has no mark yet, since that comes only with closing.
  EXPECT_EQ(fileBytes("out.txt"), "");
  files.printItem(2, std::string("first"), Separator::endLine);
  EXPECT_EQ(fileBytes("out.txt"), "first\r\n");
  // 5 letters and CR LF make 7 bytes; "second" without a line end brings the length to 13. The
  // length follows the writing, unlike that of an input channel, which is fixed at opening.
  EXPECT_EQ(files.fileLength(2), 7);
  files.printItem(2, std::string("second"), Separator::none);
  EXPECT_EQ(fileBytes("out.txt"), "first\r\nsecond");
  EXPECT_EQ(files.fileLength(2), 13);
  EXPECT_TRUE(files.atEndOfFile(2));
}

TEST_F(FileChannelsTest, OutputFileReadBackYieldsItsLinesThenTheEnd) {
  files.openFile("work.dat", FileMode::output, shareRead, 2);
  files.printItem(2, std::string("one"), Separator::endLine);
  files.printItem(2, std::string("two"), Separator::endLine);
  files.closeChannels({2});
  files.openFile("work.dat", FileMode::input, shareReadWrite, 2);
  EXPECT_EQ(files.readLine(2), "one");
  EXPECT_EQ(files.readLine(2), "two");
  // The two lines are read and only the mark remains, which already counts as the end.
  EXPECT_TRUE(files.atEndOfFile(2));
}

TEST_F(FileChannelsTest, ReopeningAnOutputFileEmptiesIt) {
  writeFileBytes("Pasken.txt", "old timetable\r\n");
  files.openFile("Pasken.txt", FileMode::output, shareRead, 5);
  // The old content is gone at the opening, before anything is printed. Closing without an item
  // then leaves the mark alone.
  EXPECT_EQ(files.fileLength(5), 0);
  files.closeChannels({5});
  EXPECT_EQ(fileBytes("Pasken.txt"), eof);
}

TEST_F(FileChannelsTest, UpdateCreatesAnEmptyFileAndKeepsAnExistingOne) {
  files.openFile("Satinfo.txt", FileMode::update, shareReadWrite, 1);
  EXPECT_EQ(files.fileLength(1), 0);
  files.closeChannels({1});
  // Unlike an output channel, an update channel adds no mark when it closes, so a file that it
  // created stays at 0 bytes.
  EXPECT_EQ(fileBytes("Satinfo.txt"), "");

  writeFileBytes("kept.txt", "kept\r\n");
  files.openFile("kept.txt", FileMode::update, shareReadWrite, 1);
  EXPECT_EQ(files.fileLength(1), 6);
  EXPECT_FALSE(files.atEndOfFile(1));
  files.closeChannels({1});
  EXPECT_EQ(fileBytes("kept.txt"), "kept\r\n");
}

// A hold opens an existing file (63 when there is none) and keeps it unchanged until it is
// emptied at once through the hold; only a hold channel is emptied so.
TEST_F(FileChannelsTest, HoldKeepsAnExistingFileUntilItIsEmptiedThroughIt) {
  EXPECT_EQ(errorNumberOf([&] { files.openFile("Satinfo.txt", FileMode::hold, shareRead, 3); }),
            error::fileNotFound);
  // The refused hold must not create the file, as an update opening would have done.
  EXPECT_FALSE(std::filesystem::exists("Satinfo.txt"));

  writeFileBytes("Satinfo.txt", "report\r\n");
  files.openFile("Satinfo.txt", FileMode::hold, shareRead, 3);
  // Reading beside the hold works because this input opening shares writing; the hold itself
  // shares only reading.
  files.openFile("Satinfo.txt", FileMode::input, shareReadWrite, 1);
  EXPECT_EQ(files.readLine(1), "report");
  EXPECT_EQ(errorNumberOf([&] { files.emptyFile(1); }), error::badFileMode);
  EXPECT_EQ(errorNumberOf([&] { files.readLine(3); }), error::badFileMode);
  files.closeChannels({1});
  // This has to be asked before the file is emptied below, while the bytes are still those that
  // the hold found.
  EXPECT_TRUE(files.unchangedUnderItsName(3));
  EXPECT_EQ(fileBytes("Satinfo.txt"), "report\r\n");
  files.emptyFile(3);
  EXPECT_EQ(fileBytes("Satinfo.txt"), "");
  files.closeChannels({3});
  EXPECT_EQ(fileBytes("Satinfo.txt"), "") << "closing a hold writes nothing";
}

TEST_F(FileChannelsTest, ClosingInputWritesNothing) {
  openInput("a\r\n");
  files.readLine(1);
  files.closeChannels({1});
  EXPECT_EQ(fileBytes("in.txt"), "a\r\n");
}

TEST_F(FileChannelsTest, ClosingAnEmptyListClosesEveryChannel) {
  files.openFile("one.txt", FileMode::output, shareRead, 1);
  // 255 is the highest channel number, so closing all of them has to reach the end of the range.
  files.openFile("two.txt", FileMode::output, shareRead, 255);
  files.printItem(255, std::string("x"), Separator::endLine);
  files.closeChannels({});
  EXPECT_EQ(fileBytes("one.txt"), eof);
  EXPECT_EQ(fileBytes("two.txt"), "x\r\n" + eof);
  EXPECT_EQ(errorNumberOf([&] { files.fileLength(1); }), error::channelNotOpen);
  EXPECT_EQ(errorNumberOf([&] { files.fileLength(255); }), error::channelNotOpen);
}

TEST_F(FileChannelsTest, ClosingAFreeChannelIsHarmless) {
  files.openFile("work.dat", FileMode::output, shareRead, 2);
  files.closeChannels({2});
  // Channel 2 has been closed before and 3 and 255 were never opened. A list may name free
  // channels without an error, and closing 2 again must not add a second mark to its file.
  EXPECT_EQ(errorNumberOf([&] { files.closeChannels({2, 3, 255}); }), 0);
  EXPECT_EQ(fileBytes("work.dat"), eof) << "one mark only";
}

TEST_F(FileChannelsTest, ChannelsLeftOpenAreClosedAtTheEnd) {
  {
    // The block ends the life of these channels without a close, so their destructor has to write
    // the mark and let go of the file before it is read below.
    FileChannels ending;
    ending.openFile("left.txt", FileMode::output, shareRead, 7);
    ending.printItem(7, std::string("left open"), Separator::endLine);
  }
  EXPECT_EQ(fileBytes("left.txt"), "left open\r\n" + eof);
}

// A replace channel writes a new file beside the file it replaces, in the same folder; the old
// file stays as it was until the commit, which puts the whole new file with its one mark in
// place. The channel then holds it, takes no more items, and closing it writes nothing.
TEST_F(FileChannelsTest, ACommittedReplaceChannelPutsTheWholeFileInPlace) {
  for (const bool earlier : {true, false}) {
    SCOPED_TRACE(earlier ? "over an earlier file" : "no earlier file");
    std::filesystem::create_directory("sub");
    // The earlier file is longer than the new one on purpose: if the new bytes were written over
    // it in place, its tail would remain behind them.
    if (earlier) writeFileBytes("sub/Pasken.txt", "an earlier timetable, longer than this one\r\n");
    const std::vector<std::string> before = namesIn(".");
    files.openFile("sub/Pasken.txt", FileMode::replace, shareRead, 5);
    files.printItem(5, std::string("new"), Separator::endLine);
    // Taking the target's own name out of the listing leaves the new file alone, whether or not an
    // earlier file exists. The check of the size also protects the uses of beside[0] that follow.
    std::vector<std::string> beside = namesIn("sub");
    std::erase(beside, "Pasken.txt");
    ASSERT_EQ(beside.size(), 1u);
    EXPECT_TRUE(beside[0].starts_with("Pasken.txt.") && beside[0].ends_with(".tmp")) << beside[0];
    EXPECT_EQ(fileBytes("sub/" + beside[0]), "new\r\n");
    EXPECT_EQ(std::filesystem::exists("sub/Pasken.txt"), earlier);
    if (earlier) {
      EXPECT_EQ(fileBytes("sub/Pasken.txt"), "an earlier timetable, longer than this one\r\n");
    }
    // 3 letters and CR LF are 5 bytes; the commit adds the mark, which makes the length 6 below.
    EXPECT_EQ(files.fileLength(5), 5);

    files.commitFile(5);
    EXPECT_EQ(fileBytes("sub/Pasken.txt"), "new\r\n" + eof);
    EXPECT_FALSE(std::filesystem::exists("sub/" + beside[0]));
    EXPECT_EQ(files.fileLength(5), 6) << "still bound";
    EXPECT_EQ(errorNumberOf([&] { files.printItem(5, std::string("x"), Separator::none); }),
              error::badFileMode);
    EXPECT_EQ(errorNumberOf([&] { files.commitFile(5); }), error::badFileMode);
    // The channel is still bound to the name after the commit, so the file cannot be deleted until
    // the channel is closed.
    EXPECT_EQ(errorNumberOf([&] { files.deleteFile("sub/Pasken.txt"); }), error::fileAlreadyOpen);
    files.closeChannels({5});
    EXPECT_EQ(fileBytes("sub/Pasken.txt"), "new\r\n" + eof);
    EXPECT_EQ(namesIn("."), before.empty() ? std::vector<std::string>{"sub"} : before);
    // The folder goes with its file, so that the second round really starts without an earlier
    // one.
    std::filesystem::remove_all("sub");
  }
}

// However a replace channel goes before its commit (closed alone, with all channels, or with
// the channels themselves), its new file goes with it and the file it was to replace stays as
// it was, or stays missing.
TEST_F(FileChannelsTest, AReplaceChannelThatGoesUncommittedLeavesTheFileAsItWas) {
  // Each ending gets the owning pointer itself, because the last one destroys the channels object.
  // Each round makes a new object, so a pointer left null does no harm to the next.
  const std::function<void(std::unique_ptr<FileChannels>&)> endings[] = {
      [](auto& channels) { channels->closeChannels({5}); },
      [](auto& channels) { channels->closeChannels({}); },
      [](auto& channels) { channels.reset(); },
  };
  for (const bool earlier : {true, false}) {
    for (std::size_t ending = 0; ending < std::size(endings); ++ending) {
      SCOPED_TRACE(std::string(earlier ? "earlier file" : "no earlier file") + ", ending " +
                   std::to_string(ending));
      if (earlier) writeFileBytes("Pasken.txt", "earlier\r\n");
      auto channels = std::make_unique<FileChannels>();
      channels->openFile("Pasken.txt", FileMode::replace, shareRead, 5);
      channels->printItem(5, std::string("cut short"), Separator::endLine);
      endings[ending](channels);
      // The listing proves both halves: no new file is left behind, and a name that was missing
      // before has not come into being.
      EXPECT_EQ(namesIn("."),
                earlier ? std::vector<std::string>{"Pasken.txt"} : std::vector<std::string>{});
      if (earlier) {
        EXPECT_EQ(fileBytes("Pasken.txt"), "earlier\r\n");
      }
      // Removing a name that does not exist is no error here, so the line serves the rounds
      // without an earlier file too.
      std::filesystem::remove("Pasken.txt");
    }
  }
}

// What refuses an output opening of the file refuses a replace channel, at its opening, with
// the same number; no new file is made and the file stays as it was. (Read-only files, which
// each system marks in its own way, are refused by the tests of each.)
TEST_F(FileChannelsTest, AReplaceChannelIsRefusedWhereAnOutputOpeningIs) {
  FileChannels others;
  struct {
    const char* rule;
    std::function<void()> arrange;
    int error;
  } cases[] = {
      {"a folder of that name", [] { std::filesystem::create_directory("Pasken.txt"); },
       error::accessDenied},
      {"a file that another opening writes",
       [&] {
         writeFileBytes("Pasken.txt", "earlier\r\n");
         others.openFile("Pasken.txt", FileMode::output, shareRead, 5);
       },
       error::accessDenied},
      {"a file that another replace channel holds",
       [&] {
         writeFileBytes("Pasken.txt", "earlier\r\n");
         others.openFile("Pasken.txt", FileMode::replace, shareRead, 5);
       },
       error::accessDenied},
      {"a missing folder", [] {}, error::fileNotFound},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    // The condition has to stand before the names and bytes are recorded below. In the second row
    // the other opening has already emptied the file by then, and in the third the other channel's
    // own new file is already in the listing; neither may be put down to the refused opening.
    c.arrange();
    const std::string name =
        std::string(c.rule) == "a missing folder" ? "nowhere/Pasken.txt" : "Pasken.txt";
    const std::vector<std::string> before = namesIn(".");
    const std::string bytesBefore =
        std::filesystem::is_regular_file(name) ? fileBytes(name) : std::string();
    EXPECT_EQ(errorNumberOf([&] { files.openFile(name, FileMode::replace, shareRead, 5); }),
              c.error);
    EXPECT_EQ(errorNumberOf([&] { files.fileLength(5); }), error::channelNotOpen) << "left free";
    EXPECT_EQ(namesIn("."), before);
    if (std::filesystem::is_regular_file(name)) {
      EXPECT_EQ(fileBytes(name), bytesBefore);
    }
    // The other channels are closed before the name is removed. This also frees their channel 5,
    // which the next row opens again; a channel still bound would refuse that with 52.
    others.closeChannels({});
    std::filesystem::remove_all("Pasken.txt");
  }
}

// A replace channel shares its files as an output channel does: while it writes, and after its
// commit, another opening may read the file of its name but not write it.
TEST_F(FileChannelsTest, AReplaceChannelHoldsItsFileAsAnOutputChannelDoes) {
  FileChannels others;
  writeFileBytes("Pasken.txt", "earlier\r\n");
  files.openFile("Pasken.txt", FileMode::replace, shareRead, 5);
  for (const bool committed : {false, true}) {
    SCOPED_TRACE(committed ? "committed" : "not committed");
    if (committed) files.commitFile(5);
    EXPECT_EQ(errorNumberOf([&] { others.openFile("Pasken.txt", FileMode::output, shareRead, 1); }),
              error::accessDenied);
    others.openFile("Pasken.txt", FileMode::input, shareReadWrite, 2);
    // Before the commit the name still leads to the old file. Afterwards it leads to the new one,
    // which holds only the mark, since nothing was printed, and so reads as one empty line.
    EXPECT_EQ(others.readLine(2), committed ? "" : "earlier");
    others.closeChannels({});
  }
}

TEST_F(FileChannelsTest, ChannelNumbersOutside1To255Raise50) {
  writeFileBytes("in.txt", "a\r\n");
  // The file exists and the other arguments are valid, so the channel number is the only reason to
  // refuse. Closing is in the list too: a free channel may be closed, but a number out of range
  // may not.
  const std::function<void(int)> operations[] = {
      [&](int n) { files.openFile("in.txt", FileMode::input, shareReadWrite, n); },
      [&](int n) { files.readLine(n); },
      [&](int n) { files.atEndOfFile(n); },
      [&](int n) { files.fileLength(n); },
      [&](int n) { files.printItem(n, std::string("x"), Separator::endLine); },
      [&](int n) { files.closeChannels({n}); },
  };
  for (int channel : {0, 256, -1}) {
    for (std::size_t op = 0; op < std::size(operations); ++op) {
      EXPECT_EQ(errorNumberOf([&] { operations[op](channel); }), error::badChannelNumber)
          << "operation " << op << ", channel " << channel;
    }
  }
}

TEST_F(FileChannelsTest, FreeChannelRaises57) {
  // Closing is left out here because it accepts a free channel.
  const std::function<void()> operations[] = {
      [&] { files.readLine(3); },
      [&] { files.atEndOfFile(3); },
      [&] { files.fileLength(3); },
      [&] { files.printItem(3, std::string("x"), Separator::endLine); },
  };
  for (std::size_t op = 0; op < std::size(operations); ++op) {
    EXPECT_EQ(errorNumberOf(operations[op]), error::channelNotOpen) << "operation " << op;
  }
}

TEST_F(FileChannelsTest, OperationsTheModeDoesNotAllowRaise51) {
  writeFileBytes("in.txt", "a\r\n");
  files.openFile("in.txt", FileMode::input, shareReadWrite, 1);
  files.openFile("out.txt", FileMode::output, shareRead, 2);
  // An update channel allows neither printing nor reading lines, which is why it appears below in
  // both groups of refusals.
  files.openFile("upd.txt", FileMode::update, shareReadWrite, 3);
  EXPECT_EQ(errorNumberOf([&] { files.printItem(1, std::string("x"), Separator::none); }),
            error::badFileMode);
  EXPECT_EQ(errorNumberOf([&] { files.printItem(3, std::string("x"), Separator::none); }),
            error::badFileMode);
  EXPECT_EQ(errorNumberOf([&] { files.readLine(2); }), error::badFileMode);
  EXPECT_EQ(errorNumberOf([&] { files.readLine(3); }), error::badFileMode);
  EXPECT_EQ(errorNumberOf([&] { files.openFile("x.txt", FileMode::output, 0, 4); }),
            error::badFileMode)
      << "sharing code 0";
  files.closeChannels({});
  // The refused items must have left no bytes in the files, and the refused sharing code must not
  // have created x.txt.
  EXPECT_EQ(fileBytes("in.txt"), "a\r\n");
  EXPECT_EQ(fileBytes("upd.txt"), "");
  EXPECT_FALSE(std::filesystem::exists("x.txt"));
}

TEST_F(FileChannelsTest, OpeningABoundChannelRaises52AndKeepsTheFirstFile) {
  files.openFile("work.dat", FileMode::output, shareRead, 2);
  writeFileBytes("other.txt", "other");
  EXPECT_EQ(errorNumberOf([&] { files.openFile("other.txt", FileMode::input, shareReadWrite, 2); }),
            error::fileAlreadyOpen);
  // The failed opening must leave the channel bound as it was, so this item still goes to
  // work.dat.
  files.printItem(2, std::string("still work.dat"), Separator::endLine);
  files.closeChannels({2});
  EXPECT_EQ(fileBytes("work.dat"), "still work.dat\r\n" + eof);
}

TEST_F(FileChannelsTest, FileNamesTheSystemNeverSeesRaise55) {
  // One byte more than the longest name accepted, 260.
  const std::string tooLong(261, 'n');
  struct {
    const char* rule;
    std::string name;
    int channel;
  } cases[] = {
      {"261 bytes", tooLong, 1},
      {"261 bytes wins over a bad channel", tooLong, 0},
      {"question mark", "work?.dat", 1},
      {"asterisk", "*.txt", 1},
  };
  // The name is checked before the channel number: with the long name and channel 0 the error is
  // 55, not 50. Deleting applies the same rules to names. Question marks and asterisks are
  // ordinary characters in Linux file names, so there the refusal has to come from the channels
  // themselves.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(
        errorNumberOf([&] { files.openFile(c.name, FileMode::output, shareRead, c.channel); }),
        error::badFileName);
    EXPECT_EQ(errorNumberOf([&] { files.deleteFile(c.name); }), error::badFileName);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(FileChannelsTest, SystemRefusalsOnOpenAreTranslated) {
  std::filesystem::create_directory("folder");
  writeFileBytes("plain.txt", "");
  // Three different causes end in the same number: a missing file, a missing folder on the way,
  // and a plain file used as a folder. An empty name counts as missing too. A folder where a file
  // is wanted is a refusal of access, even for reading.
  struct {
    const char* rule;
    std::string name;
    FileMode mode;
    int error;
  } cases[] = {
      {"missing input file", "Satinfo.txt", FileMode::input, error::fileNotFound},
      {"missing folder", "nowhere/work.dat", FileMode::output, error::fileNotFound},
      {"a file used as a folder", "plain.txt/work.dat", FileMode::output, error::fileNotFound},
      {"empty name", "", FileMode::input, error::fileNotFound},
      {"a folder opened for output", "folder", FileMode::output, error::accessDenied},
      {"a folder opened for input", "folder", FileMode::input, error::accessDenied},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    // Channel 1 serves each row without a close between them, which works only because a refused
    // opening leaves it free.
    EXPECT_EQ(errorNumberOf([&] { files.openFile(c.name, c.mode, shareReadWrite, 1); }), c.error);
    EXPECT_EQ(errorNumberOf([&] { files.fileLength(1); }), error::channelNotOpen) << "left free";
  }
}

TEST_F(FileChannelsTest, DeletingRemovesAFileThatIsNotOpen) {
  writeFileBytes("work.dat", "x");
  files.deleteFile("work.dat");
  EXPECT_FALSE(std::filesystem::exists("work.dat"));
}

TEST_F(FileChannelsTest, DeletingWhatIsNoFileIsRefused) {
  // The folder is empty, which is when the C library's remove would delete it on Linux, so the
  // refusal has to come from a check for folders and not from their content.
  std::filesystem::create_directory("folder");
  struct {
    const char* rule;
    std::string name;
    int error;
  } cases[] = {
      {"missing file", "work.dat", error::fileNotFound},
      {"missing folder", "nowhere/work.dat", error::fileNotFound},
      {"a folder", "folder", error::accessDenied},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorNumberOf([&] { files.deleteFile(c.name); }), c.error) << c.rule;
  }
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
}

}  // namespace
}  // namespace pasken
