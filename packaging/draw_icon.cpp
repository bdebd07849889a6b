// Draws Pasken's icon, 32 by 32 in the 16 colours of the standard Windows palette: a timetable
// sheet under the arc of an orbit, with a satellite on it. Writes it as a Windows icon file
// (with its transparency mask), for pasken.rc to put into pasken.exe, or as a PNG image with
// transparency, for the Linux desktop entry.
//
// A program of the build host, which the build runs. Usage: draw_icon OUTPUT.ico|OUTPUT.png
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int size = 32;

// The standard Windows 16-colour palette, by index, as red, green, blue.
constexpr std::array<std::array<std::uint8_t, 3>, 16> palette = {{
    {0x00, 0x00, 0x00},
    {0x80, 0x00, 0x00},
    {0x00, 0x80, 0x00},
    {0x80, 0x80, 0x00},
    {0x00, 0x00, 0x80},
    {0x80, 0x00, 0x80},
    {0x00, 0x80, 0x80},
    {0xC0, 0xC0, 0xC0},
    {0x80, 0x80, 0x80},
    {0xFF, 0x00, 0x00},
    {0x00, 0xFF, 0x00},
    {0xFF, 0xFF, 0x00},
    {0x00, 0x00, 0xFF},
    {0xFF, 0x00, 0xFF},
    {0x00, 0xFF, 0xFF},
    {0xFF, 0xFF, 0xFF},
}};

enum Colour : int {
  transparent = -1,
  black = 0,
  darkRed = 1,
  navy = 4,
  grey = 8,
  silver = 7,
  red = 9,
  yellow = 11,
  blue = 12,
  white = 15,
};

using Picture = std::array<std::array<int, size>, size>;  // [row][column], row 0 at the top

void fill(Picture& picture, int left, int top, int right, int bottom, int colour) {
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x) picture[y][x] = colour;
}

void frame(Picture& picture, int left, int top, int right, int bottom, int colour) {
  for (int x = left; x <= right; ++x) picture[top][x] = picture[bottom][x] = colour;
  for (int y = top; y <= bottom; ++y) picture[y][left] = picture[y][right] = colour;
}

Picture draw() {
  Picture picture;
  for (auto& row : picture) row.fill(transparent);

  // The orbit: a dotted arc over the sheet, through the satellite.
  for (int degrees = 0; degrees <= 180; degrees += 2) {
    const double angle = degrees * M_PI / 180;
    const int x = int(std::lround(16 + 18 * std::cos(angle)));
    const int y = int(std::lround(16 - 13 * std::sin(angle)));
    if (x >= 0 && x < size && (degrees / 2) % 3 != 2) picture[y][x] = red;
  }

  // The timetable: a sheet with a heading band, its columns and its rows.
  fill(picture, 2, 11, 22, 30, white);
  frame(picture, 2, 11, 22, 30, black);
  fill(picture, 3, 12, 21, 14, navy);
  for (int y : {18, 22, 26}) fill(picture, 3, y, 21, y, silver);
  for (int x : {9, 15}) fill(picture, x, 15, x, 29, silver);
  for (int y : {16, 20, 24, 28}) {
    fill(picture, 4, y, 7, y, grey);
    fill(picture, 11, y, 13, y, darkRed);
    fill(picture, 17, y, 20, y, grey);
  }

  // The satellite: a body between two solar panels, and its antenna pointing down.
  fill(picture, 13, 4, 18, 8, blue);
  frame(picture, 13, 4, 18, 8, navy);
  for (int x : {15, 17}) fill(picture, x, 5, x, 7, navy);
  fill(picture, 19, 6, 20, 6, grey);
  fill(picture, 21, 3, 25, 9, silver);
  frame(picture, 21, 3, 25, 9, black);
  fill(picture, 22, 4, 24, 4, yellow);
  fill(picture, 26, 6, 26, 6, grey);
  fill(picture, 27, 4, 31, 8, blue);
  frame(picture, 27, 4, 31, 8, navy);
  for (int x : {29}) fill(picture, x, 5, x, 7, navy);
  fill(picture, 23, 10, 23, 10, grey);
  fill(picture, 22, 11, 24, 11, grey);
  return picture;
}

