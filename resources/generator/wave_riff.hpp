// Wave files as the packs carry them: RIFF, PCM mono 16-bit, then metadata
// chunks that bring the file to an exact length.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace brelmo::generator {

// One text of the LIST/INFO chunk: a four-letter id ("INAM", "ISFT", ...) and
// plain ASCII text.
struct WaveText {
  std::string_view id;
  std::string_view text;
};

// A RIFF WAVE file of exactly `file_length` bytes: the RIFF header, a 16-byte
// fmt chunk (PCM, one channel, 16 bits), the data chunk with `samples`, then a
// LIST/INFO chunk holding `texts`; the last text is padded with zero bytes so
// that the file ends at `file_length`. Throws std::length_error when the texts
// do not fit in what is left or the length is odd.
std::vector<std::uint8_t> BuildWaveFile(std::span<const std::int16_t> samples, std::uint32_t sample_rate,
                                        std::size_t file_length, std::span<const WaveText> texts);

}  // namespace brelmo::generator
