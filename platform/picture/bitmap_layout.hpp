// The layout of a device-independent bitmap as its headers declare it, read and
// checked before any decoder sees the bytes, so a lying header cannot make us
// read past the image or allocate far more than it holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace brelmo::platform::bitmap {

inline constexpr std::size_t kFileHeaderSize = 14;
inline constexpr std::size_t kCoreHeaderSize = 12;
inline constexpr std::size_t kInfoHeaderSize = 40;

enum Compression : std::uint32_t {
  kRgb = 0,
  kRle8 = 1,
  kRle4 = 2,
  kBitFields = 3,
  kAlphaBitFields = 6,
};

struct DibLayout {
  std::uint32_t header_size = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative: rows stored top-down
  std::uint16_t bit_count = 0;
  std::uint32_t compression = kRgb;
  std::size_t colour_table_bytes = 0;  // masks after a plain info header, then the palette
  std::size_t row_stride = 0;          // bytes per stored row, padded to 4

  bool compressed() const { return compression == kRle8 || compression == kRle4; }
  std::size_t rows() const { return height < 0 ? static_cast<std::size_t>(-static_cast<std::int64_t>(height)) : height; }
  std::size_t pixels_offset() const { return header_size + colour_table_bytes; }
  // Bytes of pixel rows for an uncompressed image.
  std::size_t pixel_bytes() const { return row_stride * rows(); }
};

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at);
std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at);
void WriteU32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value);

// Reads the header at the start of `dib` and checks that it describes a picture
// we can decode and that its headers and colour table lie within `dib`; throws
// PlatformError otherwise. The pixel rows are checked by the caller, who knows
// where they start.
DibLayout ReadDibLayout(std::span<const std::uint8_t> dib);

// A bitmap file: a file header pointing at the pixels that directly follow
// `header_and_table`, then `pixels`.
std::vector<std::uint8_t> FrameAsFile(std::span<const std::uint8_t> header_and_table,
                                      std::span<const std::uint8_t> pixels);

}  // namespace brelmo::platform::bitmap
