// The benchmark of a whole run of pasken.exe in its window (bench/wine-file-run runs it under
// wine): in a scratch folder, on the pass report REPORT, the questions answered ELEVATION, N
// and Y as a user types them, each once it is on the screen. For each of RUNS runs it prints
// the run's number; the wall times in seconds from the last answer to the pass report emptied
// (the last thing the run does; with the program's three-second wait after its completion
// line, when the timetable has fewer than 1,024 rows) and to the end of the process (wine
// without a window manager takes two seconds to take a window down); and the exit status.
// (Wine gives no CPU time of a process worth printing: much of a window program's cost there
// is in its server.)
//
//   window_file_run REPORT ELEVATION RUNS
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <utility>

#include "tests/support/shift_jis.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/win32/pasken_window.h"

namespace {

using namespace pasken::test;
using Clock = std::chrono::steady_clock;

// Asked without opening the file, which the program may hold.
bool isEmptyFile(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  return GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &data) &&
         data.nFileSizeLow == 0 && data.nFileSizeHigh == 0;
}

// One run; false when a question never came.
bool timedRun(const std::string& report, const std::string& elevation, int run) {
  TemporaryFolder folder;
  writeFileBytes(folder.path() + "\\Satinfo.txt", report);
  PaskenWindow pasken(folder.path());
  const std::pair<const char*, std::string> questions[] = {
      {"無視する最大仰角の値は ? ", elevation + "\r"},
      {"プリンタに出力しますか？ [Y/N]? ", "N\r"},
  };
  for (const auto& [question, answer] : questions) {
    if (!pasken.waitForText(sjis(question))) return false;
    pasken.typeCharacters(answer);
  }
  if (!pasken.waitForText(sjis("ファイルに出力しますか？ [Y/N]? "))) return false;
  const Clock::time_point answered = Clock::now();
  pasken.typeCharacters("Y\r");
  const std::string passReport = folder.path() + "\\Satinfo.txt";
  while (pasken.running() && !isEmptyFile(passReport)) Sleep(1);
  const double emptied = std::chrono::duration<double>(Clock::now() - answered).count();
  const unsigned long status = pasken.exitStatus();
  const double ended = std::chrono::duration<double>(Clock::now() - answered).count();
  const bool completed = std::filesystem::exists(folder.path() + "\\Pasken.txt");
  std::printf("%d %.3f %.3f %lu%s\n", run, emptied, ended, status, completed ? "" : " incomplete");
  std::fflush(stdout);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: window_file_run REPORT ELEVATION RUNS\n");
    return 2;
  }
  const std::string report = fileBytes(argv[1]);
  for (int run = 1; run <= std::atoi(argv[3]); ++run) {
    if (!timedRun(report, argv[2], run)) return 1;
  }
  return 0;
}
