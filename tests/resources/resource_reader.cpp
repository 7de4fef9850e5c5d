// Decoding of 24-bit bitmaps, bitmap resources and 16-colour icons for the tests.
#include "tests/resources/resource_reader.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace brelmo::testing {

// Turns raw resource bytes into pixels for the tests. Small little-endian readers feed the header
// reader, and the two bitmap decoders differ only in where they find the header and the pixels
// before sharing one row decoder. Icons are decoded apart, as they have a palette and a mask.
// Stored rows run bottom-up with blue first; the results are top-down with red first. Input of the
// wrong kind raises an exception, so a test fails with a message.
std::uint16_t U16At(std::span<const std::uint8_t> b, std::size_t o) {
  if (o + 2 > b.size()) throw std::out_of_range("read past the end");
  return static_cast<std::uint16_t>(b[o] | (b[o + 1] << 8));
}

// Low half first, and each half is bounds-checked by U16At. Bytes 36 00 00 00 in hex give 54. The
// cast before the shift keeps a high half of 0x8000 or more out of signed arithmetic.
std::uint32_t U32At(std::span<const std::uint8_t> b, std::size_t o) {
  return static_cast<std::uint32_t>(U16At(b, o)) | (static_cast<std::uint32_t>(U16At(b, o + 2)) << 16);
}

std::int32_t I32At(std::span<const std::uint8_t> b, std::size_t o) { return static_cast<std::int32_t>(U32At(b, o)); }

// The values fill InfoHeader by position, so their order must follow its fields. The 40 bytes from
// o must exist, or a reader throws.
InfoHeader ReadInfoHeader(std::span<const std::uint8_t> b, std::size_t o) {
  return {U32At(b, o),      I32At(b, o + 4),  I32At(b, o + 8),  U16At(b, o + 12),
          U16At(b, o + 14), U32At(b, o + 16), U32At(b, o + 20), I32At(b, o + 24),
          I32At(b, o + 28), U32At(b, o + 32), U32At(b, o + 36)};
}

const Pixel& Picture::at(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) {
    throw std::out_of_range("pixel " + std::to_string(x) + "," + std::to_string(y) + " lies outside the picture");
  }
  // Row by row from the top: in a picture 67 wide, (2, 1) is element 69.
  return pixels[static_cast<std::size_t>(y) * width + x];
}

int Pixel::Spread() const { return std::max({r, g, b}) - std::min({r, g, b}); }

namespace {

Picture DecodeRows(std::span<const std::uint8_t> bytes, const InfoHeader& h, std::size_t pixel_offset) {
  // A negative height marks a top-down bitmap and is refused. This must precede the allocation,
  // where a negative size would turn into a huge unsigned one.
  if (h.bits_per_pixel != 24 || h.compression != 0 || h.width <= 0 || h.height <= 0) {
    throw std::runtime_error("not an uncompressed bottom-up 24-bit bitmap");
  }
  Picture picture{h.width, h.height, std::vector<Pixel>(static_cast<std::size_t>(h.width) * h.height)};
  const std::size_t row_bytes = (static_cast<std::size_t>(h.width) * 3 + 3) / 4 * 4;
  // One check covers all rows, because the loop below indexes the span unchecked.
  if (pixel_offset + row_bytes * h.height > bytes.size()) throw std::runtime_error("pixel rows cut short");
  for (int row = 0; row < h.height; ++row) {
    const std::size_t start = pixel_offset + row_bytes * row;
    for (int x = 0; x < h.width; ++x) {
      const std::size_t i = start + 3 * static_cast<std::size_t>(x);
      // The first stored row is the bottom one: of 68 rows, row 0 goes to y 67. Bytes come as
      // blue, green, red and are swapped here.
      picture.pixels[static_cast<std::size_t>(h.height - 1 - row) * h.width + x] = {bytes[i + 2], bytes[i + 1], bytes[i]};
    }
  }
  return picture;
}

}  // namespace

Picture DecodeBitmapFile(std::span<const std::uint8_t> file) {
  // The length is tested first, so the signature bytes and both headers can be read.
  if (file.size() < 54 || file[0] != 'B' || file[1] != 'M') throw std::runtime_error("not a bitmap file");
  return DecodeRows(file, ReadInfoHeader(file, 14), U32At(file, 10));
}

Picture DecodeDib(std::span<const std::uint8_t> dib) {
  const InfoHeader h = ReadInfoHeader(dib, 0);
  // Without a colour table the rows begin right after the header, so its own size is their offset.
  return DecodeRows(dib, h, h.size);
}

Icon DecodeIcon(std::span<const std::uint8_t> file) {
  // Skips the 6-byte directory and takes the image offset, 12 bytes into the first entry.
  const std::uint32_t image = U32At(file, 6 + 12);
  const InfoHeader h = ReadInfoHeader(file, image);
  // The height is 64 because it counts the colour plane and the mask together.
  if (h.width != 32 || h.height != 64 || h.bits_per_pixel != 4) throw std::runtime_error("not a 32 x 32 16-colour icon");
  Icon icon;
  const std::size_t palette = image + h.size;
  for (std::size_t i = 0; i < 16; ++i) {
    // A palette entry takes four bytes: blue, green, red and one that is ignored.
    icon.palette[i] = {file[palette + 4 * i + 2], file[palette + 4 * i + 1], file[palette + 4 * i]};
  }
  const std::size_t colour_rows = palette + 64;
  const std::size_t mask_rows = colour_rows + 32 * 16;
  if (mask_rows + 32 * 4 > file.size()) throw std::runtime_error("icon planes cut short");
  icon.colour.resize(32 * 32);
  icon.opaque.resize(32 * 32);
  for (int row = 0; row < 32; ++row) {
    const int y = 31 - row;
    for (int x = 0; x < 32; ++x) {
      const std::uint8_t pair = file[colour_rows + 16 * static_cast<std::size_t>(row) + x / 2];
      // Each byte holds two pixels, the left one in the high half: x = 5 is the low half of byte
      // 2.
      icon.colour[static_cast<std::size_t>(y) * 32 + x] = x % 2 == 0 ? pair >> 4 : pair & 0x0F;
      const std::uint8_t bits = file[mask_rows + 4 * static_cast<std::size_t>(row) + x / 8];
      // Eight pixels a byte, leftmost in the highest bit: x = 10 is bit 0x20 of byte 1. A set bit
      // means transparent.
      icon.opaque[static_cast<std::size_t>(y) * 32 + x] = (bits & (0x80 >> (x % 8))) == 0;
    }
  }
  return icon;
}

}  // namespace brelmo::testing
