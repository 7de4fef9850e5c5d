// The console on the right: the screen panel with its violet brackets, the
// violet bar with the black slot ACTIVAR lies in, and the small violet square.
#include "resources/generator/background_parts.hpp"
#include "resources/generator/shading.hpp"

namespace brelmo::generator::background {

namespace {

// Paints the console in fixed canvas pixels, each step over the last, so dark outlines come first
// and highlights later. The violet square overlaps the lower frame of the screen panel, so
// DrawVioletBar has to run after DrawScreenPanel, or that frame would cover the square's top.
const Colour kViolet = Rgb8(128, 74, 196);
const Colour kVioletLight = Rgb8(184, 140, 236);
const Colour kVioletDark = Rgb8(66, 34, 112);

// The arms run from x_edge towards x_arm, so swapping their order mirrors the bracket: 286.5 to
// 296 on the left, 457.5 to 448 on the right. The wider dark stroke goes first and shows as a rim.
void Bracket(Canvas& canvas, double x_edge, double x_arm, double y0, double y1) {
  const std::vector<Vec2> points{{x_arm, y0}, {x_edge, y0}, {x_edge, y1}, {x_arm, y1}};
  canvas.Fill(Polyline(points, 4.6), Solid(kVioletDark));
  canvas.Fill(Polyline(points, 3.2), LinearGradient({x_edge - 2, y0}, {x_edge + 2, y1},
                                                    Ramp({{0, kVioletLight}, {0.5, kViolet}, {1, kVioletDark}})));
}

}  // namespace

void DrawScreenPanel(Canvas& canvas) {
  const Box p = kScreenPanel;
  Panel(canvas, p.Grown(4), Rgb8(40, 42, 50), 2);
  canvas.Fill(Rectangle(p), LinearGradient({0, p.y0}, {0, p.y1},
                                           Ramp({{0, Rgb8(10, 46, 27)}, {0.5, Rgb8(8, 40, 23)}, {1, Rgb8(5, 30, 17)}})));
  // Scan lines and a darker frame round the glass.
  for (double y = p.y0 + 1; y < p.y1; y += 2) canvas.Multiply(Rectangle({p.x0, y, p.x1, y + 1}), Solid({0.86, 0.86, 0.86}));
  // Cutting out the box shrunk by 2 leaves a ring; at 0.8 a fifth of the scan lines still shows
  // through it.
  canvas.Fill(Subtract(Rectangle(p), Rectangle(p.Grown(-2))), Solid(Rgb8(3, 16, 9)), 0.8);
  canvas.Glow({p.x0 + 40, p.y0 + 20}, 50, 22, Rgb8(20, 50, 32), 0.35);
  Bracket(canvas, p.x0 + 3.5, p.x0 + 13, p.y0 + 4, p.y1 - 4);
  Bracket(canvas, p.x1 - 3.5, p.x1 - 13, p.y0 + 4, p.y1 - 4);
}

void DrawVioletBar(Canvas& canvas) {
  const Box bar = kVioletBar;
  canvas.Fill(Rectangle(bar.Grown(1)), Solid(Rgb8(10, 6, 16)));
  canvas.Fill(Rectangle(bar), LinearGradient({0, bar.y0}, {0, bar.y1},
                                             Ramp({{0, kVioletLight}, {0.25, kViolet}, {0.8, Rgb8(98, 52, 160)}, {1, kVioletDark}})));
  canvas.Fill(Rectangle({bar.x0, bar.y0, bar.x1, bar.y0 + 1}), Solid(Rgb8(214, 184, 248)), 0.7);
  for (double x : {bar.x0 + 5, bar.x0 + 17}) Rivet(canvas, {x + 0.5, (bar.y0 + bar.y1) / 2}, 1.8, Rgb8(170, 130, 220));

  // The slot, with a lit lower lip.
  canvas.Fill(Rectangle(kSlot), Solid(Rgb8(0, 0, 0)));
  // The pixel row just under the slot, 196 to 197, still inside the bar.
  canvas.Fill(Rectangle({kSlot.x0, kSlot.y1, kSlot.x1, kSlot.y1 + 1}), Solid(kVioletLight), 0.6);

  const Box sq = kVioletSquare;
  canvas.Fill(Rectangle(sq.Grown(1)), Solid(Rgb8(10, 6, 16)));
  Panel(canvas, sq, kViolet, 2);
  // Centred 9 in from the top left corner, so the light seems to fall from there.
  canvas.Fill(Rectangle(sq.Grown(-6)), RadialGradient({sq.x0 + 9, sq.y0 + 9}, 14,
                                                      Ramp({{0, kVioletLight}, {1, kVioletDark}})));
}

}  // namespace brelmo::generator::background
