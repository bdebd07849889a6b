// Entry point of pasken-report: the pass report computed from orbital elements.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "channels/text/locale_charset.h"
#include "predict/report/report_program.h"

int main(int argc, char** argv) {
#ifdef _WIN32
  // A report written to standard output keeps its CR LF line ends; element sets read from
  // standard input are read as they are.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stdin), _O_BINARY);
#endif
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The command line comes in the locale's character set (the ANSI code page on Windows).
  return pasken::predict::runPaskenReport(arguments, pasken::localeCharset(), std::time(nullptr),
                                          std::cin, std::cout, std::cerr);
}
