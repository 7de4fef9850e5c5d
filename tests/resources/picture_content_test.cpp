// What pictures 20 to 23, the package and the two icons show: a drawing on
// pure black (or a transparent ground), in its colours, inside the picture.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "resources/resources.hpp"
#include "tests/resources/resource_reader.hpp"

namespace brelmo::testing {
namespace {

using ColourTest = bool (*)(const Pixel&);

// Checks the embedded pictures by what they show. A table of cases pairs a loader with expected
// size, corners, coverage and colours, and the parameterised tests decode the picture anew and
// measure it against its case. Colours are judged by loose predicates over red, green and blue,
// counted across the whole picture and held to a minimum, so a redrawn picture passes while its
// character stays. Separate tests look at fixed places in the canister picture and the two icons.
struct ColourCount {
  const char* what;
  ColourTest test;
  int at_least;
};

// The loader is a function, so decoding happens inside the running test. A resource that fails to
// decode then fails its own tests and does not disturb the building of the case list.
struct PictureCase {
  const char* name;
  std::function<Picture()> load;
  int width;
  int height;
  std::vector<std::pair<int, int>> black_corners;  // a corner may hold part of the drawing (the faint arc)
  double least_drawn;                                // share of the picture the drawing covers at least
  std::vector<ColourCount> colours;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages.
void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

// Channels are ints, so sums such as p.r + 60 may pass 255 without wrapping. A pixel with red 200
// can never count as green, since that would need a green above 260.
bool Green(const Pixel& p) { return p.g > p.r + 60 && p.g > p.b + 40; }
bool PaleGrey(const Pixel& p) { return p.Luminance() > 190 && p.Spread() < 30; }
bool PinkRed(const Pixel& p) { return p.r > 170 && p.g < 130 && p.b < 150 && p.r > p.g + 80; }
// Green must lie between 20 below red and 60 above it, with blue more than 40 lower. (100, 100,
// 40) passes: 80 < 100, 100 < 120 and 160 > 100.
bool Olive(const Pixel& p) { return p.r > 80 && p.g > 80 && p.b + 40 < p.g && p.r < p.g + 20 && p.r + 60 > p.g; }
bool PalePink(const Pixel& p) { return p.r > 220 && p.g > 160 && p.b > 160 && p.r > p.g + 15; }
bool White(const Pixel& p) { return p.Luminance() > 235 && p.Spread() < 25; }
bool DarkRed(const Pixel& p) { return p.r > 90 && p.g < 60 && p.b < 60; }
bool Orange(const Pixel& p) { return p.r > 200 && p.g > 80 && p.g < 200 && p.b < 90; }
bool Cyan(const Pixel& p) { return p.g > 170 && p.b > 170 && p.r < 160; }
bool Brown(const Pixel& p) { return p.r > 80 && p.r < 190 && p.g > 40 && p.g < p.r - 25 && p.b < p.g; }
bool Beige(const Pixel& p) { return p.r > 170 && p.g > 150 && p.b > 100 && p.r > p.b + 30; }
// Pure black has no spread either, so the lower luminance limit is what keeps the ground from
// counting as metal.
bool MetalGrey(const Pixel& p) { return p.Luminance() > 35 && p.Luminance() < 170 && p.Spread() < 25; }
bool Blue(const Pixel& p) { return p.b > p.r + 80 && p.b > p.g + 50; }
// There is no upper limit, so white pixels count as lid too.
bool LidGrey(const Pixel& p) { return p.Luminance() > 110 && p.Spread() < 20; }

std::vector<PictureCase> Cases() {
  // The inner lambda copies id, because the outer call has long returned when a test runs the
  // loader.
  const auto dib = [](int id) { return [id] { return DecodeDib(resources::BitmapResource(id)); }; };
  // Corners are pixel coordinates, so a 67 x 68 picture ends at (66, 67). Pictures 20, 21 and 23
  // leave out the top right corner, which is therefore not required to be black.
  return {
      {"canisters_20", dib(20), 48, 48, {{0, 0}, {0, 47}, {47, 47}}, 0.4,
       {{"green plus and bands", Green, 120}, {"pale middle", PaleGrey, 80}}},
      {"medicine_jar_21", dib(21), 67, 68, {{0, 0}, {0, 67}, {66, 67}}, 0.16,
       {{"pink-red body", PinkRed, 150}, {"olive cap", Olive, 40}, {"pale pink label", PalePink, 30},
        {"white highlight", White, 4}}},
      {"workshop_parts_22", dib(22), 67, 68, {{0, 0}, {0, 67}, {66, 67}, {66, 0}}, 0.5,
       {{"red magnet and panel", DarkRed, 120}, {"glowing rods", Orange, 25}, {"cyan", Cyan, 10},
        {"wooden crate", Brown, 100}, {"beige crate and cylinder", Beige, 40}, {"white spring and caps", White, 15}}},
      {"artefact_23", dib(23), 67, 68, {{0, 0}, {0, 67}, {66, 67}}, 0.35,
       {{"cyan segments and crystal", Cyan, 80}, {"metal ring", MetalGrey, 500}}},
      {"package", [] { return DecodeBitmapFile(resources::LayoutPictureBytes(resources::LayoutPicture::Package)); },
       67, 68, {{0, 0}, {66, 0}, {0, 67}, {66, 67}}, 0.4,
       {{"green crate", Green, 900}, {"grey lid", LidGrey, 150}, {"blue emblem", Blue, 80}}},
  };
}

class ItemPicture : public ::testing::TestWithParam<PictureCase> {};

// The size is asserted first because the corner coordinates and shares below only make sense for
// that size.
TEST_P(ItemPicture, IsADrawingOnPureBlack) {
  const PictureCase& c = GetParam();
  const Picture picture = c.load();
  ASSERT_EQ(picture.width, c.width);
  ASSERT_EQ(picture.height, c.height);
  for (auto [x, y] : c.black_corners) {
    for (int dy = 0; dy < 2; ++dy) {
      for (int dx = 0; dx < 2; ++dx) {
        // Walks a 2 x 2 block inward from the corner: a coordinate of 0 counts up and any other
        // counts down. Corner (66, 67) checks columns 66 and 65 in rows 67 and 66.
        const int px = x == 0 ? x + dx : x - dx;
        const int py = y == 0 ? y + dy : y - dy;
        EXPECT_TRUE(picture.at(px, py).IsBlack()) << "corner pixel " << px << "," << py;
      }
    }
  }
  // Enough drawing, enough black ground, and the drawing centred within the picture.
  int black = 0, drawn = 0;
  double sum_x = 0, sum_y = 0;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Pixel& p = picture.at(x, y);
      // Black and drawn are not opposites: a very dark pixel that is not pure black, such as (5,
      // 5, 5), counts as neither.
      if (p.IsBlack()) ++black;
      if (p.Luminance() > 24) {
        ++drawn;
        sum_x += x;
        sum_y += y;
      }
    }
  }
  const int total = picture.width * picture.height;
  EXPECT_GT(drawn, c.least_drawn * total);
  // Integer division: 4556 / 8 gives 569 for a 67 x 68 picture.
  EXPECT_GT(black, total / 8);
  // Stops here when nothing is drawn, as the means below divide by this count.
  ASSERT_GT(drawn, 0);
  // The mean position of the drawn pixels may stray a sixth of the side: for width 67, 33.5 give
  // or take about 11.2.
  EXPECT_NEAR(sum_x / drawn, picture.width / 2.0, picture.width / 6.0);
  EXPECT_NEAR(sum_y / drawn, picture.height / 2.0, picture.height / 6.0);
}

TEST_P(ItemPicture, ShowsItsColours) {
  const Picture picture = GetParam().load();
  for (const ColourCount& colour : GetParam().colours) {
    int count = 0;
    // Predicates overlap, so one pixel may count towards several colours of a case.
    for (const Pixel& p : picture.pixels) count += colour.test(p) ? 1 : 0;
    EXPECT_GE(count, colour.at_least) << colour.what;
  }
}

TEST_P(ItemPicture, IsShadedNotFlat) {
  // A shaded rendering has many distinct colours; flat clip-art has a handful.
  const Picture picture = GetParam().load();
  std::vector<int> colours;
  // Packs the channels into one number so that colours sort and compare as ints: (1, 2, 3) becomes
  // 66051.
  for (const Pixel& p : picture.pixels) colours.push_back(p.r << 16 | p.g << 8 | p.b);
  std::sort(colours.begin(), colours.end());
  // std::unique only drops equal neighbours, so the sort has to come first.
  colours.erase(std::unique(colours.begin(), colours.end()), colours.end());
  EXPECT_GT(colours.size(), 300u);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryPicture, ItemPicture, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Looks at columns 24 to 47 of rows 0 to 13, which is 336 pixels, of which more than 60 must be
// green.
TEST(CanisterPicture, ElementTilesStandInTheTopRightCorner) {
  const Picture picture = DecodeDib(resources::BitmapResource(20));
  int green_in_corner = 0;
  for (int y = 0; y < 14; ++y) {
    for (int x = 24; x < 48; ++x) green_in_corner += Green(picture.at(x, y)) ? 1 : 0;
  }
  EXPECT_GT(green_in_corner, 60);
  // The front canister fills the left half, from near the top to near the bottom.
  for (int y : {6, 24, 42}) EXPECT_GT(picture.at(12, y).Luminance(), 24) << y;
}

TEST(WindowIcon, IsAFramedSwirlInsideATransparentMargin) {
  const Icon icon = DecodeIcon(resources::LayoutPictureBytes(resources::LayoutPicture::WindowIcon));
  int red = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The margin is two pixels wide: 0, 1, 30 and 31 on either axis. That leaves an opaque
      // square of 28 x 28.
      const bool margin = x < 2 || y < 2 || x > 29 || y > 29;
      ASSERT_EQ(icon.is_opaque(x, y), !margin) << x << "," << y;
      // Windows draws such an icon by masking the screen and then XORing in the colour plane, so a
      // non-black colour here would alter the screen behind the icon.
      if (margin) {
        ASSERT_EQ(icon.index(x, y), 0) << "the colour plane is black where the screen shows through";
      }
      const Pixel& p = icon.palette[icon.index(x, y)];
      if (!margin && p.r == 255 && p.g == 0 && p.b == 0) ++red;
    }
  }
  const auto colour_at = [&](int x, int y) { return icon.palette[icon.index(x, y)]; };
  // These points lie on the outermost opaque rows and columns, just inside the margin.
  for (auto [x, y] : {std::pair{2, 2}, std::pair{16, 2}, std::pair{29, 16}, std::pair{16, 29}, std::pair{2, 29}}) {
    const Pixel p = colour_at(x, y);
    EXPECT_TRUE(p.r == 255 && p.g == 255 && p.b == 0) << "yellow frame at " << x << "," << y;
  }
  for (auto [x, y] : {std::pair{5, 5}, std::pair{26, 5}, std::pair{5, 26}, std::pair{26, 26}}) {
    EXPECT_TRUE(colour_at(x, y).IsBlack()) << "black square at " << x << "," << y;
  }
  EXPECT_GT(red, 100);
  const Pixel spot = colour_at(15, 15);
  EXPECT_TRUE(spot.r == 0 && spot.g == 255 && spot.b == 255);
}

