// Quantising icon pictures to the 16-colour palette and encoding .ico files.
#include "resources/generator/icon_encoder.hpp"

#include <stdexcept>

#include "resources/generator/byte_writer.hpp"

namespace brelmo::generator {

// A position in this table is the pixel value stored in the file. Black must stay at index 0,
// which `QuantizeIcon` gives to transparent pixels.
const std::array<Rgb, 16> kWindowsPalette16 = {{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0}, {0, 0, 128},   {128, 0, 128},
    {0, 128, 128},   {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};

// Compares squared distances over the whole palette. For (100, 0, 0) black scores 30000 and maroon
// 2352, so maroon wins.
std::uint8_t NearestPaletteIndex(Rgb c) {
  std::uint8_t best = 0;
  long best_distance = -1;
  for (std::size_t i = 0; i < kWindowsPalette16.size(); ++i) {
    const Rgb& p = kWindowsPalette16[i];
    const long dr = c.r - p.r, dg = c.g - p.g, db = c.b - p.b;
    // Weighted towards green, to which the eye is most sensitive.
    const long distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    // The strict comparison keeps the lower index on a tie; -1 marks that nothing has been
    // measured yet.
    if (best_distance < 0 || distance < best_distance) {
      best_distance = distance;
      best = static_cast<std::uint8_t>(i);
    }
  }
  return best;
}

IndexedIcon QuantizeIcon(const IconArt& art) {
  // Checked before the loop, which indexes the mask and the pixels by the same running number.
  if (art.image.width != kIconSize || art.image.height != kIconSize ||
      art.opaque.size() != static_cast<std::size_t>(kIconSize * kIconSize)) {
    throw std::invalid_argument("an icon picture must be 32 x 32 with a mask of the same size");
  }
  IndexedIcon icon;
  for (std::size_t i = 0; i < icon.colour.size(); ++i) {
    icon.opaque[i] = art.opaque[i];
    icon.colour[i] = art.opaque[i] ? NearestPaletteIndex(art.image.pixels[i]) : 0;
  }
  return icon;
}

namespace {
constexpr std::uint32_t kDirectoryBytes = 6 + 16;
constexpr std::uint32_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kPaletteBytes = 16 * 4;
constexpr std::uint32_t kColourRowBytes = kIconSize / 2;       // 4 bits per pixel: 16, already a multiple of 4
constexpr std::uint32_t kMaskRowBytes = (kIconSize / 8 + 3) & ~3u;  // 1 bit per pixel: 4
// (16 + 4) * 32 = 640 bytes of rows; with the header and palette the image takes 744, and the 22
// directory bytes make 766.
constexpr std::uint32_t kPlaneBytes = (kColourRowBytes + kMaskRowBytes) * kIconSize;
constexpr std::uint32_t kImageBytes = kInfoHeaderBytes + kPaletteBytes + kPlaneBytes;
}  // namespace

std::vector<std::uint8_t> EncodeIcon(const IndexedIcon& icon) {
  ByteWriter out;
  // ICONDIR
  out.U16(0);
  out.U16(1);  // icon, not cursor
  out.U16(1);  // one image
  // ICONDIRENTRY
  out.U8(kIconSize);
  out.U8(kIconSize);
  out.U8(16);  // colours
  out.U8(0);
  out.U16(1);  // planes
  out.U16(4);  // bits per pixel
  // Counts the image alone, without the directory; the next field is its offset, directly after
  // the directory.
  out.U32(kImageBytes);
  out.U32(kDirectoryBytes);
  // BITMAPINFOHEADER: the height counts the colour plane and the mask together.
  out.U32(kInfoHeaderBytes);
  out.I32(kIconSize);
  out.I32(2 * kIconSize);
  out.U16(1);
  out.U16(4);
  // Zero means uncompressed rows, so the size that follows is simply that of both planes.
  out.U32(0);
  out.U32(kPlaneBytes);
  out.I32(0);
  out.I32(0);
  out.U32(0);  // colours used: all 16 of a 4-bit palette
  out.U32(0);
  // Palette entries are stored blue first, with a fourth byte that stays zero.
  for (const Rgb& c : kWindowsPalette16) {
    out.U8(c.b);
    out.U8(c.g);
    out.U8(c.r);
    out.U8(0);
  }
  for (int y = kIconSize - 1; y >= 0; --y) {
    for (int x = 0; x < kIconSize; x += 2) {
      const std::size_t i = static_cast<std::size_t>(y * kIconSize + x);
      // The left pixel takes the high half of the byte: indices 9 and 14 give 0x9E. An index above
      // 15 would spill into its neighbour.
      out.U8(static_cast<std::uint8_t>((icon.colour[i] << 4) | icon.colour[i + 1]));
    }
  }
  for (int y = kIconSize - 1; y >= 0; --y) {
    for (int byte = 0; byte < static_cast<int>(kMaskRowBytes); ++byte) {
      std::uint8_t bits = 0;
      for (int bit = 0; bit < 8; ++bit) {
        const int x = byte * 8 + bit;
        const bool transparent = x >= kIconSize || !icon.opaque[static_cast<std::size_t>(y * kIconSize + x)];
        // A set bit means transparent, the reverse of `opaque`, and the leftmost pixel takes the
        // top bit, so x = 0 sets 0x80.
        if (transparent) bits = static_cast<std::uint8_t>(bits | (0x80 >> bit));
      }
      out.U8(bits);
    }
  }
  return out.Take();
}

}  // namespace brelmo::generator
