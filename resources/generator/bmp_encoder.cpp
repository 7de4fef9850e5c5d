// Encoding of 24-bit Windows bitmaps and bitmap resources.
#include "resources/generator/bmp_encoder.hpp"

#include <stdexcept>

#include "resources/generator/byte_writer.hpp"

namespace brelmo::generator {

namespace {

// Turns an RGB image into bitmap bytes, with or without the leading file header. Both encoders
// check the image before writing, then share the header and row writers. Stated sizes and row
// padding both come from BitmapRowBytes, which keeps the headers in step with the data.
constexpr std::uint32_t kFileHeaderBytes = 14;
constexpr std::uint32_t kInfoHeaderBytes = 40;

// The sign tests come first, so a negative size is never cast to unsigned; the size match lets
// WriteRows visit each pixel.
void CheckImage(const RgbImage& image) {
  if (image.width <= 0 || image.height <= 0 ||
      image.pixels.size() != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
    throw std::invalid_argument("a bitmap needs a non-empty image whose pixels match its size");
  }
}

std::uint32_t PixelBytes(const RgbImage& image) {
  return BitmapRowBytes(image.width) * static_cast<std::uint32_t>(image.height);
}

void WriteInfoHeader(ByteWriter& out, const RgbImage& image, std::int32_t pixels_per_metre) {
  out.U32(kInfoHeaderBytes);
  out.I32(image.width);
  out.I32(image.height);  // positive: rows bottom-up
  out.U16(1);             // planes
  out.U16(24);            // bits per pixel
  out.U32(0);             // no compression
  out.U32(PixelBytes(image));
  out.I32(pixels_per_metre);
  out.I32(pixels_per_metre);
  out.U32(0);  // colours used: none, no colour table
  out.U32(0);  // important colours
}

void WriteRows(ByteWriter& out, const RgbImage& image) {
  const std::size_t padding = BitmapRowBytes(image.width) - 3u * static_cast<std::uint32_t>(image.width);
  // The last image row goes out first, as the positive height in the header promises.
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb& p = image.at(x, y);
      out.U8(p.b);
      out.U8(p.g);
      out.U8(p.r);
    }
    out.Zeros(padding);
  }
}

}  // namespace

// Adding 3 and clearing the two low bits rounds up to a multiple of four: width 5 gives 15, 18,
// then 16.
std::uint32_t BitmapRowBytes(int width) { return (3u * static_cast<std::uint32_t>(width) + 3u) & ~3u; }

std::vector<std::uint8_t> EncodeBitmapFile(const RgbImage& image, std::int32_t pixels_per_metre) {
  CheckImage(image);
  ByteWriter out;
  const std::uint32_t offset = kFileHeaderBytes + kInfoHeaderBytes;
  out.U8('B');
  out.U8('M');
  // The size of the whole file: 5 x 2 pixels make 54 + 2 x 16 = 86 bytes.
  out.U32(offset + PixelBytes(image));
  out.U16(0);
  out.U16(0);
  out.U32(offset);
  WriteInfoHeader(out, image, pixels_per_metre);
  WriteRows(out, image);
  return out.Take();
}

std::vector<std::uint8_t> EncodeDeviceIndependentBitmap(const RgbImage& image, std::int32_t pixels_per_metre) {
  CheckImage(image);
  ByteWriter out;
  WriteInfoHeader(out, image, pixels_per_metre);
  WriteRows(out, image);
  return out.Take();
}

}  // namespace brelmo::generator
