// Reading and checking bitmap headers; see bitmap_layout.hpp.
#include "platform/picture/bitmap_layout.hpp"

#include <algorithm>
#include <limits>
#include <string>

#include "platform/error.hpp"

namespace brelmo::platform::bitmap {
namespace {

// Far above any picture the packs carry, far below what would exhaust memory.
constexpr std::int64_t kMaxSide = 16384;

[[noreturn]] void Malformed(const std::string& why) { throw PlatformError("malformed bitmap: " + why); }

}  // namespace

std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
  // Comparing the bytes left, rather than at + 2, cannot overflow for a huge offset.
  if (at > bytes.size() || bytes.size() - at < 2) Malformed("truncated header");
  // Low byte first: the bytes 34 12 (hex) give 0x1234.
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
  if (at > bytes.size() || bytes.size() - at < 4) Malformed("truncated header");
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

// Stores the low byte first and does not check the range: the caller must see that at + 4 lies
// within the span.
void WriteU32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The header size comes first because it decides where the other fields lie and how wide they are.
// The derived sizes are computed only after the fields they rest on have passed their checks.
DibLayout ReadDibLayout(std::span<const std::uint8_t> dib) {
  DibLayout layout;
  layout.header_size = ReadU32(dib, 0);
  // Takes 12 bytes, or 40 and more. Longer headers begin with the same fields as the 40-byte one,
  // so they share its branch below.
  if (layout.header_size != kCoreHeaderSize && layout.header_size < kInfoHeaderSize)
    Malformed("unknown header size " + std::to_string(layout.header_size));
  if (layout.header_size > dib.size()) Malformed("truncated header");

  std::uint16_t planes = 0;
  std::uint32_t colours_used = 0;
  if (layout.header_size == kCoreHeaderSize) {
    // The short header's sides are unsigned 16-bit values, so such a bitmap is never top-down, and
    // compression keeps its default of kRgb.
    layout.width = ReadU16(dib, 4);
    layout.height = ReadU16(dib, 6);
    planes = ReadU16(dib, 8);
    layout.bit_count = ReadU16(dib, 10);
  } else {
    layout.width = static_cast<std::int32_t>(ReadU32(dib, 4));
    layout.height = static_cast<std::int32_t>(ReadU32(dib, 8));
    planes = ReadU16(dib, 12);
    layout.bit_count = ReadU16(dib, 14);
    layout.compression = ReadU32(dib, 16);
    colours_used = ReadU32(dib, 32);
  }

  if (planes != 1) Malformed("planes must be 1");
  // Widened before negating, because the lowest 32-bit value has no positive counterpart in 32
  // bits.
  const std::int64_t rows = layout.height < 0 ? -static_cast<std::int64_t>(layout.height) : layout.height;
  // At the limit, 16384 x 16384 with 32 bits per pixel, the rows take 1 GiB, so the size sums
  // below cannot overflow 32 bits.
  if (layout.width <= 0 || rows == 0 || layout.width > kMaxSide || rows > kMaxSide)
    Malformed("size " + std::to_string(layout.width) + " x " + std::to_string(layout.height));
  const std::uint16_t depths[] = {1, 4, 8, 16, 24, 32};
  if (std::find(std::begin(depths), std::end(depths), layout.bit_count) == std::end(depths))
    Malformed(std::to_string(layout.bit_count) + " bits per pixel");

  switch (layout.compression) {
    case kRgb: break;
    case kRle8: if (layout.bit_count != 8) Malformed("RLE8 needs 8 bits per pixel"); break;
    case kRle4: if (layout.bit_count != 4) Malformed("RLE4 needs 4 bits per pixel"); break;
    case kBitFields:
    case kAlphaBitFields:
      if (layout.bit_count != 16 && layout.bit_count != 32) Malformed("bit fields need 16 or 32 bits per pixel");
      break;
    default: Malformed("compression " + std::to_string(layout.compression) + " is not supported");
  }
  if (layout.compressed() && layout.height < 0) Malformed("a compressed bitmap cannot be top-down");

  // Only the 40-byte header has its colour masks behind it, three or four of 4 bytes each. Longer
  // headers hold them inside, so nothing is added for those.
  std::size_t masks = 0;
  if (layout.header_size == kInfoHeaderSize && layout.compression == kBitFields) masks = 12;
  if (layout.header_size == kInfoHeaderSize && layout.compression == kAlphaBitFields) masks = 16;

  const std::size_t palette_limit = layout.bit_count <= 8 ? std::size_t{1} << layout.bit_count : 0;
  // A count of 0 means a full table: 16 entries at 4 bits per pixel, and none above 8 bits, where
  // the limit is 0.
  std::size_t entries = colours_used != 0 ? colours_used : palette_limit;
  if (palette_limit != 0 && entries > palette_limit) Malformed("colour table larger than the depth allows");
  // Needed for depths above 8 bits, which may declare a table but skip the check above.
  if (entries > 256) Malformed("colour table too large");
  const std::size_t entry_size = layout.header_size == kCoreHeaderSize ? 3 : 4;
  // A 40-byte header at 4 bits per pixel with a count of 0 gives 16 * 4 = 64 bytes, so the pixels
  // start at 104.
  layout.colour_table_bytes = masks + entries * entry_size;
  if (layout.pixels_offset() > dib.size()) Malformed("truncated colour table");

  // Rounds the row's bits up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, hence 4
  // words or 16 bytes.
  layout.row_stride = (static_cast<std::size_t>(layout.width) * layout.bit_count + 31) / 32 * 4;
  return layout;
}

std::vector<std::uint8_t> FrameAsFile(std::span<const std::uint8_t> header_and_table,
                                      std::span<const std::uint8_t> pixels) {
  const std::size_t total = kFileHeaderSize + header_and_table.size() + pixels.size();
  // The total must fit the header's 32-bit size field; the casts below rely on it.
  if (total > std::numeric_limits<std::uint32_t>::max()) Malformed("too large");
  // Starts as 14 zero bytes, so the reserved bytes 6 to 9 need no write.
  std::vector<std::uint8_t> file(kFileHeaderSize);
  file.reserve(total);
  file[0] = 'B';
  file[1] = 'M';
  WriteU32(file, 2, static_cast<std::uint32_t>(total));
  // Pixel offset from the start of the file: 14 + 104 = 118 for a 104-byte header and table.
  WriteU32(file, 10, static_cast<std::uint32_t>(kFileHeaderSize + header_and_table.size()));
  file.insert(file.end(), header_and_table.begin(), header_and_table.end());
  file.insert(file.end(), pixels.begin(), pixels.end());
  return file;
}

}  // namespace brelmo::platform::bitmap