TEST(DragIcon, IsAWhiteGloveHoldingSomethingRedOnATransparentGround) {
  const Icon icon = DecodeIcon(resources::LayoutPictureBytes(resources::LayoutPicture::DragIcon));
  int opaque = 0, white = 0, red = 0;
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      if (!icon.is_opaque(x, y)) {
        ASSERT_EQ(icon.index(x, y), 0) << x << "," << y;
        continue;
      }
      ++opaque;
      const Pixel& p = icon.palette[icon.index(x, y)];
      white += p.r == 255 && p.g == 255 && p.b == 255;
      // Takes in dark red as well as full red, as long as green and blue are zero.
      red += p.r >= 128 && p.g == 0 && p.b == 0;
    }
  }
  for (auto [x, y] : {std::pair{0, 0}, std::pair{31, 0}, std::pair{0, 31}, std::pair{31, 31}}) {
    EXPECT_FALSE(icon.is_opaque(x, y)) << x << "," << y;
  }
  EXPECT_GT(opaque, 250);
  // The limit is 768, so at least a quarter of the icon stays transparent.
  EXPECT_LT(opaque, 32 * 32 * 3 / 4);
  EXPECT_GT(white, 120);
  EXPECT_GT(red, 40);
  EXPECT_TRUE(icon.is_opaque(16, 12)) << "the glove's middle";
}

}  // namespace
}  // namespace brelmo::testing
