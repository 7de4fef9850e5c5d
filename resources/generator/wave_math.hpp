// The exponential and an oscillator's sine for the synthesised sounds, from
// + - * / only like deterministic_math, so the waves are the same bytes on
// every machine whatever its C library.
#pragma once

#include <cmath>

#include "resources/generator/deterministic_math.hpp"

namespace brelmo::generator {

// Accurate to about 1e-15 relative; 0 far below the smallest double.
inline double Exponential(double x) {
  if (x < -700.0) return 0.0;
  constexpr double kLn2 = 0.69314718055994530942;
  const double k = std::floor(x / kLn2 + 0.5);
  const double r = x - k * kLn2;  // |r| <= ln2 / 2
  double sum = 1.0;
  for (int n = 14; n >= 1; --n) sum = 1.0 + sum * r / n;
  return std::ldexp(sum, static_cast<int>(k));
}

// Sine of a phase counted in whole cycles: long-running oscillators keep
// their accuracy because only the fraction of a cycle reaches Sin.
inline double SineOfCycles(double cycles) { return Sin(2.0 * kPi * (cycles - std::floor(cycles))); }

// 2 raised to `semitones` / 12: the frequency ratio of a musical interval.
inline double Semitones(double semitones) { return Exponential(0.69314718055994530942 * semitones / 12.0); }

}  // namespace brelmo::generator
