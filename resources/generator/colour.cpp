// Colour arithmetic and ramps for the artwork generator.
#include "resources/generator/colour.hpp"

#include <cmath>
#include <stdexcept>

#include "resources/generator/deterministic_math.hpp"

namespace brelmo::generator {

// `t` is not held to 0..1 here, so a value outside that range runs past the end colours.
Colour Mix(Colour a, Colour b, double t) { return a + (b - a) * t; }

namespace {
std::uint8_t Channel(double value) {
  // Clamping comes first so the cast cannot overflow; adding a half before the floor rounds to
  // nearest, so 0.5 becomes 128.
  return static_cast<std::uint8_t>(std::floor(Clamp(value, 0, 1) * 255 + 0.5));
}
}  // namespace

Rgb ToRgb(Colour colour) { return {Channel(colour.r), Channel(colour.g), Channel(colour.b)}; }

// Equal neighbours pass the check, which lets a ramp jump sharply; `At` relies on the stops being
// non-empty and in order.
Ramp::Ramp(std::initializer_list<ColourStop> stops) : stops_(stops) {
  if (stops_.empty()) throw std::invalid_argument("a ramp needs at least one colour stop");
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    if (stops_[i].at < stops_[i - 1].at) throw std::invalid_argument("ramp stops must be in order");
  }
}

Colour Ramp::At(double t) const {
  if (t <= stops_.front().at) return stops_.front().colour;
  for (std::size_t i = 1; i < stops_.size(); ++i) {
    // The first stop at or beyond `t` ends the search, so where two stops coincide, that exact
    // position takes the earlier colour.
    if (t <= stops_[i].at) {
      const double span = stops_[i].at - stops_[i - 1].at;
      const double local = span > 0 ? (t - stops_[i - 1].at) / span : 1;
      return Mix(stops_[i - 1].colour, stops_[i].colour, local);
    }
  }
  return stops_.back().colour;
}

}  // namespace brelmo::generator
