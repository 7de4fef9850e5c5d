// Picture 22 (OFICINA): a heap of workshop parts seen obliquely from above:
// a horseshoe-magnet frame, stacked cylinders, glowing rods, a spring, two
// crates, a lens and a red grid panel.
#include "resources/generator/canvas.hpp"
#include "resources/generator/item_pictures.hpp"
#include "resources/generator/shading.hpp"

namespace brelmo::generator {

namespace {

const Colour kBlack{};

// A box seen from the front and above: front face, top face set back up and to the right.
void Crate(Canvas& canvas, Box front, double depth, Colour wood, Colour light, bool planks) {
  const Vec2 back{depth * 0.7, -depth * 0.6};
  canvas.Fill(Polygon({{front.x0, front.y0}, {front.x1, front.y0}, {front.x1 + back.x, front.y0 + back.y},
                       {front.x0 + back.x, front.y0 + back.y}}),
              LinearGradient({front.x0, front.y0 + back.y}, {front.x1, front.y0}, Ramp({{0, light}, {1, wood}})));
  canvas.Fill(Polygon({{front.x1, front.y0}, {front.x1 + back.x, front.y0 + back.y},
                       {front.x1 + back.x, front.y1 + back.y}, {front.x1, front.y1}}),
              Solid(Mix(wood, kBlack, 0.5)));
  canvas.Fill(Rectangle(front), LinearGradient({front.x0, front.y0}, {front.x1, front.y1},
                                               Ramp({{0, Mix(wood, light, 0.4)}, {1, Mix(wood, kBlack, 0.3)}})));
  if (planks) {
    for (double y = front.y0 + 4; y < front.y1 - 1; y += 4) {
      canvas.Fill(Segment({front.x0, y}, {front.x1, y}, 0.7), Solid(Mix(wood, kBlack, 0.6)));
    }
    canvas.Fill(Segment({front.x0 + 1, front.y0 + 1}, {front.x1 - 1, front.y1 - 1}, 1.2), Solid(Mix(wood, kBlack, 0.35)));
  }
  canvas.Fill(Subtract(Rectangle(front), Rectangle(front.Grown(-1))), Solid(Mix(wood, kBlack, 0.55)));
}

void Spring(Canvas& canvas) {
  // Coils along a curve that sweeps out to the right edge.
  const std::vector<Vec2> axis = BezierPoints({43, 40}, {50, 36}, {56, 26}, {63, 14}, 8);
  for (std::size_t i = 0; i < axis.size(); ++i) {
    const Vec2 c = axis[i];
    const double rx = 2.2 + 0.12 * static_cast<double>(i), ry = 4.2 + 0.15 * static_cast<double>(i);
    canvas.Fill(Polyline(ArcPoints(c, rx, ry, 90, 270, 10), 1.1), Solid(Rgb8(120, 124, 130)));
    canvas.Fill(Polyline(ArcPoints(c + Vec2{1.3, 0}, rx, ry, -90, 90, 10), 1.3), Solid(Rgb8(242, 244, 246)));
    canvas.Fill(Polyline(ArcPoints(c + Vec2{1.3, 0}, rx, ry, -70, -20, 4), 0.7), Solid(Rgb8(90, 230, 250)));
  }
}

}  // namespace

RgbImage RenderWorkshopParts() {
  Canvas canvas(kCategoryPictureWidth, kCategoryPictureHeight, Colour{});

  // Upright rods glowing orange at the back.
  for (double x : {22.0, 27.5, 36.0, 41.5}) canvas.Glow({x, 12}, 6, 13, Rgb8(230, 90, 10), 0.7);
  for (double x : {22.0, 27.5, 36.0, 41.5}) {
    canvas.Fill(RoundedRectangle({x - 1.3, 2, x + 1.3, 26}, 1.3),
                LinearGradient({x - 1.3, 0}, {x + 1.3, 0},
                               Ramp({{0, Rgb8(200, 80, 12)}, {0.4, Rgb8(255, 232, 150)}, {1, Rgb8(220, 100, 20)}})));
  }

  Crate(canvas, {2, 28, 21, 47}, 8, Rgb8(118, 70, 34), Rgb8(170, 112, 62), true);
  Crate(canvas, {50, 36, 63, 49}, 5, Rgb8(196, 176, 136), Rgb8(232, 218, 186), false);

  // Stacked cylinders lying across, grey and beige.
  LyingCylinder(canvas, {17, 18, 47, 24}, Rgb8(128, 132, 140), Rgb8(226, 230, 236));
  LyingCylinder(canvas, {15, 23, 44, 29}, Rgb8(176, 156, 116), Rgb8(240, 226, 190));
  LyingCylinder(canvas, {19, 28, 49, 34}, Rgb8(118, 122, 130), Rgb8(214, 218, 226));
  for (double x : {15.5, 17.5, 19.5}) canvas.Fill(Ellipse({x, x == 15.5 ? 26.0 : (x == 17.5 ? 21.0 : 31.0)}, 1.4, 3),
                                                   Solid(Rgb8(70, 72, 78)));

  // The dark red U-shaped frame, open upwards, with bright pole tips.
  const Vec2 u{32.5, 40};
  const Shape frame = Union(ArcBand(u, 5.5, 12, 0, 180),
                            Union(Rectangle({u.x - 12, 30, u.x - 5.5, u.y + 0.5}), Rectangle({u.x + 5.5, 30, u.x + 12, u.y + 0.5})));
  canvas.Fill(Grow(frame, 0.8), Solid(Rgb8(20, 4, 4)));
  canvas.Fill(frame, LinearGradient({u.x - 12, 28}, {u.x + 12, 52},
                                    Ramp({{0, Rgb8(210, 60, 56)}, {0.35, Rgb8(150, 26, 26)}, {1, Rgb8(70, 8, 10)}})));
  for (double x : {u.x - 12, u.x + 5.5}) {
    canvas.Fill(Rectangle({x, 30, x + 6.5, 33}), LinearGradient({x, 0}, {x + 6.5, 0},
                                                               CylinderRamp(Rgb8(150, 154, 160), Rgb8(240, 242, 246))));
  }

  Spring(canvas);

  // The lens at the lower left: a grey wheel with a glowing cyan centre.
  const Vec2 lens{13, 55};
  canvas.Fill(Disc(lens, 10.5), Solid(Rgb8(14, 14, 16)));
  canvas.Fill(Ring(lens, 4.5, 10), LinearGradient(lens - Vec2{8, 8}, lens + Vec2{8, 8},
                                                  Ramp({{0, Rgb8(210, 212, 218)}, {0.5, Rgb8(130, 132, 140)}, {1, Rgb8(60, 62, 68)}})));
  for (int i = 0; i < 8; ++i) canvas.Fill(Segment(Polar(lens, 5, i * 45), Polar(lens, 9.5, i * 45), 0.7), Solid(Rgb8(70, 72, 78)));
  canvas.Fill(Disc(lens, 4.5), RadialGradient(lens - Vec2{1, 1}, 5, Ramp({{0, Rgb8(200, 255, 255)}, {1, Rgb8(0, 150, 190)}})));
  canvas.Glow(lens, 7, Rgb8(40, 200, 230), 0.35);

  // The red grid panel at the lower right, a white cylindrical cap at each end.
  const std::vector<Vec2> panel{{34, 52}, {56, 47}, {59, 59}, {37, 64}};
  canvas.Fill(Polygon(panel), LinearGradient({34, 47}, {59, 64}, Ramp({{0, Rgb8(220, 50, 44)}, {1, Rgb8(120, 16, 16)}})));
  for (double t = 0.25; t < 0.99; t += 0.25) {
    canvas.Fill(Segment(panel[0] + (panel[1] - panel[0]) * t, panel[3] + (panel[2] - panel[3]) * t, 0.6),
                Solid(Rgb8(60, 6, 6)));
    canvas.Fill(Segment(panel[0] + (panel[3] - panel[0]) * t, panel[1] + (panel[2] - panel[1]) * t, 0.6),
                Solid(Rgb8(60, 6, 6)));
  }
  for (const auto& [a, b] : {std::pair{panel[0], panel[3]}, std::pair{panel[1], panel[2]}}) {
    canvas.Fill(Segment(a, b, 4.2), Solid(Rgb8(150, 152, 156)));
    canvas.Fill(Segment(a - Vec2{0.6, 0}, b - Vec2{0.6, 0}, 2.4), Solid(Rgb8(246, 246, 248)));
  }
  return canvas.ToImage();
}

}  // namespace brelmo::generator