void put16(std::vector<std::uint8_t>& bytes, unsigned value) {
  bytes.push_back(value & 0xFF);
  bytes.push_back((value >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& bytes, unsigned value) {
  put16(bytes, value & 0xFFFF);
  put16(bytes, value >> 16);
}

// The icon file: its header, one directory entry, and the image as a device-independent
// bitmap of twice the height (the colours, then the mask), rows from the bottom up.
std::vector<std::uint8_t> iconFile(const Picture& picture) {
  constexpr unsigned colourRowBytes = size / 2;  // four bits a pixel
  constexpr unsigned maskRowBytes = size / 8;    // one bit a pixel, rows of whole 32-bit words
  constexpr unsigned imageBytes =
      40 + 4 * palette.size() + size * colourRowBytes + size * maskRowBytes;
  constexpr unsigned headerBytes = 6 + 16;

  std::vector<std::uint8_t> bytes;
  put16(bytes, 0);  // reserved
  put16(bytes, 1);  // an icon
  put16(bytes, 1);  // one image
  bytes.push_back(size);
  bytes.push_back(size);
  bytes.push_back(palette.size());
  bytes.push_back(0);
  put16(bytes, 1);  // colour planes
  put16(bytes, 4);  // bits a pixel
  put32(bytes, imageBytes);
  put32(bytes, headerBytes);

  put32(bytes, 40);  // the bitmap information header
  put32(bytes, size);
  put32(bytes, 2 * size);
  put16(bytes, 1);
  put16(bytes, 4);
  put32(bytes, 0);  // no compression
  put32(bytes, size * colourRowBytes + size * maskRowBytes);
  put32(bytes, 0);
  put32(bytes, 0);
  put32(bytes, palette.size());
  put32(bytes, 0);
  for (const auto& colour : palette) {
    bytes.push_back(colour[2]);
    bytes.push_back(colour[1]);
    bytes.push_back(colour[0]);
    bytes.push_back(0);
  }
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; x += 2) {
      const auto index = [&](int column) {
        return picture[y][column] == transparent ? 0 : picture[y][column];
      };
      bytes.push_back(std::uint8_t(index(x) << 4 | index(x + 1)));
    }
  for (int y = size - 1; y >= 0; --y)
    for (int x = 0; x < size; x += 8) {
      std::uint8_t mask = 0;
      for (int bit = 0; bit < 8; ++bit)
        if (picture[y][x + bit] == transparent) mask |= 0x80 >> bit;
      bytes.push_back(mask);
    }
  return bytes;
}

void putBigEndian32(std::vector<std::uint8_t>& bytes, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back((value >> shift) & 0xFF);
}

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (std::size_t n = 0; n < size; ++n) {
    crc ^= data[n];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

void putChunk(std::vector<std::uint8_t>& bytes, const char* type,
              const std::vector<std::uint8_t>& data) {
  putBigEndian32(bytes, std::uint32_t(data.size()));
  std::vector<std::uint8_t> typed(type, type + 4);
  typed.insert(typed.end(), data.begin(), data.end());
  bytes.insert(bytes.end(), typed.begin(), typed.end());
  putBigEndian32(bytes, crc32(typed.data(), typed.size()));
}

// The PNG image: red, green, blue and opacity a pixel, its rows in one zlib stream of a single
// uncompressed block (the whole image is 4,128 bytes).
std::vector<std::uint8_t> pngFile(const Picture& picture) {
  std::vector<std::uint8_t> rows;
  for (const auto& row : picture) {
    rows.push_back(0);  // no filter
    for (int index : row) {
      const auto& colour = palette[index == transparent ? 0 : index];
      rows.insert(rows.end(), colour.begin(), colour.end());
      rows.push_back(index == transparent ? 0 : 0xFF);
    }
  }
  std::uint32_t sum = 1, sums = 0;  // the Adler-32 checksum of the rows
  for (std::uint8_t byte : rows) {
    sum = (sum + byte) % 65521;
    sums = (sums + sum) % 65521;
  }
  std::vector<std::uint8_t> stream = {0x78, 0x01, 0x01};  // zlib header; the last block, stored
  put16(stream, unsigned(rows.size()));
  put16(stream, unsigned(~rows.size() & 0xFFFF));
  stream.insert(stream.end(), rows.begin(), rows.end());
  putBigEndian32(stream, sums << 16 | sum);

  std::vector<std::uint8_t> header;
  putBigEndian32(header, size);
  putBigEndian32(header, size);
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits a channel, with opacity
  std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  putChunk(bytes, "IHDR", header);
  putChunk(bytes, "IDAT", stream);
  putChunk(bytes, "IEND", {});
  return bytes;
}

bool endsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc == 2 ? argv[1] : "";
  if (!endsWith(output, ".ico") && !endsWith(output, ".png")) {
    std::fprintf(stderr, "usage: draw_icon OUTPUT.ico|OUTPUT.png\n");
    return 64;
  }
  const std::vector<std::uint8_t> bytes =
      endsWith(output, ".ico") ? iconFile(draw()) : pngFile(draw());
  std::FILE* file = std::fopen(output.c_str(), "wb");
  if (!file) {
    std::perror(output.c_str());
    return 1;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  if (std::fclose(file) != 0 || !written) {
    std::perror(output.c_str());
    return 1;
  }
  return 0;
}
