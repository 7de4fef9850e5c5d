// Reads the resources back the way a Windows program would, written from the
// file formats and not from the generator's encoders, so tests can check
// both the headers and the pictures inside.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace brelmo::testing {

std::uint16_t U16At(std::span<const std::uint8_t> bytes, std::size_t offset);
std::uint32_t U32At(std::span<const std::uint8_t> bytes, std::size_t offset);
std::int32_t I32At(std::span<const std::uint8_t> bytes, std::size_t offset);

struct InfoHeader {
  std::uint32_t size;
  std::int32_t width;
  std::int32_t height;
  std::uint16_t planes;
  std::uint16_t bits_per_pixel;
  std::uint32_t compression;
  std::uint32_t image_size;
  std::int32_t x_pixels_per_metre;
  std::int32_t y_pixels_per_metre;
  std::uint32_t colours_used;
  std::uint32_t colours_important;
};
InfoHeader ReadInfoHeader(std::span<const std::uint8_t> bytes, std::size_t offset);

struct Pixel {
  int r = 0, g = 0, b = 0;
  int Luminance() const { return (299 * r + 587 * g + 114 * b) / 1000; }
  int Spread() const;  // max channel - min channel: 0 for greys
  bool IsBlack() const { return r == 0 && g == 0 && b == 0; }
};

// A decoded 24-bit picture, rows top-down.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
  // Throws std::out_of_range outside the picture, so a test never reads past it.
  const Pixel& at(int x, int y) const;
};

// A whole "BM" file, 24 bits per pixel.
Picture DecodeBitmapFile(std::span<const std::uint8_t> file);
// A bitmap resource: 40-byte header then rows, no colour table.
Picture DecodeDib(std::span<const std::uint8_t> dib);

// The one image of a 16-colour icon file.
struct Icon {
  std::array<Pixel, 16> palette{};
  std::vector<int> colour;    // palette index per pixel, rows top-down
  std::vector<bool> opaque;   // the mask bit is 0
  int index(int x, int y) const { return colour[static_cast<std::size_t>(y) * 32 + x]; }
  bool is_opaque(int x, int y) const { return opaque[static_cast<std::size_t>(y) * 32 + x]; }
};
Icon DecodeIcon(std::span<const std::uint8_t> file);

}  // namespace brelmo::testing
