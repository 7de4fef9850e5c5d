// The capsule sprite sheet: its layout, the plain background round every
// capsule, where each pose's outline lies, and the colours that tell the
// poses apart (blue disc, orange hollow, dark brown floor, violet trim).
#include "resources/generator/sprite_sheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "resources/resources.hpp"

namespace brelmo::generator {
namespace {

constexpr int kCellWidth = 194, kCellHeight = 140, kCells = 9;
constexpr Rgb kBackground{10, 10, 10};
// Faint seams may run along the cell edges; outlines are looked for inside them.
constexpr int kEdgeMargin = 2;

const RgbImage& Sheet() {
  static const RgbImage sheet = RenderSpriteSheet();
  return sheet;
}

Rgb CellPixel(int cell, int x, int y) { return Sheet().at(kCellWidth * (cell % 3) + x, kCellHeight * (cell / 3) + y); }

struct Outline {
  int left = kCellWidth, top = kCellHeight, right = -1, bottom = -1;
  int filled = 0;  // pixels that are not background
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
  double CentreX() const { return 0.5 * (left + right); }
  double CentreY() const { return 0.5 * (top + bottom); }
};

Outline OutlineOf(int cell) {
  Outline o;
  for (int y = kEdgeMargin; y < kCellHeight - kEdgeMargin; ++y) {
    for (int x = kEdgeMargin; x < kCellWidth - kEdgeMargin; ++x) {
      if (CellPixel(cell, x, y) == kBackground) continue;
      ++o.filled;
      o.left = std::min(o.left, x);
      o.right = std::max(o.right, x);
      o.top = std::min(o.top, y);
      o.bottom = std::max(o.bottom, y);
    }
  }
  return o;
}

// The colours that the poses are told apart by.
bool BrightBlue(Rgb c) { return c.b >= 160 && c.r <= 0.45 * c.b && c.g <= 0.75 * c.b; }
bool OrangeGlow(Rgb c) { return c.r >= 190 && c.g >= 0.35 * c.r && c.g <= 0.68 * c.r && c.b <= 0.22 * c.r; }
bool DarkBrown(Rgb c) {
  return c.r >= 35 && c.r <= 110 && c.r > c.g && c.g > c.b && c.g <= 0.6 * c.r && c.b <= 0.35 * c.r;
}
bool PaleViolet(Rgb c) { return c.b >= 150 && c.r >= 120 && c.r >= 0.7 * c.b && c.g <= 0.92 * c.r && c.b > c.g + 15; }

struct Patch {
  int count = 0;
  double mean_x = 0, mean_y = 0;
};

Patch Find(int cell, bool (*colour)(Rgb)) {
  Patch p;
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      if (!colour(CellPixel(cell, x, y))) continue;
      ++p.count;
      p.mean_x += x;
      p.mean_y += y;
    }
  }
  if (p.count > 0) {
    p.mean_x /= p.count;
    p.mean_y /= p.count;
  }
  return p;
}

TEST(SpriteSheet, HoldsThreeRowsOfThreeCells) {
  EXPECT_EQ(Sheet().width, 3 * kCellWidth);
  EXPECT_EQ(Sheet().height, 3 * kCellHeight);
  EXPECT_EQ(Sheet().pixels.size(), static_cast<std::size_t>(582 * 420));
}

TEST(SpriteSheet, ComesOutTheSameOnEveryRun) {
  const RgbImage again = RenderSpriteSheet();
  EXPECT_TRUE(again.pixels == Sheet().pixels);
}

// Every cell is checked in one test: the sheet is drawn once a test program,
// and each test runs as a program of its own.

