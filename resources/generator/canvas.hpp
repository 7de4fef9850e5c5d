// The surface a picture is drawn on: shapes are filled with paints at a
// coverage taken from their distance fields, so edges are anti-aliased.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/generator/colour.hpp"
#include "resources/generator/paints.hpp"
#include "resources/generator/rgb_image.hpp"
#include "resources/generator/shapes.hpp"

namespace brelmo::generator {

class Canvas {
 public:
  Canvas(int width, int height, Colour ground);

  int width() const { return width_; }
  int height() const { return height_; }

  // Paints over what is there, in proportion to coverage x opacity.
  void Fill(const Shape& shape, const Paint& paint, double opacity = 1.0);
  // Adds light: for glows and highlights that brighten what lies beneath.
  void AddLight(const Shape& shape, const Paint& paint, double strength = 1.0);
  // Darkens or tints what is there by multiplying with the paint.
  void Multiply(const Shape& shape, const Paint& paint, double opacity = 1.0);
  // A soft round glow added to what is there, fading to nothing at `radius`.
  void Glow(Vec2 centre, double radius, Colour colour, double strength = 1.0);
  void Glow(Vec2 centre, double rx, double ry, Colour colour, double strength);
  // Fine random brightness variation (e.g. brushed or cast metal) inside a shape.
  void Grain(const Shape& shape, double amount, std::uint64_t seed);

  // How much of pixel (x, y) a shape covers, 0..1.
  static double Coverage(const Shape& shape, int x, int y);

  Colour Get(int x, int y) const { return pixels_[Index(x, y)]; }

  RgbImage ToImage() const;

 private:
  template <typename Blend>
  void Apply(const Shape& shape, Blend blend);
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

  int width_;
  int height_;
  std::vector<Colour> pixels_;
};

}  // namespace brelmo::generator
