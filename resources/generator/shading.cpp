// Shaded cylinders, panels and rivets for the generator's pictures.
#include "resources/generator/shading.hpp"

#include <algorithm>

namespace brelmo::generator {

// Draws shaded solids by laying several fills over one another on the caller's canvas, so the
// order of the fills inside each function matters. CylinderRamp gives the light across a round
// body; the upright cylinder lays it from left to right and the lying one from top to bottom.
Ramp CylinderRamp(Colour base, Colour highlight) {
  const Colour black{};
  return Ramp({{0.0, Mix(base, black, 0.55)},
               {0.12, base},
               {0.3, highlight},
               {0.42, Mix(base, highlight, 0.35)},
               {0.75, Mix(base, black, 0.3)},
               {1.0, Mix(base, black, 0.7)}});
}

void UprightCylinder(Canvas& canvas, Vec2 base, double r, double height, const CylinderStyle& style) {
  const double ry = r * style.squash;
  const double top_y = base.y - height;
  // The ellipse rounds the foot; the straight upper edge is hidden by the end face filled next.
  const Shape body = Union(Rectangle({base.x - r, top_y, base.x + r, base.y}), Ellipse(base, r, ry));
  canvas.Fill(body, LinearGradient({base.x - r, 0}, {base.x + r, 0}, CylinderRamp(style.body, style.highlight)));
  const Colour black{};
  canvas.Fill(Ellipse({base.x, top_y}, r, ry),
              LinearGradient({base.x - r, top_y - ry}, {base.x + r, top_y + ry},
                             Ramp({{0, Mix(style.top, Colour{1, 1, 1}, 0.25)}, {1, Mix(style.top, black, 0.35)}})));
  // The inner ellipse sits 0.6 lower and is 0.5 shorter, so the rim is 1.1 thick at the back and
  // vanishes at the front.
  canvas.Fill(Subtract(Ellipse({base.x, top_y}, r, ry), Ellipse({base.x, top_y + 0.6}, r - 0.8, ry - 0.5)),
              Solid(Mix(style.top, black, 0.5)), 0.5);
}

void LyingCylinder(Canvas& canvas, Box box, Colour body, Colour highlight) {
  const double radius = (box.y1 - box.y0) / 2;
  // The smaller half-side limits the corner radius, so short boxes stay valid: a 30 x 6 box gets
  // min(3, 15) * 0.6 = 1.8.
  canvas.Fill(RoundedRectangle(box, std::min(radius, (box.x1 - box.x0) / 2) * 0.6),
              LinearGradient({0, box.y0}, {0, box.y1}, CylinderRamp(body, highlight)));
}

// The absolute depth is the bevel width and must stay below half the shorter side, or the inner
// face turns inside out.
void Panel(Canvas& canvas, Box box, Colour face, double depth) {
  const Colour black{};
  const Colour light = Mix(face, Colour{1, 1, 1}, 0.25);
  const Colour dark = Mix(face, black, 0.6);
  const double d = depth < 0 ? -depth : depth;
  const Colour upper_left = depth > 0 ? light : dark;
  const Colour lower_right = depth > 0 ? dark : light;
  canvas.Fill(Rectangle(box), Solid(upper_left));
  // Covers the right and bottom edges of the first fill, with diagonal joins at the top right and
  // bottom left corners.
  canvas.Fill(Polygon({{box.x1, box.y0}, {box.x1, box.y1}, {box.x0, box.y1}, {box.x0 + d, box.y1 - d},
                       {box.x1 - d, box.y1 - d}, {box.x1 - d, box.y0 + d}}),
              Solid(lower_right));
  canvas.Fill(Rectangle({box.x0 + d, box.y0 + d, box.x1 - d, box.y1 - d}),
              LinearGradient({box.x0, box.y0}, {box.x1, box.y1},
                             Ramp({{0, Mix(face, light, 0.2)}, {1, Mix(face, black, 0.15)}})));
}

void Rivet(Canvas& canvas, Vec2 c, double r, Colour colour) {
  const Colour black{};
  canvas.Fill(Disc(c + Vec2{0.4, 0.5}, r), Solid(Mix(colour, black, 0.7)), 0.8);
  // The far edge lies about 1.57 r from the shifted centre, so t reaches 0.98 there and nearly the
  // whole ramp is used.
  canvas.Fill(Disc(c, r), RadialGradient(c - Vec2{r * 0.4, r * 0.4}, r * 1.6,
                                         Ramp({{0, Mix(colour, Colour{1, 1, 1}, 0.5)}, {1, Mix(colour, black, 0.5)}})));
}

}  // namespace brelmo::generator
