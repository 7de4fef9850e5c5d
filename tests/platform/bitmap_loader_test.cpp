// Bitmap files, bitmap resources and icons decode to exact pixels; malformed
// images are refused with a PlatformError, never read past their end.
#include "platform/picture/bitmap_loader.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "platform/error.hpp"
#include "tests/platform/bitmap_images.hpp"
#include "tests/platform/test_pictures.hpp"

namespace brelmo::platform {
namespace {

using testing::Bytes;
using testing::PalettedImage;

// Checks the three image loaders in two ways: images from the test encoders must come back pixel
// for pixel, and damaged ones must throw. The good cases feed a size or a palette description to
// an encoder and compare the loader's picture with the source. Most malformed cases start from a
// good image, change it in place, often through the two little-endian patch helpers, and hand it
// to the loader the case names. The helpers do not grow the vector, so a patched offset must
// already lie inside it. A last test loads the unedited images.
void Patch32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}
void Patch16(Bytes& bytes, std::size_t at, std::uint16_t value) {
  bytes[at] = static_cast<std::uint8_t>(value);
  bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

struct Size {
  int width;
  int height;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }
// GoogleTest accepts only letters, digits and underscores in these names and needs them unique
// within the suite; Size{67, 68} becomes 67x68.
std::string SizeName(const ::testing::TestParamInfo<Size>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

// Widths 1 to 4 give every amount of row padding; 67 x 68 and 48 x 48 are the
// category pictures.
class TrueColourBitmap : public ::testing::TestWithParam<Size> {
 protected:
  Picture expected = testing::PatternPicture(GetParam().width, GetParam().height);
};

// Dib24 fills row padding with 0xEE, so where rows are padded, a reader that gets the row length
// wrong picks up those bytes or loses its place, and the comparison fails.
TEST_P(TrueColourBitmap, ResourceWithoutFileHeaderDecodesExactly) {
  EXPECT_EQ(LoadDeviceIndependentBitmap(testing::Dib24(expected)), expected);
}

TEST_P(TrueColourBitmap, TopDownResourceDecodesExactly) {
  EXPECT_EQ(LoadDeviceIndependentBitmap(testing::Dib24(expected, true)), expected);
}

TEST_P(TrueColourBitmap, BitmapFileDecodesExactly) {
  EXPECT_EQ(LoadBitmapFile(testing::BitmapFile24(expected)), expected);
}

// Rows of 1, 2, 3 and 4 pixels take 3, 6, 9 and 12 bytes and so need 1, 2, 3 and 0 bytes of
// padding. The sizes that are not square would expose a swapped width and height.
INSTANTIATE_TEST_SUITE_P(Sizes, TrueColourBitmap,
                         ::testing::Values(Size{1, 1}, Size{2, 3}, Size{3, 2}, Size{4, 4}, Size{5, 7}, Size{48, 48},
                                           Size{67, 68}),
                         SizeName);

// Steps of 7 through 16 colours visit each one before repeating, and the XOR with i << 4 alters
// the blue byte, so the table differs from the standard palette: entry 1 is 0x00FF00 ^ 0x10 =
// 0x00FF10. The colour count must be above 0 for the modulo, and at most 2 to the power of bits so
// that the indices fit.
PalettedImage Paletted(int width, int height, int bits, std::size_t colours, bool declare) {
  PalettedImage image{width, height, bits, {}, {}, declare};
  for (std::size_t i = 0; i < colours; ++i) image.palette.push_back(testing::kSixteenColours[(i * 7 + 3) % 16] ^ (i << 4));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.indices.push_back(static_cast<std::uint8_t>((x * 3 + y * 5) % colours));
  return image;
}

// Palette entries leave the top byte 0, so the OR only adds full opacity.
Argb Expected(const PalettedImage& image, int x, int y) {
  return 0xFF000000u | image.palette[image.indices[y * image.width + x]];
}

struct PaletteCase {
  const char* name;
  int bits;
  std::size_t colours;
  bool declared;  // a short table only works if the reader honours the count
};
void PrintTo(const PaletteCase& c, std::ostream* os) { *os << c.name; }

class PalettedBitmap : public ::testing::TestWithParam<PaletteCase> {};

// The pixels follow the colour table: a wrong table length shifts every pixel.
TEST_P(PalettedBitmap, PixelsAreFoundAfterTheColourTable) {
  const PaletteCase& c = GetParam();
  // Thirteen pixels do not fill a row evenly: at 4 bits they take 6.5 bytes, stored in 8, and at 1
  // bit they take 13 bits, stored in 4 bytes.
  const PalettedImage image = Paletted(13, 9, c.bits, c.colours, c.declared);
  const Picture picture = LoadDeviceIndependentBitmap(testing::PalettedDib(image));
  ASSERT_EQ(picture.width(), 13);
  ASSERT_EQ(picture.height(), 9);
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 13; ++x) ASSERT_EQ(picture.pixel(x, y), Expected(image, x, y)) << x << "," << y;
}

// With 5 declared colours the pixels begin at 40 + 20 = 60; a reader assuming 16 entries would
// look at 104. For 3 colours of 8 bits it is 52 against 1064.
INSTANTIATE_TEST_SUITE_P(Tables, PalettedBitmap,
                         ::testing::Values(PaletteCase{"full_16_of_4_bits", 4, 16, false},
                                           PaletteCase{"declared_5_of_4_bits", 4, 5, true},
                                           PaletteCase{"declared_3_of_8_bits", 8, 3, true},
                                           PaletteCase{"full_2_of_1_bit", 1, 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The pattern is lopsided: two columns on the left, one on the right, the top row but not the
// whole bottom row. A mask read upside down or mirrored therefore gives wrong pixels. Inside, (3,
// 3) is masked since 21 + 9 = 30 divides by 5, and (3, 1) with 24 is not.
bool Masked(int x, int y, int width) { return x < 2 || y == 0 || x == width - 1 || (x * 7 + y * 3) % 5 == 0; }

struct IconCase {
  const char* name;
  int size;
  bool with_decoy;
};
void PrintTo(const IconCase& c, std::ostream* os) { *os << c.name; }

class SixteenColourIcon : public ::testing::TestWithParam<IconCase> {};

TEST_P(SixteenColourIcon, ColoursExactAndMaskedPixelsTransparent) {
  const IconCase& c = GetParam();
  PalettedImage image{c.size, c.size, 4, {testing::kSixteenColours.begin(), testing::kSixteenColours.end()}, {}};
  std::vector<bool> transparent;
  for (int y = 0; y < c.size; ++y)
    for (int x = 0; x < c.size; ++x) {
      // Masked pixels get colour indices too, so their transparency has to come from the mask.
      image.indices.push_back(static_cast<std::uint8_t>((x + 2 * y) % 16));
      transparent.push_back(Masked(x, y, c.size));
    }
  // The decoy is 8 x 8 and all index 15, so a loader that picks it fails at the size check below.
  PalettedImage decoy{8, 8, 4, {testing::kSixteenColours.begin(), testing::kSixteenColours.end()},
                      std::vector<std::uint8_t>(64, 15)};

  const Picture picture = LoadIconImage(testing::IconFile(image, transparent, c.with_decoy ? &decoy : nullptr));
  ASSERT_EQ(picture.width(), c.size);
  ASSERT_EQ(picture.height(), c.size);
  for (int y = 0; y < c.size; ++y)
    for (int x = 0; x < c.size; ++x) {
      if (Masked(x, y, c.size))
        ASSERT_EQ(picture.pixel(x, y) >> 24, 0u) << x << "," << y;
      else
        ASSERT_EQ(picture.pixel(x, y), Expected(image, x, y)) << x << "," << y;
    }
}

// 20 and 48 px rows of mask are padded (to 4 and 8 bytes); 32 px is the window icon.
INSTANTIATE_TEST_SUITE_P(Sizes, SixteenColourIcon,
                         ::testing::Values(IconCase{"icon_32", 32, false}, IconCase{"icon_16", 16, false},
                                           IconCase{"icon_20", 20, false}, IconCase{"icon_48", 48, false},
                                           IconCase{"first_of_two_entries", 32, true}),
                         [](const auto& info) { return std::string(info.param.name); });

enum class Loader { File, Resource, Icon };

struct MalformedCase {
  const char* name;
  Loader loader;
  std::function<Bytes()> bytes;
};
void PrintTo(const MalformedCase& c, std::ostream* os) { *os << c.name; }

Bytes GoodDib() { return testing::Dib24(testing::PatternPicture(67, 68)); }
Bytes GoodFile() { return testing::BitmapFile24(testing::PatternPicture(67, 68)); }
// The result is 22 bytes of directory, then 40 of header, 64 of palette, 512 of colour rows and
// 128 of mask, 766 bytes in all.
Bytes GoodIcon() {
  PalettedImage image{32, 32, 4, {testing::kSixteenColours.begin(), testing::kSixteenColours.end()},
                      std::vector<std::uint8_t>(32 * 32, 3)};
  return testing::IconFile(image, std::vector<bool>(32 * 32, false));
}
Bytes GoodPaletted() { return testing::PalettedDib(Paletted(8, 8, 4, 16, false)); }
// Captures the function pointer and the edit by value. Each call encodes a fresh image when the
// test runs, so one case's edit cannot reach another.
template <typename Edit>
std::function<Bytes()> Edited(Bytes (*good)(), Edit edit) {
  return [good, edit] {
    Bytes b = good();
    edit(b);
    return b;
  };
}
// Holds for GoodIcon, which passes no decoy; a second entry would move the first stored image to
// 38.
constexpr std::size_t kIconImage = 6 + 16;  // the one image follows the directory

// Offsets in a resource count from the info header, while a file has 14 bytes before it. In an
// icon the entry at 6 keeps its image's length at + 8 and its offset at + 12. The huge case needs
// 90000 * 30000 bytes, more than a signed 32-bit integer holds. In icon_mask_cut_short the order
// counts: the vector is shortened first, so the length then written, 740, matches the bytes left
// and only the mask is short.
const MalformedCase kMalformed[] = {
    {"file_empty", Loader::File, [] { return Bytes{}; }},
    {"file_without_magic", Loader::File, Edited(GoodFile, [](Bytes& b) { b[0] = 'X'; })},
    {"file_rows_cut_short", Loader::File, Edited(GoodFile, [](Bytes& b) { b.resize(b.size() - 100); })},
    {"file_pixels_beyond_end", Loader::File, Edited(GoodFile, [](Bytes& b) { Patch32(b, 10, static_cast<std::uint32_t>(b.size() + 8)); })},
    {"file_pixels_inside_header", Loader::File, Edited(GoodFile, [](Bytes& b) { Patch32(b, 10, 20); })},
    {"resource_empty", Loader::Resource, [] { return Bytes{}; }},
    {"resource_header_cut_short", Loader::Resource, Edited(GoodDib, [](Bytes& b) { b.resize(20); })},
    {"resource_last_byte_missing", Loader::Resource, Edited(GoodDib, [](Bytes& b) { b.pop_back(); })},
    {"resource_zero_width", Loader::Resource, Edited(GoodDib, [](Bytes& b) { Patch32(b, 4, 0); })},
    {"resource_zero_height", Loader::Resource, Edited(GoodDib, [](Bytes& b) { Patch32(b, 8, 0); })},
    {"resource_huge_size_few_bytes", Loader::Resource, Edited(GoodDib, [](Bytes& b) { Patch32(b, 4, 30000); Patch32(b, 8, 30000); })},
    {"resource_width_wider_than_rows", Loader::Resource, Edited(GoodDib, [](Bytes& b) { Patch32(b, 4, 200); })},
    {"resource_5_bits_per_pixel", Loader::Resource, Edited(GoodDib, [](Bytes& b) { Patch16(b, 14, 5); })},
    {"resource_two_planes", Loader::Resource, Edited(GoodDib, [](Bytes& b) { Patch16(b, 12, 2); })},
    {"resource_jpeg_compression", Loader::Resource, Edited(GoodDib, [](Bytes& b) { Patch32(b, 16, 4); })},
    {"resource_unknown_header_size", Loader::Resource, Edited(GoodDib, [](Bytes& b) { Patch32(b, 0, 20); })},
    {"resource_colour_table_too_long", Loader::Resource, Edited(GoodPaletted, [](Bytes& b) { Patch32(b, 32, 300); })},
    {"icon_empty", Loader::Icon, [] { return Bytes{}; }},
    {"icon_of_a_cursor", Loader::Icon, Edited(GoodIcon, [](Bytes& b) { Patch16(b, 2, 2); })},
    {"icon_without_images", Loader::Icon, Edited(GoodIcon, [](Bytes& b) { Patch16(b, 4, 0); })},
    {"icon_image_beyond_file", Loader::Icon, Edited(GoodIcon, [](Bytes& b) { Patch32(b, 6 + 12, static_cast<std::uint32_t>(b.size())); })},
    {"icon_image_longer_than_file", Loader::Icon, Edited(GoodIcon, [](Bytes& b) { Patch32(b, 6 + 8, static_cast<std::uint32_t>(b.size())); })},
    {"icon_mask_cut_short", Loader::Icon, Edited(GoodIcon, [](Bytes& b) { b.resize(b.size() - 4); Patch32(b, 6 + 8, static_cast<std::uint32_t>(b.size() - kIconImage)); })},
    {"icon_odd_image_height", Loader::Icon, Edited(GoodIcon, [](Bytes& b) { Patch32(b, kIconImage + 8, 63); })},
    {"icon_png_image", Loader::Icon, Edited(GoodIcon, [](Bytes& b) { b[kIconImage] = 0x89; b[kIconImage + 1] = 'P'; b[kIconImage + 2] = 'N'; b[kIconImage + 3] = 'G'; })},
};

class MalformedImage : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedImage, IsRefusedWithPlatformError) {
  const Bytes bytes = GetParam().bytes();
  switch (GetParam().loader) {
    case Loader::File: EXPECT_THROW(LoadBitmapFile(bytes), PlatformError); break;
    case Loader::Resource: EXPECT_THROW(LoadDeviceIndependentBitmap(bytes), PlatformError); break;
    case Loader::Icon: EXPECT_THROW(LoadIconImage(bytes), PlatformError); break;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, MalformedImage, ::testing::ValuesIn(kMalformed),
                         [](const auto& info) { return std::string(info.param.name); });

// The cases above must fail for what they change, not because the image they
// start from is itself refused.
TEST(MalformedImageBase, UnchangedImagesLoad) {
  EXPECT_NO_THROW(LoadBitmapFile(GoodFile()));
  EXPECT_NO_THROW(LoadDeviceIndependentBitmap(GoodDib()));
  EXPECT_NO_THROW(LoadIconImage(GoodIcon()));
  EXPECT_NO_THROW(LoadDeviceIndependentBitmap(GoodPaletted()));
}

}  // namespace
}  // namespace brelmo::platform
