/*
 * Runs a FileChannels object against real files in a temporary folder and compares bytes on disk,
 * lines read back and error numbers. Input tests write a file, open it on a numbered channel and
 * read until an error is raised; output tests print items, close the channel and read the file's
 * bytes. Outcomes are compared as numbers, with 0 for success, because errorOf turns a raised
 * RuntimeError into its number. Conditions that would spoil the test process, such as lost rights
 * or a full medium, are made in a forked child, which sends the same numbers back over a pipe.
 */
#include "channels/file_channels.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "channels/runtime_error.h"
#include "support/temporary_folder.h"

namespace pasken {
namespace {

using testing::fileBytes;
using testing::TemporaryFolder;
using testing::writeFileBytes;

// The error number that `action` raises; 0 when it raises none.
int errorOf(const std::function<void()>& action) {
  // Other exception types pass through, so they are not mistaken for a numbered error.
  try {
    action();
  } catch (const RuntimeError& e) {
    return e.number();
  }
  return 0;
}

// A string rather than a char, so that `"ab" + eof` appends the mark; adding a char to a literal
// would move the pointer instead.
const std::string eof(1, endOfFileMark);

class FileChannelsTest : public ::testing::Test {
 protected:
  // Opens `bytes` as a file for input on channel 1.
  void openInput(const std::string& bytes) {
    writeFileBytes("in.txt", bytes);
    // Channel 1 must be free here, since opening a bound channel raises 52. Tests that call this
    // in a loop therefore close the channel at the end of each pass.
    files.openFile("in.txt", FileMode::input, shareReadWrite, 1);
  }

  // Every line that channel 1 yields until it raises 54.
  std::vector<std::string> allLines() {
    std::vector<std::string> lines;
    for (;;) {
      try {
        lines.push_back(files.readLine(1));
      } catch (const RuntimeError& e) {
        // A different error number is recorded as a failure but still ends the loop, so the caller
        // also gets to compare the lines read so far.
        EXPECT_EQ(e.number(), error::inputPastEnd);
        return lines;
      }
      // Stops a reader that keeps yielding lines at the end of the file; without it the loop would
      // run on and the vector would keep growing.
      if (lines.size() > 100000) {
        ADD_FAILURE() << "readLine never reports the end";
        return lines;
      }
    }
  }

  // Declared before `files` and so destroyed after it: channels that a test leaves open are closed
  // while the folder still exists.
  TemporaryFolder folder;
  FileChannels files;
};

struct LineCase {
  const char* rule;
  std::string bytes;
  std::vector<std::string> lines;
};

TEST_F(FileChannelsTest, ReadLineSplitsBytesIntoLines) {
  using namespace std::string_literals;
  // The expected lines follow from a few rules: a CR ends a line and takes an LF directly after it
  // along, any other LF is data, and 0x1A counts as the end only as the last byte. So "a\r\r\nb"
  // gives "a", then an empty line from the CR LF pair, then "b". The `s` suffix keeps the NULs in
  // the strings; a plain literal would be cut at the first one.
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
    openInput(c.bytes);
    EXPECT_EQ(allLines(), c.lines);
    // Frees channel 1 for the next case, which writes in.txt anew.
    files.closeChannels({1});
  }
}

TEST_F(FileChannelsTest, ReadLineCarriesLinesAcrossReadChunks) {
  // Lines as long as allowed, laid out so that a CR LF pair straddles byte 65536 and a NUL
  // falls on byte 131071, where reads in 64 KiB chunks meet.
  const std::string a(32767, 'a'), b(32766, 'b'), c(32767, 'c'), d(32765, 'd');
  // Offsets: `a` fills 0 to 32766 and its CR LF 32767 and 32768; `b` fills 32769 to 65534, so its
  // CR is byte 65535 and its LF byte 65536. `c` with its CR LF runs to 98305, and `d` from 98306
  // to 131070, which puts the NUL at 131071. Without the NUL, `d` and "dd" make 32767 bytes, again
  // the longest line allowed.
  const std::string bytes =
      a + "\r\n" + b + "\r\n" + c + "\r\n" + d + std::string(1, '\0') + "dd\r\nlast";
  // These two checks guard the layout: with other lengths the test could still pass without
  // anything crossing a chunk boundary.
  ASSERT_EQ(bytes.substr(65535, 2), "\r\n");
  ASSERT_EQ(bytes[131071], '\0');
  openInput(bytes);
  EXPECT_EQ(allLines(), (std::vector<std::string>{a, b, c, d + "dd", "last"}));
}

TEST_F(FileChannelsTest, ReadLineAllowsLinesUpTo32767Bytes) {
  using namespace std::string_literals;
  // The limit applies to the bytes kept in the line. With two NULs, 32769 bytes precede the CR LF
  // but 32767 remain, so the line is accepted. In the last case the LFs count as data: 10000 + 1 +
  // 10000 + 1 + 12767 + 1 is 32770, which is too long.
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
    // One read per case is enough, because the line under test is the first in the file.
    EXPECT_EQ(errorOf([&] { files.readLine(1); }), c.error);
    files.closeChannels({1});
  }
}

