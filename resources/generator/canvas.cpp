// Filling, lighting and texturing shapes on the generator's canvas.
#include "resources/generator/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "resources/generator/deterministic_math.hpp"
#include "resources/generator/prng.hpp"

namespace brelmo::generator {

// Keeps a grid of colours that drawing calls change in place and ToImage converts at the end. The
// drawing calls go through Apply, which finds the touched pixels and hands each to a blend
// function. Every blend starts from what earlier calls left, so their order matters.
Canvas::Canvas(int width, int height, Colour ground)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, ground) {}

// Distance is negative inside, so a pixel centre on the edge counts 0.5, and one 0.25 outside
// counts 0.25.
double Canvas::Coverage(const Shape& shape, int x, int y) {
  return Clamp(0.5 - shape.Distance({x + 0.5, y + 0.5}), 0, 1);
}

// Visits the shape's bounds, widened for the soft edge and cropped to the canvas; a shape wholly
// outside gives an empty loop. Bounds that are too small would cut the shape off.
template <typename Blend>
void Canvas::Apply(const Shape& shape, Blend blend) {
  const Box& b = shape.bounds();
  const int x0 = std::max(0, static_cast<int>(std::floor(b.x0)) - 1);
  const int y0 = std::max(0, static_cast<int>(std::floor(b.y0)) - 1);
  const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(b.x1)) + 1);
  const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(b.y1)) + 1);
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double coverage = Coverage(shape, x, y);
      if (coverage > 0) {
        Colour& pixel = pixels_[Index(x, y)];
        pixel = blend(pixel, Vec2{x + 0.5, y + 0.5}, coverage);
      }
    }
  }
}

void Canvas::Fill(const Shape& shape, const Paint& paint, double opacity) {
  Apply(shape, [&](Colour under, Vec2 p, double coverage) { return Mix(under, paint(p), coverage * opacity); });
}

void Canvas::AddLight(const Shape& shape, const Paint& paint, double strength) {
  Apply(shape, [&](Colour under, Vec2 p, double coverage) { return under + paint(p) * (coverage * strength); });
}

// Mixing towards the product keeps partial coverage gentle: paint 0.86 at half opacity scales by
// 0.93.
void Canvas::Multiply(const Shape& shape, const Paint& paint, double opacity) {
  Apply(shape, [&](Colour under, Vec2 p, double coverage) { return Mix(under, under * paint(p), coverage * opacity); });
}

void Canvas::Glow(Vec2 centre, double radius, Colour colour, double strength) {
  Glow(centre, radius, radius, colour, strength);
}

// Both radii must be non-zero, since they divide. Coverage is ignored because the squared falloff
// already reaches zero at the rim; halfway out a quarter of the strength remains.
void Canvas::Glow(Vec2 centre, double rx, double ry, Colour colour, double strength) {
  const Shape area = Ellipse(centre, rx, ry);
  Apply(area, [&](Colour under, Vec2 p, double) {
    const Vec2 d = p - centre;
    const double fall = 1 - Clamp(Length({d.x / rx, d.y / ry}), 0, 1);
    return under + colour * (strength * fall * fall);
  });
}

void Canvas::Grain(const Shape& shape, double amount, std::uint64_t seed) {
  Apply(shape, [&](Colour under, Vec2 p, double coverage) {
    // The casts drop the half-pixel offset. Subtracting 0.5 lets grain darken as well as brighten:
    // noise 0.75 with amount 0.3 scales by 1.075.
    const double n = PixelNoise(static_cast<int>(p.x), static_cast<int>(p.y), seed) - 0.5;
    return under * (1 + n * amount * coverage);
  });
}

RgbImage Canvas::ToImage() const {
  RgbImage image(width_, height_);
  for (std::size_t i = 0; i < pixels_.size(); ++i) image.pixels[i] = ToRgb(pixels_[i]);
  return image;
}

}  // namespace brelmo::generator
