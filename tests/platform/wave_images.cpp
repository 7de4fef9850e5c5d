// Encoder for the tests' wave images.
#include "tests/platform/wave_images.hpp"

#include <string_view>

namespace brelmo::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

void Put(Bytes& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }
// Low byte first, as RIFF requires. Higher bits are dropped, so Put32 passes each half separately:
// 44100 is written as 44 AC 00 00 in hexadecimal.
void Put16(Bytes& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void Put32(Bytes& out, std::uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}

}  // namespace

std::vector<std::uint8_t> WaveImage(std::span<const std::int16_t> samples, const WaveShape& shape) {
  Bytes out;
  Put(out, "RIFF");
  Put32(out, 0);  // set below
  Put(out, "WAVE");
  Put(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<std::uint32_t>(shape.rate));
  // Bytes per second, at two bytes for each mono sample.
  Put32(out, static_cast<std::uint32_t>(shape.rate) * 2);
  Put16(out, 2);
  Put16(out, 16);
  Put(out, "data");
  Put32(out, static_cast<std::uint32_t>(samples.size() * 2));
  for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
  if (shape.metadata_after_samples) {
    // Loud bytes, zeros and bytes above 127: heard if taken for samples.
    const Bytes text = {'B', 'r', 'e', 'l', 'm', 'o', 0xC3, 0xA7, 0xFF, 0x7F, 0x00, 0x00};
    Put(out, "LIST");
    // Counts the INFO tag, the inner chunk's 8-byte header and its 12 bytes of text, 24 in all.
    // The text's even length spares a padding byte.
    Put32(out, static_cast<std::uint32_t>(4 + 8 + text.size()));
    Put(out, "INFO");
    Put(out, "ISFT");
    Put32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
  }
  // Taken before the trailing zeros are added, so they lie outside the RIFF file. The 8 bytes of
  // tag and size are not counted: 1000 plain samples make 2044 bytes and a size of 2036.
  const std::uint32_t riff_size = static_cast<std::uint32_t>(out.size() - 8);
  for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(riff_size >> (8 * i));
  out.insert(out.end(), shape.trailing_zero_bytes, 0);
  return out;
}

}  // namespace brelmo::testing