TEST_F(FileChannelsTest, EndOfFileAfterLastLineWithAndWithoutMark) {
  struct {
    const char* rule;
    std::string bytes;
    // The end is reported before the empty line that a final mark still yields. For "a\r\nb\r\n"
    // and a mark the answers are false before "a", false before "b", true before the empty line
    // and true after it.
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
      // The last entry belongs to the read that finds nothing left. If a read fails sooner, the
      // loop stops with `seen` too short, and the comparison below fails.
      if (errorOf([&] { files.readLine(1); }) != 0) break;
    }
    EXPECT_EQ(seen, c.atEndBeforeEachRead);
    // Reading again after the error raises the same error, so the end of the file is a lasting
    // state.
    EXPECT_EQ(errorOf([&] { files.readLine(1); }), error::inputPastEnd);
    files.closeChannels({1});
  }
}

TEST_F(FileChannelsTest, FileOfALineAndTheMarkEndsAfterAnEmptyLine) {
  openInput("A\r\n" + eof);
  // The length counts the mark as well: "A", CR, LF and 0x1A make 4.
  EXPECT_EQ(files.fileLength(1), 4);
  EXPECT_EQ(files.readLine(1), "A");
  // True although one more read succeeds: what is left is the mark alone, and it reads as an empty
  // line.
  EXPECT_TRUE(files.atEndOfFile(1));
  EXPECT_EQ(files.readLine(1), "");
  EXPECT_TRUE(files.atEndOfFile(1));
  EXPECT_EQ(errorOf([&] { files.readLine(1); }), error::inputPastEnd);
}

TEST_F(FileChannelsTest, EmptyFileHasLengthZeroAndIsAtItsEnd) {
  openInput("");
  EXPECT_EQ(files.fileLength(1), 0);
  EXPECT_TRUE(files.atEndOfFile(1));
}

TEST_F(FileChannelsTest, ErrorsCarryTheCurrentStep) {
  openInput("");
  // The step is set outside the FileChannels object; the error raised afterwards has to pick it up
  // from there.
  setCurrentStep(31);
  try {
    files.readLine(1);
    FAIL() << "no error at the end of the file";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.number(), error::inputPastEnd);
    EXPECT_EQ(e.step(), 31);
  }
}

TEST_F(FileChannelsTest, InputLengthIsTheSizeAtOpening) {
  openInput("abc\r\n");
  // The file on disk now has 10 bytes while the channel is open. Both the length and the reading
  // must keep to the 5 bytes present at opening, so "def" does not appear.
  writeFileBytes("in.txt", "abc\r\ndef\r\n");
  EXPECT_EQ(files.fileLength(1), 5);
  EXPECT_EQ(allLines(), (std::vector<std::string>{"abc"}));
}

