// The line reader of the file channels over a file of arbitrary bytes, read to its end as the
// pass report is. Its lines must never hold CR or NUL; together they must be the file's bytes
// less NUL, the line ends (CR, or CR LF) and a final 0x1A; and line by line they must be what
// a byte-at-a-time reading of the line rules gives, including error 15 for the first line over
// 32,767 bytes, the end-of-file test, and 54 once nothing is left.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "channels/errors/error_numbers.h"
#include "channels/errors/runtime_error.h"
#include "channels/files/file_channels.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/model_line_reader.h"
#include "fuzz/scratch_folder.h"

namespace pasken::fuzz {
namespace {

constexpr char carriageReturn = '\r';
constexpr char lineFeed = '\n';
constexpr char nul = '\0';
constexpr int reportChannel = 1;

// What reading the whole file gives: its lines, and whether the reading stopped at a line
// that was too long.
struct Reading {
  std::vector<std::string> lines;
  bool tooLong = false;
};

Reading modelReading(std::string_view bytes) {
  Reading reading;
  ModelLineReader reader(bytes);
  while (!reader.atEnd()) {
    std::optional<std::string> line = reader.readLine();
    if (!line) {
      reading.tooLong = true;
      break;
    }
    reading.lines.push_back(std::move(*line));
  }
  return reading;
}

// The error number a further read raises, or 0 when it gives a line (then in `line`).
int errorNumberOfNextRead(FileChannels& channels, std::string& line) {
  try {
    line = channels.readLine(reportChannel);
  } catch (const RuntimeError& error) {
    return error.number();
  }
  return 0;
}

Reading channelReading(const std::string& file, std::string_view bytes) {
  Reading reading;
  FileChannels channels;
  channels.openFile(file, FileMode::input, shareReadWrite, reportChannel);
  check(channels.fileLength(reportChannel) == static_cast<std::int32_t>(bytes.size()),
        "the file length is the number of bytes");
  while (!channels.atEndOfFile(reportChannel)) {
    try {
      reading.lines.push_back(channels.readLine(reportChannel));
    } catch (const RuntimeError& error) {
      check(error.number() == error::stringTooLong, "reading a line raises only 15 before the end");
      reading.tooLong = true;
      return reading;
    }
  }
  // At the end with the 0x1A mark left, one more read takes the mark as the end of an empty
  // line; after that, or with nothing left, reading raises 54.
  std::string line;
  const int next = errorNumberOfNextRead(channels, line);
  if (next == 0) {
    check(!bytes.empty() && bytes.back() == endOfFileMark && line.empty(),
          "past the end only a last 0x1A is left, read as an empty line");
    check(errorNumberOfNextRead(channels, line) == error::inputPastEnd, "then reading raises 54");
  } else {
    check(next == error::inputPastEnd, "reading past the end raises 54");
  }
  channels.closeChannels({});
  return reading;
}

// The file's bytes less NUL, CR, an LF right behind a CR, and a final 0x1A.
std::string bytesOfLines(std::string_view bytes) {
  std::string kept;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const char byte = bytes[i];
    if (byte == nul || byte == carriageReturn) continue;
    if (byte == lineFeed && i > 0 && bytes[i - 1] == carriageReturn) continue;
    if (byte == endOfFileMark && i + 1 == bytes.size()) continue;
    kept += byte;
  }
  return kept;
}

void checkLines(std::string_view bytes, const Reading& reading) {
  std::string joined;
  for (const std::string& line : reading.lines) {
    check(line.find(carriageReturn) == std::string::npos, "no line holds CR");
    check(line.find(nul) == std::string::npos, "no line holds NUL");
    check(line.size() <= longestLine, "no line is longer than 32,767 bytes");
    joined += line;
  }
  if (!reading.tooLong) {
    check(joined == bytesOfLines(bytes), "the lines are the file's bytes less what ends them");
  }
  const Reading model = modelReading(bytes);
  check(reading.tooLong == model.tooLong, "error 15 comes exactly for a line too long");
  check(reading.lines == model.lines, "the lines are those the line rules give");
}

}  // namespace
}  // namespace pasken::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::string file = writeScratchFile("Satinfo.txt", bytes);
  checkLines(bytes, channelReading(file, bytes));
  return 0;
}
