// The machine bay the package stands in, below the circle: small cylinders
// on a lit floor edged in magenta, and the many-coloured cable running from
// the circle towards the middle.
#include "resources/generator/background_parts.hpp"
#include "resources/generator/shading.hpp"

namespace brelmo::generator::background {

namespace {

const Colour kMagenta = Rgb8(236, 54, 212);

struct Cylinder {
  Vec2 base;
  double radius;
  double height;
  int style;
};

const CylinderStyle kStyles[] = {
    {Rgb8(70, 90, 122), Rgb8(170, 190, 220), Rgb8(110, 126, 150), 0.32},   // steel blue
    {Rgb8(142, 86, 48), Rgb8(236, 180, 120), Rgb8(170, 112, 70), 0.32},    // copper
    {Rgb8(104, 106, 116), Rgb8(214, 216, 224), Rgb8(140, 142, 150), 0.32},  // grey
};

}  // namespace

void DrawMachineBay(Canvas& canvas) {
  const Box bay{6, 154, 182, 247};
  Panel(canvas, bay, Rgb8(16, 16, 22), -3);
  // Ribs on the back wall.
  for (double x = 14; x < 176; x += 12) {
    canvas.Fill(Rectangle({x, 160, x + 3, 214}),
                LinearGradient({x, 0}, {x + 3, 0}, Ramp({{0, Rgb8(30, 30, 40)}, {1, Rgb8(10, 10, 14)}})));
  }
  // A lamp under the bay's ceiling that lights the floor.
  canvas.Fill(RoundedRectangle({34, 158, 150, 162}, 2), Solid(Rgb8(200, 190, 220)));
  canvas.Glow({92, 162}, 70, 10, Rgb8(90, 80, 110), 0.5);

  // The floor in perspective, brightest under the lamp.
  const std::vector<Vec2> floor{{22, 212}, {166, 212}, {180, 238}, {8, 238}};
  canvas.Fill(Polygon(floor), LinearGradient({0, 212}, {0, 238},
                                             Ramp({{0, Rgb8(70, 62, 84)}, {1, Rgb8(124, 108, 132)}})));
  canvas.AddLight(Polygon(floor), RadialGradient({92, 226}, 80, Ramp({{0, Rgb8(60, 52, 60)}, {1, Rgb8(0, 0, 0)}})));
  for (double t = 0.125; t < 1; t += 0.125) {
    canvas.Fill(Segment({22 + 144 * t, 212}, {8 + 172 * t, 238}, 0.7), Solid(Rgb8(50, 44, 60)), 0.6);
  }
  canvas.Fill(Segment({15, 225}, {173, 225}, 0.7), Solid(Rgb8(50, 44, 60)), 0.6);
  // Magenta edging along the front and the sides.
  canvas.Fill(Polyline({{22, 212}, {8, 238}, {180, 238}, {166, 212}}, 2.2), Solid(kMagenta));
  canvas.Fill(Rectangle({8, 238, 180, 242}), LinearGradient({0, 238}, {0, 242},
                                                            Ramp({{0, kMagenta}, {1, Rgb8(90, 16, 80)}})));
  canvas.Glow({94, 240}, 96, 7, Rgb8(120, 20, 110), 0.45);

  // The cluster of cylinders, drawn from the back of the floor to the front.
  const Cylinder cylinders[] = {
      {{30, 216}, 6, 30, 0},  {{44, 218}, 5, 22, 2},  {{140, 216}, 6, 34, 0}, {{157, 217}, 5, 26, 1},
      {{20, 224}, 6, 24, 1},  {{171, 222}, 5, 18, 2}, {{132, 228}, 5, 16, 2}, {{36, 230}, 5, 14, 0},
      {{150, 232}, 6, 20, 0}, {{17, 234}, 4, 12, 2},  {{166, 234}, 4, 10, 1}, {{48, 234}, 4, 9, 1},
  };
  for (const Cylinder& c : cylinders) {
    canvas.Fill(Ellipse(c.base + Vec2{2, 1}, c.radius + 1.5, c.radius * 0.4), Solid(Rgb8(20, 16, 24)), 0.6);
    UprightCylinder(canvas, c.base, c.radius, c.height, kStyles[c.style]);
  }
}

void DrawCable(Canvas& canvas) {
  // It leaves the circle's housing at the lower right, clear of the rim.
  const Vec2 p0 = Polar(kCircleCentre, 80, 40), p1{170, 146}, p2{178, 184}, p3{206, 188};
  const std::vector<Vec2> path = BezierPoints(p0, p1, p2, p3, 40);
  const Colour wires[] = {Rgb8(214, 40, 36), Rgb8(232, 196, 40), Rgb8(44, 186, 72),
                          Rgb8(52, 112, 232), Rgb8(238, 128, 30), Rgb8(214, 214, 220)};
  const int count = 6;
  auto offset_path = [&](double offset) {
    std::vector<Vec2> points;
    for (std::size_t i = 0; i < path.size(); ++i) {
      const Vec2 along = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
      const double length = Length(along);
      const Vec2 normal{-along.y / length, along.x / length};
      points.push_back(path[i] + normal * offset);
    }
    return points;
  };
  canvas.Fill(Polyline(offset_path(0), count * 2.2 + 2), Solid(Rgb8(6, 6, 8)), 0.7);
  for (int i = 0; i < count; ++i) {
    const double offset = (i - (count - 1) / 2.0) * 2.2;
    canvas.Fill(Polyline(offset_path(offset), 2.4), Solid(wires[i] * 0.55));
    canvas.Fill(Polyline(offset_path(offset - 0.35), 1.3), Solid(wires[i]));
    canvas.AddLight(Polyline(offset_path(offset - 0.6), 0.5), Solid(Rgb8(80, 80, 80)));
  }
  // The collar where it leaves the housing, ties round the bundle, and the socket it runs into.
  {
    const Vec2 along = path[1] - path[0];
    const Vec2 t = along * (1 / Length(along));
    const Vec2 n{-t.y, t.x};
    const double half = count * 1.1 + 2;
    const Vec2 back = path[0] - t * 4, front = path[0] + t * 3;
    canvas.Fill(Polygon({back - n * half, front - n * half, front + n * half, back + n * half}),
                LinearGradient(path[0] - n * half, path[0] + n * half,
                               Ramp({{0, Rgb8(150, 152, 160)}, {0.5, Rgb8(80, 82, 90)}, {1, Rgb8(30, 31, 36)}})));
    canvas.Fill(Segment(front - n * half, front + n * half, 0.8), Solid(Rgb8(20, 20, 24)));
  }
  for (std::size_t i : {std::size_t{12}, std::size_t{26}}) {
    const Vec2 along = path[i + 1] - path[i - 1];
    const double length = Length(along);
    const Vec2 normal{-along.y / length, along.x / length};
    const Vec2 tangent{along.x / length, along.y / length};
    canvas.Fill(Segment(path[i] - normal * 8, path[i] + normal * 8, 2.6), Solid(Rgb8(30, 30, 34)));
    canvas.Fill(Segment(path[i] - normal * 8 - tangent * 0.5, path[i] + normal * 8 - tangent * 0.5, 0.8),
                Solid(Rgb8(90, 90, 100)));
  }
  Panel(canvas, {204, 177, 222, 199}, Rgb8(54, 56, 64), 2);
  canvas.Fill(Rectangle({208, 181, 218, 195}), Solid(Rgb8(8, 8, 10)));
}

}  // namespace brelmo::generator::background
