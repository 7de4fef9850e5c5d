// The window icon and the drag icon, drawn at 32 x 32 and reduced to the
// 16-colour palette; a second canvas records which pixels are opaque.
#include "resources/generator/icon_art.hpp"

#include "resources/generator/canvas.hpp"

namespace brelmo::generator {

namespace {

// Draws colours and the mask side by side.
class IconCanvas {
 public:
  IconCanvas() : colour_(kIconSize, kIconSize, Colour{}), mask_(kIconSize, kIconSize, Colour{}) {}

  void Fill(const Shape& shape, const Paint& paint) {
    colour_.Fill(shape, paint);
    mask_.Fill(shape, Solid({1, 1, 1}));
  }
  // Colour only, within what is already opaque.
  void Draw(const Shape& shape, const Paint& paint, double opacity = 1) { colour_.Fill(shape, paint, opacity); }

  IconArt Finish() const {
    IconArt art;
    art.image = colour_.ToImage();
    for (int y = 0; y < kIconSize; ++y) {
      for (int x = 0; x < kIconSize; ++x) {
        art.opaque[static_cast<std::size_t>(y * kIconSize + x)] = mask_.Get(x, y).r >= 0.5;
      }
    }
    return art;
  }

 private:
  Canvas colour_;
  Canvas mask_;
};

const Colour kBlack{};
const Colour kWhite{1, 1, 1};
const Colour kSilver = Rgb8(192, 192, 192);
const Colour kGrey = Rgb8(128, 128, 128);
const Colour kRed = Rgb8(255, 0, 0);
const Colour kMaroon = Rgb8(128, 0, 0);

}  // namespace

IconArt RenderWindowIcon() {
  IconCanvas icon;
  // Yellow frame round a black square, two transparent pixels all round.
  icon.Fill(Rectangle({2, 2, 30, 30}), Solid(Rgb8(255, 255, 0)));
  icon.Draw(Subtract(Rectangle({3, 3, 29, 29}), Rectangle({4, 4, 28, 28})), Solid(Rgb8(128, 128, 0)));
  icon.Draw(Rectangle({4, 4, 28, 28}), Solid(kBlack));

  // The swirl: a red ring with three arms curling in towards the cyan spot,
  // each arm's trailing edge in shadow.
  const Vec2 c{16, 16};
  icon.Draw(Ring(c, 8.6, 11), Solid(kRed));
  icon.Draw(ArcBand(c, 8.6, 9.6, 0, 360), Solid(kMaroon));
  for (int arm = 0; arm < 3; ++arm) {
    std::vector<Vec2> spine;
    for (double t = 0; t <= 1.0001; t += 0.05) spine.push_back(Polar(c, 9.6 - 6.4 * t, arm * 120 + 140 * t));
    std::vector<Vec2> shadow;
    for (const Vec2& p : spine) shadow.push_back(p + Vec2{0.7, 0.7});
    icon.Draw(Polyline(shadow, 2.4), Solid(kMaroon));
    icon.Draw(Polyline(spine, 2.2), Solid(kRed));
  }
  icon.Draw(Rectangle({15, 15, 17, 17}), Solid(Rgb8(0, 255, 255)));
  return icon.Finish();
}

IconArt RenderDragIcon() {
  IconCanvas icon;
  // The red thing held: a handle lying across, round at both ends.
  const Shape handle = RoundedRectangle({1, 17, 31, 25}, 3.5);
  icon.Fill(Grow(handle, 1), Solid(kBlack));
  icon.Draw(handle, LinearGradient({0, 17}, {0, 25}, Ramp({{0, kRed}, {0.6, kRed}, {0.62, kMaroon}, {1, kMaroon}})));

  // The glove: a flared cuff, the back of the hand, four fingers curled over
  // the handle and the thumb folded across them.
  const Shape cuff = Polygon({{8, 1}, {25, 1}, {23, 8}, {10, 8}});
  const Shape back = RoundedRectangle({9, 7, 24, 18}, 4);
  icon.Fill(Grow(cuff, 1), Solid(kBlack));
  icon.Draw(cuff, LinearGradient({8, 0}, {25, 0}, Ramp({{0, kWhite}, {0.7, kWhite}, {0.75, kSilver}, {1, kSilver}})));
  icon.Draw(Rectangle({9, 5, 24, 6}), Solid(kGrey));
  icon.Fill(Grow(back, 1), Solid(kBlack));
  icon.Draw(back, LinearGradient({9, 0}, {24, 0}, Ramp({{0, kWhite}, {0.75, kWhite}, {0.8, kSilver}, {1, kSilver}})));
  for (int i = 0; i < 4; ++i) {
    const double x = 9 + i * 3.75;
    const Shape finger = RoundedRectangle({x, 14, x + 3.75, i == 0 || i == 3 ? 26.0 : 27.0}, 1.8);
    icon.Fill(Grow(finger, 0.9), Solid(kBlack));
    icon.Draw(finger, LinearGradient({x, 0}, {x + 3.75, 0}, Ramp({{0, kWhite}, {0.6, kWhite}, {0.7, kSilver}, {1, kSilver}})));
  }
  const Shape thumb = Segment({10, 12.5}, {16.5, 15.5}, 3.6);
  icon.Fill(Grow(thumb, 0.9), Solid(kBlack));
  icon.Draw(thumb, Solid(kWhite));
  return icon.Finish();
}

}  // namespace brelmo::generator