TEST_F(FileChannelsTest, OutputFileHoldsItemsLinesAndOneFinalMark) {
  files.openFile("out.txt", FileMode::output, shareRead, 5);
  files.printItem(5, std::string("Error "), Separator::none);
  files.printItem(5, std::string("\x93\xfa"), Separator::endLine);
  // An empty item with endLine writes a bare CR LF, and the "\r\n" item after it writes its own
  // two bytes plus another pair. Together with the pair after the Shift_JIS item, that makes four
  // in a row before "tail".
  files.printItem(5, std::string(""), Separator::endLine);
  files.printItem(5, std::string("\r\n"), Separator::endLine);
  // Nothing ends this line, so the mark written on closing follows "tail" directly.
  files.printItem(5, std::string("tail"), Separator::none);
  files.closeChannels({5});
  EXPECT_EQ(fileBytes("out.txt"), "Error \x93\xfa\r\n\r\n\r\n\r\ntail" + eof);
}

TEST_F(FileChannelsTest, NumberItemsAreWrittenWithTheirTrailingBlank) {
  files.openFile("out.txt", FileMode::output, shareRead, 5);
  files.printItem(5, std::string("Error "), Separator::none);
  // A number that is not negative gets a blank in the place of the sign and one after it: "Error "
  // and " 54 " and " 123 " join to "Error  54  123 ". With a minus sign the leading blank is gone,
  // as in "-7 ".
  files.printItem(5, Number{54, NumberKind::single}, Separator::none);
  files.printItem(5, Number{123, NumberKind::single}, Separator::endLine);
  files.printItem(5, Number{-7, NumberKind::int16}, Separator::endLine);
  files.closeChannels({5});
  EXPECT_EQ(fileBytes("out.txt"), "Error  54  123 \r\n-7 \r\n" + eof);
}

TEST_F(FileChannelsTest, EachItemIsInTheFileAtOnce) {
  files.openFile("out.txt", FileMode::output, shareRead, 2);
  EXPECT_EQ(fileBytes("out.txt"), "");
  files.printItem(2, std::string("first"), Separator::endLine);
  // Read from disk while channel 2 is still open, so an item held back in a buffer would be
  // missing here.
  EXPECT_EQ(fileBytes("out.txt"), "first\r\n");
  EXPECT_EQ(files.fileLength(2), 7);
  files.printItem(2, std::string("second"), Separator::none);
  EXPECT_EQ(fileBytes("out.txt"), "first\r\nsecond");
  // 7 bytes for "first" and its CR LF, plus 6 for "second". The mark is not counted, since it is
  // written on closing.
  EXPECT_EQ(files.fileLength(2), 13);
  // An output channel stands at its end after what it has written, and asking is allowed although
  // reading from it is not.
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
  // Closing the output put a mark after "two", and that mark alone already counts as the end.
  EXPECT_TRUE(files.atEndOfFile(2));
}

TEST_F(FileChannelsTest, ReopeningAnOutputFileEmptiesIt) {
  writeFileBytes("Pasken.txt", "old timetable\r\n");
  files.openFile("Pasken.txt", FileMode::output, shareRead, 5);
  // The old content is gone as soon as the file is opened, before anything is printed.
  EXPECT_EQ(files.fileLength(5), 0);
  files.closeChannels({5});
  EXPECT_EQ(fileBytes("Pasken.txt"), eof);
}

TEST_F(FileChannelsTest, UpdateCreatesAnEmptyFileAndKeepsAnExistingOne) {
  files.openFile("Satinfo.txt", FileMode::update, shareReadWrite, 1);
  EXPECT_EQ(files.fileLength(1), 0);
  files.closeChannels({1});
  // Unlike an output file, an update file gets no mark on closing.
  EXPECT_EQ(fileBytes("Satinfo.txt"), "");

  writeFileBytes("kept.txt", "kept\r\n");
  files.openFile("kept.txt", FileMode::update, shareReadWrite, 1);
  EXPECT_EQ(files.fileLength(1), 6);
  // Opening for update leaves the position at the start, so a file with content is not at its end.
  EXPECT_FALSE(files.atEndOfFile(1));
  files.closeChannels({1});
  EXPECT_EQ(fileBytes("kept.txt"), "kept\r\n");
}

TEST_F(FileChannelsTest, ClosingInputWritesNothing) {
  openInput("a\r\n");
  files.readLine(1);
  files.closeChannels({1});
  EXPECT_EQ(fileBytes("in.txt"), "a\r\n");
}

