// Pictures from the bytes of compiled-in resources. Each call decodes anew and
// returns a new picture; a malformed image throws PlatformError.
#pragma once

#include <cstdint>
#include <span>

#include "platform/picture/picture.hpp"

namespace brelmo::platform {

// A whole bitmap file, starting with "BM".
Picture LoadBitmapFile(std::span<const std::uint8_t> file);

// A device-independent bitmap without file header (a bitmap resource):
// BITMAPINFOHEADER, optional colour table, then the pixel rows.
Picture LoadDeviceIndependentBitmap(std::span<const std::uint8_t> dib);

// The first image of an icon file (.ico); pixels the mask marks transparent get alpha 0.
Picture LoadIconImage(std::span<const std::uint8_t> icon_file);

}  // namespace brelmo::platform
