// Laying rendered text (non-premultiplied 0xAARRGGBB ink) over a picture.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/geometry.hpp"
#include "platform/picture/picture.hpp"

namespace brelmo::platform::text {

struct Ink {
  const std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::size_t pitch = 0;  // bytes from one row to the next
};

// Blends `ink`, its top left at `at`, over `canvas` (source over), touching no
// pixel outside `clip` or the canvas.
void BlendInk(Picture& canvas, const Ink& ink, Point at, Rect clip);

}  // namespace brelmo::platform::text