TEST(SpriteSheet, CornersOfEveryCellShowThePlainBackground) {
  constexpr int kSquare = 14;
  for (int cell = 0; cell < kCells; ++cell) {
    for (const int corner_x : {kEdgeMargin, kCellWidth - kEdgeMargin - kSquare}) {
      for (const int corner_y : {kEdgeMargin, kCellHeight - kEdgeMargin - kSquare}) {
        for (int y = corner_y; y < corner_y + kSquare; ++y) {
          for (int x = corner_x; x < corner_x + kSquare; ++x) {
            const Rgb c = CellPixel(cell, x, y);
            ASSERT_TRUE(std::abs(c.r - 10) <= 3 && std::abs(c.g - 10) <= 3 && std::abs(c.b - 10) <= 3)
                << "cell " << cell << " at (" << x << ", " << y << ") is " << int{c.r} << "," << int{c.g} << ","
                << int{c.b};
          }
        }
      }
    }
  }
}

TEST(SpriteSheet, EveryOutlineFillsItsBoxAtTheCircleCentre) {
  for (int cell = 0; cell < kCells; ++cell) {
    SCOPED_TRACE("cell " + std::to_string(cell));
    const Outline o = OutlineOf(cell);
    EXPECT_GE(o.Width(), 70);
    EXPECT_LE(o.Width(), 82);
    EXPECT_GE(o.Height(), 65);
    EXPECT_LE(o.Height(), 82);
    EXPECT_NEAR(o.CentreX(), 99.0, 8.0);
    EXPECT_NEAR(o.CentreY(), 68.0, 8.0);
    // A solid body, not a few stray pixels spanning the box.
    EXPECT_GE(o.filled, 0.55 * o.Width() * o.Height());
  }
}

TEST(SpriteSheet, EveryPoseDiffersFromEveryOther) {
  for (int a = 0; a < kCells; ++a) {
    for (int b = a + 1; b < kCells; ++b) {
      int differing = 0;
      for (int y = 0; y < kCellHeight; ++y) {
        for (int x = 0; x < kCellWidth; ++x) {
          const Rgb p = CellPixel(a, x, y), q = CellPixel(b, x, y);
          if (std::max({std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)}) > 48) ++differing;
        }
      }
      EXPECT_GE(differing, 500) << "cells " << a << " and " << b << " look alike";
    }
  }
}

// How many pixels of each telling colour a pose shows.
struct Range {
  int least, most;
};
constexpr Range kNone{0, 3};
constexpr Range kSome{40, 100000};
constexpr Range kPlenty{200, 100000};

struct ColourCase {
  int cell;
  Range blue_disc, orange_hollow, brown_floor;
};

constexpr ColourCase kColourCases[] = {
    {0, kPlenty, kNone, kNone},    // the disc turned toward the viewer
    {1, kPlenty, kNone, kNone},    // the disc still in view
    {2, {40, 300}, kNone, kNone},  // only a thin crescent of it
    {3, kNone, kNone, kNone},      // both ends edge-on or turned away
    {4, kNone, kPlenty, kNone},    // the glowing hollow
    {5, kNone, kPlenty, kNone},    // the hollow almost square on
    {6, kNone, kNone, kPlenty},    // straight in: the dark floor
    {7, kNone, kNone, kNone},      // the hollow at a slant, dark
    {8, kSome, kNone, kNone},      // the disc just turning into view
};

TEST(SpriteSheet, EachPoseShowsOnlyTheEndsThatFaceTheViewer) {
  for (const ColourCase& c : kColourCases) {
    const auto check = [&](const char* what, bool (*colour)(Rgb), Range expected) {
      const int count = Find(c.cell, colour).count;
      EXPECT_GE(count, expected.least) << what << " in cell " << c.cell;
      EXPECT_LE(count, expected.most) << what << " in cell " << c.cell;
    };
    check("blue disc", BrightBlue, c.blue_disc);
    check("orange hollow", OrangeGlow, c.orange_hollow);
    check("dark brown floor", DarkBrown, c.brown_floor);
  }
}

// Where a telling colour lies against the outline's centre: -1 left or above,
// +1 right or below, 0 either.
struct PlaceCase {
  const char* what;
  int cell;
  bool (*colour)(Rgb);
  int side_x, side_y;
};

