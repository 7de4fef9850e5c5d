// Writes the chunks of a wave file little-endian, in the order the packs'
// sounds use: RIFF header, fmt, data, LIST/INFO.
#include "resources/generator/wave_riff.hpp"

#include <stdexcept>
#include <string>

#include "resources/generator/byte_writer.hpp"

namespace brelmo::generator {
namespace {

constexpr std::size_t kRiffHeader = 12;
constexpr std::size_t kChunkHeader = 8;
constexpr std::size_t kFmtBody = 16;

std::size_t Even(std::size_t n) { return n + (n & 1u); }

void Tag(ByteWriter& out, std::string_view four) {
  if (four.size() != 4) throw std::length_error("wave chunk id is not four letters: " + std::string(four));
  for (const char c : four) out.U8(static_cast<std::uint8_t>(c));
}

void Size(ByteWriter& out, std::size_t size) {
  if (size > 0xFFFFFFFFu) throw std::length_error("wave chunk larger than 4 GiB");
  out.U32(static_cast<std::uint32_t>(size));
}

// `text` and zero bytes after it, `field` bytes in all.
void Text(ByteWriter& out, std::string_view text, std::size_t field) {
  for (const char c : text) out.U8(static_cast<std::uint8_t>(c));
  out.Zeros(field - text.size());
}

}  // namespace

std::vector<std::uint8_t> BuildWaveFile(std::span<const std::int16_t> samples, std::uint32_t sample_rate,
                                        std::size_t file_length, std::span<const WaveText> texts) {
  if (texts.empty()) throw std::length_error("a wave file needs at least one INFO text");
  if (file_length % 2 != 0) throw std::length_error("a RIFF file has an even length");
  const std::size_t data_bytes = samples.size() * 2;
  const std::size_t before_list = kRiffHeader + kChunkHeader + kFmtBody + kChunkHeader + data_bytes;

  // Every text but the last takes its own length, a terminating zero and a pad
  // byte to an even length; the last takes whatever remains.
  std::size_t fixed = kChunkHeader + 4;  // "LIST", size, "INFO"
  for (std::size_t i = 0; i + 1 < texts.size(); ++i) fixed += kChunkHeader + Even(texts[i].text.size() + 1);
  fixed += kChunkHeader;
  if (before_list + fixed + texts.back().text.size() + 1 > file_length)
    throw std::length_error("wave metadata does not fit in the file length");
  const std::size_t last_field = file_length - before_list - fixed;

  ByteWriter out;
  Tag(out, "RIFF");
  Size(out, file_length - 8);
  Tag(out, "WAVE");

  Tag(out, "fmt ");
  Size(out, kFmtBody);
  out.U16(1);  // PCM
  out.U16(1);  // mono
  out.U32(sample_rate);
  out.U32(sample_rate * 2);  // bytes per second
  out.U16(2);                // block alignment
  out.U16(16);               // bits per sample

  Tag(out, "data");
  Size(out, data_bytes);
  for (const std::int16_t s : samples) out.U16(static_cast<std::uint16_t>(s));

  Tag(out, "LIST");
  Size(out, file_length - before_list - kChunkHeader);
  Tag(out, "INFO");
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const bool last = i + 1 == texts.size();
    const std::size_t field = last ? last_field : Even(texts[i].text.size() + 1);
    Tag(out, texts[i].id);
    Size(out, field);
    Text(out, texts[i].text, field);
  }
  return out.Take();
}

}  // namespace brelmo::generator
