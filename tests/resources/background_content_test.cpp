// What the background shows, measured where the window's controls expect
// each part: circle, screen panel, violet bar and slot, floor line, posts,
// and the dark areas the labels' text must read against.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "resources/resources.hpp"
#include "tests/resources/resource_reader.hpp"

namespace brelmo::testing {
namespace {

// Decoded on the first call and kept for the rest of the run, so the tests share one picture and
// references into it stay valid.
const Picture& Background() {
  static const Picture picture =
      DecodeBitmapFile(resources::LayoutPictureBytes(resources::LayoutPicture::Background));
  return picture;
}

// The lower limit on green keeps near-black pixels out, and the luminance limit keeps bright
// greens out. A pixel of 20,40,25 clears both margins, as 40 exceeds 32 and 33.
bool IsDarkGreen(const Pixel& p) { return p.g > p.r + 12 && p.g > p.b + 8 && p.g >= 20 && p.Luminance() < 90; }
// Red must stand well above green here, which keeps out pure blues such as 0,0,200.
bool IsViolet(const Pixel& p) { return p.b > p.g + 45 && p.r > p.g + 20 && p.Luminance() >= 40; }
bool IsBlue(const Pixel& p) { return p.b > p.r + 80 && p.b > p.g + 60; }
bool IsLightGrey(const Pixel& p) { return p.Luminance() > 140 && p.Spread() < 25; }

// Gives the place and its colour for a failure message. GoogleTest evaluates the streamed text
// only when a check fails, so passing pixels cost nothing.
std::string Describe(int x, int y) {
  const Pixel& p = Background().at(x, y);
  return "(" + std::to_string(x) + "," + std::to_string(y) + ") = " + std::to_string(p.r) + "," +
         std::to_string(p.g) + "," + std::to_string(p.b);
}

struct Area {
  const char* what;
  // Both ends belong to the area, so loops over it run with <=.
  int x0, y0, x1, y1;  // inclusive
  int max_luminance;
};

TEST(BackgroundPicture, CircleIsADarkGreenDiscInABrightRim) {
  const Picture& bg = Background();
  EXPECT_TRUE(IsDarkGreen(bg.at(89, 73))) << Describe(89, 73);
  const double kSqrtHalf = 0.70710678;
  // Within the disc, in every direction.
  for (double degrees = 0; degrees < 360; degrees += 30) {
    const double a = degrees * 3.14159265 / 180;
    // The largest radius stays 6 px inside the 68 px circle on which the rim is sampled.
    for (double r : {12.0, 33.0, 55.0, 62.0}) {
      const int x = static_cast<int>(std::lround(89 + r * std::cos(a)));
      const int y = static_cast<int>(std::lround(73 + r * std::sin(a)));
      EXPECT_TRUE(IsDarkGreen(bg.at(x, y))) << Describe(x, y);
    }
  }
  // The rim at 68 px: grey and white towards the upper left, blue to the right and below.
  const int ul = static_cast<int>(std::lround(68 * kSqrtHalf));
  for (auto [x, y] : {std::pair{89 - ul, 73 - ul}, std::pair{89 - ul - 1, 73 - ul + 1}}) {
    EXPECT_TRUE(IsLightGrey(bg.at(x, y))) << Describe(x, y);
  }
  for (auto [x, y] : {std::pair{89 + 68, 73}, std::pair{89, 73 + 68}, std::pair{89 + ul, 73 + ul},
                      std::pair{89 + 67, 73 - 10}, std::pair{89 - 10, 73 + 67}, std::pair{89 + 63, 73 + 25}}) {
    EXPECT_TRUE(IsBlue(bg.at(x, y))) << Describe(x, y);
  }
  // The rim ends at 71 px: just outside it is dark housing (the circle touches
  // the picture's top edge; the cable leaves the housing at the lower right).
  for (double degrees : {0, 90, 135, 180, 225, 315}) {
    const double a = degrees * 3.14159265 / 180;
    const int x = static_cast<int>(std::lround(89 + 74 * std::cos(a)));
    const int y = static_cast<int>(std::lround(73 + 74 * std::sin(a)));
    EXPECT_LT(bg.at(x, y).Luminance(), 110) << Describe(x, y);
  }
}

TEST(BackgroundPicture, ScreenPanelIsDarkGreenWithVioletBracketsAtItsEdges) {
  const Picture& bg = Background();
  for (int y : {32, 60, 100, 138}) {
    for (int x : {296, 330, 372, 420, 447}) EXPECT_TRUE(IsDarkGreen(bg.at(x, y))) << Describe(x, y);
  }
  for (int y : {30, 85, 140}) {
    // The brackets stand just outside the glass, whose sampled columns run from 296 to 447.
    EXPECT_TRUE(IsViolet(bg.at(286, y))) << Describe(286, y);
    EXPECT_TRUE(IsViolet(bg.at(457, y))) << Describe(457, y);
  }
  // Outside the panel is not green glass.
  EXPECT_FALSE(IsDarkGreen(bg.at(372, 15))) << Describe(372, 15);
  EXPECT_FALSE(IsDarkGreen(bg.at(372, 160))) << Describe(372, 160);
}

TEST(BackgroundPicture, VioletBarHoldsABlackSlotAndTheSmallSquareStandsAboveItsLeftEnd) {
  const Picture& bg = Background();
  for (auto [x, y] : {std::pair{290, 185}, std::pair{300, 195}, std::pair{380, 181}, std::pair{380, 198},
                      std::pair{465, 190}}) {
    EXPECT_TRUE(IsViolet(bg.at(x, y))) << Describe(x, y);
  }
  for (int y = 185; y <= 194; ++y) {
    // Taking the largest channel demands near black, where a luminance limit might let a dark tint
    // through. The check is fatal so that a missing slot reports one pixel and not up to 1570.
    for (int x = 307; x <= 463; ++x) ASSERT_LT(std::max({bg.at(x, y).r, bg.at(x, y).g, bg.at(x, y).b}), 16) << Describe(x, y);
  }
  for (auto [x, y] : {std::pair{283, 152}, std::pair{292, 164}, std::pair{302, 176}}) {
    EXPECT_TRUE(IsViolet(bg.at(x, y))) << Describe(x, y);
  }
  // Together with the sample at 308 this bounds the square's width: violet at 283 and 302, no
  // longer violet 6 px further out on either side.
  EXPECT_FALSE(IsViolet(bg.at(277, 164))) << Describe(277, 164);
  EXPECT_FALSE(IsViolet(bg.at(308, 164))) << Describe(308, 164);
}

TEST(BackgroundPicture, FloorLineAndPostsDivideThreeDarkCompartments) {
  const Picture& bg = Background();
  for (int x : {10, 40, 140, 240, 350, 450}) {
    const Pixel& p = bg.at(x, 291);
    EXPECT_TRUE(p.Luminance() > 90 && p.Luminance() < 180 && p.Spread() < 20) << Describe(x, 291);
    // Three rows above the line must be darker, so a broad grey area does not pass for a line.
    EXPECT_LT(bg.at(x, 288).Luminance(), p.Luminance()) << Describe(x, 288);
  }
  for (int y : {296, 320, 355}) {
    // Each post is sampled near both edges and inside. The first three repeat every 104 px, from
    // 84 to 188 to 292.
    for (int x : {84, 86, 89, 188, 190, 193, 292, 294, 297, 401, 402}) {
      EXPECT_TRUE(IsLightGrey(bg.at(x, y))) << Describe(x, y);
    }
    // Columns 4 or 5 px beyond the posts' sampled edges, which keeps the posts from growing wider.
    for (int x : {79, 93, 183, 197, 287}) EXPECT_FALSE(IsLightGrey(bg.at(x, y))) << Describe(x, y);
  }
  for (int x : {20, 45, 75, 100, 140, 180, 200, 240, 285}) {
    for (int y : {300, 330, 358}) EXPECT_LT(bg.at(x, y).Luminance(), 30) << Describe(x, y);
  }
}

TEST(BackgroundPicture, LabelsSitOnDarkGround) {
  // Each entry gives a name for the message, the inclusive corners x0, y0, x1, y1, and the highest
  // luminance allowed.
  const Area areas[] = {
      {"HOSPITAL caption", 2, 297, 80, 309, 40},   {"OFICINA caption", 99, 297, 177, 309, 40},
      {"ARTEFACTO caption", 203, 298, 281, 310, 40}, {"status text", 293, 76, 450, 112, 70},
      {"series caption", 225, 154, 265, 173, 90},    {"SAIR", 404, 319, 475, 333, 90},
  };
  const Picture& bg = Background();
  for (const Area& a : areas) {
    // The maximum and not the mean, because a single bright pixel behind a letter already hurts
    // its legibility.
    int brightest = 0;
    for (int y = a.y0; y <= a.y1; ++y) {
      for (int x = a.x0; x <= a.x1; ++x) brightest = std::max(brightest, bg.at(x, y).Luminance());
    }
    EXPECT_LE(brightest, a.max_luminance) << a.what;
  }
  // The status text's area lies in the green glass.
  for (int y = 76; y <= 112; y += 6) {
    for (int x = 293; x <= 450; x += 8) ASSERT_TRUE(IsDarkGreen(bg.at(x, y))) << Describe(x, y);
  }
}

// Starts inside out, so the first matching pixel sets all four sides. With no match x1 and y1 stay
// -1, and upper limits on them would hold for nothing, which is why the tests also check `count`.
struct Extent {
  int count = 0;
  int x0 = 10000, y0 = 10000, x1 = -1, y1 = -1;
};

// Counts the pixels in the inclusive rectangle that pass `test` and finds the box around them. The
// rectangle must lie within the picture.
template <typename Test>
Extent Measure(int x0, int y0, int x1, int y1, Test test) {
  Extent e;
  const Picture& bg = Background();
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      if (!test(bg.at(x, y))) continue;
      ++e.count;
      e.x0 = std::min(e.x0, x);
      e.y0 = std::min(e.y0, y);
      e.x1 = std::max(e.x1, x);
      e.y1 = std::max(e.y1, y);
    }
  }
  return e;
}

