// Picture 23 (ARTEFACTO): a dark metal ring broken open at its lower left,
// set with glowing cyan segments, a darker ring inside and a cyan crystal at
// the centre.
#include "resources/generator/canvas.hpp"
#include "resources/generator/deterministic_math.hpp"
#include "resources/generator/item_pictures.hpp"

namespace brelmo::generator {

namespace {

const Vec2 kCentre{33.5, 35};

// Metal lit from the upper left, rounded in section between two radii.
Paint RingMetal(double inner, double outer, Colour base) {
  return [inner, outer, base](Vec2 p) {
    const Vec2 d = p - kCentre;
    const double r = Length(d);
    const double towards_light = r > 0 ? (-d.x - d.y) / (r * 1.41421356237) : 0;
    const double across = Clamp((r - inner) / (outer - inner), 0, 1);
    const double bulge = 1 - (2 * across - 1) * (2 * across - 1);
    return base * (0.45 + 0.5 * bulge + 0.45 * towards_light * bulge);
  };
}

}  // namespace

RgbImage RenderArtefact() {
  Canvas canvas(kCategoryPictureWidth, kCategoryPictureHeight, Colour{});

  canvas.Fill(ArcBand({67, 0}, 12.4, 13.6, 90, 180), Solid(Rgb8(70, 70, 74)));

  // The outer ring, open between 118 and 152 degrees (the lower left).
  const double inner = 18, outer = 27;
  const Shape ring = ArcBand(kCentre, inner, outer, 152, 478);
  canvas.Fill(Grow(ring, 0.8), Solid(Rgb8(8, 8, 10)));
  canvas.Fill(ring, RingMetal(inner, outer, Rgb8(112, 116, 124)));
  canvas.Fill(Subtract(ring, Grow(ring, -0.9)), Solid(Rgb8(30, 31, 36)), 0.7);
  // Broken ends: jagged notches at both sides of the gap.
  for (double a : {152.0, 118.0}) {
    const double step = a > 140 ? 4 : -4;
    canvas.Fill(Polygon({Polar(kCentre, inner - 0.5, a), Polar(kCentre, inner + 3, a + step), Polar(kCentre, inner + 5, a),
                         Polar(kCentre, outer - 2.5, a + step * 1.2), Polar(kCentre, outer + 0.5, a)}),
                Solid(Rgb8(40, 42, 48)));
  }

  // Glowing cyan segments set into the rim.
  for (double a = 170; a < 470; a += 32) {
    canvas.Fill(ArcBand(kCentre, 21, 24, a, a + 14), Solid(Rgb8(6, 40, 50)));
    canvas.Fill(ArcBand(kCentre, 21.6, 23.4, a + 1, a + 13), Solid(Rgb8(90, 240, 255)));
    canvas.Glow(Polar(kCentre, 22.5, a + 7), 6, Rgb8(0, 120, 150), 0.45);
  }

  // The darker inner ring.
  canvas.Fill(Ring(kCentre, 10.5, 14.5), RingMetal(10.5, 14.5, Rgb8(66, 68, 76)));
  canvas.Fill(Ring(kCentre, 10, 10.8), Solid(Rgb8(12, 12, 14)));

  // The crystal: a six-sided prism with pointed ends, its facets lit from the upper left.
  const Vec2 c = kCentre;
  const Vec2 top{c.x, c.y - 8.5}, bottom{c.x + 0.5, c.y + 8.5};
  const Vec2 ul{c.x - 4.5, c.y - 3}, ur{c.x + 4.5, c.y - 3}, ll{c.x - 4, c.y + 3.5}, lr{c.x + 5, c.y + 3.5};
  const Vec2 mid_top{c.x - 0.5, c.y - 3.5}, mid_bottom{c.x, c.y + 4};
  canvas.Glow(c, 13, Rgb8(0, 140, 170), 0.6);
  canvas.Fill(Polygon({top, ul, mid_top}), Solid(Rgb8(220, 255, 255)));
  canvas.Fill(Polygon({top, mid_top, ur}), Solid(Rgb8(120, 230, 250)));
  canvas.Fill(Polygon({ul, mid_top, mid_bottom, ll}), Solid(Rgb8(110, 240, 255)));
  canvas.Fill(Polygon({mid_top, ur, lr, mid_bottom}), Solid(Rgb8(20, 170, 210)));
  canvas.Fill(Polygon({ll, mid_bottom, bottom}), Solid(Rgb8(40, 190, 225)));
  canvas.Fill(Polygon({mid_bottom, lr, bottom}), Solid(Rgb8(6, 110, 150)));
  canvas.AddLight(Segment(top, ul, 0.6), Solid(Rgb8(120, 120, 120)));
  canvas.Glow(top + Vec2{-1, 4}, 2.5, Rgb8(255, 255, 255), 0.8);
  return canvas.ToImage();
}

}  // namespace brelmo::generator
