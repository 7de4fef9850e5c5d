// The hull plating behind everything and the machinery on the upper wall
// between the circle and the screen panel.
#include "resources/generator/background_parts.hpp"
#include "resources/generator/shading.hpp"

namespace brelmo::generator::background {

namespace {

const Colour kPlate = Rgb8(18, 20, 27);
const Colour kPipe = Rgb8(44, 54, 70);
const Colour kPipeLight = Rgb8(96, 112, 136);

void Gauge(Canvas& canvas, Vec2 c, double r, double needle_degrees) {
  canvas.Fill(Disc(c, r + 2), Solid(Rgb8(50, 52, 60)));
  canvas.Fill(Disc(c, r), RadialGradient(c, r, Ramp({{0, Rgb8(18, 26, 22)}, {1, Rgb8(6, 9, 8)}})));
  for (double a = 150; a <= 390; a += 30) {
    canvas.Fill(Segment(Polar(c, r - 3, a), Polar(c, r - 1, a), 0.8), Solid(Rgb8(150, 120, 60)));
  }
  canvas.Fill(Segment(c, Polar(c, r - 2.5, needle_degrees), 1.0), Solid(Rgb8(210, 90, 50)));
  canvas.Fill(Disc(c, 1.3), Solid(Rgb8(90, 90, 96)));
}

void Lamp(Canvas& canvas, Vec2 c, Colour colour) {
  canvas.Fill(Disc(c, 2.2), Solid(Rgb8(30, 30, 34)));
  canvas.Fill(Disc(c, 1.5), Solid(colour * 0.8));
  canvas.Glow(c, 6, colour, 0.12);
}

}  // namespace

void DrawWalls(Canvas& canvas) {
  // Hull plates with bevelled seams; the bottom row ends at the floor line.
  const double columns[] = {0, 168, 280, 480};
  const double rows[] = {0, 152, 291};
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      const Box plate{columns[column] + 1, rows[row] + 1, columns[column + 1] - 1, rows[row + 1] - 1};
      Panel(canvas, plate, kPlate, 1);
      canvas.Grain(Rectangle(plate), 0.35, 0x5EA1u + static_cast<unsigned>(row * 3 + column));
      for (Vec2 corner : {Vec2{plate.x0 + 5, plate.y0 + 5}, Vec2{plate.x1 - 5, plate.y0 + 5},
                          Vec2{plate.x0 + 5, plate.y1 - 5}, Vec2{plate.x1 - 5, plate.y1 - 5}}) {
        Rivet(canvas, corner, 1.6, Rgb8(48, 50, 58));
      }
    }
  }
  // Light from above falls off towards the floor.
  canvas.Multiply(Rectangle({0, 0, 480, 291}), LinearGradient({0, 0}, {0, 291},
                                                              Ramp({{0, Rgb8(255, 255, 255)}, {1, Rgb8(150, 150, 160)}})));
}

void DrawMachinery(Canvas& canvas) {
  // Two pipes down the upper middle wall, with flanges.
  // The right one ends above the series caption's place, left of the violet square.
  for (double x : {180.0, 262.0}) {
    const double bottom = x < 200 ? 178 : 150;
    canvas.Fill(Rectangle({x, -4, x + 10, bottom}),
                LinearGradient({x, 0}, {x + 10, 0}, CylinderRamp(kPipe, kPipeLight)));
    for (double y : {30.0, 118.0, bottom - 6}) {
      canvas.Fill(Rectangle({x - 2, y, x + 12, y + 5}),
                  LinearGradient({x - 2, 0}, {x + 12, 0}, CylinderRamp(Rgb8(60, 64, 74), Rgb8(130, 136, 150))));
    }
  }
  // A sunk instrument panel with two gauges and a row of lamps.
  Panel(canvas, {198, 16, 252, 94}, Rgb8(26, 28, 34), -2);
  Gauge(canvas, {212, 36}, 9, 250);
  Gauge(canvas, {238, 36}, 9, 330);
  Lamp(canvas, {207, 62}, Rgb8(60, 220, 90));
  Lamp(canvas, {217, 62}, Rgb8(60, 220, 90));
  Lamp(canvas, {227, 62}, Rgb8(240, 170, 40));
  Lamp(canvas, {237, 62}, Rgb8(230, 50, 40));
  for (double y = 72; y < 90; y += 4) {
    canvas.Fill(Rectangle({205, y, 245, y + 2}), Solid(Rgb8(14, 15, 18)));
  }
  // A vent grille below it.
  Panel(canvas, {198, 104, 252, 146}, Rgb8(24, 26, 32), -2);
  for (double y = 108; y < 143; y += 5) {
    canvas.Fill(Rectangle({202, y, 248, y + 3}),
                LinearGradient({0, y}, {0, y + 3}, Ramp({{0, Rgb8(6, 6, 8)}, {1, Rgb8(40, 43, 52)}})));
  }
  // A conduit under the console and one above the floor.
  LyingCylinder(canvas, {168, 272, 480, 282}, Rgb8(34, 38, 48), Rgb8(70, 78, 96));
  LyingCylinder(canvas, {0, 256, 210, 264}, Rgb8(34, 38, 48), Rgb8(70, 78, 96));
  for (double x : {30.0, 120.0, 300.0, 430.0}) {
    canvas.Fill(Rectangle({x, x < 200 ? 254.0 : 270.0, x + 5, x < 200 ? 266.0 : 284.0}), Solid(Rgb8(52, 56, 66)));
  }
}

}  // namespace brelmo::generator::background
