// The package: a green crate seen from the front and a little from the
// right and above, its grey lid on top and a round blue emblem on its front.
#include "resources/generator/package_art.hpp"

#include "resources/generator/canvas.hpp"
#include "resources/generator/shading.hpp"

namespace brelmo::generator {

namespace {

const Colour kGreen = Rgb8(52, 150, 64);
const Colour kGreenLight = Rgb8(120, 206, 110);
const Colour kGreenDark = Rgb8(22, 74, 30);
const Colour kGrey = Rgb8(150, 154, 160);
// Mixing towards black darkens a colour in proportion: 0.35 leaves 65 percent of each channel.
const Colour kBlack{};

// Later fills cover earlier ones: the posts hide the ends of the plank joints, the base strip
// hides the feet of the posts, and the grain goes over them all.
void DrawFront(Canvas& canvas, const Box& front) {
  canvas.Fill(Rectangle(front), LinearGradient({front.x0, front.y0}, {front.x1, front.y1},
                                               Ramp({{0, kGreenLight}, {0.35, kGreen}, {1, Mix(kGreen, kBlack, 0.35)}})));
  // Planks with dark joints, and corner posts.
  for (double y = front.y0 + 10; y < front.y1 - 2; y += 10) {
    // With the front at 24 to 63 the joints fall at 34, 44 and 54. The light line just beneath
    // each one makes the plank below seem to catch the light, and the loop's bound keeps both
    // lines inside the face.
    canvas.Fill(Rectangle({front.x0, y, front.x1, y + 1}), Solid(kGreenDark), 0.8);
    canvas.Fill(Rectangle({front.x0, y + 1, front.x1, y + 2}), Solid(kGreenLight), 0.35);
  }
  for (double x : {front.x0, front.x1 - 5}) {
    canvas.Fill(Rectangle({x, front.y0, x + 5, front.y1}),
                LinearGradient({x, 0}, {x + 5, 0}, Ramp({{0, kGreenLight}, {0.5, kGreen}, {1, kGreenDark}})));
  }
  canvas.Fill(Rectangle({front.x0, front.y1 - 3, front.x1, front.y1}), Solid(kGreenDark));
  canvas.Grain(Rectangle(front), 0.18, 0xC8A7Eu);
}

// Needs four corners in this order: top near, top far, bottom far, bottom near. The gradient runs
// from the near top corner to the far one, so the face darkens as it recedes.
void DrawSide(Canvas& canvas, const std::vector<Vec2>& side) {
  canvas.Fill(Polygon(side), LinearGradient(side[0], side[1],
                                            Ramp({{0, Mix(kGreen, kBlack, 0.45)}, {1, Mix(kGreen, kBlack, 0.7)}})));
  for (double t : {0.33, 0.66}) {
    // Both ends sit at the same fraction down their upright edges, so the joint slants in parallel
    // with the top and bottom of the side.
    const Vec2 a = side[0] + (side[3] - side[0]) * t;
    const Vec2 b = side[1] + (side[2] - side[1]) * t;
    canvas.Fill(Segment(a, b, 0.9), Solid(Mix(kGreenDark, kBlack, 0.4)));
  }
}

// The coordinates are fixed to match the crate in `RenderPackage`: the front lip ends at y = 24,
// where the front face begins, and reaches 2 pixels further left. Moving the crate means moving
// these too.
void DrawLid(Canvas& canvas) {
  // The lid overhangs the crate a little: a top face, a front lip and a side lip.
  const std::vector<Vec2> top{{3, 19}, {45, 19}, {60, 9}, {18, 9}};
  canvas.Fill(Polygon(top), LinearGradient({10, 9}, {50, 21},
                                           Ramp({{0, Rgb8(214, 216, 222)}, {0.5, kGrey}, {1, Rgb8(120, 124, 130)}})));
  canvas.Fill(Polyline({{20, 12}, {55, 12}}, 0.8), Solid(Rgb8(110, 112, 118)), 0.6);
  canvas.Fill(Polyline({{12, 16}, {49, 16}}, 0.8), Solid(Rgb8(110, 112, 118)), 0.6);
  canvas.Fill(Rectangle({3, 19, 45, 24}), LinearGradient({0, 19}, {0, 24},
                                                         Ramp({{0, Rgb8(190, 192, 198)}, {1, Rgb8(96, 98, 104)}})));
  canvas.Fill(Polygon({{45, 19}, {60, 9}, {60, 14}, {45, 24}}), Solid(Rgb8(88, 90, 96)));
  canvas.Fill(Segment({3.5, 19.3}, {44.5, 19.3}, 0.7), Solid(Rgb8(240, 240, 244)), 0.8);
}

void DrawEmblem(Canvas& canvas, Vec2 c) {
  // One pixel wider than the ring drawn over it, which leaves a dark outline. The ring's inner
  // radius equals that of the face, so the two meet without a gap.
  canvas.Fill(Disc(c, 11.5), Solid(Rgb8(14, 24, 60)));
  canvas.Fill(Ring(c, 8.3, 10.5), LinearGradient(c - Vec2{8, 8}, c + Vec2{8, 8},
                                                 Ramp({{0, Rgb8(170, 200, 255)}, {0.5, Rgb8(70, 120, 230)}, {1, Rgb8(26, 50, 140)}})));
  canvas.Fill(Disc(c, 8.3), RadialGradient(c - Vec2{2.5, 3}, 11,
                                           Ramp({{0, Rgb8(80, 150, 255)}, {0.6, Rgb8(30, 80, 214)}, {1, Rgb8(16, 40, 130)}})));
  // A four-pointed star on the emblem's face.
  canvas.Fill(Polygon({{c.x, c.y - 6}, {c.x + 1.1, c.y - 1.1}, {c.x + 6, c.y}, {c.x + 1.1, c.y + 1.1},
                       {c.x, c.y + 6}, {c.x - 1.1, c.y + 1.1}, {c.x - 6, c.y}, {c.x - 1.1, c.y - 1.1}}),
              Solid(Rgb8(200, 226, 255)));
  canvas.Glow(c - Vec2{3.5, 4}, 4, Rgb8(120, 160, 255), 0.5);
}

}  // namespace

// Painted from back to front. The lid must follow both faces to cover their top edges, and the
// emblem must follow the front it lies on.
RgbImage RenderPackage() {
  Canvas canvas(kPackageWidth, kPackageHeight, Colour{});
  const Box front{5, 24, 45, 63};
  // The side shares the edge x = 45 with the front, and its far edge is shifted 13 right and 9 up,
  // which gives the slanted view.
  DrawSide(canvas, {{45, 24}, {58, 15}, {58, 54}, {45, 63}});
  DrawFront(canvas, front);
  DrawLid(canvas);
  DrawEmblem(canvas, {25, 43});
  // Shadow on the floor it stands on.
  canvas.Fill(Polygon({{5, 63}, {45, 63}, {58, 54}, {62, 54}, {49, 65}, {6, 65}}), Solid(Rgb8(12, 20, 12)));
  return canvas.ToImage();
}

}  // namespace brelmo::generator
