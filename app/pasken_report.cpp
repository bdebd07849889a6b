// Entry point of pasken-report: the pass report computed from orbital elements.
#include <clocale>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#else
#include <langinfo.h>
#endif

#include "predict/report/report_program.h"

namespace {

// The character set of the command line: the locale's on Linux, the ANSI code page on Windows.
std::string commandLineCharset() {
#ifdef _WIN32
  return "CP" + std::to_string(GetACP());
#else
  std::setlocale(LC_CTYPE, "");
  return nl_langinfo(CODESET);
#endif
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // A report written to standard output keeps its CR LF line ends; element sets read from
  // standard input are read as they are.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return pasken::predict::runPaskenReport(arguments, commandLineCharset(), std::time(nullptr),
                                          std::cin, std::cout, std::cerr);
}
