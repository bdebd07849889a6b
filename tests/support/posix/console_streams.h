// Real streams for a pipe console under test: the typed input in a pipe, the output and the
// bell in temporary files that the test reads back.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace pasken::test {

class ConsoleStreams {
 public:
  explicit ConsoleStreams(std::string_view typed = "");
  ~ConsoleStreams();
  ConsoleStreams(const ConsoleStreams&) = delete;
  ConsoleStreams& operator=(const ConsoleStreams&) = delete;

  int input() const { return input_; }
  int output() const { return fileno(output_); }
  int bell() const { return fileno(bell_); }

  std::string outputText() const { return contents(output_); }
  std::string bellText() const { return contents(bell_); }

 private:
  static std::string contents(std::FILE* file);

  int input_ = -1;
  std::FILE* output_;
  std::FILE* bell_;
};

}  // namespace pasken::test
