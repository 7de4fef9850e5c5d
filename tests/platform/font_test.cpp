// Fonts: the families the labels name resolve to their metric-compatible
// faces at 96 dpi sizes; text wraps within the box, aligns, blends and never
// touches a pixel outside the box or the canvas.
#include "platform/text/font.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "platform/error.hpp"

namespace brelmo::platform {
namespace {

// Tests font opening and text drawing through the pixels that come out. The drawing cases use a
// canvas of one flat opaque ground colour and look for pixels that differ from it: the rectangle
// around them stands for the text, and its position and size are compared with the box, the font
// size or a second drawing. Comparing two drawings avoids stored reference images. The shared
// fixture opens one font per test; the face, size and lifetime tests open their own.
constexpr Argb kGround = 0xFF102030u;
const Argb kLightCyan = ArgbFromColourValue(0x00FFFFC0);

struct InkBox {
  int left = 0, top = 0, right = 0, bottom = 0;  // inclusive
  // The + 1 turns the inclusive right column into an edge: columns 10 to 12 span the edges 10 to
  // 13, with the centre at 11.5. That makes the result comparable with box.x + box.w / 2.0.
  double centre_x() const { return (left + right + 1) / 2.0; }
};

// The rectangle of pixels that differ from the ground, if any.
std::optional<InkBox> FindInk(const Picture& picture, Argb ground = kGround, Rect within = {0, 0, 1 << 20, 1 << 20}) {
  std::optional<InkBox> box;
  const Rect area = within.intersect(picture.bounds());
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x) {
      if (picture.pixel(x, y) == ground) continue;
      // Seeds all four sides from the first hit; starting from the zero defaults would hold left
      // and top at 0.
      if (!box) box = InkBox{x, y, x, y};
      box->left = std::min(box->left, x);
      box->right = std::max(box->right, x);
      box->top = std::min(box->top, y);
      box->bottom = std::max(box->bottom, y);
    }
  return box;
}

// The canvas is new for each call and by default larger than the boxes passed, so ink that leaves
// its box still lands on the canvas and can be found.
Picture Drawn(const Font& font, const std::string& text, Rect box, Alignment alignment, int width = 220,
              int height = 80) {
  Picture canvas(width, height, kGround);
  font.Draw(canvas, text, kLightCyan, box, alignment);
  return canvas;
}

struct FaceCase {
  const char* name;
  FontRequest request;
  const char* family;
  const char* file;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

class FaceResolution : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceResolution, FamilyResolvesToItsMetricCompatibleFace) {
  const Font font = Font::Open(GetParam().request);
  EXPECT_EQ(font.resolved_family(), GetParam().family);
  EXPECT_EQ(std::filesystem::path(font.file()).filename(), GetParam().file);
  EXPECT_EQ(font.request(), GetParam().request);
}

INSTANTIATE_TEST_SUITE_P(
    LabelFonts, FaceResolution,
    ::testing::Values(FaceCase{"arial", {"Arial", 8.25, false}, "Liberation Sans", "LiberationSans-Regular.ttf"},
                      FaceCase{"arial_bold", {"Arial", 8.25, true}, "Liberation Sans", "LiberationSans-Bold.ttf"},
                      FaceCase{"arial_narrow_bold", {"Arial Narrow", 9.75, true}, "Liberation Sans Narrow",
                               "LiberationSansNarrow-Bold.ttf"},
                      FaceCase{"arial_narrow", {"Arial Narrow", 9.75, false}, "Liberation Sans Narrow",
                               "LiberationSansNarrow-Regular.ttf"},
                      FaceCase{"window_default", {}, "Liberation Sans", "LiberationSans-Regular.ttf"}),
    [](const auto& info) { return std::string(info.param.name); });

// A font matcher often answers with its nearest face; accepting that would hide a missing font and
// give text of other widths.
TEST(FaceResolutionFailure, UninstalledFamilyIsRefusedNotSubstituted) {
  EXPECT_THROW(Font::Open({"Brelmo Face That Is Not Installed", 8.25, false}), PlatformError);
}

TEST(FaceResolutionFailure, SizeWithoutPixelsIsRefused) {
  EXPECT_THROW(Font::Open({"Arial", 0.0, false}), PlatformError);
  EXPECT_THROW(Font::Open({"Arial", -8.25, false}), PlatformError);
}

struct SizeCase {
  const char* name;
  FontRequest request;
  int label_height;  // the smallest label the layout gives this font
  int cap_height;    // rows of ink of "H": 8 for an 11 px em, 9 for 13 px
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class FontSize : public ::testing::TestWithParam<SizeCase> {};

// At 96 dpi a point is 96 / 72 px, so 8.25 pt is an 11 px em and 9.75 pt is 13 px. Were points
// taken as pixels, the H would come out shorter than the expected rows.
TEST_P(FontSize, PointsAt96DpiAndLinesFitTheLabels) {
  const Font font = Font::Open(GetParam().request);
  EXPECT_LE(font.line_height(), GetParam().label_height);
  const auto ink = FindInk(Drawn(font, "H", {10, 10, 100, 40}, Alignment::Left));
  ASSERT_TRUE(ink);
  EXPECT_EQ(ink->bottom - ink->top + 1, GetParam().cap_height);
}

INSTANTIATE_TEST_SUITE_P(LabelFonts, FontSize,
                         ::testing::Values(SizeCase{"category_captions", {}, 13, 8},
                                           SizeCase{"sair", {"Arial", 8.25, true}, 15, 8},
                                           SizeCase{"activar", {"Arial", 8.25, false}, 15, 8},
                                           SizeCase{"numero", {"Arial Narrow", 9.75, true}, 20, 9}),
                         [](const auto& info) { return std::string(info.param.name); });

class Drawing : public ::testing::Test {
 protected:
  Font font = Font::Open({"Arial", 8.25, false});
};

class CentredText : public Drawing, public ::testing::WithParamInterface<const char*> {};

TEST_P(CentredText, InkIsCentredInTheBox) {
  // Both boxes have odd widths, with centres at 107.5 and 41.5. The 1.5 px of slack covers
  // rounding to whole pixels and uneven space beside the glyphs.
  for (const Rect box : {Rect{30, 10, 155, 15}, Rect{2, 40, 79, 13}}) {
    const auto ink = FindInk(Drawn(font, GetParam(), box, Alignment::Centre));
    ASSERT_TRUE(ink);
    EXPECT_NEAR(ink->centre_x(), box.x + box.w / 2.0, 1.5) << "box at " << box.x << "," << box.y;
  }
}

INSTANTIATE_TEST_SUITE_P(Captions, CentredText, ::testing::Values("SAIR", "ACTIVAR", "HOSPITAL", "Nº3", "i"));

TEST_F(Drawing, LeftAlignedTextStartsAtTheBoxLeftAndLinesStartAtItsTop) {
  const Rect box{40, 20, 150, 37};
  const auto ink = FindInk(Drawn(font, "HOSPITAL", box, Alignment::Left));
  ASSERT_TRUE(ink);
  EXPECT_GE(ink->left, box.x);
  // One pixel of slack allows for the blank space a glyph may have before its first stem.
  EXPECT_LE(ink->left, box.x + 1);
  // A capital's top lies an ascent less a cap height below the line's top.
  EXPECT_GE(ink->top, box.y);
  EXPECT_LE(ink->top, box.y + 3);
}

// Long enough for five lines in the status text's 158 px: only its 37 px show.
constexpr const char* kLongText =
    "Este Item Restabelece o Cientista: Saúde. Transporte o Brelmo para o centro do circulo acima. "
    "Têm de copiar este Ficheiro.";

TEST_F(Drawing, LongTextWrapsWithinTheWidthAndIsCutBelowTheHeight) {
  const Rect box{20, 10, 158, 37};
  const Picture clipped = Drawn(font, kLongText, box, Alignment::Centre);
  const Picture tall = Drawn(font, kLongText, {box.x, box.y, box.w, 70}, Alignment::Centre, 220, 90);

  for (int y = 0; y < clipped.height(); ++y)
    for (int x = 0; x < clipped.width(); ++x)
      if (!box.contains({x, y})) {
        ASSERT_EQ(clipped.pixel(x, y), kGround) << "outside the box at " << x << "," << y;
      }
  // Three lines show, each of them ink within the width...
  const int line = font.line_height();
  // The third line is only partly visible. If a line is 13 px it starts 26 px down, and min leaves
  // 37 - 26 = 11 rows to search, so the band does not reach past the box.
  for (int first = 0; first < 3; ++first)
    EXPECT_TRUE(FindInk(clipped, kGround, {box.x, box.y + first * line, box.w, std::min(line, box.h - first * line)}))
        << "line " << first + 1;
  // ...laid out as in a box tall enough for all of it, which has more below.
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) ASSERT_EQ(clipped.pixel(x, y), tall.pixel(x, y)) << x << "," << y;
  // Searches rows 49 to 88 of the tall drawing; finding ink there proves that the short box really
  // cut something off.
  EXPECT_TRUE(FindInk(tall, kGround, {box.x, box.y + box.h + 2, box.w, 40}));
}

TEST_F(Drawing, EveryWrappedLineIsAlignedOnItsOwn) {
  const Rect box{20, 5, 158, 70};
  const Picture centred = Drawn(font, kLongText, box, Alignment::Centre, 220, 90);
  const Picture left = Drawn(font, kLongText, box, Alignment::Left, 220, 90);
  const int line = font.line_height();
  int lines = 0;
  // Steps through whole lines only, as a band cut by the box bottom would hold partial glyphs.
  // With 13 px lines the bands start at 5, 18, 31, 44 and 57.
  for (int top = box.y; top + line <= box.y + box.h; top += line) {
    const Rect band{box.x, top, box.w, line};
    const auto centred_ink = FindInk(centred, kGround, band);
    const auto left_ink = FindInk(left, kGround, band);
    // Alignment must not change where lines break, so a band holds ink in both drawings or in
    // neither.
    ASSERT_EQ(centred_ink.has_value(), left_ink.has_value());
    if (!centred_ink) continue;
    ++lines;
    EXPECT_NEAR(centred_ink->centre_x(), box.x + box.w / 2.0, 1.5) << "line " << lines;
    EXPECT_LE(left_ink->left, box.x + 1) << "line " << lines;
  }
  // Guards against a loop that compared too few lines, or none, and still passed.
  EXPECT_GE(lines, 4);
}

TEST_F(Drawing, WordsAreNotBrokenWhenTheyFitALine) {
  // "Ficheiro" alone fits 60 px; wrapped by words, no line ends within it, so
  // each line's ink matches the word drawn alone.
  const Rect box{10, 10, 60, 60};
  const Picture wrapped = Drawn(font, "Ficheiro Ficheiro", box, Alignment::Left);
  const Picture single = Drawn(font, "Ficheiro", box, Alignment::Left);
  const int line = font.line_height();
  for (int y = 0; y < line; ++y)
    for (int x = box.x; x < box.x + box.w; ++x) {
      ASSERT_EQ(wrapped.pixel(x, box.y + y), single.pixel(x, box.y + y));
      // The second line must be the same word one line height lower, starting again at the box's
      // left edge.
      ASSERT_EQ(wrapped.pixel(x, box.y + line + y), single.pixel(x, box.y + y));
    }
}

TEST_F(Drawing, BoxPartlyOutsideTheCanvasDrawsOnlyItsVisiblePart) {
  const Picture whole = Drawn(font, kLongText, {30, 10, 158, 37}, Alignment::Centre, 220, 60);
  // The same box, 30 px left and 5 px up, on a canvas that cuts it on three sides.
  const Picture cut = Drawn(font, kLongText, {0, 5, 158, 37}, Alignment::Centre, 120, 30);
  // Pixel (0, 0) here matches (30, 5) there. The drawings agree only if wrapping and centring use
  // the full 158 px of the box, not the 120 px that are visible.
  for (int y = 0; y < cut.height(); ++y)
    for (int x = 0; x < cut.width(); ++x) ASSERT_EQ(cut.pixel(x, y), whole.pixel(x + 30, y + 5)) << x << "," << y;
  Picture away(50, 20, kGround);
  // This box ends at x = -142 and y = -63, wholly off the canvas, so the call must leave it
  // unchanged.
  font.Draw(away, kLongText, kLightCyan, {-300, -100, 158, 37}, Alignment::Centre);
  EXPECT_FALSE(FindInk(away));
}

TEST_F(Drawing, InkBlendsTheColourOverTheCanvas) {
  const Picture canvas = Drawn(font, "HOSPITAL", {10, 10, 100, 15}, Alignment::Left);
  bool full_coverage = false;
  int partial = 0;
  for (Argb p : canvas.pixels()) {
    partial += p != kGround && p != kLightCyan;
    ASSERT_EQ(p >> 24, 0xFFu);
    for (int shift : {16, 8, 0}) {
      // A blend of two colours lies between them in each channel, so a value outside that range
      // means an overshoot, a wrapped byte or mixed-up channels.
      const unsigned c = (p >> shift) & 0xFF, lo = (kGround >> shift) & 0xFF, hi = (kLightCyan >> shift) & 0xFF;
      ASSERT_GE(c, std::min(lo, hi));
      ASSERT_LE(c, std::max(lo, hi));
    }
    full_coverage = full_coverage || p == kLightCyan;
  }
  EXPECT_TRUE(full_coverage) << "the stems of the capitals take the text colour itself";
  EXPECT_GT(partial, 0) << "edges are blended, not thresholded";
  const auto ink = FindInk(canvas);
  ASSERT_TRUE(ink);
  int ground_within_ink = 0;
  for (int y = ink->top; y <= ink->bottom; ++y)
    for (int x = ink->left; x <= ink->right; ++x) ground_within_ink += canvas.pixel(x, y) == kGround;
  // Multiplying by 4 asks, without a division, that more than a quarter of the ink rectangle is
  // still ground; glyphs filled as solid blocks would fail.
  EXPECT_GT(ground_within_ink * 4, (ink->right - ink->left + 1) * (ink->bottom - ink->top + 1))
      << "the ground shows between the strokes";
}

// Each call has one thing empty: the text, the width or the height. Draw must return normally and
// leave the canvas as it was.
TEST_F(Drawing, NothingIsDrawnForEmptyTextOrAnEmptyBox) {
  EXPECT_FALSE(FindInk(Drawn(font, "", {10, 10, 100, 15}, Alignment::Centre)));
  EXPECT_FALSE(FindInk(Drawn(font, "SAIR", {10, 10, 0, 15}, Alignment::Centre)));
  EXPECT_FALSE(FindInk(Drawn(font, "SAIR", {10, 10, 100, 0}, Alignment::Left)));
}

struct AccentCase {
  const char* name;
  const char* accented;
  const char* plain;
};
void PrintTo(const AccentCase& c, std::ostream* os) { *os << c.name; }

class AccentedLetter : public Drawing, public ::testing::WithParamInterface<AccentCase> {};

// Read as UTF-8 each is one glyph, as wide as its plain letter, with ink above
// or below it; read byte by byte it would be two glyphs, wider.
TEST_P(AccentedLetter, RendersAsOneGlyphWithItsAccent) {
  // Both letters use the same box, so they share a baseline and their top and bottom rows can be
  // compared directly.
  const Rect box{10, 10, 100, 20};
  const auto accented = FindInk(Drawn(font, GetParam().accented, box, Alignment::Left));
  const auto plain = FindInk(Drawn(font, GetParam().plain, box, Alignment::Left));
  ASSERT_TRUE(accented);
  ASSERT_TRUE(plain);
  EXPECT_NEAR(accented->right - accented->left, plain->right - plain->left, 1);
  // The cedilla is the case that reaches lower; the other accents rise above the letter.
  EXPECT_TRUE(accented->top < plain->top || accented->bottom > plain->bottom);
}

INSTANTIATE_TEST_SUITE_P(Portuguese, AccentedLetter,
                         ::testing::Values(AccentCase{"a_tilde", "ã", "a"}, AccentCase{"c_cedilla", "ç", "c"},
                                           AccentCase{"e_circumflex", "ê", "e"}, AccentCase{"o_tilde", "õ", "o"},
                                           AccentCase{"u_acute", "ú", "u"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drawing, OrdinalSignIsOneNarrowGlyph) {
  const Rect box{10, 10, 100, 20};
  const auto with_sign = FindInk(Drawn(font, "Nº3", box, Alignment::Left));
  const auto without = FindInk(Drawn(font, "N3", box, Alignment::Left));
  ASSERT_TRUE(with_sign);
  ASSERT_TRUE(without);
  // Subtracting the two ink widths cancels the N and the 3 and leaves what the sign adds. In UTF-8
  // the sign is the two bytes C2 BA; read as two glyphs it would add the width of an accented
  // capital as well.
  const int added = (with_sign->right - with_sign->left) - (without->right - without->left);
  EXPECT_GE(added, 2);
  EXPECT_LE(added, 6);
}

TEST(FontLifetime, FontsOutliveEachOtherInAnyOrder) {
  const Rect box{10, 10, 158, 37};
  std::optional<Font> first = Font::Open({"Arial", 8.25, true});
  std::optional<Font> second = Font::Open({});
  const Picture before = Drawn(*second, kLongText, box, Alignment::Centre);
  first.reset();
  EXPECT_EQ(Drawn(*second, kLongText, box, Alignment::Centre), before);
  second.reset();
  // With every font closed the libraries have stopped; a new font starts them again.
  const Font again = Font::Open({});
  EXPECT_EQ(Drawn(again, kLongText, box, Alignment::Centre), before);
  Font moved = Font::Open({"Arial", 8.25, false});
  // Locals are destroyed in reverse order, so target goes before the moved-from font, which must
  // by then own nothing it would release again.
  Font target = std::move(moved);
  EXPECT_TRUE(FindInk(Drawn(target, "SAIR", box, Alignment::Left)));
}

}  // namespace
}  // namespace brelmo::platform
