// Peak normalisation and rounding of the synthesised sounds.
#include "resources/generator/wave_pcm.hpp"

#include <cmath>

#include "resources/generator/wave_math.hpp"

namespace brelmo::generator {

// Finds the largest magnitude first, then applies one gain to every sample, so relative levels
// survive up to rounding.
std::vector<std::int16_t> ToPcm16(std::span<const double> signal, double peak_dbfs) {
  std::vector<std::int16_t> out(signal.size(), 0);
  if (signal.empty()) return out;
  double peak = 0.0;
  for (const double v : signal) peak = std::fmax(peak, std::fabs(v));
  // Silence would otherwise divide by zero in the gain.
  if (peak == 0.0) return out;
  // Decibels to a ratio through e^(dB / 20 * ln 10): -20 gives 0.1, a target of 3276.7.
  const double target = 32767.0 * Exponential(peak_dbfs / 20.0 * 2.30258509299404568402);
  const double gain = target / peak;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const double scaled = std::nearbyint(signal[i] * gain);
    out[i] = static_cast<std::int16_t>(std::fmax(-32767.0, std::fmin(32767.0, scaled)));
  }
  return out;
}

}  // namespace brelmo::generator
