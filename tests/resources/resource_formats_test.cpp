// The embedded resources' headers and sizes, and the lookups by type and id.
#include <gtest/gtest.h>

#include <string>

#include "resources/resources.hpp"
#include "tests/resources/resource_reader.hpp"

namespace brelmo::resources {
namespace {

using testing::InfoHeader;
using testing::ReadInfoHeader;
using testing::U16At;
using testing::U32At;

// Checks the embedded resources byte by byte against the layouts of their file formats, and then
// the lookups that hand them out. The bitmap, icon and sound tests fetch a span, assert its exact
// length and only then read fields at fixed offsets, since indexing a span is not checked.
// Expected values stand in case tables or as literals, so a change in a resource's size or header
// must be matched here. The last tests cover name matching, distinct storage and the error for
// unknown requests.
struct BitmapCase {
  const char* name;
  std::span<const std::uint8_t> (*bytes)();
  bool file_header;  // a whole "BM" file, or a bare bitmap resource
  int width;
  int height;
  std::int32_t pixels_per_metre;
  std::size_t total_size;
};

void PrintTo(const BitmapCase& c, std::ostream* out) { *out << c.name; }

class BitmapFormat : public ::testing::TestWithParam<BitmapCase> {};

TEST_P(BitmapFormat, HeadersDescribeUncompressedBottomUp24BitRows) {
  const BitmapCase& c = GetParam();
  const auto bytes = c.bytes();
  ASSERT_EQ(bytes.size(), c.total_size);
  // Where the info header starts: at 0 in a bare resource, or at 14 after the file header. Later
  // offsets build on it.
  std::size_t info = 0;
  if (c.file_header) {
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(U32At(bytes, 2), c.total_size);
    EXPECT_EQ(U16At(bytes, 6), 0);
    EXPECT_EQ(U16At(bytes, 8), 0);
    // The pixels follow directly on the 14-byte file header and the 40-byte info header.
    EXPECT_EQ(U32At(bytes, 10), 54u);
    info = 14;
  }
  const InfoHeader h = ReadInfoHeader(bytes, info);
  // Rows are padded to a multiple of four bytes. For width 67, 201 bytes become 204; for width 48,
  // 144 bytes stay 144.
  const std::uint32_t row_bytes = (3u * static_cast<std::uint32_t>(c.width) + 3u) / 4u * 4u;
  EXPECT_EQ(h.size, 40u);
  EXPECT_EQ(h.width, c.width);
  EXPECT_EQ(h.height, c.height);  // positive: bottom-up
  EXPECT_EQ(h.planes, 1);
  EXPECT_EQ(h.bits_per_pixel, 24);
  EXPECT_EQ(h.compression, 0u);
  EXPECT_EQ(h.image_size, row_bytes * static_cast<std::uint32_t>(c.height));
  EXPECT_EQ(h.x_pixels_per_metre, c.pixels_per_metre);
  EXPECT_EQ(h.y_pixels_per_metre, c.pixels_per_metre);
  EXPECT_EQ(h.colours_used, 0u);  // no colour table
  EXPECT_EQ(h.colours_important, 0u);
  // Headers and rows must account for the whole span, with nothing after them. For the package: 14
  // + 40 + 204 * 68 = 13926.
  EXPECT_EQ(info + 40 + h.image_size, bytes.size());
  // Row padding is zero.
  const std::size_t padding = row_bytes - 3u * static_cast<std::uint32_t>(c.width);
  // Widths 48 and 480 need no padding, so the loop ends at once. Width 67 has three padding bytes
  // a row and width 582 has two.
  for (int row = 0; row < c.height && padding > 0; ++row) {
    for (std::size_t i = 0; i < padding; ++i) {
      ASSERT_EQ(bytes[info + 40 + row_bytes * row + 3u * c.width + i], 0) << "row " << row;
    }
  }
}

// These wrappers take no arguments, so they fit the plain function pointer in BitmapCase and the
// lookup waits until the test runs.
std::span<const std::uint8_t> Background() { return LayoutPictureBytes(LayoutPicture::Background); }
std::span<const std::uint8_t> Package() { return LayoutPictureBytes(LayoutPicture::Package); }
std::span<const std::uint8_t> SpriteSheet() { return LayoutPictureBytes(LayoutPicture::SpriteSheet); }
std::span<const std::uint8_t> Bitmap20() { return BitmapResource(20); }
std::span<const std::uint8_t> Bitmap21() { return BitmapResource(21); }
std::span<const std::uint8_t> Bitmap22() { return BitmapResource(22); }
std::span<const std::uint8_t> Bitmap23() { return BitmapResource(23); }

// The total sizes follow from the other columns. Picture 20 has 48 rows of 144 bytes and a 40-byte
// header, 6952 in all; the same picture as a whole file would be 14 bytes longer.
INSTANTIATE_TEST_SUITE_P(
    EveryBitmap, BitmapFormat,
    ::testing::Values(BitmapCase{"background", Background, true, 480, 360, 2834, 518454},
                      BitmapCase{"package", Package, true, 67, 68, 2834, 13926},
                      BitmapCase{"sprite_sheet", SpriteSheet, true, 582, 420, 0, 734214},
                      BitmapCase{"bitmap_20", Bitmap20, false, 48, 48, 2834, 6952},
                      BitmapCase{"bitmap_21", Bitmap21, false, 67, 68, 2834, 13912},
                      BitmapCase{"bitmap_22", Bitmap22, false, 67, 68, 2834, 13912},
                      BitmapCase{"bitmap_23", Bitmap23, false, 67, 68, 2834, 13912}),
    [](const auto& info) { return std::string(info.param.name); });

// Pins the sheet with literal numbers, apart from the row formula used above: 582 pixels take 1746
// bytes, padded to 1748, and 420 such rows make 734160.
TEST(SpriteSheetFile, HasTheExactHeaderOfTheSheet) {
  const auto sheet = SpriteSheet();
  ASSERT_EQ(sheet.size(), 734214u);
  EXPECT_EQ(U32At(sheet, 2), 734214u);
  EXPECT_EQ(U32At(sheet, 10), 54u);
  const InfoHeader h = ReadInfoHeader(sheet, 14);
  EXPECT_EQ(h.image_size, 734160u);
  EXPECT_EQ(420u * 1748u, h.image_size);
}

class IconFormat : public ::testing::TestWithParam<LayoutPicture> {};

TEST_P(IconFormat, IsOne32x32SixteenColourImageWithMask) {
  const auto icon = LayoutPictureBytes(GetParam());
  // 6 bytes of directory, 16 of entry and 744 of image.
  ASSERT_EQ(icon.size(), 766u);
  // ICONDIR
  EXPECT_EQ(U16At(icon, 0), 0);
  EXPECT_EQ(U16At(icon, 2), 1);  // icon
  EXPECT_EQ(U16At(icon, 4), 1);  // one image
  // ICONDIRENTRY
  EXPECT_EQ(icon[6], 32);
  EXPECT_EQ(icon[7], 32);
  EXPECT_EQ(icon[8], 16);
  EXPECT_EQ(icon[9], 0);
  EXPECT_EQ(U16At(icon, 10), 1);
  EXPECT_EQ(U16At(icon, 12), 4);
  // The image's length: header 40, palette 64, colour plane 512 and mask 128.
  EXPECT_EQ(U32At(icon, 14), 744u);
  // The image starts right after the directory and its one entry, 6 + 16.
  EXPECT_EQ(U32At(icon, 18), 22u);
  // BITMAPINFOHEADER: height counts colour plane and mask.
  const InfoHeader h = ReadInfoHeader(icon, 22);
  EXPECT_EQ(h.size, 40u);
  EXPECT_EQ(h.width, 32);
  EXPECT_EQ(h.height, 64);
  EXPECT_EQ(h.planes, 1);
  EXPECT_EQ(h.bits_per_pixel, 4);
  EXPECT_EQ(h.compression, 0u);
  // Counts both planes but not the palette: 512 + 128 = 640.
  EXPECT_EQ(h.image_size, 32u * 16u + 32u * 4u);
  // 16-entry palette, then 4-bit rows of 16 bytes and 1-bit rows of 4 bytes fill the file exactly.
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(icon[22 + 40 + 4 * i + 3], 0) << "palette entry " << i;
  EXPECT_EQ(22u + 40u + 64u + 512u + 128u, icon.size());
  const auto decoded = testing::DecodeIcon(icon);
  // Luminance is a weighted integer division, so 0 also admits a nearly black entry, whereas 255
  // below is reached by pure white alone.
  EXPECT_EQ(decoded.palette[0].Luminance(), 0);
  EXPECT_EQ(decoded.palette[15].Luminance(), 255);
}

INSTANTIATE_TEST_SUITE_P(BothIcons, IconFormat, ::testing::Values(LayoutPicture::WindowIcon, LayoutPicture::DragIcon),
                         [](const auto& info) {
                           return std::string(info.param == LayoutPicture::WindowIcon ? "window_icon" : "drag_icon");
                         });

// The RIFF size is listed on its own, not worked out from the total: the two differ by 10 for
// sound 10 and by 8 for sound 11.
struct WaveCase {
  int id;
  std::size_t size;
  std::uint32_t riff_size;
};

class WaveResource : public ::testing::TestWithParam<WaveCase> {};

TEST_P(WaveResource, IsARiffWaveOfItsSize) {
  const auto wave = CustomResource("KVO_SOUND", GetParam().id);
  ASSERT_EQ(wave.size(), GetParam().size);
  EXPECT_EQ(std::string(wave.begin(), wave.begin() + 4), "RIFF");
  EXPECT_EQ(U32At(wave, 4), GetParam().riff_size);
  // Reads the form type and the first chunk's name in one go, so the format chunk must come
  // directly after "WAVE".
  EXPECT_EQ(std::string(wave.begin() + 8, wave.begin() + 16), "WAVEfmt ");
}

INSTANTIATE_TEST_SUITE_P(BothSounds, WaveResource,
                         ::testing::Values(WaveCase{10, 20352, 20342}, WaveCase{11, 141220, 141212}),
                         [](const auto& info) { return "sound_" + std::to_string(info.param.id); });

// Comparing the data pointers shows that both spellings reach the same stored bytes, not merely an
// equal copy.
TEST(ResourceLookup, TypeNamesCompareWithoutRegardToCase) {
  const auto upper = CustomResource("KVO_SOUND", 10);
  const auto lower = CustomResource("kvo_sound", 10);
  EXPECT_EQ(upper.data(), lower.data());
  EXPECT_EQ(upper.size(), lower.size());
}

// Compares addresses, not contents: two ids must not lead to the same storage.
TEST(ResourceLookup, EachIdHasItsOwnBytes) {
  EXPECT_NE(CustomResource("KVO_SOUND", 10).data(), CustomResource("KVO_SOUND", 11).data());
  EXPECT_NE(BitmapResource(21).data(), BitmapResource(22).data());
  EXPECT_NE(LayoutPictureBytes(LayoutPicture::WindowIcon).data(), LayoutPictureBytes(LayoutPicture::DragIcon).data());
}

TEST(ResourceLookup, UnknownTypesAndIdsThrow) {
  struct Custom {
    const char* type;
    int id;
  };
  // Near misses around the valid sounds 10 and 11: neighbouring and negated ids, and a valid id
  // under another type. The names with a trailing space or an extra letter show that the whole
  // name must match, not just its beginning.
  for (const Custom& c : {Custom{"KVO_SOUND", 12}, Custom{"KVO_SOUND", 9}, Custom{"KVO_SOUND", -10},
                          Custom{"WAVE", 10}, Custom{"", 10}, Custom{"KVO_SOUND ", 10}, Custom{"KVO_SOUNDS", 11}}) {
    EXPECT_THROW(CustomResource(c.type, c.id), ResourceError) << '"' << c.type << "\" " << c.id;
  }
  // 19 and 24 lie just outside the valid 20 to 23. 10 and 11 exist as sounds only, so ids must not
  // leak from one type to another.
  for (int id : {0, 19, 24, 10, 11, -20}) EXPECT_THROW(BitmapResource(id), ResourceError) << id;
  EXPECT_THROW(LayoutPictureBytes(static_cast<LayoutPicture>(99)), ResourceError);
}

}  // namespace
}  // namespace brelmo::resources
