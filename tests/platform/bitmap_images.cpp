// Encoders for the bitmap and icon images the loader tests decode.
#include "tests/platform/bitmap_images.hpp"

namespace brelmo::testing {
namespace {

// Builds bitmap and icon images byte by byte in memory, without calling the loaders they are meant
// to exercise. Everything is appended to a byte vector, low byte first, so the order of the calls
// is the file layout: headers, then the colour table if there is one, then pixel rows. The
// encoders share one info header writer and one row-length rule; the paletted and icon encoders
// also share the index packer. Input is not checked: index and mask vectors must cover width *
// height.
void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

// Appends exactly 40 bytes, and tests patch fields by their offset from its start: width at 4,
// height at 8, planes at 12, bits at 14, compression at 16, colours used at 32. A negative height
// keeps its two's complement bits through the cast, which is how top-down rows are marked.
void InfoHeader(Bytes& out, int width, int height, int bits, std::uint32_t image_size, std::uint32_t colours_used) {
  Put32(out, 40);
  Put32(out, static_cast<std::uint32_t>(width));
  Put32(out, static_cast<std::uint32_t>(height));
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(bits));
  Put32(out, 0);  // uncompressed
  Put32(out, image_size);
  Put32(out, 2834);
  Put32(out, 2834);
  Put32(out, colours_used);
  Put32(out, 0);
}

// Rounds a row up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 is 3, so
// the row takes 12 bytes.
std::size_t Stride(int width, int bits) { return (static_cast<std::size_t>(width) * bits + 31) / 32 * 4; }

// Rows of `bits`-per-pixel indices, bottom-up, each padded to 4 bytes.
Bytes PackedRows(const PalettedImage& image) {
  Bytes rows;
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(Stride(image.width, image.bits), 0);
    for (int x = 0; x < image.width; ++x) {
      const int bit = x * image.bits;
      // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0. An
      // index must be below 2 to the power of bits, or it would run into its neighbour's bits.
      const int shift = 8 - image.bits - bit % 8;
      row[bit / 8] |= static_cast<std::uint8_t>(image.indices[y * image.width + x] << shift);
    }
    rows.insert(rows.end(), row.begin(), row.end());
  }
  return rows;
}

// An icon's image: colour rows, then the AND mask, under a header twice as tall.
Bytes IconBitmap(const PalettedImage& image, const std::vector<bool>& transparent) {
  const Bytes colour_rows = PackedRows(image);
  const std::size_t mask_stride = Stride(image.width, 1);
  Bytes mask;
  for (int y = image.height - 1; y >= 0; --y) {
    Bytes row(mask_stride, 0);
    for (int x = 0; x < image.width; ++x)
      if (transparent[y * image.width + x]) row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
    mask.insert(mask.end(), row.begin(), row.end());
  }
  Bytes bitmap;
  // The doubled height counts the mask as further rows. Colours used is 0, so a reader assumes the
  // full table for the bit depth, and the palette has to hold that many entries.
  InfoHeader(bitmap, image.width, image.height * 2, image.bits,
             static_cast<std::uint32_t>(colour_rows.size() + mask.size()), 0);
  for (std::uint32_t colour : image.palette) Put32(bitmap, colour);
  bitmap.insert(bitmap.end(), colour_rows.begin(), colour_rows.end());
  bitmap.insert(bitmap.end(), mask.begin(), mask.end());
  return bitmap;
}

}  // namespace

const std::array<std::uint32_t, 16> kSixteenColours = {
    0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
    0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF,
};

Bytes Dib24(const platform::Picture& picture, bool top_down) {
  const std::size_t stride = Stride(picture.width(), 24);
  Bytes out;
  InfoHeader(out, picture.width(), top_down ? -picture.height() : picture.height(), 24,
             static_cast<std::uint32_t>(stride * picture.height()), 0);
  for (int i = 0; i < picture.height(); ++i) {
    const int y = top_down ? i : picture.height() - 1 - i;
    for (int x = 0; x < picture.width(); ++x) {
      const platform::Argb p = picture.pixel(x, y);
      out.push_back(static_cast<std::uint8_t>(p));
      out.push_back(static_cast<std::uint8_t>(p >> 8));
      out.push_back(static_cast<std::uint8_t>(p >> 16));
    }
    for (std::size_t pad = picture.width() * 3u; pad < stride; ++pad) out.push_back(0xEE);  // not zero, to be noticed
  }
  return out;
}

Bytes BitmapFile24(const platform::Picture& picture) {
  const Bytes dib = Dib24(picture);
  Bytes out{'B', 'M'};
  // The file size includes this 14-byte header itself. Pixels start at 14 + 40 = 54, as there is
  // no colour table.
  Put32(out, static_cast<std::uint32_t>(14 + dib.size()));
  Put32(out, 0);
  Put32(out, 54);
  out.insert(out.end(), dib.begin(), dib.end());
  return out;
}

Bytes PalettedDib(const PalettedImage& image) {
  const Bytes rows = PackedRows(image);
  Bytes out;
  InfoHeader(out, image.width, image.height, image.bits, static_cast<std::uint32_t>(rows.size()),
             image.declare_colours_used ? static_cast<std::uint32_t>(image.palette.size()) : 0);
  for (std::uint32_t colour : image.palette) Put32(out, colour);
  out.insert(out.end(), rows.begin(), rows.end());
  return out;
}

Bytes IconFile(const PalettedImage& image, const std::vector<bool>& transparent, const PalettedImage* decoy) {
  struct Entry {
    const PalettedImage* image;
    Bytes bitmap;
  };
  std::vector<Entry> entries{{&image, IconBitmap(image, transparent)}};
  if (decoy) entries.push_back({decoy, IconBitmap(*decoy, std::vector<bool>(decoy->indices.size(), false))});

  Bytes out;
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, static_cast<std::uint32_t>(entries.size()));
  // Bytes in reverse directory order: the first entry's image is stored last.
  std::uint32_t offset = static_cast<std::uint32_t>(6 + 16 * entries.size());
  std::vector<std::uint32_t> offsets(entries.size());
  // With a decoy the directory ends at 6 + 32 = 38, so the decoy gets offset 38 and the main image
  // follows it. The final loop must append in this same reverse order, or the offsets would point
  // at the wrong image.
  for (std::size_t i = entries.size(); i-- > 0;) {
    offsets[i] = offset;
    offset += static_cast<std::uint32_t>(entries[i].bitmap.size());
  }
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const PalettedImage& e = *entries[i].image;
    out.push_back(static_cast<std::uint8_t>(e.width));
    out.push_back(static_cast<std::uint8_t>(e.height));
    out.push_back(e.bits == 4 ? 16 : 0);
    out.push_back(0);
    Put16(out, 1);
    Put16(out, static_cast<std::uint32_t>(e.bits));
    Put32(out, static_cast<std::uint32_t>(entries[i].bitmap.size()));
    Put32(out, offsets[i]);
  }
  for (std::size_t i = entries.size(); i-- > 0;) out.insert(out.end(), entries[i].bitmap.begin(), entries[i].bitmap.end());
  return out;
}

}  // namespace brelmo::testing
