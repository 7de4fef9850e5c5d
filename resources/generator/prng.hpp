// A small fixed-seed random source for texture and scatter in the artwork
// (SplitMix64): the same numbers on every machine, unlike std:: distributions.
#pragma once

#include <cstdint>

namespace brelmo::generator {

class Prng {
 public:
  explicit Prng(std::uint64_t seed) : state_(seed) {}

  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }
  double Between(double low, double high) { return low + (high - low) * Unit(); }

 private:
  std::uint64_t state_;
};

// A value in [0, 1) fixed by a pixel and a seed: grain that does not depend on drawing order.
inline double PixelNoise(int x, int y, std::uint64_t seed) {
  Prng prng(seed ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
            static_cast<std::uint32_t>(y));
  return prng.Unit();
}

}  // namespace brelmo::generator
