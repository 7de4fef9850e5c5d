// The window's background picture: a dark machine interior, 480 x 360.
#pragma once

#include "resources/generator/rgb_image.hpp"

namespace brelmo::generator {

inline constexpr int kBackgroundWidth = 480;
inline constexpr int kBackgroundHeight = 360;

RgbImage RenderBackground();

}  // namespace brelmo::generator
