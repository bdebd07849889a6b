#include "tests/support/posix/printed_pdf.h"

#include <sstream>

#include "tests/support/posix/shell_command.h"

namespace pasken::test {

namespace {

// The value of the attribute `name` in the tag that begins at `tag`, as pdftotext writes it:
// name="value".
std::string attribute(const std::string& text, std::size_t tag, const std::string& name) {
  const std::size_t tagEnd = text.find('>', tag);
  const std::size_t start = text.find(" " + name + "=\"", tag);
  if (start == std::string::npos || start > tagEnd) return {};
  const std::size_t value = start + name.size() + 3;
  return text.substr(value, text.find('"', value) - value);
}

}  // namespace

// pdftotext -bbox writes each page as <page ...> and each word as
// <word xMin="..." yMin="..." xMax="..." yMax="...">text</word>, in reading order.
std::vector<PdfWord> wordsOf(const std::filesystem::path& pdf) {
  const std::string boxes = commandOutput("pdftotext -bbox " + shellQuoted(pdf.string()) + " -");
  std::vector<PdfWord> words;
  int page = 0;
  for (std::size_t at = boxes.find('<'); at != std::string::npos; at = boxes.find('<', at + 1)) {
    if (boxes.compare(at, 6, "<page ") == 0) {
      ++page;
    } else if (boxes.compare(at, 6, "<word ") == 0) {
      const std::size_t textStart = boxes.find('>', at) + 1;
      const std::size_t textEnd = boxes.find("</word>", textStart);
      words.push_back({page, std::stod(attribute(boxes, at, "xMin")),
                       std::stod(attribute(boxes, at, "yMin")),
                       boxes.substr(textStart, textEnd - textStart)});
      at = textEnd;
    }
  }
  return words;
}

// pdffonts lists a font a line: its name, its type (two words for "CID TrueType"), its
// encoding, then whether it is embedded.
bool embedsMincho(const std::string& pdffontsOutput) {
  std::istringstream lines(pdffontsOutput);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string name, cid, trueType, encoding, embedded;
    if (words >> name >> cid >> trueType >> encoding >> embedded &&
        name.find("Mincho") != std::string::npos && cid == "CID" && trueType == "TrueType" &&
        embedded == "yes")
      return true;
  }
  return false;
}

}  // namespace pasken::test
