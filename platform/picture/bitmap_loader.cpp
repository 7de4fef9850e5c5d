// Bitmap files, bitmap resources (no file header) and icons into pictures. We
// check the headers and frame the bytes as a bitmap file; SDL decodes the pixels.
#include "platform/picture/bitmap_loader.hpp"

#include <string>
#include <vector>

#include "platform/error.hpp"
#include "platform/picture/bitmap_layout.hpp"
#include "platform/picture/surface_picture.hpp"

namespace brelmo::platform {
namespace {

using bitmap::DibLayout;

[[noreturn]] void Malformed(const std::string& what, const std::string& why) {
  throw PlatformError("malformed " + what + ": " + why);
}

// The start is checked first so that the subtraction cannot wrap. Compressed rows have no length
// that follows from the size, so for them only the start is checked.
void CheckPixelsPresent(const DibLayout& layout, std::size_t start, std::size_t available, const char* what) {
  if (start > available) Malformed(what, "pixels start beyond its end");
  if (!layout.compressed() && layout.pixel_bytes() > available - start) Malformed(what, "truncated pixel rows");
}

// Sets alpha to 255 and keeps the colour: 0x00112233 becomes 0xFF112233. A 32-bit bitmap with
// zeros in its fourth byte would otherwise count as transparent.
Picture Opaque(Picture picture) {
  for (Argb& pixel : picture.pixels()) pixel |= 0xFF000000u;
  return picture;
}

Picture DecodeOpaque(std::span<const std::uint8_t> file) {
  bitmap::SurfacePtr surface = bitmap::DecodeBitmapFile(file);
  return Opaque(bitmap::PictureFromSurface(surface.get()));
}

}  // namespace

Picture LoadBitmapFile(std::span<const std::uint8_t> file) {
  // The size test comes first, so the two bytes are read only when they exist.
  if (file.size() < bitmap::kFileHeaderSize || file[0] != 'B' || file[1] != 'M')
    Malformed("bitmap file", "no \"BM\" file header");
  const std::span<const std::uint8_t> dib = file.subspan(bitmap::kFileHeaderSize);
  const DibLayout layout = bitmap::ReadDibLayout(dib);
  const std::size_t pixels_at = bitmap::ReadU32(file, 10);
  // The layout counts from the end of the file header, the stored offset from the start of the
  // file, hence the added 14. A gap before the pixels is accepted.
  if (pixels_at < bitmap::kFileHeaderSize + layout.pixels_offset())
    Malformed("bitmap file", "pixels overlap the headers");
  CheckPixelsPresent(layout, pixels_at, file.size(), "bitmap file");
  return DecodeOpaque(file);
}

Picture LoadDeviceIndependentBitmap(std::span<const std::uint8_t> dib) {
  const DibLayout layout = bitmap::ReadDibLayout(dib);
  CheckPixelsPresent(layout, layout.pixels_offset(), dib.size(), "bitmap");
  // No offset is stored in this form, so the pixels are taken to follow the colour table directly.
  return DecodeOpaque(bitmap::FrameAsFile(dib.first(layout.pixels_offset()), dib.subspan(layout.pixels_offset())));
}

Picture LoadIconImage(std::span<const std::uint8_t> icon_file) {
  constexpr std::size_t kDirectorySize = 6, kEntrySize = 16;
  // Room for the first entry is enough, as no later entry is read.
  if (icon_file.size() < kDirectorySize + kEntrySize) Malformed("icon", "truncated directory");
  if (bitmap::ReadU16(icon_file, 0) != 0 || bitmap::ReadU16(icon_file, 2) != 1) Malformed("icon", "not an icon file");
  if (bitmap::ReadU16(icon_file, 4) == 0) Malformed("icon", "holds no image");
  // The first entry starts at byte 6, so its image size is at byte 14 and its offset at byte 18.
  const std::size_t size = bitmap::ReadU32(icon_file, kDirectorySize + 8);
  const std::size_t offset = bitmap::ReadU32(icon_file, kDirectorySize + 12);
  // Subtracting from the file size, instead of adding offset and size, avoids overflow where
  // size_t has 32 bits.
  if (offset > icon_file.size() || size > icon_file.size() - offset) Malformed("icon", "image lies beyond the file");
  const std::span<const std::uint8_t> image = icon_file.subspan(offset, size);
  if (image.size() >= 4 && image[0] == 0x89 && image[1] == 'P' && image[2] == 'N' && image[3] == 'G')
    Malformed("icon", "PNG-compressed images are not supported");

  // The image is a bitmap twice as tall as the icon: the colour (XOR) rows, then
  // a 1-bit AND mask of the same height where 1 marks a transparent pixel.
  const DibLayout layout = bitmap::ReadDibLayout(image);
  // The height and size patches below use the positions of the 40-byte header, so the short header
  // cannot pass.
  if (layout.header_size < bitmap::kInfoHeaderSize || layout.compression != bitmap::kRgb)
    Malformed("icon", "image is not an uncompressed bitmap");
  if (layout.rows() % 2 != 0) Malformed("icon", "odd image height");
  const bool top_down = layout.height < 0;
  const int width = layout.width;
  // A 32-pixel icon declares 64 rows, giving a height of 32.
  const int height = static_cast<int>(layout.rows() / 2);
  const std::size_t colour_bytes = layout.row_stride * height;
  // One bit per pixel, padded to 4 bytes: a width of 48 needs 6 bytes but takes 8.
  const std::size_t mask_stride = (static_cast<std::size_t>(width) + 31) / 32 * 4;
  const std::size_t pixels_at = layout.pixels_offset();
  // ReadDibLayout has made sure that pixels_at is within the image, so the subtraction cannot
  // wrap.
  if (colour_bytes + mask_stride * height > image.size() - pixels_at) Malformed("icon", "truncated image");

  // A copy, because the source is read-only and its header must describe the colour half alone
  // before decoding.
  std::vector<std::uint8_t> header(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(pixels_at));
  // The sign is kept, so the decoder still reads the rows in their stored order.
  bitmap::WriteU32(header, 8, static_cast<std::uint32_t>(top_down ? -height : height));
  bitmap::WriteU32(header, 20, static_cast<std::uint32_t>(colour_bytes));
  bitmap::SurfacePtr surface =
      bitmap::DecodeBitmapFile(bitmap::FrameAsFile(header, image.subspan(pixels_at, colour_bytes)));
  // Below 32 bits SDL's pixels are opaque; a 32-bit image keeps its own alpha.
  Picture picture = bitmap::PictureFromSurface(surface.get());

  // The mask follows the last colour row; the size check above covered both.
  const std::uint8_t* mask = image.data() + pixels_at + colour_bytes;
  for (int y = 0; y < height; ++y) {
    // The picture is top-down, so a bottom-up mask is read from its end: with height 32, row 0
    // uses stored row 31.
    const std::uint8_t* bits = mask + mask_stride * static_cast<std::size_t>(top_down ? y : height - 1 - y);
    Argb* row = picture.row(y);
    // The leftmost pixel is the highest bit: x = 10 tests 0x20 in byte 1. A set bit clears only
    // the alpha; an unset one leaves the pixel as decoded.
    for (int x = 0; x < width; ++x)
      if (bits[x / 8] & (0x80 >> (x % 8))) row[x] &= 0x00FFFFFFu;
  }
  return picture;
}

}  // namespace brelmo::platform
