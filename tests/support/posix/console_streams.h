// Real streams for a pipe console under test: the typed input in a pipe, the output and the
// bell in temporary files that the test reads back.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pasken::test {

class ConsoleStreams {
 public:
  explicit ConsoleStreams(std::string_view typed = "")
      : output_(std::tmpfile()), bell_(std::tmpfile()) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("pipe");
    input_ = ends[0];
    // Small inputs fit into the pipe's buffer, so the writing end can be closed at once: the
    // reader then finds the end of the input after the typed lines.
    if (::write(ends[1], typed.data(), typed.size()) != static_cast<ssize_t>(typed.size())) {
      throw std::runtime_error("pipe write");
    }
    ::close(ends[1]);
  }
  ~ConsoleStreams() {
    ::close(input_);
    std::fclose(output_);
    std::fclose(bell_);
  }
  ConsoleStreams(const ConsoleStreams&) = delete;
  ConsoleStreams& operator=(const ConsoleStreams&) = delete;

  int input() const { return input_; }
  int output() const { return fileno(output_); }
  int bell() const { return fileno(bell_); }

  std::string outputText() const { return contents(output_); }
  std::string bellText() const { return contents(bell_); }

 private:
  static std::string contents(std::FILE* file) {
    std::string text;
    char buffer[4096];
    ssize_t got;
    for (off_t offset = 0; (got = ::pread(fileno(file), buffer, sizeof buffer, offset)) > 0;
         offset += got) {
      text.append(buffer, got);
    }
    return text;
  }

  int input_ = -1;
  std::FILE* output_;
  std::FILE* bell_;
};

}  // namespace pasken::test
