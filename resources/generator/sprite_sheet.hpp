// The sprite sheet of the turning capsule: nine poses in three rows of three
// cells, numbered 0 to 8 from the top left, left to right, then top to bottom.
#pragma once

#include "resources/generator/rgb_image.hpp"

namespace brelmo::generator {
RgbImage RenderSpriteSheet();  // 582 x 420, cells 3x3 of 194 x 140
}  // namespace brelmo::generator
