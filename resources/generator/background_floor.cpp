// The lower half of the background: the product name on the wall, the grey
// floor line with its posts and three dark compartments, and the floor
// stretch on the right with a bolt on it and the game's title.
#include "resources/generator/background_parts.hpp"
#include "resources/generator/shading.hpp"
#include "resources/generator/stroke_font.hpp"

namespace brelmo::generator::background {

namespace {

const Colour kPost = Rgb8(196, 198, 204);

void Post(Canvas& canvas, double x0, double x1) {
  const Box post{x0, kFloorLineY, x1, 360};
  canvas.Fill(Rectangle(post), LinearGradient({x0, 0}, {x1, 0},
                                              Ramp({{0, Rgb8(228, 230, 234)}, {0.4, kPost}, {1, Rgb8(150, 152, 160)}})));
}

}  // namespace

void DrawProductName(Canvas& canvas) {
  const Shape name = FitText("Brelmo", kProductName.Grown(-1), 8.5, 0.2);
  canvas.Fill(Translate(Grow(name, 1), {3, 3}), Solid(Rgb8(0, 0, 0)), 0.75);
  canvas.Fill(Grow(name, 1.2), Solid(Rgb8(26, 32, 48)));
  canvas.Fill(name, LinearGradient({0, kProductName.y0}, {0, kProductName.y1},
                                   Ramp({{0, Rgb8(255, 255, 255)}, {0.55, Rgb8(246, 248, 252)}, {1, Rgb8(196, 204, 222)}})));
  // A thin highlight along the upper edges of the strokes.
  canvas.AddLight(Subtract(name, Translate(name, {0.8, 1.2})), Solid(Rgb8(40, 40, 40)));
}

void DrawCompartments(Canvas& canvas) {
  // Everything below the floor line starts as near-black; the right-hand floor is lit.
  canvas.Fill(Rectangle({0, kFloorLineY, 480, 360}), Solid(Rgb8(5, 5, 8)));
  for (Box compartment : {Box{0, 293, 82, 360}, Box{91, 293, 186, 360}, Box{195, 293, 290, 360}}) {
    canvas.Fill(Rectangle(compartment), LinearGradient({0, 293}, {0, 360},
                                                       Ramp({{0, Rgb8(4, 4, 7)}, {1, Rgb8(12, 12, 18)}})));
  }
  const Box floor{299, 293, 480, 360};
  canvas.Fill(Rectangle(floor), LinearGradient({0, floor.y0}, {0, floor.y1},
                                               Ramp({{0, Rgb8(22, 24, 30)}, {1, Rgb8(44, 46, 56)}})));
  // Tread plate: a diagonal grid of small raised marks.
  for (double y = 298; y < 360; y += 7) {
    for (double x = 303 + (static_cast<int>(y) % 2 == 0 ? 0 : 5); x < 478; x += 10) {
      canvas.Fill(Segment({x, y + 2}, {x + 3, y}, 1.1), Solid(Rgb8(58, 60, 70)), 0.55);
    }
  }
  canvas.Grain(Rectangle(floor), 0.3, 0xF100Bu);

  canvas.Fill(Rectangle({0, kFloorLineY, 480, kFloorLineY + 2}), Solid(Rgb8(128, 128, 130)));
  Post(canvas, 82, 91);
  Post(canvas, 186, 195);
  Post(canvas, 290, 299);
  Post(canvas, 401, 403);
}

void DrawBolt(Canvas& canvas) {
  // A hexagon-headed bolt lying on the floor, head to the left.
  const double y = 347;
  canvas.Fill(Ellipse({442, y + 7}, 28, 3), Solid(Rgb8(6, 6, 8)), 0.6);
  canvas.Fill(Rectangle({428, y - 4, 466, y + 4}), LinearGradient({0, y - 4}, {0, y + 4},
                                                                  CylinderRamp(Rgb8(120, 124, 134), Rgb8(226, 230, 238))));
  for (double x = 430; x < 465; x += 2.5) {
    canvas.Fill(Segment({x, y - 4}, {x + 1.4, y + 4}, 0.7), Solid(Rgb8(50, 52, 60)), 0.7);
  }
  canvas.Fill(Ellipse({466, y}, 1.5, 4), Solid(Rgb8(90, 94, 104)));
  const std::vector<Vec2> head{{417, y - 4}, {421, y - 8}, {429, y - 8}, {431, y - 4}, {431, y + 4},
                               {429, y + 8}, {421, y + 8}, {417, y + 4}};
  canvas.Fill(Polygon(head), LinearGradient({0, y - 8}, {0, y + 8},
                                            Ramp({{0, Rgb8(220, 224, 232)}, {0.3, Rgb8(150, 154, 164)}, {0.55, Rgb8(110, 114, 124)},
                                                  {1, Rgb8(60, 62, 70)}})));
  canvas.Fill(Segment({417.5, y - 4}, {417.5, y + 4}, 1), Solid(Rgb8(70, 72, 80)));
  canvas.Fill(Segment({419, y - 4}, {430, y - 4}, 0.6), Solid(Rgb8(200, 204, 214)), 0.6);
  canvas.Fill(Segment({419, y + 4}, {430, y + 4}, 0.6), Solid(Rgb8(40, 42, 48)), 0.6);
}

void DrawGameTitle(Canvas& canvas) {
  const Shape title = FitText("Orvane", kGameTitle, 2.1, 0.42);
  canvas.Fill(Translate(title, {1, 1}), Solid(Rgb8(0, 0, 0)), 0.8);
  canvas.Fill(title, Solid(Rgb8(206, 214, 226)));
}

}  // namespace brelmo::generator::background
