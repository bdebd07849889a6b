// What a PDF that the test queue stored shows: its words with their boxes, as pdftotext sees
// them, its fonts, as pdffonts sees them, and the grid its characters must stand on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace pasken::test {

// The test queue's default A4 sheet as CUPS reports it: 595 x 842 points with 12 pt margins
// at the sides, 18 pt at the top and 24 pt at the bottom, in hundredths of millimetres
// (points x 2540 / 72, rounded): 20990 x 29704, left and right 423, top 635, bottom 847.
// In the nearest whole twips (x 72 / 127): 11900 x 16840, X0 = R = 240, Y0 = 360, B = 480.
inline constexpr double offsetXPoints = 240 / 20.0;
inline constexpr double offsetYPoints = 360 / 20.0;
// The grid of 144 twips a byte and 240 twips a line.
inline constexpr double bytePoints = 144 / 20.0;
inline constexpr double linePoints = 240 / 20.0;

struct PdfWord {
  int page;  // from 1
  double xMin;
  double yMin;
  std::string text;  // UTF-8
};

// The words of a PDF with the top-left corners of their boxes, in points.
std::vector<PdfWord> wordsOf(const std::filesystem::path& pdf);

// Whether pdffonts lists a Mincho face (IPAMincho, or MS-Mincho for "ＭＳ 明朝") that is embedded.
bool embedsMincho(const std::string& pdffontsOutput);

}  // namespace pasken::test
