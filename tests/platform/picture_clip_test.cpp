// The picture-clip hands out each of its 3 x 3 cells pixel for pixel and
// refuses cells it does not have.
#include "platform/picture/picture_clip.hpp"

#include <gtest/gtest.h>

#include "platform/error.hpp"
#include "tests/platform/test_pictures.hpp"

namespace brelmo::platform {
namespace {

// Cuts a patterned sheet of 582 x 420 pixels into a 3 x 3 grid and compares each cell with the
// rectangle it should cover; numbers outside 0 to 8 and grids that leave no cell must throw.
constexpr int kCellWidth = 194, kCellHeight = 140;

class SpriteSheetCell : public ::testing::TestWithParam<int> {
 protected:
  Picture sheet = testing::PatternPicture(3 * kCellWidth, 3 * kCellHeight);
  // Declared after sheet because members are initialised in order of declaration and this one
  // reads it.
  PictureClip clip{sheet, 3, 3};
};

TEST_P(SpriteSheetCell, IsTheSheetsRectangleAtItsRowAndColumn) {
  const int n = GetParam();
  const Picture cell = clip.GraphicCell(static_cast<std::int16_t>(n));
  ASSERT_EQ(cell.width(), kCellWidth);
  ASSERT_EQ(cell.height(), kCellHeight);
  // Cells count from 0 along the rows: 5 is column 2, row 1, so left is 388 and top is 140.
  const int left = kCellWidth * (n % 3), top = kCellHeight * (n / 3);
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x)
      ASSERT_EQ(cell.pixel(x, y), sheet.pixel(left + x, top + y)) << "cell " << n << " at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(AllNine, SpriteSheetCell, ::testing::Range(0, 9));

class MissingCell : public ::testing::TestWithParam<int> {};

TEST_P(MissingCell, IsRefused) {
  const PictureClip clip(testing::PatternPicture(3 * kCellWidth, 3 * kCellHeight), 3, 3);
  EXPECT_THROW(clip.GraphicCell(static_cast<std::int16_t>(GetParam())), PlatformError);
}

// -1 and 9 are the nearest misses; the last two are the ends of the 16-bit range.
INSTANTIATE_TEST_SUITE_P(OutOfRange, MissingCell, ::testing::Values(-1, 9, 10, 32767, -32768));

TEST(PictureClipShape, RefusesSheetsWithoutCells) {
  EXPECT_THROW(PictureClip(testing::PatternPicture(30, 30), 0, 3), PlatformError);
  EXPECT_THROW(PictureClip(testing::PatternPicture(30, 30), 3, -1), PlatformError);
  // Two pixels shared by three columns give cells of width 0 in integer division.
  EXPECT_THROW(PictureClip(testing::PatternPicture(2, 30), 3, 3), PlatformError);
  EXPECT_THROW(PictureClip(Picture(), 3, 3), PlatformError);
}

}  // namespace
}  // namespace brelmo::platform
