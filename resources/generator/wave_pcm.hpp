// Turns a synthesised signal into 16-bit samples at a chosen peak level.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brelmo::generator {

// Scales so that the largest magnitude lies at `peak_dbfs` (below 0: no sample
// reaches full scale) and rounds to 16-bit samples; zero stays zero, so a
// signal that starts and ends at rest still does. A silent signal stays silent.
std::vector<std::int16_t> ToPcm16(std::span<const double> signal, double peak_dbfs);

}  // namespace brelmo::generator
