// The encoders on tiny pictures whose every byte can be predicted: pixel
// order, channel order, row padding, mask bits, and the refusal of bad input.
#include <gtest/gtest.h>

#include <stdexcept>

#include "resources/generator/bmp_encoder.hpp"
#include "resources/generator/icon_encoder.hpp"

namespace brelmo::generator {
namespace {

RgbImage TwoByTwo() {
  RgbImage image(2, 2);
  image.at(0, 0) = {1, 2, 3};     // top left
  image.at(1, 0) = {4, 5, 6};     // top right
  image.at(0, 1) = {7, 8, 9};     // bottom left
  image.at(1, 1) = {10, 11, 12};  // bottom right
  return image;
}

TEST(BitmapEncoder, WritesBottomRowFirstInBlueGreenRedWithRowsPaddedToFour) {
  const auto file = EncodeBitmapFile(TwoByTwo(), 2834);
  ASSERT_EQ(file.size(), 54u + 2 * 8);
  const std::vector<std::uint8_t> rows(file.begin() + 54, file.end());
  EXPECT_EQ(rows, (std::vector<std::uint8_t>{9, 8, 7, 12, 11, 10, 0, 0, 3, 2, 1, 6, 5, 4, 0, 0}));
  const auto dib = EncodeDeviceIndependentBitmap(TwoByTwo(), 2834);
  ASSERT_EQ(dib.size(), 40u + 16);
  EXPECT_TRUE(std::equal(rows.begin(), rows.end(), dib.begin() + 40));
  EXPECT_TRUE(std::equal(dib.begin(), dib.begin() + 40, file.begin() + 14)) << "the same information header";
}

TEST(BitmapEncoder, RowBytesArePaddedToFour) {
  struct Case {
    int width;
    std::uint32_t bytes;
  };
  for (const Case& c : {Case{1, 4}, Case{2, 8}, Case{3, 12}, Case{4, 12}, Case{48, 144}, Case{67, 204},
                        Case{480, 1440}, Case{582, 1748}}) {
    EXPECT_EQ(BitmapRowBytes(c.width), c.bytes) << c.width;
  }
}

TEST(BitmapEncoder, RefusesEmptyOrInconsistentImages) {
  RgbImage inconsistent(3, 3);
  inconsistent.pixels.pop_back();
  for (const RgbImage& bad : {RgbImage(), RgbImage(0, 5), inconsistent}) {
    EXPECT_THROW(EncodeBitmapFile(bad, 0), std::invalid_argument);
    EXPECT_THROW(EncodeDeviceIndependentBitmap(bad, 0), std::invalid_argument);
  }
}

TEST(IconEncoder, PacksTwoPixelsAByteLeftFirstAndMasksTransparentPixels) {
  IndexedIcon icon;
  icon.colour[0] = 9;  // top row: red, cyan, then transparent
  icon.opaque[0] = true;
  icon.colour[1] = 14;
  icon.opaque[1] = true;
  icon.colour[31 * 32 + 31] = 15;  // bottom right: white
  icon.opaque[31 * 32 + 31] = true;
  const auto file = EncodeIcon(icon);
  ASSERT_EQ(file.size(), 766u);
  const std::size_t colour_rows = 22 + 40 + 64;
  const std::size_t mask_rows = colour_rows + 512;
  // Rows are stored bottom-up: the bottom row first, the top row last.
  EXPECT_EQ(file[colour_rows + 15], 0x0F);
  EXPECT_EQ(file[colour_rows + 31 * 16], 0x9E);
  EXPECT_EQ(file[mask_rows + 0], 0xFF);
  EXPECT_EQ(file[mask_rows + 3], 0xFE);
  EXPECT_EQ(file[mask_rows + 31 * 4], 0x3F);
  EXPECT_EQ(file[mask_rows + 31 * 4 + 1], 0xFF);
}

TEST(IconQuantizer, KeepsPaletteColoursAndBlacksOutTransparentPixels) {
  IconArt art;
  for (std::size_t i = 0; i < 16; ++i) {
    art.image.pixels[i] = kWindowsPalette16[i];
    art.opaque[i] = true;
  }
  art.image.pixels[16] = {255, 255, 255};  // white, but transparent
  art.image.pixels[17] = {250, 10, 5};     // nearly red
  art.opaque[17] = true;
  const IndexedIcon icon = QuantizeIcon(art);
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(icon.colour[i], i);
  EXPECT_EQ(icon.colour[16], 0);
  EXPECT_FALSE(icon.opaque[16]);
  EXPECT_EQ(icon.colour[17], 9);

  IconArt wrong;
  wrong.image = RgbImage(16, 16);
  EXPECT_THROW(QuantizeIcon(wrong), std::invalid_argument);
}

}  // namespace
}  // namespace brelmo::generator
