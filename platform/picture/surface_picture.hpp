// The bridge between SDL's BMP decoder and our pictures: an owned SDL surface,
// decoding a bitmap file held in memory, and copying a surface out as 0xAARRGGBB.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/picture/picture.hpp"

struct SDL_Surface;

namespace brelmo::platform::bitmap {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decodes a whole bitmap file; throws PlatformError with SDL's reason on failure.
SurfacePtr DecodeBitmapFile(std::span<const std::uint8_t> file);

// The surface's pixels, top-down. Surfaces without an alpha channel come out opaque.
Picture PictureFromSurface(SDL_Surface* surface);

}  // namespace brelmo::platform::bitmap
