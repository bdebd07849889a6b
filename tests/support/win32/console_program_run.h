// A console program run as a shortcut whose working folder is `folder` runs it, without a
// console window, and waited for.
#pragma once

#include <windows.h>

#include <filesystem>
#include <string>

namespace pasken::test {

// The exit status of `commandLine` run in `folder`; -1 as a DWORD when it cannot start.
inline DWORD runConsoleProgramIn(const std::filesystem::path& folder, std::wstring commandLine) {
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW,
                      nullptr, folder.c_str(), &startup, &process))
    return static_cast<DWORD>(-1);
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status = 0;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return status;
}

}  // namespace pasken::test
