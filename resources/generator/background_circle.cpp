// The circle at the top left, where the package is dropped: a dark green
// scope in a bright rim, grey and white where the light falls (upper left),
// blue on the right and below.
#include "resources/generator/background_parts.hpp"
#include "resources/generator/deterministic_math.hpp"
#include "resources/generator/shading.hpp"

namespace brelmo::generator::background {

namespace {

Colour RimColour(Vec2 p) {
  const Vec2 d = p - kCircleCentre;
  const double r = Length(d);
  if (r == 0) return {};
  // 1 towards the upper left, -1 towards the lower right.
  const double towards_light = (-d.x - d.y) / (r * 1.41421356237);
  const Colour blue = Rgb8(46, 96, 236);
  const Colour grey = Rgb8(150, 152, 160);
  const Colour white = Rgb8(250, 250, 252);
  const Colour lit = Mix(grey, white, Smoothstep(0.55, 0.95, towards_light));
  const Colour colour = Mix(blue, lit, Smoothstep(0.05, 0.45, towards_light));
  // Rounded in section: brightest along the middle of the rim.
  const double middle = (kDiscRadius + kRimRadius) / 2;
  const double across = 1 - Clamp((r - middle) / ((kRimRadius - kDiscRadius) / 2), -1, 1) *
                                Clamp((r - middle) / ((kRimRadius - kDiscRadius) / 2), -1, 1);
  return colour * (0.72 + 0.28 * across);
}

}  // namespace

void DrawCircle(Canvas& canvas) {
  const Vec2 c = kCircleCentre;
  // The housing the rim sits in, with bolts.
  canvas.Fill(Disc(c, kRimRadius + 7), RadialGradient(c - Vec2{20, 20}, 110,
                                                      Ramp({{0, Rgb8(58, 60, 68)}, {1, Rgb8(22, 23, 28)}})));
  canvas.Fill(Ring(c, kRimRadius + 6, kRimRadius + 7), Solid(Rgb8(12, 12, 15)));
  for (int i = 0; i < 12; ++i) Rivet(canvas, Polar(c, kRimRadius + 3.5, 15 + 30 * i), 1.5, Rgb8(90, 92, 100));

  // The scope.
  canvas.Fill(Disc(c, kDiscRadius + 0.5),
              RadialGradient(c, kDiscRadius, Ramp({{0, Rgb8(22, 74, 40)}, {0.7, Rgb8(13, 54, 29)}, {1, Rgb8(6, 32, 16)}})));
  for (double r : {21.0, 43.0}) canvas.AddLight(Ring(c, r - 0.5, r + 0.5), Solid(Rgb8(18, 44, 24)));
  for (double a = 0; a < 360; a += 45) {
    canvas.AddLight(Segment(Polar(c, 8, a), Polar(c, kDiscRadius - 4, a), 0.8), Solid(Rgb8(10, 26, 14)));
  }
  // Glass glare from the light at the upper left.
  canvas.Glow(c - Vec2{26, 30}, 30, 18, Rgb8(40, 70, 50), 0.5);

  // The rim, and a dark line where it meets the glass.
  canvas.Fill(Ring(c, kDiscRadius, kRimRadius), [](Vec2 p) { return RimColour(p); });
  canvas.Fill(Ring(c, kDiscRadius - 0.6, kDiscRadius + 0.4), Solid(Rgb8(4, 14, 8)), 0.8);
}

}  // namespace brelmo::generator::background
