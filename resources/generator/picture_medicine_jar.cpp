// Picture 21 (HOSPITAL): a glossy pink-red medicine jar with an olive screw
// cap and a pale pink label.
#include "resources/generator/canvas.hpp"
#include "resources/generator/item_pictures.hpp"
#include "resources/generator/shading.hpp"

namespace brelmo::generator {

RgbImage RenderMedicineJar() {
  Canvas canvas(kCategoryPictureWidth, kCategoryPictureHeight, Colour{});
  const Colour black{};
  const double cx = 33.5;

  // The faint arc in the top right corner.
  canvas.Fill(ArcBand({67, 0}, 12.4, 13.6, 90, 180), Solid(Rgb8(70, 70, 74)));

  // The short neck, partly hidden by the cap and the body's shoulders.
  canvas.Fill(Rectangle({cx - 7, 19, cx + 7, 28}),
              LinearGradient({cx - 7, 0}, {cx + 7, 0}, CylinderRamp(Rgb8(96, 34, 26), Rgb8(160, 80, 62))));

  // Shadow, then the body: rounded shoulders, straight sides, a rounded foot.
  canvas.Fill(Ellipse({cx + 2, 54.5}, 13, 2.4), Solid(Rgb8(26, 10, 12)));
  const Shape body = RoundedRectangle({cx - 11, 25, cx + 11, 55}, 8);
  canvas.Fill(body, LinearGradient({cx - 11, 0}, {cx + 11, 0},
                                   Ramp({{0, Rgb8(110, 22, 40)}, {0.18, Rgb8(214, 64, 88)}, {0.34, Rgb8(244, 120, 138)},
                                         {0.55, Rgb8(210, 58, 82)}, {0.85, Rgb8(130, 26, 46)}, {1, Rgb8(70, 12, 26)}})));
  canvas.Multiply(body, LinearGradient({0, 25}, {0, 55}, Ramp({{0, Rgb8(255, 255, 255)}, {0.8, Rgb8(235, 235, 235)},
                                                              {1, Rgb8(150, 150, 150)}})));

  // The label round its right half, shaded with the body's curve.
  const Shape label = Intersection(body, Rectangle({cx + 0.5, 35, cx + 12, 49}));
  canvas.Fill(label, LinearGradient({cx - 11, 0}, {cx + 11, 0},
                                    Ramp({{0.5, Rgb8(252, 214, 218)}, {0.75, Rgb8(236, 184, 190)}, {1, Rgb8(150, 100, 106)}})));
  canvas.Fill(Union(Rectangle({cx + 4.4, 38.5, cx + 5.6, 43.5}), Rectangle({cx + 2.5, 40.4, cx + 7.5, 41.6})),
              Solid(Rgb8(196, 40, 52)));
  for (double y : {45.5, 47.3}) canvas.Fill(Segment({cx + 2.5, y}, {cx + 8, y}, 0.6), Solid(Rgb8(150, 110, 116)));

  // Gloss: a bright highlight near the top, left of centre, and a soft reflection on the right.
  canvas.Fill(Ellipse({cx - 5, 32}, 2.2, 3.8), Solid(Rgb8(255, 255, 255)), 0.95);
  canvas.Glow({cx - 5, 32}, 6, 8, Rgb8(255, 220, 226), 0.35);
  canvas.Fill(Segment({cx + 8, 30}, {cx + 8.5, 36}, 1.0), Solid(Rgb8(255, 180, 190)), 0.4);

  // The screw cap.
  const Box cap{cx - 10, 13, cx + 10, 19};
  canvas.Fill(Union(Rectangle(cap), Ellipse({cx, cap.y1}, 10, 2)),
              LinearGradient({cap.x0, 0}, {cap.x1, 0}, CylinderRamp(Rgb8(112, 122, 42), Rgb8(186, 196, 100))));
  for (double x = cap.x0 + 2; x < cap.x1 - 1; x += 2) {
    canvas.Fill(Segment({x, cap.y0 + 1.5}, {x, cap.y1 + 1}, 0.6), Solid(Mix(Rgb8(112, 122, 42), black, 0.5)), 0.6);
  }
  canvas.Fill(Ellipse({cx, cap.y0}, 10, 2.2), LinearGradient({cap.x0, 12}, {cap.x1, 16},
                                                             Ramp({{0, Rgb8(170, 180, 86)}, {1, Rgb8(96, 104, 36)}})));
  return canvas.ToImage();
}

}  // namespace brelmo::generator
