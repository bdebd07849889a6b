#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "channels/errors/error_numbers.h"
#include "channels/files/file_channels.h"
#include "channels/files/file_system.h"
#include "tests/support/file_channels_fixture.h"
#include "tests/support/win32/file_held_elsewhere.h"

namespace pasken {
namespace {

using test::errorNumberOf;
using test::fileBytes;
using test::FileHeldElsewhere;
using test::namesIn;
using test::writeFileBytes;

// Each test in a fresh current folder, with file channels over it.
using FileSystemWin32Test = test::FileChannelsTest;

TEST_F(FileSystemWin32Test, MissingPassReportRaises63) {
  EXPECT_EQ(
      errorNumberOf([&] { files.openFile("Satinfo.txt", FileMode::input, shareReadWrite, 1); }),
      error::fileNotFound);
  EXPECT_FALSE(std::filesystem::exists("Satinfo.txt"));
}

TEST_F(FileSystemWin32Test, ReportHeldByAnotherProgramWithoutReadSharingRaises75) {
  writeFileBytes("Satinfo.txt", "report\r\n");
  for (const char* sharing : {"none", "readwrite"}) {
    SCOPED_TRACE(sharing);
    FileHeldElsewhere writer("write", sharing, "Satinfo.txt");
    ASSERT_EQ(writer.openError(), 0u);
    int expected = std::string(sharing) == "none" ? error::accessDenied : 0;
    EXPECT_EQ(
        errorNumberOf([&] { files.openFile("Satinfo.txt", FileMode::input, shareReadWrite, 1); }),
        expected);
    files.closeChannels({});
  }
}

// What another program may do with a file while a channel holds it: read an output file
// (opened with sharing 1), read and write an input file (sharing 3).
TEST_F(FileSystemWin32Test, ChannelsShareTheirFilesAsTheirSharingCodeSays) {
  writeFileBytes("Satinfo.txt", "report\r\n");
  files.openFile("Satinfo.txt", FileMode::input, shareReadWrite, 1);
  files.openFile("Pasken.txt", FileMode::output, shareRead, 5);
  struct {
    const char* access;
    const char* name;
    unsigned long systemError;
  } cases[] = {
      {"read", "Satinfo.txt", 0},
      {"write", "Satinfo.txt", 0},
      {"read", "Pasken.txt", 0},
      {"write", "Pasken.txt", ERROR_SHARING_VIOLATION},
  };
  for (const auto& c : cases) {
    // The other program itself lets everyone read and write.
    FileHeldElsewhere other(c.access, "readwrite", c.name);
    EXPECT_EQ(other.openError(), c.systemError) << c.access << " " << c.name;
  }
}

// A replace channel holds Pasken.txt as an output channel does, before its commit (the earlier
// file) and after it (the new one): another program may read it but not write it.
TEST_F(FileSystemWin32Test, AReplaceChannelSharesItsFileAsAnOutputChannelDoes) {
  writeFileBytes("Pasken.txt", "earlier\r\n");
  files.openFile("Pasken.txt", FileMode::replace, shareRead, 5);
  for (const bool committed : {false, true}) {
    if (committed) files.commitFile(5);
    FileHeldElsewhere reader("read", "readwrite", "Pasken.txt");
    EXPECT_EQ(reader.openError(), 0u) << committed;
    FileHeldElsewhere writer("write", "readwrite", "Pasken.txt");
    EXPECT_EQ(writer.openError(), static_cast<unsigned long>(ERROR_SHARING_VIOLATION)) << committed;
  }
  files.closeChannels({5});
  EXPECT_EQ(fileBytes("Pasken.txt"), std::string(1, endOfFileMark));
}

// Renaming over Pasken.txt deletes it: a Pasken.txt that another program holds open without
// letting it be deleted is refused when the channel opens (75), before anything is written,
// as one that another program writes; each stays as it was, with nothing beside it.
TEST_F(FileSystemWin32Test, AReplaceChannelIsRefusedWhereThePasken_txtCannotBeReplaced) {
  struct {
    const char* access;
    const char* sharing;
  } holders[] = {{"read", "readwrite"}, {"read", "read"}, {"write", "readwrite"}};
  for (const auto& holder : holders) {
    SCOPED_TRACE(std::string(holder.access) + " " + holder.sharing);
    writeFileBytes("Pasken.txt", "earlier\r\n");
    FileHeldElsewhere other(holder.access, holder.sharing, "Pasken.txt");
    ASSERT_EQ(other.openError(), 0u);
    EXPECT_EQ(errorNumberOf([&] { files.openFile("Pasken.txt", FileMode::replace, shareRead, 5); }),
              error::accessDenied);
    EXPECT_EQ(namesIn("."), std::vector<std::string>{"Pasken.txt"});
    EXPECT_EQ(fileBytes("Pasken.txt"), "earlier\r\n");
  }
}

// A program that opens Pasken.txt while the new timetable is written, reading it without letting
// it be deleted, keeps it from being replaced: the commit raises 75 and frees the channel, the
// earlier file stays as it was and the new file goes.
TEST_F(FileSystemWin32Test, ACommitThatCannotReplaceKeepsTheFileAndRemovesTheNewOne) {
  writeFileBytes("Pasken.txt", "earlier\r\n");
  files.openFile("Pasken.txt", FileMode::replace, shareRead, 5);
  files.printItem(5, std::string("new"), Separator::endLine);
  FileHeldElsewhere reader("read", "readwrite", "Pasken.txt");
  ASSERT_EQ(reader.openError(), 0u);
  EXPECT_EQ(errorNumberOf([&] { files.commitFile(5); }), error::accessDenied);
  EXPECT_EQ(errorNumberOf([&] { files.fileLength(5); }), error::channelNotOpen);
  EXPECT_EQ(namesIn("."), std::vector<std::string>{"Pasken.txt"});
  EXPECT_EQ(fileBytes("Pasken.txt"), "earlier\r\n");
}

TEST_F(FileSystemWin32Test, DeletingAFileOpenOnAChannelRaises52WhateverItsSpelling) {
  std::filesystem::create_directory("Sub");
  files.openFile("work.dat", FileMode::output, shareRead, 2);
  std::string upperFullPath = folder.path() + "\\WORK.DAT";
  CharUpperA(upperFullPath.data());
  for (const std::string& name :
       {std::string("WORK.DAT"), std::string("Work.Dat"), std::string(".\\work.dat"),
        std::string("sub\\..\\WORK.dat"), upperFullPath}) {
    EXPECT_EQ(errorNumberOf([&] { files.deleteFile(name); }), error::fileAlreadyOpen) << name;
  }
  files.closeChannels({2});
  EXPECT_EQ(fileBytes("work.dat"), std::string(1, endOfFileMark));
  files.deleteFile("WORK.DAT");
  EXPECT_FALSE(std::filesystem::exists("work.dat"));
}

TEST_F(FileSystemWin32Test, DeletingAFileHeldByAnotherProgramRaises75) {
  writeFileBytes("work.dat", "x");
  FileHeldElsewhere reader("read", "readwrite", "work.dat");
  ASSERT_EQ(reader.openError(), 0u);
  EXPECT_EQ(errorNumberOf([&] { files.deleteFile("work.dat"); }), error::accessDenied);
  EXPECT_TRUE(std::filesystem::exists("work.dat"));
}

TEST_F(FileSystemWin32Test, DeletingAReadOnlyFileRaises75) {
  writeFileBytes("work.dat", "x");
  ASSERT_TRUE(SetFileAttributesA("work.dat", FILE_ATTRIBUTE_READONLY));
  EXPECT_EQ(errorNumberOf([&] { files.deleteFile("work.dat"); }), error::accessDenied);
  EXPECT_TRUE(std::filesystem::exists("work.dat"));
  SetFileAttributesA("work.dat", FILE_ATTRIBUTE_NORMAL);
}

TEST(FileSystemWin32, PrinterAndSerialPortNamesAreDevices) {
  struct {
    const char* name;
    bool device;
  } cases[] = {
      {"LPT1", true},
      {"lpt9", true},
      {"COM1", true},
      {"com4:", true},
      {"PRN", true},
      {"aux", true},
      {"LPT1.txt", true},
      {"sub\\COM2", true},
      {"C:\\temp/prn.dat", true},
      {"LPT0", false},
      {"COM10", false},
      {"LPT", false},
      {"printer.txt", false},
      {"Satinfo.txt", false},
      {"COM1\\file", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(namesDevice(c.name), c.device) << c.name;
}

TEST_F(FileSystemWin32Test, DeletingADeviceRaises55) {
  for (const char* name : {"LPT1", "COM1:", "prn"}) {
    EXPECT_EQ(errorNumberOf([&] { files.deleteFile(name); }), error::badFileName) << name;
  }
}

TEST(FileSystemWin32, FullPathsCompareWithoutRegardToLetterCase) {
  EXPECT_TRUE(samePath("C:\\Users\\Pasken\\work.dat", "c:\\USERS\\pasken\\WORK.DAT"));
  EXPECT_FALSE(samePath("C:\\Users\\Pasken\\work.dat", "C:\\Users\\Pasken\\work.da"));
  EXPECT_FALSE(samePath("C:\\a\\work.dat", "C:\\b\\work.dat"));
  // A double-byte character is compared as one character, not as two letters.
  EXPECT_FALSE(samePath("C:\\\x83\x41.txt", "C:\\\x83\x61.txt"));  // ア and a different one
}

}  // namespace
}  // namespace pasken