TEST(BackgroundPicture, ProductNameIsLargeWhiteLettersInItsPlace) {
  const auto white = [](const Pixel& p) { return p.Luminance() > 215 && p.Spread() < 40; };
  // The searched area is wider than the place allowed for the name, so letters that stray to the
  // left, right or below are measured and fail the limits.
  const Extent name = Measure(180, 200, 470, 289, white);
  EXPECT_GT(name.count, 2500);
  EXPECT_GE(name.x0, 213);
  EXPECT_LE(name.x0, 222);
  EXPECT_LE(name.x1, 402);
  EXPECT_GE(name.x1, 392);
  EXPECT_GE(name.y0, 208);
  EXPECT_LE(name.y0, 216);
  EXPECT_LE(name.y1, 272);
  EXPECT_GE(name.y1, 262);
}

TEST(BackgroundPicture, GameTitleIsSmallLightLettersAtTheBottomEdge) {
  const auto light = [](const Pixel& p) { return p.Luminance() > 150 && p.Spread() < 40; };
  const Extent title = Measure(299, 336, 400, 359, light);
  EXPECT_GT(title.count, 120);
  EXPECT_GE(title.x0, 297);
  EXPECT_LE(title.x1, 402);
  EXPECT_GE(title.y0, 340);
  EXPECT_LE(title.y1, 358);
  // Limits the height to 19 rows, since both ends are counted.
  EXPECT_LE(title.y1 - title.y0, 18);
}

