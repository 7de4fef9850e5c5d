// The end-to-end harness's own readers and comparison, on the texts and
// pictures the X tools really produce: a misread here would let a broken
// window pass or a good one fail.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/support/picture_compare.hpp"
#include "tests/e2e/support/screenshot.hpp"
#include "tests/e2e/support/x_window.hpp"

namespace brelmo::e2e {
namespace {

using platform::Picture;
using platform::Rect;
using namespace std::string_literals;

struct PpmCase {
  const char* name;
  std::string bytes;
  std::optional<std::vector<platform::Argb>> pixels;  // nothing: not a picture
  // GoogleTest finds this by argument lookup and prints the short name where it would otherwise
  // dump the case's members byte by byte.
  friend void PrintTo(const PpmCase& c, std::ostream* out) { *out << c.name; }
};

class PpmTest : public ::testing::TestWithParam<PpmCase> {};

TEST_P(PpmTest, ReadsPixelsOrRefuses) {
  auto picture = ParsePpm(GetParam().bytes);
  if (!GetParam().pixels) {
    EXPECT_FALSE(picture.has_value());
    return;
  }
  ASSERT_TRUE(picture.has_value());
  std::vector<platform::Argb> pixels(picture->pixels().begin(), picture->pixels().end());
  EXPECT_EQ(pixels, *GetParam().pixels);
}

// The `s` suffix keeps the zero bytes, where a plain C string would end at the first one. Each
// pixel gets alpha FF: bytes 01 02 03 become 0xFF010203. The sixteen-bit samples FFFF, 8000 and
// 0000 reduce to FF, 80 and 00. The truncated picture announces 2 x 2 pixels, which need 12 bytes,
// and brings 3.
const PpmCase kPpms[] = {
    {"TwoPixels", "P6\n2 1\n255\n\xFF\x00\x00\x01\x02\x03"s, std::vector<platform::Argb>{0xFFFF0000u, 0xFF010203u}},
    // convert writes the window's name as a comment, accents and all.
    {"CommentInHeader", "P6\n#Ol\xC3\xA1 N\xC2\xBA\n1 1\n255\n\x10\x20\x30"s, std::vector<platform::Argb>{0xFF102030u}},
    {"SixteenBitSamples", "P6 1 1 65535\n\xFF\xFF\x80\x00\x00\x00"s, std::vector<platform::Argb>{0xFFFF8000u}},
    // 0x0A as the first pixel byte must not be taken for header space.
    {"DataStartingWithNewline", "P6\n1 1\n255\n\x0A\x0A\x0A"s, std::vector<platform::Argb>{0xFF0A0A0Au}},
    {"Truncated", "P6\n2 2\n255\n\x01\x02\x03"s, std::nullopt},
    {"AsciiPpm", "P3\n1 1\n255\n1 2 3\n"s, std::nullopt},
    {"ZeroWidth", "P6\n0 1\n255\n"s, std::nullopt},
    {"NoSpaceAfterMaxval", "P6\n1 1\n255"s, std::nullopt},
    {"Empty", ""s, std::nullopt},
};

INSTANTIATE_TEST_SUITE_P(Ppm, PpmTest, ::testing::ValuesIn(kPpms),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr const char* kXwininfo = R"(
xwininfo: Window id: 0x400002 "        Brelmo do Jogo Orvane - x"

  Absolute upper-left X:  148
  Absolute upper-left Y:  141
  Relative upper-left X:  148
  Relative upper-left Y:  141
  Width: 478
  Height: 362
  Depth: 24
  Border width: 0
  Map State: IsViewable
  Corners:  +148+141  -398+141  -398-265  +148-265
  -geometry 478x362+148+141
)";

TEST(XwininfoTest, ReadsAbsolutePlaceSizeAndMapState) {
  EXPECT_EQ(ParseXwininfo(kXwininfo), (WindowGeometry{148, 141, 478, 362, true}));
  std::string unmapped = kXwininfo;
  // Only the map state changes here: an unmapped window still has its place and size, and just the
  // last member turns false.
  unmapped.replace(unmapped.find("IsViewable"), 10, "IsUnMapped");
  EXPECT_EQ(ParseXwininfo(unmapped), (WindowGeometry{148, 141, 478, 362, false}));
  std::string no_height = kXwininfo;
  // Misspelling the label takes the height away; a missing field must refuse the whole geometry,
  // not leave a zero in it.
  no_height.replace(no_height.find("Height:"), 7, "Heigth:");
  EXPECT_FALSE(ParseXwininfo(no_height).has_value());
}

// A raw string keeps the backslashes as xprop prints them. The minimum and maximum sizes differ,
// so reading one for the other would show.
constexpr const char* kXprop = R"(XdndAware(ATOM) = BITMAP
_NET_WM_NAME(UTF8_STRING) = "        Brelmo do Jogo Orvane - Ol\303\241 \"N\302\272\" \\ x"
WM_PROTOCOLS(ATOM): protocols  WM_DELETE_WINDOW, WM_TAKE_FOCUS, _NET_WM_PING
_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_UTILITY
_NET_WM_STATE(ATOM) = _NET_WM_STATE_SKIP_TASKBAR, _NET_WM_STATE_SKIP_PAGER
_NET_WM_PID(CARDINAL) = 10715
WM_HINTS(WM_HINTS):
		Client accepts input or input focus: True
WM_NORMAL_HINTS(WM_SIZE_HINTS):
		user specified location: 148, 141
		program specified minimum size: 478 by 362
		program specified maximum size: 480 by 360
_NET_WM_ICON(CARDINAL) = 	Icon (32 x 32):
	░░▒▒
_MOTIF_WM_HINTS:  not found.
)";

TEST(XpropTest, ReadsAtomsHintsAndEscapedTexts) {
  WindowProperties p = WindowProperties::Parse(kXprop);
  EXPECT_EQ(p.Text("_NET_WM_NAME"), "        Brelmo do Jogo Orvane - Ol\u00e1 \"N\u00ba\" \\ x");
  EXPECT_THAT(p.Atoms("_NET_WM_STATE"), ::testing::ElementsAre("_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"));
  EXPECT_THAT(p.Atoms("_NET_WM_WINDOW_TYPE"), ::testing::ElementsAre("_NET_WM_WINDOW_TYPE_UTILITY"));
  EXPECT_THAT(p.Atoms("WM_PROTOCOLS"), ::testing::Contains("WM_DELETE_WINDOW"));
  SizeHints hints = p.NormalHints();
  EXPECT_EQ(hints.minimum, (std::pair{478, 362}));
  EXPECT_EQ(hints.maximum, (std::pair{480, 360}));
  EXPECT_THAT(p.Raw("_NET_WM_ICON").value_or(""), ::testing::HasSubstr("Icon (32 x 32)"));
  // The name does occur in the text, but a `not found` line has to count as absent.
  EXPECT_FALSE(p.Has("_MOTIF_WM_HINTS"));
  EXPECT_FALSE(p.Text("_NET_WM_PID").has_value());  // a number, not a text
}

TEST(XpropTest, HintsWithoutMinimumOrMaximumSayNothingOfThem) {
  WindowProperties p = WindowProperties::Parse("WM_NORMAL_HINTS(WM_SIZE_HINTS):\n\t\tuser specified location: 1, 2\n");
  // The hints are there but hold only a location, so both sizes stay empty instead of becoming 0
  // by 0.
  EXPECT_FALSE(p.NormalHints().minimum.has_value());
  EXPECT_FALSE(p.NormalHints().maximum.has_value());
}

struct CompareCase {
  const char* name;
  platform::Argb changed_to;  // pixel (3, 2) of a 6x4 grey picture
  std::vector<Rect> ignored;
  int differing;
  friend void PrintTo(const CompareCase& c, std::ostream* out) { *out << c.name; }
};

class CompareTest : public ::testing::TestWithParam<CompareCase> {};

TEST_P(CompareTest, CountsPixelsBeyondTheTolerance) {
  Picture expected(6, 4, 0xFF808080u);
  Picture shown = expected;
  shown.set_pixel(3, 2, GetParam().changed_to);
  PictureDifference d = ComparePictures(expected, shown, 2, GetParam().ignored);
  EXPECT_EQ(d.differing, GetParam().differing);
  // With no differing pixel there is no place or first colour to check.
  if (d.differing > 0) {
    EXPECT_EQ(d.where, (Rect{3, 2, 1, 1}));
    EXPECT_EQ(d.actual_first, GetParam().changed_to);
  }
}

// With tolerance 2, channel 0x82 against 0x80 passes and 0x83, 3 away, counts. The ignored place
// {2, 1, 2, 2} covers x 2 to 3 and y 1 to 2, so it takes in pixel (3, 2); {0, 0, 3, 4} ends at x
// 2, just short of it.
const CompareCase kCompares[] = {
    {"Same", 0xFF808080u, {}, 0},
    {"WithinTolerance", 0xFF828082u, {}, 0},
    {"JustBeyondTolerance", 0xFF808083u, {}, 1},
    {"RedChannel", 0xFF008080u, {}, 1},
    {"AlphaIsNotCompared", 0x00808080u, {}, 0},
    {"InAnIgnoredPlace", 0xFFFFFFFFu, {Rect{2, 1, 2, 2}}, 0},
    {"BesideAnIgnoredPlace", 0xFFFFFFFFu, {Rect{0, 0, 3, 4}}, 1},
};

INSTANTIATE_TEST_SUITE_P(Compare, CompareTest, ::testing::ValuesIn(kCompares),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CompareTest, PicturesOfAnotherSizeNeverMatch) {
  // Both pictures have 24 pixels and a tolerance of 255 accepts any channel value, so only the
  // differing width and height can fail the match.
  PictureDifference d = ComparePictures(Picture(6, 4), Picture(4, 6), 255);
  EXPECT_FALSE(d.same());
}

TEST(CompareTest, DifferencePictureMarksOnlyTheDifferingPixels) {
  Picture expected(3, 1, 0xFF404040u);
  Picture shown = expected;
  shown.set_pixel(1, 0, 0xFF00FF00u);
  Picture diff = DifferencePicture(expected, shown, 2);
  EXPECT_EQ(diff.pixel(1, 0), 0xFFFF0000u);
  // The matching pixel is kept at a quarter of its brightness, 0x40 to 0x10, so the red of the
  // differing one stands out.
  EXPECT_EQ(diff.pixel(0, 0), 0xFF101010u);
}

}  // namespace
}  // namespace brelmo::e2e
