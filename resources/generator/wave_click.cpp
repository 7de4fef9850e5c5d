// A switch click: short bursts of noise, one on the press and a softer one on
// the release, ringing through the resonances of a small metal and plastic
// part; a low thump gives it body.
#include "resources/generator/wave_click.hpp"

#include <array>

#include "resources/generator/prng.hpp"
#include "resources/generator/wave_math.hpp"
#include "resources/generator/wave_shaping.hpp"

namespace brelmo::generator {
namespace {

struct Strike {
  double at_seconds;
  double level;
  double rise_seconds;  // of the exciting burst; a shorter rise is a harder, brighter hit
};

struct Mode {
  double frequency;
  double bandwidth;
  double level;
};

constexpr std::array kStrikes{
    Strike{0.002, 1.00, 0.00020},  // press
    Strike{0.058, 0.45, 0.00028},  // release
    Strike{0.067, 0.14, 0.00035},  // the latch settling
};

constexpr std::array kModes{
    Mode{160.0, 22.0, 0.55},                               // the thump of the housing
    Mode{820.0, 85.0, 0.70},   Mode{1900.0, 170.0, 1.00},  // the main "tick"
    Mode{3350.0, 300.0, 0.75}, Mode{5400.0, 620.0, 0.50}, Mode{7700.0, 1300.0, 0.30},
};

}  // namespace

std::vector<double> SynthesiseClick(std::size_t count, double sample_rate) {
  // The exciting bursts: noise under a smooth rise-and-fall, zero before each strike.
  std::vector<double> excitation(count, 0.0);
  Prng noise(0xB4E1'0010ull);
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sample_rate;
    double envelope = 0.0;
    for (const Strike& s : kStrikes) {
      if (t < s.at_seconds) continue;
      const double x = (t - s.at_seconds) / s.rise_seconds;
      envelope += s.level * x * Exponential(1.0 - x);
    }
    excitation[i] = envelope * noise.Between(-1.0, 1.0);
  }

  std::vector<double> out(count, 0.0);
  for (const Mode& m : kModes) {
    Resonator ring(m.frequency, m.bandwidth, sample_rate);
    for (std::size_t i = 0; i < count; ++i) out[i] += m.level * ring.Step(excitation[i]);
  }
  // A touch of the raw burst keeps the attack crisp.
  for (std::size_t i = 0; i < count; ++i) out[i] += 0.08 * excitation[i];

  BlockDc(out, sample_rate);
  FadeEnds(out, static_cast<std::size_t>(0.001 * sample_rate), static_cast<std::size_t>(0.040 * sample_rate));
  return out;
}

}  // namespace brelmo::generator
