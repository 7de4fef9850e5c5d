// The two 16-colour icons: the window's (also the program's) icon and the
// icon that follows the mouse while the package is dragged.
#pragma once

#include "resources/generator/icon_encoder.hpp"

namespace brelmo::generator {

// A red ring-shaped swirl with a small cyan spot on a black square, framed in
// yellow, inside a transparent margin.
IconArt RenderWindowIcon();

// A white-gloved hand gripping something red, on a transparent ground.
IconArt RenderDragIcon();

}  // namespace brelmo::generator
