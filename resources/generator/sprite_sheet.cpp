// The nine poses of the capsule and their places on the sheet. Played 0 to 8,
// the open end swings up toward the viewer (cells 2 to 6) and on to the left
// (cells 7 and 8), and cell 8 leads straight back into cell 0.
#include "resources/generator/sprite_sheet.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "resources/generator/capsule_render.hpp"
#include "resources/generator/deterministic_math.hpp"

namespace brelmo::generator {
namespace {

constexpr int kCellWidth = 194, kCellHeight = 140, kColumns = 3, kRows = 3;
constexpr Rgb kBackground{10, 10, 10};

// Where the capsule's axis points (from the closed end to the open end): the
// angle of its shadow on the screen, counter-clockwise from the right, and
// how far it leans toward the viewer (-1 away, +1 straight at the viewer).
struct Pose {
  double screen_degrees;
  double toward_viewer;
};

constexpr std::array<Pose, kColumns * kRows> kPoses{{
    {40.0, -0.55},   // 0: diagonal, the closed end's blue disc toward the viewer
    {46.0, -0.40},   // 1: a little steeper, the disc still in view
    {52.0, -0.20},   // 2: steeper again, the disc a thin crescent
    {50.0, 0.30},    // 3: the closed end turned away, the open end tilting in
    {45.0, 0.70},    // 4: the open end faces the viewer from the upper right
    {40.0, 0.90},    // 5: the open end almost square to the viewer
    {40.0, 1.00},    // 6: straight into the open end
    {155.0, 0.55},   // 7: swung to the left, the open end facing left and out
    {187.0, -0.17},  // 8: side view, the closed end's disc just turning into view;
                     //    tipped 7 degrees, or the outline is too long for its height
}};

Vec3 AxisOf(const Pose& pose) {
  const double angle = Radians(pose.screen_degrees);
  const double flat = std::sqrt(std::max(0.0, 1.0 - pose.toward_viewer * pose.toward_viewer));
  return {flat * Cos(angle), flat * Sin(angle), pose.toward_viewer};
}

// The outline's box: 70 to 82 pixels across and 65 to 82 high, centred near
// (99, 68) of the cell, where the cell's middle falls on the window's circle.
// The sizes below are of the traced outline; its anti-aliased fringe adds up
// to a pixel, hence the margin below the upper limits.
constexpr CapsuleFrame kFrame{
    .width = kCellWidth,
    .height = kCellHeight,
    .centre_x = 99,
    .centre_y = 68,
    .fit_width = 78,
    .fit_height = 76,
    .least_width = 72,
    .least_height = 66,
    .most_width = 80.5,
    .most_height = 80,
};

}  // namespace

RgbImage RenderSpriteSheet() {
  RgbImage sheet(kCellWidth * kColumns, kCellHeight * kRows, kBackground);
  for (std::size_t cell = 0; cell < kPoses.size(); ++cell) {
    const RgbImage picture = RenderCapsule(AxisOf(kPoses[cell]), kFrame, kBackground);
    const int left = kCellWidth * static_cast<int>(cell % kColumns);
    const int top = kCellHeight * static_cast<int>(cell / kColumns);
    for (int y = 0; y < kCellHeight; ++y)
      for (int x = 0; x < kCellWidth; ++x) sheet.at(left + x, top + y) = picture.at(x, y);
  }
  return sheet;
}

}  // namespace brelmo::generator
