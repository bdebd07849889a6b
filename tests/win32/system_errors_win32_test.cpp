// The system error codes that the Win32 layer translates, each caused for real through the file
// system: the bare CreateFile shows the code (GetLastError), the same opening through the layer
// the runtime error number that the program then reports.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "channels/errors/error_numbers.h"
#include "channels/files/file_system.h"
#include "tests/support/error_number_of.h"
#include "tests/support/folder_test.h"

namespace pasken {
namespace {

using test::errorNumberOf;

// The code of a bare opening of `name` for `access` with `sharing`; 0 when it opened.
DWORD codeOfOpening(const std::string& name, DWORD access, DWORD sharing, DWORD creation) {
  HANDLE file =
      CreateFileA(name.c_str(), access, sharing, nullptr, creation, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return GetLastError();
  CloseHandle(file);
  return 0;
}

struct SystemFailure {
  const char* situation;
  const char* name;
  DWORD access, creation;  // of the bare opening
  DWORD code;              // what the system says
  FileMode mode;           // of the opening through the layer
  int number;              // the runtime error that the layer raises
};

const SystemFailure failures[] = {
    {"a file that is not there", "missing.txt", GENERIC_READ, OPEN_EXISTING, ERROR_FILE_NOT_FOUND,
     FileMode::input, error::fileNotFound},
    {"a folder that is not there", "nowhere\\report.txt", GENERIC_READ, OPEN_EXISTING,
     ERROR_PATH_NOT_FOUND, FileMode::input, error::fileNotFound},
    {"a folder opened as a file", "folder", GENERIC_WRITE, OPEN_EXISTING, ERROR_ACCESS_DENIED,
     FileMode::update, error::accessDenied},
    {"a file that another opening holds without sharing", "held.txt", GENERIC_READ, OPEN_EXISTING,
     ERROR_SHARING_VIOLATION, FileMode::input, error::accessDenied},
    {"a name with a character that names may not hold", "a<b.txt", GENERIC_READ, OPEN_EXISTING,
     ERROR_INVALID_NAME, FileMode::input, error::badFileName},
};

using SystemErrors = test::FolderTest;

TEST_F(SystemErrors, EachSystemFailureRaisesTheNumberOfItsKind) {
  give("held.txt", "held\r\n");
  std::filesystem::create_directory("folder");
  HANDLE holder = CreateFileA("held.txt", GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);

  for (const SystemFailure& failure : failures) {
    SCOPED_TRACE(failure.situation);
    const std::string name = path(failure.name);
    EXPECT_EQ(
        codeOfOpening(name, failure.access, FILE_SHARE_READ | FILE_SHARE_WRITE, failure.creation),
        failure.code);
    EXPECT_EQ(errorNumberOf([&] { SystemFile file(name, failure.mode, shareReadWrite); }),
              failure.number);
  }
  CloseHandle(holder);
  EXPECT_EQ(bytes("held.txt"), "held\r\n");
}

}  // namespace
}  // namespace pasken