TEST_F(FileChannelsTest, ClosingAnEmptyListClosesEveryChannel) {
  files.openFile("one.txt", FileMode::output, shareRead, 1);
  // 255 is the highest channel number, so closing everything has to reach the very end of the
  // range.
  files.openFile("two.txt", FileMode::output, shareRead, 255);
  files.printItem(255, std::string("x"), Separator::endLine);
  files.closeChannels({});
  EXPECT_EQ(fileBytes("one.txt"), eof);
  EXPECT_EQ(fileBytes("two.txt"), "x\r\n" + eof);
  EXPECT_EQ(errorOf([&] { files.fileLength(1); }), error::channelNotOpen);
  EXPECT_EQ(errorOf([&] { files.fileLength(255); }), error::channelNotOpen);
}

TEST_F(FileChannelsTest, ClosingAFreeChannelIsHarmless) {
  files.openFile("work.dat", FileMode::output, shareRead, 2);
  files.closeChannels({2});
  // Channel 2 was closed a moment ago, and 3 and 255 were not opened at all. Closing 2 again must
  // not append a second mark.
  EXPECT_EQ(errorOf([&] { files.closeChannels({2, 3, 255}); }), 0);
  EXPECT_EQ(fileBytes("work.dat"), eof) << "one mark only";
}

TEST_F(FileChannelsTest, ChannelsLeftOpenAreClosedAtTheEnd) {
  {
    // A separate object in its own block, so that its destructor runs before the file is checked;
    // the fixture's `files` lives until the test is over.
    FileChannels ending;
    ending.openFile("left.txt", FileMode::output, shareRead, 7);
    ending.printItem(7, std::string("left open"), Separator::endLine);
  }
  EXPECT_EQ(fileBytes("left.txt"), "left open\r\n" + eof);
}

TEST_F(FileChannelsTest, ChannelNumbersOutside1To255Raise50) {
  // The file exists, so that a refused open is due to the channel number and not to a missing
  // file.
  writeFileBytes("in.txt", "a\r\n");
  const std::function<void(int)> operations[] = {
      [&](int n) { files.openFile("in.txt", FileMode::input, shareReadWrite, n); },
      [&](int n) { files.readLine(n); },
      [&](int n) { files.atEndOfFile(n); },
      [&](int n) { files.fileLength(n); },
      [&](int n) { files.printItem(n, std::string("x"), Separator::endLine); },
      [&](int n) { files.closeChannels({n}); },
  };
  // 0 and 256 lie just outside the range on either side.
  for (int channel : {0, 256, -1}) {
    for (std::size_t op = 0; op < std::size(operations); ++op) {
      EXPECT_EQ(errorOf([&] { operations[op](channel); }), error::badChannelNumber)
          << "operation " << op << ", channel " << channel;
    }
  }
}

TEST_F(FileChannelsTest, FreeChannelRaises57) {
  // openFile and closeChannels are not in this list, because both accept a free channel.
  const std::function<void()> operations[] = {
      [&] { files.readLine(3); },
      [&] { files.atEndOfFile(3); },
      [&] { files.fileLength(3); },
      [&] { files.printItem(3, std::string("x"), Separator::endLine); },
  };
  for (std::size_t op = 0; op < std::size(operations); ++op) {
    EXPECT_EQ(errorOf(operations[op]), error::channelNotOpen) << "operation " << op;
  }
}

TEST_F(FileChannelsTest, OperationsTheModeDoesNotAllowRaise51) {
  writeFileBytes("in.txt", "a\r\n");
  files.openFile("in.txt", FileMode::input, shareReadWrite, 1);
  files.openFile("out.txt", FileMode::output, shareRead, 2);
  // An update channel refuses printItem as well as readLine, which the checks below confirm for
  // channel 3.
  files.openFile("upd.txt", FileMode::update, shareReadWrite, 3);
  EXPECT_EQ(errorOf([&] { files.printItem(1, std::string("x"), Separator::none); }),
            error::badFileMode);
  EXPECT_EQ(errorOf([&] { files.printItem(3, std::string("x"), Separator::none); }),
            error::badFileMode);
  EXPECT_EQ(errorOf([&] { files.readLine(2); }), error::badFileMode);
  EXPECT_EQ(errorOf([&] { files.readLine(3); }), error::badFileMode);
  // The sharing code has to be refused before the file is touched: an output open would create
  // x.txt, and its absence is checked at the end.
  EXPECT_EQ(errorOf([&] { files.openFile("x.txt", FileMode::output, 0, 4); }), error::badFileMode)
      << "sharing code 0";
  files.closeChannels({});
  EXPECT_EQ(fileBytes("in.txt"), "a\r\n");
  EXPECT_EQ(fileBytes("upd.txt"), "");
  EXPECT_FALSE(std::filesystem::exists("x.txt"));
}

