// Entry point of pasken-report: the pass report computed from orbital elements.
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "channels/files/standard_streams.h"
#include "channels/text/text_charset.h"
#include "predict/report/report_program.h"

int main(int argc, char** argv) {
  // Before any file is opened: a closed standard stream must not become the report or an
  // input.
  pasken::openClosedStandardStreams();
  // A report written to standard output keeps its CR LF line ends; element sets read from
  // standard input are read as they are.
  pasken::makeStandardStreamsBinary();
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // The command line comes in the locale's character set (the ANSI code page on Windows), and
  // in UTF-8 where the locale's is ASCII alone, as pasken reads typed text there.
  return pasken::predict::runPaskenReport(arguments, pasken::textCharset(), std::time(nullptr),
                                          std::cin, std::cout, std::cerr);
}
