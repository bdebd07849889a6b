#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "channels/errors/error_numbers.h"
#include "channels/files/file_channels.h"
#include "channels/files/file_system.h"
#include "tests/support/file_channels_fixture.h"

namespace pasken {
namespace {

using test::errorNumberOf;
using test::fileBytes;
using test::writeFileBytes;

// The helper program, built beside the test program.
std::string fileHolderProgram() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string program(path, length);
  return program.substr(0, program.find_last_of('\\') + 1) + "file_holder.exe";
}

// A file opened by another process (the file_holder helper) and held open until this object
// goes. The system's share modes are enforced between processes, so this is how another
// program that has the pass report open looks to Pasken.
class FileHeldElsewhere {
 public:
  FileHeldElsewhere(const std::string& access, const std::string& sharing,
                    const std::string& name) {
    SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
    HANDLE childInput, childOutput;
    if (!CreatePipe(&childInput, &input_, &inherited, 0) ||
        !CreatePipe(&output_, &childOutput, &inherited, 0))
      throw std::runtime_error("no pipes");
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::string command =
        "\"" + fileHolderProgram() + "\" " + access + " " + sharing + " \"" + name + "\"";
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process_))
      throw std::runtime_error("cannot start " + fileHolderProgram());
    CloseHandle(childInput);
    CloseHandle(childOutput);
    openError_ = std::stoul(readLine());
  }

  ~FileHeldElsewhere() {
    CloseHandle(input_);  // the helper's standard input ends: it closes the file and exits
    WaitForSingleObject(process_.hProcess, INFINITE);
    CloseHandle(process_.hProcess);
    CloseHandle(process_.hThread);
    CloseHandle(output_);
  }

  // The system's error code of the helper's own opening; 0 when it holds the file.
  unsigned long openError() const { return openError_; }

 private:
  std::string readLine() {
    std::string line;
    char byte;
    DWORD got;
    while (ReadFile(output_, &byte, 1, &got, nullptr) && got == 1 && byte != '\n') line += byte;
    return line;
  }

  HANDLE input_ = nullptr;
  HANDLE output_ = nullptr;
  PROCESS_INFORMATION process_{};
  unsigned long openError_ = 0;
};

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
