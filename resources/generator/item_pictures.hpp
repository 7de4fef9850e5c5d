// The four bitmap resources shown in the category boxes, each a shaded
// rendering on pure black: 20 (48 x 48) in the boxes not chosen, and the
// category pictures 21 HOSPITAL, 22 OFICINA, 23 ARTEFACTO (67 x 68).
#pragma once

#include "resources/generator/rgb_image.hpp"

namespace brelmo::generator {

inline constexpr int kSmallPictureSize = 48;
inline constexpr int kCategoryPictureWidth = 67;
inline constexpr int kCategoryPictureHeight = 68;

RgbImage RenderCanisters();      // 20: two canisters and the tiles "H" and "g"
RgbImage RenderMedicineJar();    // 21
RgbImage RenderWorkshopParts();  // 22
RgbImage RenderArtefact();       // 23: the broken ring with the cyan crystal

}  // namespace brelmo::generator
