// The page composer over arbitrary byte streams on sheets of many sizes, with device failures.
// The first five input bytes choose the sheet (printable width and height, unprintable strips,
// character height) and which device operation fails; the rest is the stream. Every character
// drawn must lie on the grid and inside the printable area, inside an open sheet of an open
// document; the characters drawn must be the stream's characters in order (a Shift_JIS lead
// byte with the byte after it as one, control bytes never); every form feed must end a
// document; and a failure must end the open document before its error goes on.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "channels/errors/runtime_error.h"
#include "channels/printer/page_composer.h"
#include "channels/printer/printer_device.h"
#include "fuzz/fuzz_check.h"

namespace pasken::fuzz {
namespace {

constexpr int deviceFault = 60;
constexpr std::size_t headerBytes = 5;

bool isLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A device that checks the composer's use of it and keeps what was drawn; its `failAt`-th
// operation (from 1; 0 for none) fails.
class CheckingDevice : public PrinterDevice {
 public:
  CheckingDevice(SheetMetrics metrics, int failAt) : metrics_(metrics), failAt_(failAt) {}

  std::vector<std::string> drawn;
  int documentsEnded = 0;
  bool documentOpen = false;
  bool sheetOpen = false;

  bool hasDefaultPrinter() override { return true; }

  void beginDocument(const std::string&) override {
    check(!documentOpen, "a document begins only when none is open");
    operation();
    documentOpen = true;
  }

  SheetMetrics beginSheet() override {
    check(documentOpen && !sheetOpen, "a sheet begins only in a document, with none open");
    operation();
    sheetOpen = true;
    return metrics_;
  }

  void drawText(int x, int y, std::string_view bytes) override {
    check(sheetOpen, "characters are drawn only on an open sheet");
    check(bytes.size() == 1 || (bytes.size() == 2 && isLeadByte(bytes[0])),
          "a character is one byte, or a lead byte and the byte after it");
    check(x >= 0 && y >= 0 && x % characterPitch == 0 && y % linePitch == 0,
          "characters stand on the grid");
    const int width = characterPitch * static_cast<int>(bytes.size());
    const int printableWidth = metrics_.physicalWidth - metrics_.offsetX - metrics_.rightStrip();
    const int printableHeight = metrics_.physicalHeight - metrics_.offsetY - metrics_.bottomStrip();
    check(x == 0 || x + width < printableWidth, "a character ends inside the printable width");
    check(y + metrics_.characterHeight < printableHeight,
          "a character's line lies inside the printable height");
    operation();
    drawn.emplace_back(bytes);
  }

  void endSheet() override {
    check(sheetOpen, "only an open sheet is ended");
    sheetOpen = false;
    operation();
  }

  void endDocument() override {
    check(documentOpen && !sheetOpen, "a document is ended after its sheet");
    documentOpen = false;
    ++documentsEnded;
    operation();
  }

 private:
  void operation() {
    if (++operations_ == failAt_) fail(deviceFault);
  }

  SheetMetrics metrics_;
  int failAt_;
  int operations_ = 0;
};

SheetMetrics sheetOf(const std::uint8_t* header) {
  const int strip = header[2] % 4 * 120;
  SheetMetrics metrics;
  metrics.characterHeight = 180 + header[3] % 61;
  metrics.printableWidth = 2 * characterPitch + header[0] * 50;
  metrics.printableHeight = metrics.characterHeight + 1 + header[1] * 70;
  metrics.offsetX = strip;
  metrics.offsetY = strip;
  metrics.physicalWidth = metrics.printableWidth + 2 * strip;
  metrics.physicalHeight = metrics.printableHeight + 2 * strip;
  return metrics;
}

// The stream's characters in order, and how many form feeds stand outside a character.
struct StreamContent {
  std::vector<std::string> characters;
  int formFeeds = 0;
};

StreamContent contentOf(std::string_view stream) {
  StreamContent content;
  for (std::size_t i = 0; i < stream.size(); ++i) {
    const auto byte = static_cast<unsigned char>(stream[i]);
    if (byte == '\f') ++content.formFeeds;
    if (byte == '\r' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\t' ||
        byte == '\b') {
      continue;
    }
    if (isLeadByte(byte)) {
      if (i + 1 < stream.size()) content.characters.emplace_back(stream.substr(i++, 2));
      continue;
    }
    content.characters.emplace_back(1, static_cast<char>(byte));
  }
  return content;
}

void composeWithoutFailure(const SheetMetrics& metrics, std::string_view stream) {
  CheckingDevice device(metrics, 0);
  PageComposer composer(device, "pasken");
  for (char byte : stream) composer.putByte(static_cast<unsigned char>(byte));
  const int documentsBeforeEnd = device.documentsEnded;
  composer.endDocument();
  check(!device.documentOpen && !composer.documentOpen(), "the end leaves no document open");
  const StreamContent content = contentOf(stream);
  check(device.drawn == content.characters, "the characters drawn are the stream's");
  check(documentsBeforeEnd == content.formFeeds, "every form feed ends a document");
}

void composeWithFailure(const SheetMetrics& metrics, int failAt, std::string_view stream) {
  CheckingDevice device(metrics, failAt);
  PageComposer composer(device, "pasken");
  int failures = 0;
  const auto failed = [&](const RuntimeError& error) {
    check(error.number() == deviceFault, "the device's error is the one raised");
    check(!device.documentOpen && !composer.documentOpen(),
          "a failure ends the open document first");
    ++failures;
  };
  for (char byte : stream) {
    try {
      composer.putByte(static_cast<unsigned char>(byte));
    } catch (const RuntimeError& error) {
      failed(error);
    }
  }
  try {
    composer.endDocument();
  } catch (const RuntimeError& error) {
    failed(error);
  }
  check(failures <= 1, "one failing operation raises one error");
  check(!device.documentOpen, "the end leaves no document open");
}

}  // namespace
}  // namespace pasken::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pasken::fuzz;
  if (size < headerBytes) return 0;
  const pasken::SheetMetrics metrics = sheetOf(data);
  const int failAt = data[4];
  const std::string_view stream(reinterpret_cast<const char*>(data) + headerBytes,
                                size - headerBytes);
  composeWithoutFailure(metrics, stream);
  if (failAt != 0) composeWithFailure(metrics, failAt, stream);
  return 0;
}