TEST_F(FileChannelsTest, OpeningABoundChannelRaises52AndKeepsTheFirstFile) {
  files.openFile("work.dat", FileMode::output, shareRead, 2);
  writeFileBytes("other.txt", "other");
  EXPECT_EQ(errorOf([&] { files.openFile("other.txt", FileMode::input, shareReadWrite, 2); }),
            error::fileAlreadyOpen);
  // The refused open must leave channel 2 bound to work.dat, so printing goes on into that file.
  files.printItem(2, std::string("still work.dat"), Separator::endLine);
  files.closeChannels({2});
  EXPECT_EQ(fileBytes("work.dat"), "still work.dat\r\n" + eof);
}

TEST_F(FileChannelsTest, FileNamesTheSystemNeverSeesRaise55) {
  // One byte more than the 260 that a name may have.
  const std::string tooLong(261, 'n');
  struct {
    const char* rule;
    std::string name;
    // Channel 0 would raise 50 by itself, so getting 55 there shows that the length of the name is
    // checked first.
    int channel;
  } cases[] = {
      {"261 bytes", tooLong, 1},
      {"261 bytes wins over a bad channel", tooLong, 0},
      {"question mark", "work?.dat", 1},
      {"asterisk", "*.txt", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    // Output mode would create a file for a name that got through, which is why the folder must be
    // empty at the end.
    EXPECT_EQ(errorOf([&] { files.openFile(c.name, FileMode::output, shareRead, c.channel); }),
              error::badFileName);
    EXPECT_EQ(errorOf([&] { files.deleteFile(c.name); }), error::badFileName);
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
}

TEST_F(FileChannelsTest, NameOf260BytesIsAccepted) {
  // Folders keep every part of the name within what the system allows.
  const std::string part(99, 'p');
  std::filesystem::create_directories(part + "/" + part);
  // Two folders of 99 bytes with their slashes take 200 bytes, which leaves 60 for the file name
  // and 260 in all.
  const std::string name = part + "/" + part + "/" + std::string(260 - 2 * 100, 'f');
  ASSERT_EQ(name.size(), 260u);
  files.openFile(name, FileMode::output, shareRead, 1);
  files.closeChannels({1});
  EXPECT_EQ(fileBytes(name), eof);
  files.deleteFile(name);
  EXPECT_FALSE(std::filesystem::exists(name));
}

TEST_F(FileChannelsTest, SystemRefusalsOnOpenAreTranslated) {
  std::filesystem::create_directory("folder");
  writeFileBytes("plain.txt", "");
  // A missing file, a missing folder and a file used as a folder all end in the same number, while
  // opening a folder gives accessDenied in either mode. The name of 256 bytes passes the limit of
  // 260, but Linux file systems commonly allow 255 bytes for one part, so this refusal comes from
  // the system.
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
      {"a part longer than the system allows", std::string(256, 'l'), FileMode::output,
       error::badFileName},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rule);
    EXPECT_EQ(errorOf([&] { files.openFile(c.name, c.mode, shareReadWrite, 1); }), c.error);
    // A failed open must not bind the channel. The next case relies on this too, since it opens
    // channel 1 again without closing it.
    EXPECT_EQ(errorOf([&] { files.fileLength(1); }), error::channelNotOpen) << "left free";
  }
}

TEST_F(FileChannelsTest, DeletingRemovesAFileThatIsNotOpen) {
  writeFileBytes("work.dat", "x");
  files.deleteFile("work.dat");
  EXPECT_FALSE(std::filesystem::exists("work.dat"));
}

