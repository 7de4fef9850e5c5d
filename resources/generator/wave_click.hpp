// The click of ACTIVAR and SAIR (sound 10): a switch pressed and let go.
#pragma once

#include <cstddef>
#include <vector>

namespace brelmo::generator {

// `count` samples at `sample_rate`, peak magnitude about 1, starting and
// ending at rest.
std::vector<double> SynthesiseClick(std::size_t count, double sample_rate);

}  // namespace brelmo::generator
