// 32 x 32 Windows icons of 16 colours with a transparency mask: one image in
// an .ico file, colours from the standard 16-colour Windows palette.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "resources/generator/rgb_image.hpp"

namespace brelmo::generator {

inline constexpr int kIconSize = 32;

// Black, maroon, green, olive, navy, purple, teal, silver, grey, red, lime,
// yellow, blue, magenta, cyan, white: the order in which 16-colour icons index them.
extern const std::array<Rgb, 16> kWindowsPalette16;

// An icon picture as drawn: colours and, for each pixel, whether it is opaque.
struct IconArt {
  RgbImage image{kIconSize, kIconSize};
  std::vector<bool> opaque = std::vector<bool>(kIconSize * kIconSize, false);
};

// Each opaque pixel becomes its nearest palette colour; transparent pixels become black,
// as an icon's colour plane must be where the mask lets the screen through.
struct IndexedIcon {
  std::array<std::uint8_t, kIconSize * kIconSize> colour{};
  std::array<bool, kIconSize * kIconSize> opaque{};
};
IndexedIcon QuantizeIcon(const IconArt& art);
std::uint8_t NearestPaletteIndex(Rgb colour);

// ICONDIR, one ICONDIRENTRY, then BITMAPINFOHEADER (height doubled), the
// 16-entry palette, the 4-bit colour rows and the 1-bit mask rows, bottom-up,
// each row padded to four bytes: 766 bytes.
std::vector<std::uint8_t> EncodeIcon(const IndexedIcon& icon);

}  // namespace brelmo::generator
