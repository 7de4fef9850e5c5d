// The two wave sounds as whole resource bytes: exact sizes, chunk layout and
// format fields, sound levels and envelopes, that SDL reads them, and that the
// packs carry exactly these bytes. Also the wave file builder's own limits.
#include "resources/generator/waves.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "resources/generator/wave_riff.hpp"
#include "resources/resources.hpp"

namespace brelmo::generator {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Reads little-endian, lowest byte first. The top byte is cast before its shift because a byte of
// 0x80 or more, promoted to int, would not fit after << 24. at() throws on an offset past the end,
// so a short file fails the test instead of yielding stray bytes.
std::uint32_t U32(const Bytes& b, std::size_t at) {
  return b.at(at) | b.at(at + 1) << 8 | b.at(at + 2) << 16 | static_cast<std::uint32_t>(b.at(at + 3)) << 24;
}
std::uint16_t U16(const Bytes& b, std::size_t at) { return static_cast<std::uint16_t>(b.at(at) | b.at(at + 1) << 8); }
// The iterators are not range-checked as at() is, so four bytes must exist from `at`; ChunksOf
// tests for a whole header before it calls this.
std::string Id(const Bytes& b, std::size_t at) { return std::string(b.begin() + at, b.begin() + at + 4); }

// Offsets count from the start of the whole resource, so a header begins at body - 8. The size
// leaves out both that header and a pad byte.
struct Chunk {
  std::string id;
  std::size_t body;  // offset of the chunk's contents
  std::size_t size;  // as its size field says
};

// The chunks of a RIFF file, in order, each one checked to lie within `riff_end`.
std::vector<Chunk> ChunksOf(const Bytes& b, std::size_t from, std::size_t riff_end) {
  std::vector<Chunk> chunks;
  std::size_t at = from;
  while (at < riff_end) {
    EXPECT_LE(at + 8, riff_end) << "chunk header runs past the RIFF file";
    // EXPECT_LE records a failure but does not stop, so this break keeps the reads below from
    // running past the end.
    if (at + 8 > riff_end) break;
    const Chunk c{Id(b, at), at + 8, U32(b, at + 4)};
    // RIFF keeps chunks on even offsets: an odd size is followed by a pad byte that the size field
    // does not count. A body at 84 of size 7 puts the next header at 92.
    EXPECT_LE(c.body + c.size + (c.size & 1u), riff_end) << "chunk " << c.id << " runs past the RIFF file";
    chunks.push_back(c);
    // Moves on by at least the 8 header bytes, so the loop ends even when sizes are zero. An
    // oversized chunk leaves `at` beyond riff_end, which the check after the loop reports too.
    at = c.body + c.size + (c.size & 1u);
  }
  EXPECT_EQ(at, riff_end) << "chunks do not end where the RIFF file ends";
  return chunks;
}

// The cast turns the unsigned pair back into a signed sample: bytes 18 FC read as 0xFC18, 64536,
// which becomes -1000.
std::vector<std::int16_t> SamplesOf(const Bytes& b, const Chunk& data) {
  std::vector<std::int16_t> s(data.size / 2);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] = static_cast<std::int16_t>(U16(b, data.body + 2 * i));
  return s;
}

// What is expected of one sound, next to the function that makes it, so that each TEST_P below
// runs unchanged for both.
struct SoundCase {
  const char* name;
  std::function<Bytes()> make;
  int resource_id;
  std::size_t resource_size;
  std::size_t riff_length;  // the rest of the resource is zero bytes
  std::uint32_t sample_rate;
  std::size_t samples;

  // GoogleTest finds this by argument lookup and prints the name; without it a failure would show
  // the parameter as raw bytes.
  friend void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }
};

// The figures fit together: Click has 44 + 2 * 10063 = 20170 bytes up to the end of its samples,
// leaving 180 for metadata and then 2 zeros. Reveal has 44 + 2 * 70528 = 141100, leaving 120 and
// no zeros. The order matters, as Wave() and the single-sound suites pick entries by index.
const SoundCase kSounds[] = {
    {"Click", MakeClickWave, 10, 20352, 20350, 44100, 10063},
    {"Reveal", MakeRevealWave, 11, 141220, 141220, 22050, 70528},
};

