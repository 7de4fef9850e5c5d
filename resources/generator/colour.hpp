// Colours as the artwork is drawn: red, green, blue in 0..1 (8-bit values
// divided by 255), and ramps of colour stops for gradients and shading.
#pragma once

#include <initializer_list>
#include <vector>

#include "resources/generator/rgb_image.hpp"

namespace brelmo::generator {

struct Colour {
  double r = 0, g = 0, b = 0;

  friend Colour operator+(Colour a, Colour b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
  friend Colour operator-(Colour a, Colour b) { return {a.r - b.r, a.g - b.g, a.b - b.b}; }
  friend Colour operator*(Colour a, double k) { return {a.r * k, a.g * k, a.b * k}; }
  friend Colour operator*(double k, Colour a) { return a * k; }
  friend Colour operator*(Colour a, Colour b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }
};

// From 8-bit channel values, as colours are usually written down.
constexpr Colour Rgb8(int r, int g, int b) { return {r / 255.0, g / 255.0, b / 255.0}; }

Colour Mix(Colour a, Colour b, double t);
Rgb ToRgb(Colour colour);

struct ColourStop {
  double at;
  Colour colour;
};

// Colour along 0..1, linear between stops, held at the end colours outside them.
class Ramp {
 public:
  Ramp(std::initializer_list<ColourStop> stops);
  Colour At(double t) const;

 private:
  std::vector<ColourStop> stops_;
};

}  // namespace brelmo::generator
