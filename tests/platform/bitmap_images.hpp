// Bitmap, bitmap-resource and icon images encoded by the tests themselves, so
// the loaders are checked against bytes laid out by hand, not by the artwork.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/picture/picture.hpp"

namespace brelmo::testing {

using Bytes = std::vector<std::uint8_t>;

// 24 bits per pixel, uncompressed, rows bottom-up (top-down when asked) and
// padded to 4 bytes: a bitmap resource (info header first) and a whole file.
Bytes Dib24(const platform::Picture& picture, bool top_down = false);
Bytes BitmapFile24(const platform::Picture& picture);

// A paletted image: each pixel an index into `palette` (0x00RRGGBB entries).
struct PalettedImage {
  int width = 0;
  int height = 0;
  int bits = 4;                       // 1, 4 or 8
  std::vector<std::uint32_t> palette;  // written as the colour table
  std::vector<std::uint8_t> indices;   // width * height, rows top-down
  bool declare_colours_used = false;   // write the palette length in the header
};
Bytes PalettedDib(const PalettedImage& image);

// An icon file whose first image is `image` with a 1-bit mask (true: the pixel
// is transparent). A `decoy` becomes the second entry, its bytes stored first,
// right after the directory, where a careless reader would look.
Bytes IconFile(const PalettedImage& image, const std::vector<bool>& transparent,
               const PalettedImage* decoy = nullptr);

// The 16 colours of the standard Windows palette, as 0x00RRGGBB.
extern const std::array<std::uint32_t, 16> kSixteenColours;

}  // namespace brelmo::testing