class Sound : public ::testing::TestWithParam<SoundCase> {
 protected:
  // Synthesis takes a moment; every test of a sound reads the same bytes.
  const Bytes& Wave() {
    // Shared by the derived fixtures as well, since they inherit this one function. Tests must
    // treat the bytes as read-only.
    static std::array<Bytes, std::size(kSounds)> made;
    // Resource 10 uses slot 0 and any other id slot 1, so a further sound needs its own slot here
    // or it would get Reveal's bytes.
    Bytes& b = made[GetParam().resource_id == 10 ? 0 : 1];
    if (b.empty()) b = GetParam().make();
    return b;
  }
  std::vector<std::int16_t> Samples() {
    // Chunks start at 12, after "RIFF", the length and "WAVE". The second one is taken as the
    // samples without looking at its id; LaysOutFmtThenDataThenMetadata checks that.
    const std::vector<Chunk> chunks = ChunksOf(Wave(), 12, GetParam().riff_length);
    return SamplesOf(Wave(), chunks.at(1));
  }
  double Seconds(std::size_t samples) const { return static_cast<double>(samples) / GetParam().sample_rate; }
  // Rounds down to a whole sample: 0.015 s at 44100 is 661.5, giving 661.
  std::size_t At(double seconds) const { return static_cast<std::size_t>(seconds * GetParam().sample_rate); }
};

TEST_P(Sound, HasTheResourceSizeWithZerosAfterTheRiffFile) {
  const Bytes& b = Wave();
  ASSERT_EQ(b.size(), GetParam().resource_size);
  EXPECT_EQ(Id(b, 0), "RIFF");
  // The RIFF length leaves out its own 8-byte header: 20350 - 8 = 20342 for Click.
  EXPECT_EQ(U32(b, 4), GetParam().riff_length - 8);
  EXPECT_EQ(Id(b, 8), "WAVE");
  for (std::size_t i = GetParam().riff_length; i < b.size(); ++i) EXPECT_EQ(b[i], 0) << "byte " << i;
}

TEST_P(Sound, LaysOutFmtThenDataThenMetadata) {
  const Bytes& b = Wave();
  const std::vector<Chunk> chunks = ChunksOf(b, 12, GetParam().riff_length);
  // Must stop the test here, because chunks[0] to chunks[2] are indexed without a check.
  ASSERT_GE(chunks.size(), 3u);
  EXPECT_EQ(chunks[0].id, "fmt ");
  EXPECT_EQ(chunks[0].body, 20u);
  EXPECT_EQ(chunks[0].size, 16u);
  EXPECT_EQ(chunks[1].id, "data");
  // 12 bytes of RIFF header, 8 + 16 of fmt and 8 of data header make 44. IsReadBySdl relies on
  // this offset.
  EXPECT_EQ(chunks[1].body, 44u);
  EXPECT_EQ(chunks[1].size, 2 * GetParam().samples);
  for (std::size_t i = 2; i < chunks.size(); ++i) EXPECT_NE(chunks[i].id, "data");

  // The metadata is a LIST/INFO chunk of zero-terminated texts that fill it exactly.
  const Chunk& list = chunks[2];
  ASSERT_EQ(list.id, "LIST");
  EXPECT_EQ(Id(b, list.body), "INFO");
  // The list type "INFO" takes the first four bytes of the body, so the texts start after it.
  // Their sizes must add up to the end of the list exactly.
  const std::vector<Chunk> texts = ChunksOf(b, list.body + 4, list.body + list.size);
  ASSERT_FALSE(texts.empty());
  for (const Chunk& t : texts) {
    EXPECT_EQ(t.id[0], 'I') << t.id;
    ASSERT_GT(t.size, 1u);
    EXPECT_NE(b[t.body], 0) << t.id << " is empty";
    EXPECT_EQ(b[t.body + t.size - 1], 0) << t.id << " has no terminating zero";
    for (std::size_t i = t.body; i < t.body + t.size; ++i) EXPECT_LT(b[i], 0x80) << t.id << " is not plain ASCII";
  }
}

TEST_P(Sound, IsMonoSixteenBitPcmAtItsRate) {
  const Bytes& b = Wave();
  // These offsets are absolute and hold because the fmt body starts at 20.
  EXPECT_EQ(U16(b, 20), 1);  // PCM
  EXPECT_EQ(U16(b, 22), 1);  // channels
  EXPECT_EQ(U32(b, 24), GetParam().sample_rate);
  // Bytes a second: one channel of two bytes a sample, so 88200 for Click and 44100 for Reveal.
  EXPECT_EQ(U32(b, 28), 2 * GetParam().sample_rate);
  EXPECT_EQ(U16(b, 32), 2);   // block alignment
  EXPECT_EQ(U16(b, 34), 16);  // bits per sample
}

TEST_P(Sound, PeaksLoudButBelowFullScale) {
  const std::vector<std::int16_t> s = Samples();
  int peak = 0;
  // Widened to int first, so that even -32768 has an absolute value that fits.
  for (const std::int16_t v : s) peak = std::max(peak, std::abs(int{v}));
  EXPECT_LT(peak, 32767 * 0.95) << "closer than -0.5 dBFS to clipping";
  EXPECT_GT(peak, 32767 * 0.5) << "quieter than -6 dBFS";
  double sum = 0;
  for (const std::int16_t v : s) sum += v;
  // The mean may be at most about 163 steps from zero; a larger constant offset would waste
  // headroom and jump when playback starts or stops.
  EXPECT_LT(std::fabs(sum / s.size()), 0.005 * 32767) << "offset from zero";
}

