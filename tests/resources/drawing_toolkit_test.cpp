// The generator's drawing toolkit: its own trigonometry against the C
// library's, anti-aliased coverage, polygon winding, and text that fills
// the box it is fitted to.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "resources/generator/canvas.hpp"
#include "resources/generator/deterministic_math.hpp"
#include "resources/generator/stroke_font.hpp"

namespace brelmo::generator {
namespace {

TEST(DeterministicMath, AgreesWithTheCLibraryOverManyTurns) {
  // Covers a little over six turns each way, so the reduction of large and negative angles is
  // tested too. The step is no simple fraction of a turn, so the samples fall at ever different
  // phases.
  for (double x = -40; x <= 40; x += 0.0137) {
    ASSERT_NEAR(Sin(x), std::sin(x), 1e-12) << x;
    ASSERT_NEAR(Cos(x), std::cos(x), 1e-12) << x;
  }
  // A step of 0.25 is exact in binary, so the grid meets both axes and the origin exactly, besides
  // all four quadrants.
  for (double y = -3; y <= 3; y += 0.25) {
    for (double x = -3; x <= 3; x += 0.25) ASSERT_NEAR(Atan2(y, x), std::atan2(y, x), 1e-12) << y << "," << x;
  }
  EXPECT_EQ(Atan2(0, 0), 0);
  // Just above the negative x axis the angle must come out near pi, and not 0 or -pi.
  EXPECT_NEAR(Atan2(1e-300, -1), kPi, 1e-12);
}

// Adds up the red of a shape filled in white: a covered pixel counts 1 and an edge pixel its
// covered fraction. The canvas must be large enough to hold the whole shape.
double CoveredArea(const Shape& shape, int size) {
  Canvas canvas(size, size, Colour{});
  canvas.Fill(shape, Solid({1, 1, 1}));
  double area = 0;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) area += canvas.Get(x, y).r;
  }
  return area;
}

TEST(Shapes, AntiAliasedAreasMatchTheGeometry) {
  EXPECT_NEAR(CoveredArea(Disc({20, 20}, 10), 40), kPi * 100, 1.0);
  EXPECT_NEAR(CoveredArea(Ring({20, 20}, 6, 12), 40), kPi * (144 - 36), 1.5);
  // The sides at 3.5 and 13.5 halve two pixel columns: 9 full and 2 half columns make 10, times 5
  // rows is 50.
  EXPECT_NEAR(CoveredArea(Rectangle({3.5, 4, 13.5, 9}), 40), 50, 0.5);
  EXPECT_NEAR(CoveredArea(Ellipse({20, 20}, 12, 5), 40), kPi * 60, 1.5);
  // Half a ring, clockwise from the right through the bottom to the left.
  EXPECT_NEAR(CoveredArea(ArcBand({20, 20}, 6, 12, 0, 180), 40), kPi * (144 - 36) / 2, 1.5);
}

TEST(Shapes, PolygonsAreFilledWhicheverWayTheirCornersRun) {
  const std::vector<Vec2> clockwise{{5, 5}, {25, 5}, {25, 15}, {5, 15}};
  const std::vector<Vec2> anticlockwise(clockwise.rbegin(), clockwise.rend());
  EXPECT_NEAR(CoveredArea(Polygon(clockwise), 30), 200, 0.5);
  EXPECT_NEAR(CoveredArea(Polygon(anticlockwise), 30), 200, 0.5);
  // Distance is negative inside a shape and positive outside.
  EXPECT_LT(Polygon(clockwise).Distance({15, 10}), 0);
  EXPECT_GT(Polygon(clockwise).Distance({15, 20}), 0);
  EXPECT_THROW(Polygon({{0, 0}, {1, 1}}), std::invalid_argument);
}

TEST(StrokeFont, FittedTextFillsItsBox) {
  const Box box{10, 8, 110, 38};
  Canvas canvas(120, 50, Colour{});
  canvas.Fill(FitText("Brelmo", box, 4, 0.2), Solid({1, 1, 1}));
  int x0 = 1000, y0 = 1000, x1 = -1, y1 = -1;
  for (int y = 0; y < 50; ++y) {
    for (int x = 0; x < 120; ++x) {
      // Counts only pixels at least half covered, so a faint fringe does not widen the measured
      // box.
      if (canvas.Get(x, y).r < 0.5) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  EXPECT_NEAR(x0, 10, 1);
  // The box ends at coordinate 110, so the last pixel column inside it is 109. The bottom edge
  // works the same way, from 38 to 37.
  EXPECT_NEAR(x1, 109, 1);
  EXPECT_NEAR(y0, 8, 1);
  EXPECT_NEAR(y1, 37, 1);
}

TEST(StrokeFont, RefusesLettersItDoesNotHaveAndEmptyText) {
  TextLayout layout;
  EXPECT_THROW(TextShape("Brelmo!", {0, 0}, layout), std::invalid_argument);
  EXPECT_THROW(TextShape("", {0, 0}, layout), std::invalid_argument);
}

}  // namespace
}  // namespace brelmo::generator
