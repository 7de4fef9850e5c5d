// Small building blocks shared by the synthesised sounds: a tuned resonator, a
// DC blocker and the fades that let a sound start and end at rest.
#pragma once

#include <cmath>
#include <cstddef>
#include <span>

#include "resources/generator/wave_math.hpp"

namespace brelmo::generator {

// Two-pole band-pass resonator: rings at `frequency` and dies away at a rate
// set by `bandwidth` (Hz); unit gain at the centre.
class Resonator {
 public:
  Resonator(double frequency, double bandwidth, double sample_rate) { Tune(frequency, bandwidth, sample_rate); }

  // Retunes without losing the ringing state, for a resonance that glides.
  void Tune(double frequency, double bandwidth, double sample_rate) {
    const double r = Exponential(-kPi * bandwidth / sample_rate);
    const double w = 2.0 * kPi * frequency / sample_rate;
    a1_ = 2.0 * r * Cos(w);
    a2_ = -r * r;
    gain_ = (1.0 - r) * std::sqrt(1.0 - 2.0 * r * Cos(2.0 * w) + r * r);
  }
  double Step(double x) {
    const double y = gain_ * x + a1_ * y1_ + a2_ * y2_;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  double a1_ = 0, a2_ = 0, gain_ = 0, y1_ = 0, y2_ = 0;
};

// Removes any slow drift away from zero, so the fades end on silence.
inline void BlockDc(std::span<double> signal, double sample_rate) {
  const double pole = 1.0 - 2.0 * kPi * 20.0 / sample_rate;  // about 20 Hz
  double x1 = 0.0, y1 = 0.0;
  for (double& v : signal) {
    const double y = v - x1 + pole * y1;
    x1 = v;
    y1 = y;
    v = y;
  }
}

// Raised-cosine fade-in over the first `in` samples and fade-out over the last
// `out`: the first and last samples are exactly zero.
inline void FadeEnds(std::span<double> signal, std::size_t in, std::size_t out) {
  const std::size_t n = signal.size();
  for (std::size_t i = 0; i < in && i < n; ++i)
    signal[i] *= 0.5 - 0.5 * Cos(kPi * static_cast<double>(i) / static_cast<double>(in));
  for (std::size_t i = 0; i < out && i < n; ++i)
    signal[n - 1 - i] *= 0.5 - 0.5 * Cos(kPi * static_cast<double>(i) / static_cast<double>(out));
}

}  // namespace brelmo::generator
