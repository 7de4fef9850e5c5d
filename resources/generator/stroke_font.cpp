// The glyphs of the generator's stroke font and the text layout over them.
#include "resources/generator/stroke_font.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace brelmo::generator {

namespace {

// Turns text into one Shape by looking up each letter's centre lines on a unit grid, scaling them
// to pixels, thickening them with Polyline and merging the results with Union. TextWidth and
// TextShape advance by the same rule, so a measured width matches what is drawn. FitText relies on
// this: it measures at scale 1, solves for the horizontal stretch and then draws. A letter missing
// from the table ends in an exception, whether measuring or drawing.
struct Glyph {
  double advance;
  std::vector<std::vector<Vec2>> strokes;
};

std::vector<Vec2> Join(std::vector<Vec2> a, const std::vector<Vec2>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::optional<Glyph> FindGlyph(char letter) {
  switch (letter) {
    case 'B':
      // Each bowl starts and ends on the stem, with straight runs into a half ellipse; both meet
      // at y = 0.47, and the lower reaches furthest right, 0.38 + 0.26 = 0.64, the advance.
      return Glyph{0.64,
                   {{{0, 0}, {0, 1}},
                    Join(Join({{0, 0}}, ArcPoints({0.37, 0.235}, 0.22, 0.235, -90, 90, 16)), {{0, 0.47}}),
                    Join(Join({{0, 0.47}}, ArcPoints({0.38, 0.735}, 0.26, 0.265, -90, 90, 16)), {{0, 1}})}};
    case 'H':
      return Glyph{0.62, {{{0, 0}, {0, 1}}, {{0.62, 0}, {0.62, 1}}, {{0, 0.5}, {0.62, 0.5}}}};
    case 'O':
      return Glyph{0.84, {ArcPoints({0.42, 0.5}, 0.42, 0.5, 0, 360, 64)}};
    case 'a':
      return Glyph{0.58, {ArcPoints({0.27, 0.65}, 0.27, 0.35, 0, 360, 40), {{0.56, 0.3}, {0.56, 1}}}};
    case 'e':
      // The negative sweep runs from the bar's right end over the top and stops at -310, leaving a
      // 50-degree gap at the lower right.
      return Glyph{0.6, {Join({{0.02, 0.65}}, ArcPoints({0.3, 0.65}, 0.28, 0.35, 0, -310, 40))}};
    case 'g':
      return Glyph{0.58,
                   {ArcPoints({0.27, 0.63}, 0.27, 0.33, 0, 360, 40),
                    Join({{0.56, 0.3}, {0.56, 1.1}}, ArcPoints({0.29, 1.1}, 0.27, 0.25, 0, 170, 14))}};
    case 'l':
      return Glyph{0.06, {{{0.03, 0}, {0.03, 1}}}};
    case 'm':
      return Glyph{0.84,
                   {{{0, 0.3}, {0, 1}},
                    Join(ArcPoints({0.21, 0.53}, 0.21, 0.23, 180, 360, 16), {{0.42, 1}}),
                    Join(ArcPoints({0.63, 0.53}, 0.21, 0.23, 180, 360, 16), {{0.84, 1}})}};
    case 'n':
      return Glyph{0.54, {{{0, 0.3}, {0, 1}}, Join(ArcPoints({0.27, 0.54}, 0.27, 0.24, 180, 360, 18), {{0.54, 1}})}};
    case 'o':
      return Glyph{0.6, {ArcPoints({0.3, 0.65}, 0.3, 0.35, 0, 360, 40)}};
    case 'r':
      return Glyph{0.4, {{{0, 0.3}, {0, 1}}, ArcPoints({0.32, 0.64}, 0.32, 0.34, 185, 300, 12)}};
    case 'v':
      return Glyph{0.56, {{{0, 0.3}, {0.28, 1}, {0.56, 0.3}}}};
    default:
      return std::nullopt;
  }
}

Glyph GlyphOf(char letter) {
  auto glyph = FindGlyph(letter);
  if (!glyph) throw std::invalid_argument(std::string("the stroke font has no letter '") + letter + "'");
  return *glyph;
}

}  // namespace

double TextWidth(std::string_view text, const TextLayout& layout) {
  double width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    width += GlyphOf(text[i]).advance * layout.cap_height * layout.width_scale;
    if (i + 1 < text.size()) width += layout.spacing * layout.cap_height;
  }
  return width;
}

Shape TextShape(std::string_view text, Vec2 origin, const TextLayout& layout) {
  // Every glyph has at least one stroke, so ruling out empty text guarantees that `shape` is set
  // when it is dereferenced below.
  if (text.empty()) throw std::invalid_argument("no text to draw");
  std::optional<Shape> shape;
  double x = origin.x;
  for (char letter : text) {
    const Glyph glyph = GlyphOf(letter);
    for (const auto& stroke : glyph.strokes) {
      std::vector<Vec2> points;
      for (const Vec2& p : stroke) {
        // Only x takes width_scale, and the stroke width is applied afterwards, so stretching
        // never thickens the lines.
        points.push_back({x + p.x * layout.cap_height * layout.width_scale, origin.y + p.y * layout.cap_height});
      }
      Shape line = Polyline(std::move(points), layout.stroke);
      shape = shape ? Union(std::move(*shape), std::move(line)) : std::move(line);
    }
    x += glyph.advance * layout.cap_height * layout.width_scale + layout.spacing * layout.cap_height;
  }
  return *shape;
}

Shape FitText(std::string_view text, Box box, double stroke, double spacing) {
  TextLayout layout;
  layout.stroke = stroke;
  layout.cap_height = (box.y1 - box.y0) - stroke;
  layout.spacing = spacing;
  layout.width_scale = 1;
  const double natural = TextWidth(text, layout);
  const double spacing_width = spacing * layout.cap_height * static_cast<double>(text.size() - 1);
  // Gaps do not stretch, so they are taken out of both sides. "HO" in a 64.4 x 22 box with stroke
  // 2 and spacing 0.2: cap height 20, gap 4, glyphs 29.2, scale (64.4 - 2 - 4) / 29.2 = 2.
  layout.width_scale = ((box.x1 - box.x0) - stroke - spacing_width) / (natural - spacing_width);
  return TextShape(text, {box.x0 + stroke / 2, box.y0 + stroke / 2}, layout);
}

}  // namespace brelmo::generator
