// Another program that holds a file open, as the tests of the Win32 layer and the whole runs
// in wine need it: the helper program file_holder, built beside the test program.
#pragma once

#include <windows.h>

#include <stdexcept>
#include <string>

namespace pasken::test {

// The helper program, built beside the test program.
inline std::string fileHolderProgram() {
  char path[MAX_PATH];
  DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string program(path, length);
  return program.substr(0, program.find_last_of('\\') + 1) + "file_holder.exe";
}

// A file opened by another process (the file_holder helper) and held open until this object
// goes. The system's share modes are enforced between processes, so this is how another
// program that has the pass report or the timetable open looks to Pasken.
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

}  // namespace pasken::test
