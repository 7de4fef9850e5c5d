// What fills a shape: a colour for every point. Gradients are ramps laid
// along a line or around a centre.
#pragma once

#include <functional>

#include "resources/generator/colour.hpp"
#include "resources/generator/shapes.hpp"

namespace brelmo::generator {

using Paint = std::function<Colour(Vec2)>;

Paint Solid(Colour colour);
// The ramp runs from `from` (t = 0) to `to` (t = 1), measured along the line between them.
Paint LinearGradient(Vec2 from, Vec2 to, Ramp ramp);
// t = distance from `centre` / `radius`.
Paint RadialGradient(Vec2 centre, double radius, Ramp ramp);

}  // namespace brelmo::generator
