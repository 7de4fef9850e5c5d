// Picture 20: two canisters seen slightly from above, the front one with a
// green plus, and the element tiles "H" and "g" in the top right corner.
#include "resources/generator/canvas.hpp"
#include "resources/generator/item_pictures.hpp"
#include "resources/generator/shading.hpp"
#include "resources/generator/stroke_font.hpp"

namespace brelmo::generator {

namespace {

struct Canister {
  double cx;
  double radius;
  double top;     // centre of the top end face
  double bottom;  // centre of the bottom edge
  double squash;
};

// The part of the canister's side between two heights, edges curving as seen from above.
Shape Band(const Canister& c, double from, double to) {
  const double ry = c.radius * c.squash;
  return Subtract(Union(Rectangle({c.cx - c.radius, from, c.cx + c.radius, to}), Ellipse({c.cx, to}, c.radius, ry)),
                  Ellipse({c.cx, from}, c.radius, ry));
}

void FillBand(Canvas& canvas, const Canister& c, double from, double to, Colour base, Colour highlight) {
  canvas.Fill(Band(c, from, to), LinearGradient({c.cx - c.radius, 0}, {c.cx + c.radius, 0}, CylinderRamp(base, highlight)));
}

void Tile(Canvas& canvas, Box frame, std::string_view letter, double cap_height, Vec2 origin) {
  canvas.Fill(Subtract(Rectangle(frame), Rectangle(frame.Grown(-0.9))), Solid(Rgb8(52, 178, 76)));
  TextLayout layout;
  layout.cap_height = cap_height;
  layout.stroke = 0.95;
  canvas.Fill(TextShape(letter, origin, layout), Solid(Rgb8(20, 128, 48)));
}

}  // namespace

RgbImage RenderCanisters() {
  Canvas canvas(kSmallPictureSize, kSmallPictureSize, Colour{});

  // The darker canister behind, on the right.
  const Canister back{29, 8, 15, 41, 0.3};
  FillBand(canvas, back, back.top, back.top + 4, Rgb8(30, 32, 34), Rgb8(80, 84, 88));
  FillBand(canvas, back, back.top + 4, back.top + 8, Rgb8(16, 60, 28), Rgb8(50, 120, 64));
  FillBand(canvas, back, back.top + 8, back.bottom - 6, Rgb8(78, 82, 80), Rgb8(136, 140, 138));
  FillBand(canvas, back, back.bottom - 6, back.bottom, Rgb8(16, 60, 28), Rgb8(50, 120, 64));
  canvas.Fill(Ellipse({back.cx, back.top}, back.radius, back.radius * back.squash), Solid(Rgb8(46, 48, 52)));

  // The front canister, filling the left half.
  const Canister front{13, 10, 4, 44, 0.3};
  canvas.Glow({front.cx, front.bottom}, 13, 5, Rgb8(30, 160, 60), 0.6);
  FillBand(canvas, front, front.top, front.top + 4, Rgb8(36, 38, 42), Rgb8(110, 114, 120));
  FillBand(canvas, front, front.top + 4, front.top + 9, Rgb8(18, 78, 34), Rgb8(70, 150, 86));
  FillBand(canvas, front, front.top + 9, front.bottom - 8, Rgb8(206, 210, 206), Rgb8(252, 252, 250));
  FillBand(canvas, front, front.bottom - 8, front.bottom, Rgb8(18, 78, 34), Rgb8(70, 150, 86));
  canvas.AddLight(Band(front, front.bottom - 4, front.bottom), Solid(Rgb8(10, 60, 20)));
  const double ry = front.radius * front.squash;
  canvas.Fill(Ellipse({front.cx, front.top}, front.radius, ry),
              LinearGradient({front.cx - 8, 0}, {front.cx + 8, 0}, Ramp({{0, Rgb8(70, 74, 80)}, {1, Rgb8(24, 26, 28)}})));
  canvas.Fill(Ellipse({front.cx, front.top}, front.radius - 3, ry - 0.8), Solid(Rgb8(18, 19, 21)));

  // The plus, shaded with the canister's curve.
  const Vec2 c{front.cx - 0.5, 24};
  const Shape plus = Union(Rectangle({c.x - 6.5, c.y - 2.2, c.x + 6.5, c.y + 2.2}),
                           Rectangle({c.x - 2.2, c.y - 6.5, c.x + 2.2, c.y + 6.5}));
  canvas.Fill(plus, LinearGradient({front.cx - front.radius, 0}, {front.cx + front.radius, 0},
                                   CylinderRamp(Rgb8(24, 150, 50), Rgb8(90, 220, 110))));

  Tile(canvas, {25, 1, 35, 13}, "H", 7, {27.4, 3.5});
  Tile(canvas, {37, 1, 47, 13}, "g", 6, {39.4, 1.1});
  return canvas.ToImage();
}

}  // namespace brelmo::generator
