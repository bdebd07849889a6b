// Draws Pasken's icon: a timetable sheet under the dotted arc of an orbit, with a satellite on
// it, designed on a grid of 32 by 32 units and drawn at each size in 32-bit colour with
// transparency: its rectangles on whole pixels (so that they stay sharp at 16 pixels, where
// the finest lines are left out), the arc smoothed. Writes a Windows icon file of the sizes
// Windows shows (16, 24, 32, 48 and 256 pixels), for pasken.rc to put into pasken.exe, or a
// PNG image of 32 pixels, for the Linux desktop entry.
//
// A program of the build host, which the build runs. Usage: draw_icon OUTPUT.ico|OUTPUT.png
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int designSize = 32;
constexpr int iconSizes[] = {16, 24, 32, 48, 256};
constexpr int pngSize = 32;

struct Colour {
  std::uint8_t red, green, blue;
};

constexpr Colour black{0x00, 0x00, 0x00};
constexpr Colour darkRed{0x80, 0x00, 0x00};
constexpr Colour navy{0x00, 0x00, 0x80};
constexpr Colour grey{0x80, 0x80, 0x80};
constexpr Colour silver{0xC0, 0xC0, 0xC0};
constexpr Colour red{0xFF, 0x00, 0x00};
constexpr Colour yellow{0xFF, 0xFF, 0x00};
constexpr Colour blue{0x00, 0x00, 0xFF};
constexpr Colour white{0xFF, 0xFF, 0xFF};

// One image: red, green, blue and opacity (0 to 1) a pixel, rows from the top.
struct Image {
  explicit Image(int size) : size(size), pixels(std::size_t(size) * size) {}
  struct Pixel {
    double red = 0, green = 0, blue = 0, opacity = 0;
  };
  int size;
  std::vector<Pixel> pixels;
  Pixel& at(int x, int y) { return pixels[std::size_t(y) * size + x]; }
  const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * size + x]; }

  // Lays `colour` over the pixel with opacity `cover`.
  void paint(int x, int y, Colour colour, double cover) {
    Pixel& pixel = at(x, y);
    const double opacity = cover + pixel.opacity * (1 - cover);
    if (opacity <= 0) return;
    const auto mix = [&](double over, double under) {
      return (over * cover + under * pixel.opacity * (1 - cover)) / opacity;
    };
    pixel.red = mix(colour.red, pixel.red);
    pixel.green = mix(colour.green, pixel.green);
    pixel.blue = mix(colour.blue, pixel.blue);
    pixel.opacity = opacity;
  }
};

// The pixel at which the design's unit `unit` begins in an image of `size` pixels.
int pixelOf(double unit, int size) { return int(std::lround(unit * size / designSize)); }

// The units [left, right] by [top, bottom] of the design, filled, on whole pixels: at least one
// pixel in each direction. Left out below `leastSize` pixels.
void fill(Image& image, int left, int top, int right, int bottom, Colour colour,
          int leastSize = 0) {
  if (image.size < leastSize) return;
  const int x0 = pixelOf(left, image.size);
  const int y0 = pixelOf(top, image.size);
  const int x1 = std::max(x0 + 1, pixelOf(right + 1, image.size));
  const int y1 = std::max(y0 + 1, pixelOf(bottom + 1, image.size));
  for (int y = y0; y < std::min(y1, image.size); ++y)
    for (int x = x0; x < std::min(x1, image.size); ++x) image.paint(x, y, colour, 1);
}

// The outline, one unit wide, of the units [left, right] by [top, bottom].
void frame(Image& image, int left, int top, int right, int bottom, Colour colour,
           int leastSize = 0) {
  fill(image, left, top, right, top, colour, leastSize);
  fill(image, left, bottom, right, bottom, colour, leastSize);
  fill(image, left, top, left, bottom, colour, leastSize);
  fill(image, right, top, right, bottom, colour, leastSize);
}

// The orbit: the upper half of an ellipse about (16, 16) of 18 by 13 units, one unit wide (and
// wide enough to be seen at 16 pixels), in dashes of four degrees every six (whole at 16
// pixels, where the dashes would run together), smoothed by sampling each pixel at 4 by 4
// points.
void orbit(Image& image) {
  constexpr int samples = 4;
  const double unitsPerPixel = double(designSize) / image.size;
  const double halfWidth = std::max(0.5, 0.7 * unitsPerPixel);
  const bool dashed = image.size >= 24;
  for (int y = 0; y < image.size; ++y)
    for (int x = 0; x < image.size; ++x) {
      int inside = 0;
      for (int sy = 0; sy < samples; ++sy)
        for (int sx = 0; sx < samples; ++sx) {
          const double ux = (x + (sx + 0.5) / samples) * unitsPerPixel;
          const double uy = (y + (sy + 0.5) / samples) * unitsPerPixel;
          const double across = (ux - 16) / 18;
          const double up = (16.5 - uy) / 13;
          if (up < 0) continue;
          const double radius = std::hypot(across, up);
          const double degrees = std::atan2(up, across) * 180 / M_PI;
          const bool dash = !dashed || std::fmod(degrees + 1, 6) < 4;
          if (dash && std::abs(radius - 1) * 15.5 <= halfWidth) ++inside;
        }
      if (inside) image.paint(x, y, red, double(inside) / (samples * samples));
    }
}