TEST_F(FileChannelsTest, DeletingWhatIsNoFileIsRefused) {
  std::filesystem::create_directory("folder");
  struct {
    const char* rule;
    std::string name;
    int error;
  } cases[] = {
      {"missing file", "work.dat", error::fileNotFound},
      {"missing folder", "nowhere/work.dat", error::fileNotFound},
      {"a folder", "folder", error::accessDenied},
      {"a device", "/dev/null", error::badFileName},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(errorOf([&] { files.deleteFile(c.name); }), c.error) << c.rule;
  }
  EXPECT_TRUE(std::filesystem::is_directory("folder"));
  // Run as root, a plain unlink would really remove the device, so the refusal has to come before
  // the system call.
  EXPECT_TRUE(std::filesystem::exists("/dev/null"));
}

TEST_F(FileChannelsTest, DeletingAFileOpenOnAnyChannelRaises52) {
  std::filesystem::create_directory("sub");
  // The link leads back to the folder itself, so "link/work.dat" and "work.dat" are one file.
  std::filesystem::create_directory_symlink(folder.path(), "link");
  files.openFile("work.dat", FileMode::output, shareRead, 2);
  openInput("report");
  // Every spelling of an open file names the same full path; the file stays.
  const std::string names[] = {
      "work.dat", "./work.dat", "sub/../work.dat", "link/work.dat", folder.path() + "/work.dat",
      "in.txt",   "link/in.txt"};
  for (const std::string& name : names) {
    // Linux lets a process unlink a file that is still open, so the refusal has to come from
    // FileChannels, and comparing the names as given would miss most of these spellings.
    EXPECT_EQ(errorOf([&] { files.deleteFile(name); }), error::fileAlreadyOpen) << name;
  }
  EXPECT_TRUE(std::filesystem::exists("work.dat"));
  EXPECT_TRUE(std::filesystem::exists("in.txt"));

  files.closeChannels({2});
  // Once the channel is closed, the same spelling through the link deletes the file.
  files.deleteFile("link/work.dat");
  EXPECT_FALSE(std::filesystem::exists("work.dat"));
}

// Conditions that need the process itself changed (fewer rights, a private mount, a lower
// limit) are made in a child process, which runs the actions in turn and hands back the error
// number of each (0 for none).
struct ChildResult {
  bool arranged = false;  // false: this machine cannot make the condition
  // One number per action, in their order. A child that dies early leaves the list short, so
  // comparing it with the full expected list fails.
  std::vector<int> errors;
};

// The child works on a copy of the fixture, so what it does to `files` stays there, while its
// changes to the shared folder remain for the parent to check. It leaves through _exit, which runs
// no destructors: channels still open in the child are not closed by FileChannels and get no mark.
ChildResult errorsInChild(const std::function<bool()>& arrange,
                          const std::vector<std::function<void()>>& actions) {
  int channel[2];
  if (::pipe(channel) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    const int arranged = arrange() ? 1 : 0;
    ssize_t ignored = ::write(channel[1], &arranged, sizeof arranged);
    // Without the condition no action runs, as its result would mean nothing.
    for (std::size_t i = 0; arranged && i < actions.size(); ++i) {
      const int number = errorOf(actions[i]);
      ignored = ::write(channel[1], &number, sizeof number);
    }
    (void)ignored;
    ::_exit(0);
  }
  ::close(channel[1]);
  // The parent's write end has to be closed by now; otherwise the reads below would not see the
  // end of the pipe after the child has exited, and would wait forever.
  ChildResult result;
  int value;
  if (::read(channel[0], &value, sizeof value) == sizeof value) result.arranged = value == 1;
  while (::read(channel[0], &value, sizeof value) == sizeof value) result.errors.push_back(value);
  ::close(channel[0]);
  // Waiting keeps the child from remaining as a zombie. Its exit status is not examined, because a
  // crash already shows as missing numbers.
  int status;
  ::waitpid(child, &status, 0);
  return result;
}

// Root passes every permission check, so the child becomes the unprivileged "nobody".
bool dropRoot() {
  if (::geteuid() != 0) return true;
  // The group goes first: once the user is changed, the process no longer has the right to change
  // its group.
  return ::setgid(65534) == 0 && ::setuid(65534) == 0;
}

