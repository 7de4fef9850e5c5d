// Solid colours and gradients for the artwork generator.
#include "resources/generator/paints.hpp"

namespace brelmo::generator {

// Builds fills as closures that hold their own copies of colours, points and ramps, so a paint
// stays usable after the call that made it returns.
Paint Solid(Colour colour) {
  return [colour](Vec2) { return colour; };
}

Paint LinearGradient(Vec2 from, Vec2 to, Ramp ramp) {
  const Vec2 axis = to - from;
  const double length2 = Dot(axis, axis);
  return [from, axis, length2, ramp = std::move(ramp)](Vec2 p) {
    // From {0, 0} to {10, 0}, the point {4, 7} gives 40 / 100 = 0.4; coincident ends use t = 0
    // instead of dividing by zero.
    return ramp.At(length2 > 0 ? Dot(p - from, axis) / length2 : 0);
  };
}

Paint RadialGradient(Vec2 centre, double radius, Ramp ramp) {
  return [centre, radius, ramp = std::move(ramp)](Vec2 p) { return ramp.At(Length(p - centre) / radius); };
}

}  // namespace brelmo::generator