Image draw(int size) {
  Image image(size);
  orbit(image);

  // The timetable: a sheet with a heading band, its columns and its rows, and the text of its
  // rows.
  fill(image, 2, 11, 22, 30, white);
  frame(image, 2, 11, 22, 30, black);
  fill(image, 3, 12, 21, 14, navy);
  for (int y : {18, 22, 26}) fill(image, 3, y, 21, y, silver, 24);
  for (int x : {9, 15}) fill(image, x, 15, x, 29, silver, 24);
  for (int y : {16, 20, 24, 28}) {
    fill(image, 4, y, 7, y, grey);
    fill(image, 11, y, 13, y, darkRed);
    fill(image, 17, y, 20, y, grey);
  }

  // The satellite: a body between two solar panels, and its antenna pointing down.
  fill(image, 13, 4, 18, 8, blue);
  frame(image, 13, 4, 18, 8, navy, 24);
  for (int x : {15, 17}) fill(image, x, 5, x, 7, navy, 24);
  fill(image, 19, 6, 20, 6, grey);
  fill(image, 21, 3, 25, 9, silver);
  frame(image, 21, 3, 25, 9, black);
  fill(image, 22, 4, 24, 4, yellow);
  fill(image, 26, 6, 26, 6, grey);
  fill(image, 27, 4, 31, 8, blue);
  frame(image, 27, 4, 31, 8, navy, 24);
  fill(image, 29, 5, 29, 7, navy, 24);
  fill(image, 23, 10, 23, 10, grey);
  fill(image, 22, 11, 24, 11, grey);
  return image;
}

std::uint8_t byteOf(double value) { return std::uint8_t(std::clamp(std::lround(value), 0L, 255L)); }

void put16(std::vector<std::uint8_t>& bytes, unsigned value) {
  bytes.push_back(value & 0xFF);
  bytes.push_back((value >> 8) & 0xFF);
}

void put32(std::vector<std::uint8_t>& bytes, unsigned value) {
  put16(bytes, value & 0xFFFF);
  put16(bytes, value >> 16);
}

// One image of an icon file: a device-independent bitmap of twice the height, its colours
// (blue, green, red, opacity a pixel) and then its mask (a bit a pixel, set where it is wholly
// transparent, rows of whole 32-bit words), rows from the bottom up.
std::vector<std::uint8_t> iconImage(const Image& image) {
  const unsigned size = unsigned(image.size);
  const unsigned maskRowBytes = (size + 31) / 32 * 4;
  std::vector<std::uint8_t> bytes;
  put32(bytes, 40);  // the bitmap information header
  put32(bytes, size);
  put32(bytes, 2 * size);
  put16(bytes, 1);   // colour planes
  put16(bytes, 32);  // bits a pixel
  put32(bytes, 0);   // no compression
  put32(bytes, size * size * 4 + size * maskRowBytes);
  put32(bytes, 0);
  put32(bytes, 0);
  put32(bytes, 0);
  put32(bytes, 0);
  for (int y = image.size - 1; y >= 0; --y)
    for (int x = 0; x < image.size; ++x) {
      const Image::Pixel& pixel = image.at(x, y);
      bytes.insert(bytes.end(), {byteOf(pixel.blue), byteOf(pixel.green), byteOf(pixel.red),
                                 byteOf(pixel.opacity * 255)});
    }
  for (int y = image.size - 1; y >= 0; --y) {
    std::vector<std::uint8_t> row(maskRowBytes, 0);
    for (int x = 0; x < image.size; ++x)
      if (byteOf(image.at(x, y).opacity * 255) == 0) row[x / 8] |= 0x80 >> (x % 8);
    bytes.insert(bytes.end(), row.begin(), row.end());
  }
  return bytes;
}

// The icon file: its header, a directory entry an image (a size of 256 written as 0), and the
// images.
std::vector<std::uint8_t> iconFile() {
  std::vector<std::vector<std::uint8_t>> images;
  for (int size : iconSizes) images.push_back(iconImage(draw(size)));
  std::vector<std::uint8_t> bytes;
  put16(bytes, 0);  // reserved
  put16(bytes, 1);  // an icon
  put16(bytes, unsigned(images.size()));
  unsigned offset = 6 + 16 * unsigned(images.size());
  for (std::size_t n = 0; n < images.size(); ++n) {
    const int size = iconSizes[n];
    bytes.push_back(std::uint8_t(size % 256));
    bytes.push_back(std::uint8_t(size % 256));
    bytes.push_back(0);  // no palette
    bytes.push_back(0);
    put16(bytes, 1);   // colour planes
    put16(bytes, 32);  // bits a pixel
    put32(bytes, unsigned(images[n].size()));
    put32(bytes, offset);
    offset += unsigned(images[n].size());
  }
  for (const auto& image : images) bytes.insert(bytes.end(), image.begin(), image.end());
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
// uncompressed block (the whole image of 32 pixels is 4,128 bytes).
std::vector<std::uint8_t> pngFile(const Image& image) {
  std::vector<std::uint8_t> rows;
  for (int y = 0; y < image.size; ++y) {
    rows.push_back(0);  // no filter
    for (int x = 0; x < image.size; ++x) {
      const Image::Pixel& pixel = image.at(x, y);
      rows.insert(rows.end(), {byteOf(pixel.red), byteOf(pixel.green), byteOf(pixel.blue),
                               byteOf(pixel.opacity * 255)});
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
  putBigEndian32(header, std::uint32_t(image.size));
  putBigEndian32(header, std::uint32_t(image.size));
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
      endsWith(output, ".ico") ? iconFile() : pngFile(draw(pngSize));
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