bool writeProcFile(const char* name, const std::string& text) {
  std::ofstream out(name);
  out << text;
  // Brings the write about now, so that a refusal by the kernel is in the stream's state when it
  // is returned.
  out.flush();
  return static_cast<bool>(out);
}

// A user namespace in which the child is root over its own mounts only.
bool becomeNamespaceRoot() {
  // Read before unshare, because inside the new user namespace the ids show as the overflow id
  // until the maps are written.
  const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
  // The order matters: an unprivileged process may write gid_map only after setgroups is denied. A
  // map such as "0 1000 1" makes id 0 inside stand for 1000 outside, for a single id.
  return ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 &&
         writeProcFile("/proc/self/setgroups", "deny") &&
         writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") &&
         writeProcFile("/proc/self/gid_map", "0 " + gid + " 1");
}

// A mount namespace of the child's own, so that its mounts vanish with it: directly as root,
// else through a user namespace.
bool privateMounts() {
  if (::unshare(CLONE_NEWNS) != 0 && !becomeNamespaceRoot()) return false;
  // A new mount namespace can still share mount events with the one it came from; making the whole
  // tree private keeps the child's mounts from spreading.
  return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

bool mountTmpfs(const char* where, const char* options) {
  // The mount is tried only once the namespace is private, so a failure there leaves the machine's
  // own mounts alone.
  return privateMounts() && ::mount("tmpfs", where, "tmpfs", 0, options) == 0;
}

TEST_F(FileChannelsTest, AccessDeniedRaises75) {
  // The child may run as another user, who must be able to enter and read the folder but not to
  // write in it.
  std::filesystem::permissions(
      folder.path(), std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                         std::filesystem::perms::group_exec | std::filesystem::perms::others_read |
                         std::filesystem::perms::others_exec);
  writeFileBytes("readonly.txt", "report\r\n");
  ::chmod("readonly.txt", 0444);
  std::filesystem::create_directory("locked");
  // Written before the folder is locked, as an ordinary user could not create it afterwards.
  // Deleting a file needs write permission on its folder, which is what the child lacks here.
  writeFileBytes("locked/kept.txt", "kept");
  ::chmod("locked", 0555);
  const ChildResult result = errorsInChild(
      dropRoot, {
                    [&] { files.openFile("readonly.txt", FileMode::output, shareRead, 1); },
                    [&] { files.openFile("readonly.txt", FileMode::update, shareReadWrite, 1); },
                    [&] { files.openFile("locked/new.txt", FileMode::output, shareRead, 1); },
                    [&] { files.deleteFile("locked/kept.txt"); },
                    [&] { files.openFile("readonly.txt", FileMode::input, shareReadWrite, 1); },
                });
  ASSERT_TRUE(result.arranged) << "cannot give up root";
  // The final 0 shows that the child can reach and read the file, so the four refusals are due to
  // writing.
  EXPECT_EQ(result.errors, (std::vector<int>{75, 75, 75, 75, 0}));
  // The refused output open must not have emptied the file.
  EXPECT_EQ(fileBytes("readonly.txt"), "report\r\n");
  EXPECT_TRUE(std::filesystem::exists("locked/kept.txt"));
}

TEST_F(FileChannelsTest, WriteProtectedMediumRaises73) {
  std::filesystem::create_directory("ro");
  const ChildResult result = errorsInChild(
      [] {
        // The medium is mounted writable first to take kept.txt, and then remounted read-only.
        if (!mountTmpfs("ro", "size=64k")) return false;
        writeFileBytes("ro/kept.txt", "kept");
        return ::mount(nullptr, "ro", nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
      },
      {
          [&] { files.openFile("ro/new.txt", FileMode::output, shareRead, 1); },
          [&] { files.openFile("ro/kept.txt", FileMode::update, shareReadWrite, 1); },
          [&] { files.deleteFile("ro/kept.txt"); },
          [&] { files.openFile("ro/kept.txt", FileMode::input, shareReadWrite, 1); },
      });
  if (!result.arranged)
    GTEST_SKIP() << "no private read-only mount possible here (needs root or user namespaces)";
  // Reading from the medium still works. The parent checks no files here, because the mount exists
  // in the child alone.
  EXPECT_EQ(result.errors, (std::vector<int>{73, 73, 73, 0}));
}

// Whether `bytes` is one or more copies of `line` followed by one end-of-file mark.
bool wholeLinesAndMark(const std::string& bytes, const std::string& line) {
  // Needs room for at least one line and the mark, which also keeps back() off an empty string.
  // `line` must not be empty, since it is both the step of the loop and the divisor below.
  if (bytes.size() <= line.size() || bytes.back() != endOfFileMark) return false;
  // Stops before the mark: two lines of 1002 bytes and the mark are 2005 bytes, and the loop
  // compares at 0 and 1002.
  for (std::size_t at = 0; at + 1 < bytes.size(); at += line.size()) {
    if (bytes.compare(at, line.size(), line) != 0) return false;
  }
  return (bytes.size() - 1) % line.size() == 0;
}

TEST_F(FileChannelsTest, FullDiskRaises67AndKeepsTheItemsBefore) {
  std::filesystem::create_directory("small");
  // 1002-byte lines do not fill the 16 KiB of the medium evenly: the refused one is cut off
  // again and the mark still fits. 1024-byte lines fill it exactly: the mark does not fit,
  // and closing raises 67 but frees the channel. (The first file is deleted in between to
  // give its room back.)
  const std::string oddLine(1000, 'r'), evenLine(1022, 'r');
  const ChildResult result =
      errorsInChild([] { return mountTmpfs("small", "size=16k"); },
                    {
                        [&] { files.openFile("small/Pasken.txt", FileMode::output, shareRead, 5); },
                        [&] {
                          // 100 rows are far more than the medium holds; the loop is ended by the
                          // error that printItem raises.
                          for (int row = 0; row < 100; ++row)
                            files.printItem(5, oddLine, Separator::endLine);
                        },
                        [&] { files.closeChannels({5}); },
                        [&] {
                          // Checked in the child, as the parent does not see this mount. A failed
                          // EXPECT would be lost with the child, so a mismatch is handed back as
                          // an error number.
                          if (!wholeLinesAndMark(fileBytes("small/Pasken.txt"), oddLine + "\r\n"))
                            fail(1);
                        },
                        [&] { files.deleteFile("small/Pasken.txt"); },
                        [&] { files.openFile("small/work.dat", FileMode::output, shareRead, 2); },
                        [&] {
                          for (int row = 0; row < 100; ++row)
                            files.printItem(2, evenLine, Separator::endLine);
                        },
                        [&] { files.closeChannels({2}); },
                        [&] { files.fileLength(2); },
                        [&] {
                          // Exactly the full medium: sixteen whole lines and no mark.
                          if (fileBytes("small/work.dat").size() != 16 * 1024) fail(1);
                        },
                    });
  if (!result.arranged)
    GTEST_SKIP() << "no private small mount possible here (needs root or user namespaces)";
  // In the order of the actions: the first file gives 67 on printing and then closes, checks and
  // deletes cleanly. The second gives 67 on printing and again on closing, after which 57 shows
  // that the channel is free.
  EXPECT_EQ(result.errors, (std::vector<int>{0, 67, 0, 0, 0, 0, 67, 67, 57, 0}));
}

TEST_F(FileChannelsTest, TooManyOpenFilesRaises66) {
  writeFileBytes("in.txt", "a\r\n");
  const ChildResult result = errorsInChild(
      [] {
        // The limit also counts descriptors that are already open, such as the standard streams
        // and the pipe, so fewer than 16 channels can be opened. Lowering the hard limit cannot be
        // undone without privileges, hence the child.
        const rlimit few = {16, 16};
        return ::setrlimit(RLIMIT_NOFILE, &few) == 0;
      },
      {
          [&] {
            for (int channel = 1; channel <= 255; ++channel)
              files.openFile("in.txt", FileMode::input, shareReadWrite, channel);
          },
          [&] { files.readLine(1); },
          [&] { files.fileLength(2); },
      });
  ASSERT_TRUE(result.arranged);
  // The refused open leaves the earlier channels usable: 1 can still be read and 2 still knows its
  // length.
  EXPECT_EQ(result.errors, (std::vector<int>{66, 0, 0}));
}

}  // namespace
}  // namespace pasken