const PlaceCase kPlaceCases[] = {
    {"closed end's disc, lower left", 0, BrightBlue, -1, +1},
    {"closed end's disc, lower left", 1, BrightBlue, -1, +1},
    {"closed end's crescent, at the bottom", 2, BrightBlue, 0, +1},
    {"closed end's violet glow, lower left", 3, PaleViolet, -1, +1},
    {"open end's hollow, upper right", 4, OrangeGlow, +1, -1},
    {"open end's hollow, upper right", 5, OrangeGlow, +1, -1},
    {"closed end's violet rim, right: swung left", 7, PaleViolet, +1, 0},
    {"closed end's disc, right", 8, BrightBlue, +1, 0},
};

TEST(SpriteSheet, EachPosePutsItsEndsWhereThePoseHasThem) {
  constexpr double kOffCentre = 4.0;
  for (const PlaceCase& c : kPlaceCases) {
    SCOPED_TRACE("cell " + std::to_string(c.cell) + ": " + c.what);
    const Outline o = OutlineOf(c.cell);
    const Patch p = Find(c.cell, c.colour);
    if (p.count == 0) {
      ADD_FAILURE() << "missing";
      continue;
    }
    if (c.side_x != 0) {
      EXPECT_GT(c.side_x * (p.mean_x - o.CentreX()), kOffCentre) << "across";
    }
    if (c.side_y != 0) {
      EXPECT_GT(c.side_y * (p.mean_y - o.CentreY()), kOffCentre) << "up or down";
    }
  }
}

TEST(SpriteSheet, StraightIntoTheOpenEndShowsADarkFloorInAGoldAndSteelRim) {
  constexpr int kCell = 6;
  const Outline o = OutlineOf(kCell);
  const int cx = static_cast<int>(o.CentreX()), cy = static_cast<int>(o.CentreY());
  for (int y = cy - 4; y <= cy + 4; ++y)
    for (int x = cx - 4; x <= cx + 4; ++x) EXPECT_TRUE(DarkBrown(CellPixel(kCell, x, y))) << x << ", " << y;

  // Mean red minus blue over a band of the rim on either side.
  const auto warmth = [&](int from_x, int to_x) {
    double sum = 0;
    int n = 0;
    for (int y = cy - 6; y <= cy + 6; ++y)
      for (int x = from_x; x <= to_x; ++x, ++n) sum += CellPixel(kCell, x, y).r - CellPixel(kCell, x, y).b;
    return sum / n;
  };
  EXPECT_GT(warmth(o.left + 3, o.left + 12), 20.0) << "the rim's left side should be gold";
  EXPECT_LT(warmth(o.right - 12, o.right - 3), -20.0) << "the rim's right side should be steel-blue";
}

// The sheet the packs carry is this rendering, stored as a bottom-up 24-bit bitmap file.
TEST(SpriteSheet, EmbeddedBitmapHoldsThisRendering) {
  const auto bytes = resources::LayoutPictureBytes(resources::LayoutPicture::SpriteSheet);
  ASSERT_EQ(bytes.size(), 734214u);
  constexpr std::size_t kPixelsAt = 54, kRowBytes = 1748;
  ASSERT_EQ(bytes[10], kPixelsAt);
  for (int y = 0; y < Sheet().height; ++y) {
    const std::size_t row = kPixelsAt + kRowBytes * static_cast<std::size_t>(Sheet().height - 1 - y);
    for (int x = 0; x < Sheet().width; ++x) {
      const std::size_t at = row + 3 * static_cast<std::size_t>(x);
      const Rgb stored{bytes[at + 2], bytes[at + 1], bytes[at]};
      ASSERT_EQ(stored, Sheet().at(x, y)) << "pixel (" << x << ", " << y << ")";
    }
  }
}

}  // namespace
}  // namespace brelmo::generator
