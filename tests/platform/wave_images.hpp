// Wave images encoded by the tests: RIFF WAVE, PCM mono 16-bit, optionally
// with a metadata chunk after the samples and bytes after the RIFF file, as
// the packs' own waves have.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace brelmo::testing {

struct WaveShape {
  int rate = 44100;
  bool metadata_after_samples = false;
  std::size_t trailing_zero_bytes = 0;
};

std::vector<std::uint8_t> WaveImage(std::span<const std::int16_t> samples, const WaveShape& shape = {});

}  // namespace brelmo::testing
