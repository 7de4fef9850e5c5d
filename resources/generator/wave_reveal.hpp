// The reveal of the item (sound 11): a shimmering, rising tone that lands on a
// bright chord while the capsule starts to turn.
#pragma once

#include <cstddef>
#include <vector>

namespace brelmo::generator {

// `count` samples at `sample_rate`, peak magnitude about 1, starting and
// ending at rest.
std::vector<double> SynthesiseReveal(std::size_t count, double sample_rate);

}  // namespace brelmo::generator
