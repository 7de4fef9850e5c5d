// Letters drawn as strokes of our own (no font files are read): each glyph
// is a few polylines on a grid where the capital height is 1 and the
// baseline lies at y = 1; lower-case letters rise to y = 0.3.
#pragma once

#include <string_view>

#include "resources/generator/shapes.hpp"

namespace brelmo::generator {

struct TextLayout {
  double cap_height = 10;   // pixels from cap line to baseline
  double width_scale = 1;   // horizontal stretch of every glyph
  double spacing = 0.18;    // gap between glyphs, in capital heights
  double stroke = 1.5;      // stroke width in pixels
};

// The letters' centre lines placed with the cap line's left end at `origin`,
// thickened to the stroke width. Throws std::invalid_argument for a letter
// the font does not have.
Shape TextShape(std::string_view text, Vec2 origin, const TextLayout& layout);

// Width of the centre lines from the first glyph's left to the last glyph's right.
double TextWidth(std::string_view text, const TextLayout& layout);

// Text without descenders, scaled so that its strokes fill `box` exactly.
Shape FitText(std::string_view text, Box box, double stroke, double spacing);

}  // namespace brelmo::generator
