#include "tests/support/posix/console_streams.h"

#include <unistd.h>

#include <stdexcept>

namespace pasken::test {

ConsoleStreams::ConsoleStreams(std::string_view typed)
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

ConsoleStreams::~ConsoleStreams() {
  ::close(input_);
  std::fclose(output_);
  std::fclose(bell_);
}

std::string ConsoleStreams::contents(std::FILE* file) {
  std::string text;
  char buffer[4096];
  ssize_t got;
  for (off_t offset = 0; (got = ::pread(fileno(file), buffer, sizeof buffer, offset)) > 0;
       offset += got) {
    text.append(buffer, got);
  }
  return text;
}

}  // namespace pasken::test
