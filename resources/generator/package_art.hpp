// The package the player drags: a green crate with a grey lid and a blue
// emblem, on black, 67 x 68.
#pragma once

#include "resources/generator/rgb_image.hpp"

namespace brelmo::generator {

inline constexpr int kPackageWidth = 67;
inline constexpr int kPackageHeight = 68;

RgbImage RenderPackage();

}  // namespace brelmo::generator