TEST_P(Sound, StartsAndEndsAtRestWithoutAPop) {
  const std::vector<std::int16_t> s = Samples();
  // 32 samples last about 0.7 ms at 44100 and 1.5 ms at 22050.
  constexpr std::size_t kEdge = 32;
  for (std::size_t i = 0; i < kEdge; ++i) {
    EXPECT_LE(std::abs(int{s[i]}), 64) << "start, sample " << i;
    EXPECT_LE(std::abs(int{s[s.size() - 1 - i]}), 64) << "end, sample " << s.size() - 1 - i;
  }
  EXPECT_EQ(s.front(), 0);
  EXPECT_EQ(s.back(), 0);
}

TEST_P(Sound, IsReadBySdl) {
  const Bytes& b = Wave();
  SDL_AudioSpec format{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // SDL reads straight from this memory without copying it, so `b` has to outlive the stream.
  SDL_RWops* rw = SDL_RWFromConstMem(b.data(), static_cast<int>(b.size()));
  ASSERT_NE(rw, nullptr) << SDL_GetError();
  // The 1 hands the stream to SDL, which closes it on success and on failure alike; closing it
  // here again would be a double free.
  ASSERT_NE(SDL_LoadWAV_RW(rw, 1, &format, &buffer, &length), nullptr) << SDL_GetError();
  EXPECT_EQ(format.freq, static_cast<int>(GetParam().sample_rate));
  EXPECT_EQ(format.format, AUDIO_S16LSB);
  EXPECT_EQ(format.channels, 1);
  EXPECT_EQ(length, 2 * GetParam().samples);
  // SDL must hand back the samples unconverted, so they equal the file's bytes from 44 on.
  EXPECT_EQ(std::equal(buffer, buffer + length, b.begin() + 44), true);
  SDL_FreeWAV(buffer);
}

// Calls the generator afresh and compares with the cached bytes, so synthesis that depends on a
// clock or an unseeded random source would show up.
TEST_P(Sound, ComesOutTheSameOnEveryRun) { EXPECT_TRUE(GetParam().make() == Wave()); }

TEST_P(Sound, IsTheResourceThePacksCarry) {
  const auto carried = resources::CustomResource("KVO_SOUND", GetParam().resource_id);
  // The form with four iterators also compares the lengths, so a truncated resource fails.
  EXPECT_TRUE(std::equal(carried.begin(), carried.end(), Wave().begin(), Wave().end()));
}

INSTANTIATE_TEST_SUITE_P(BothSounds, Sound, ::testing::ValuesIn(kSounds),
                         [](const auto& info) { return std::string(info.param.name); });

// Sum of squares over [from, to), clipped to the end of the sound. Half the amplitude gives a
// quarter of the energy, so a ratio of 0.1 is 10 dB down.
double Energy(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double e = 0;
  for (std::size_t i = from; i < to && i < s.size(); ++i) e += static_cast<double>(s[i]) * s[i];
  return e;
}

// Crossings of zero a second: follows the pitch of a tonal sound.
double CrossingRate(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to, double rate) {
  int crossings = 0;
  // Zero counts as positive, so silence adds no crossings. A plain tone crosses twice a cycle:
  // 1500 a second means about 750 Hz. Unlike Energy, this does not clip `to`.
  for (std::size_t i = from + 1; i < to; ++i) crossings += (s[i - 1] < 0) != (s[i] < 0);
  return crossings * rate / static_cast<double>(to - from);
}

// Separate fixtures give each sound tests of its own; the TEST_P(Sound, ...) cases are not
// inherited by them.
class ClickSound : public Sound {};
class RevealSound : public Sound {};

TEST_P(ClickSound, IsAShortSharpClick) {
  const std::vector<std::int16_t> s = Samples();
  const double total = Energy(s, 0, s.size());
  ASSERT_GT(total, 0);
  EXPECT_GT(Energy(s, 0, At(0.100)) / total, 0.98) << "the click should be over within 100 ms";
  EXPECT_GT(Energy(s, 0, At(0.015)) / total, 0.5) << "the press should carry most of it, at once";
  int tail_peak = 0;
  // 330 is about 1% of full scale, measured from sample 7938 of 10063 onwards.
  for (std::size_t i = At(0.180); i < s.size(); ++i) tail_peak = std::max(tail_peak, std::abs(int{s[i]}));
  EXPECT_LT(tail_peak, 330) << "the tail should have died away (below -40 dBFS)";
  // Bright: most crossings of a click come from its high ringing.
  EXPECT_GT(CrossingRate(s, 0, At(0.010), 44100), 1500.0);
}

TEST_P(RevealSound, SwellsAndRisesThenRingsOut) {
  const std::vector<std::int16_t> s = Samples();
  const double window = 0.2;
  std::vector<double> loudness;
  // Only whole windows count: 70528 samples last about 3.199 s, which gives 15 windows and leaves
  // the rest to `last` below.
  for (double t = 0; t + window <= Seconds(s.size()); t += window) loudness.push_back(Energy(s, At(t), At(t + window)));
  const auto loudest = std::max_element(loudness.begin(), loudness.end()) - loudness.begin();
  // Window 7 starts at 1.4 s and window 8 at 1.6 s, so the loudest must be window 8 or later.
  EXPECT_GT(loudest * window, 1.5) << "the sound should build up to its loudest after 1.5 s";
  EXPECT_LT(loudness.front(), 0.1 * loudness[static_cast<std::size_t>(loudest)]) << "it should start softly";
  const double last = Energy(s, s.size() - At(window), s.size());
  EXPECT_LT(last, 0.1 * loudness[static_cast<std::size_t>(loudest)]) << "it should fade out";
  EXPECT_GT(CrossingRate(s, At(1.8), At(2.3), 22050), 1.5 * CrossingRate(s, At(0.3), At(0.8), 22050))
      << "its pitch should rise";
}

INSTANTIATE_TEST_SUITE_P(Sound10, ClickSound, ::testing::Values(kSounds[0]),
                         [](const auto&) { return std::string("Click"); });
INSTANTIATE_TEST_SUITE_P(Sound11, RevealSound, ::testing::Values(kSounds[1]),
                         [](const auto&) { return std::string("Reveal"); });

// The builder on its own: the file length is met exactly, or refused.
TEST(WaveFileBuilder, PadsTheLastTextToTheExactLength) {
  const std::vector<std::int16_t> samples{0, 1000, -1000, 0};
  const std::array texts{WaveText{"INAM", "Som"}, WaveText{"ISFT", "Gerador"}};
  // 44 bytes of headers, 8 of samples, LIST + INFO 12, INAM 8 + 4, ISFT 8 + 8 at least.
  for (const std::size_t length : {92u, 94u, 200u}) {
    const Bytes b = BuildWaveFile(samples, 8000, length, texts);
    ASSERT_EQ(b.size(), length);
    EXPECT_EQ(U32(b, 4), length - 8);
    EXPECT_EQ(U32(b, 40), 8u);
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 46)), 1000);
    EXPECT_EQ(static_cast<std::int16_t>(U16(b, 48)), -1000);
    EXPECT_EQ(Id(b, 52), "LIST");
    // The list starts at 52 and its size leaves out the 8 header bytes, hence length - 60.
    EXPECT_EQ(U32(b, 56), length - 60);
    EXPECT_EQ(Id(b, 64), "INAM");
    EXPECT_EQ(U32(b, 68), 4u);
    EXPECT_EQ(std::string(b.begin() + 72, b.begin() + 75), "Som");
    EXPECT_EQ(b[75], 0) << "the terminating zero";
    EXPECT_EQ(Id(b, 76), "ISFT");
    // The last text takes up the slack within its own size: 8 for a length of 92, the seven
    // letters and a zero, and 116 for 200.
    EXPECT_EQ(U32(b, 80), length - 84);
    EXPECT_EQ(std::string(b.begin() + 84, b.begin() + 91), "Gerador");
    for (std::size_t i = 91; i < length; ++i) EXPECT_EQ(b[i], 0);
  }
}

TEST(WaveFileBuilder, RefusesLengthsItCannotMeet) {
  const std::vector<std::int16_t> samples{0, 0};
  const std::array texts{WaveText{"INAM", "Som"}, WaveText{"ISFT", "Gerador"}};
  EXPECT_THROW(BuildWaveFile(samples, 8000, 87, texts), std::length_error) << "odd length";
  // Two samples put the last text at offset 80, so 86 leaves 6 bytes where "Gerador" and its zero
  // need 8.
  EXPECT_THROW(BuildWaveFile(samples, 8000, 86, texts), std::length_error) << "no room for the last text";
  EXPECT_THROW(BuildWaveFile(samples, 8000, 40, texts), std::length_error) << "shorter than the samples";
  // With no text there is nothing to stretch to the asked length.
  EXPECT_THROW(BuildWaveFile(samples, 8000, 200, std::span<const WaveText>{}), std::length_error);
  const std::array bad{WaveText{"NAME!", "Som"}};
  EXPECT_THROW(BuildWaveFile(samples, 8000, 200, bad), std::length_error) << "id not four letters";
}

}  // namespace
}  // namespace brelmo::generator
