// Windows bitmaps of 24 bits per pixel, uncompressed and bottom-up: whole
// files ("BM" header, then the information header) and the bare
// device-independent bitmaps that bitmap resources hold.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/generator/rgb_image.hpp"

namespace brelmo::generator {

inline constexpr std::int32_t kPixelsPerMetre72Dpi = 2834;

// Bytes of one pixel row: three per pixel, padded to a multiple of four.
std::uint32_t BitmapRowBytes(int width);

// 14-byte file header + 40-byte information header + rows; pixel data at offset 54.
std::vector<std::uint8_t> EncodeBitmapFile(const RgbImage& image, std::int32_t pixels_per_metre);

// 40-byte information header + rows, no file header and no colour table.
std::vector<std::uint8_t> EncodeDeviceIndependentBitmap(const RgbImage& image, std::int32_t pixels_per_metre);

}  // namespace brelmo::generator
