// Shaded building blocks shared by the pictures: round metal seen from the
// side, raised and sunk panels, rivets. Light comes from the upper left.
#pragma once

#include "resources/generator/canvas.hpp"

namespace brelmo::generator {

// Across a cylinder from its left edge (0) to its right edge (1): dark rims,
// a bright band a third of the way in, the shaded side falling off to the right.
Ramp CylinderRamp(Colour base, Colour highlight);

struct CylinderStyle {
  Colour body;
  Colour highlight;
  Colour top;          // the end face seen from above
  double squash = 0.3;  // ellipse height / width of the end faces
};

// An upright cylinder standing on `base_centre`; its top end face is shown.
void UprightCylinder(Canvas& canvas, Vec2 base_centre, double radius, double height, const CylinderStyle& style);

// A cylinder lying along the x axis with round ends seen edge-on.
void LyingCylinder(Canvas& canvas, Box box, Colour body, Colour highlight);

// A panel standing out of (depth > 0) or sunk into (depth < 0) the surface.
void Panel(Canvas& canvas, Box box, Colour face, double depth);

void Rivet(Canvas& canvas, Vec2 centre, double radius, Colour colour);

}  // namespace brelmo::generator