TEST(BackgroundPicture, MachineBayCableAndBoltAreThere) {
  // A floor edged in magenta under the package's place.
  const auto magenta = [](const Pixel& p) { return p.r > 170 && p.b > 150 && p.g < 110; };
  const Extent edge = Measure(0, 225, 190, 250, magenta);
  EXPECT_GT(edge.count, 300);
  // The edge must begin left of column 55 and run beyond column 124, the span the package covers,
  // so that it shows on both sides.
  EXPECT_LT(edge.x0, 55);
  EXPECT_GT(edge.x1, 124);
  // Light floor pixels around the package's foot, beside it.
  const auto lit = [](const Pixel& p) { return p.Luminance() > 70; };
  EXPECT_GT(Measure(55, 224, 124, 237, lit).count, 300);
  // Cylinders stand on either side of the package.
  EXPECT_GT(Measure(10, 180, 54, 236, lit).count, 150);
  EXPECT_GT(Measure(125, 180, 180, 236, lit).count, 150);
  // The cable between the circle and the middle is many-coloured.
  const auto red = [](const Pixel& p) { return p.r > 150 && p.g < 80 && p.b < 80; };
  const auto yellow = [](const Pixel& p) { return p.r > 150 && p.g > 130 && p.b < 80; };
  const auto green = [](const Pixel& p) { return p.g > 130 && p.r < 90 && p.b < 110; };
  const auto blue = [](const Pixel& p) { return p.b > 150 && p.r < 90 && p.g < 140; };
  // The plus signs turn the lambdas into plain function pointers. Each lambda has a type of its
  // own, and the list needs a single one.
  for (auto colour : {+red, +yellow, +green, +blue}) EXPECT_GT(Measure(130, 110, 222, 200, colour).count, 20);
  // A bolt lies on the floor below SAIR.
  EXPECT_GT(Measure(404, 335, 478, 359, [](const Pixel& p) { return p.Luminance() > 120; }).count, 40);
}

TEST(BackgroundPicture, IsADarkInteriorOverall) {
  const Picture& bg = Background();
  long total = 0;
  for (const Pixel& p : bg.pixels) total += p.Luminance();
  // The mean in whole numbers. The size is cast to long so that the division stays signed.
  EXPECT_LT(total / static_cast<long>(bg.pixels.size()), 50);
}

}  // namespace
}  // namespace brelmo::testing
