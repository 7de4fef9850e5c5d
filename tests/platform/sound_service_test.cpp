// The SDL sound service: what it plays reaches the device whole, a new sound
// replaces the old from its first sample, and without a device every call
// returns false quietly. SDL's "disk" driver writes the device's samples
// (44,100 Hz mono 16-bit, the service's format) to a file the test reads.
#include "platform/sound/sound_service.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/platform/wave_images.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo::platform {
namespace {

using Samples = std::vector<std::int16_t>;
using namespace std::chrono_literals;

// Image samples and the lengths the tests wait for are counted at this rate. It equals WaveShape's
// default, so an image encoded without a shape should come out of the device unchanged, sample for
// sample.
constexpr int kDeviceRate = 44100;

// Never zero and never repeating within a sound, so a sample sequence found in
// the output can only be one place of the sound.
Samples Distinct(std::size_t count, int sign) {
  Samples s(count);
  // 7919 and 30011 share no factor, so the remainder runs through all 30011 values before any
  // comes back. Magnitudes stay within 1000 to 31010, which fits 16 bits: i = 1 gives 8919, i = 4
  // gives 1000 + 1665 = 2665. With sign -1 the product wraps as an unsigned number, and the cast
  // brings it back to -8919.
  for (std::size_t i = 0; i < count; ++i) s[i] = static_cast<std::int16_t>(sign * (1000 + (i * 7919) % 30011));
  return s;
}

// Rounds down to whole milliseconds: 6000 frames at 44,100 Hz give 136 ms. Callers add kMargin,
// which also covers the lost fraction.
std::chrono::milliseconds Length(std::size_t frames, int rate) {
  return std::chrono::milliseconds(frames * 1000 / rate);
}

// The device plays in real time; this is how long it may lag behind.
constexpr auto kMargin = 400ms;

// Points SDL at the disk driver and at a file of the test's own. The variables must be set before
// the service is bound, so each test binds in its body, after SetUp. Each test also holds the
// service in an inner block, because Played may read the file only after the service has been
// destroyed.
class DiskAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", output_.c_str(), 1);
  }

  // What reached the device, once the service has closed it.
  Samples Played() {
    std::ifstream in(output_, std::ios::binary);
    // The extra parentheses around the first argument keep this from being parsed as a function
    // declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Samples samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }

  // Skips the silence the device writes before the first sound. It depends on sounds that do not
  // begin with a zero sample, and returns played.size() when nothing was heard.
  static std::size_t FirstSound(const Samples& played) {
    std::size_t i = 0;
    while (i < played.size() && played[i] == 0) ++i;
    return i;
  }

  // Only the end of `played` is checked, so a recording that stops early is no match. The caller
  // must keep `count` within `sound`.
  static bool Matches(const Samples& played, std::size_t at, const Samples& sound, std::size_t count) {
    return at + count <= played.size() && std::equal(sound.begin(), sound.begin() + count, played.begin() + at);
  }

  static bool SilentFrom(const Samples& played, std::size_t at) {
    // The clamp keeps the iterator inside the vector when the recording ends before `at`. An empty
    // rest counts as silent, so this says nothing about whether the sound itself arrived.
    return std::all_of(played.begin() + std::min(at, played.size()), played.end(), [](std::int16_t s) { return s == 0; });
  }

  // Must be declared before output_, whose initializer uses it.
  testing::TempFolder folder_;
  std::string output_ = (folder_ / "device.raw").string();
};

struct ShapeCase {
  // Used both in failure messages and as the test's name suffix, where GoogleTest accepts only
  // letters, digits and underscores.
  const char* name;
  testing::WaveShape shape;
};
// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ShapeCase& c, std::ostream* os) { *os << c.name; }

class WholeSound : public DiskAudio, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(WholeSound, ReachesTheDeviceSampleForSampleAndNothingElse) {
  const Samples sound = Distinct(6000, +1);
  {
    const auto service = BindSystemSoundService();
    std::vector<std::uint8_t> image = testing::WaveImage(sound, GetParam().shape);
    ASSERT_TRUE(service->PlayWaveImage(image));
    // The device must not read the caller's image once the call has returned.
    std::fill(image.begin(), image.end(), 0x55);
    // The service must live until the whole sound has been played, since leaving the block ends
    // it.
    std::this_thread::sleep_for(Length(sound.size(), kDeviceRate) + kMargin);
  }
  const Samples played = Played();
  const std::size_t start = FirstSound(played);
  // Fatal, because the silence check below means something only once the sound's place is known.
  ASSERT_TRUE(Matches(played, start, sound, sound.size())) << "the sound starts at sample " << start;
  EXPECT_TRUE(SilentFrom(played, start + sound.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Images, WholeSound,
    ::testing::Values(ShapeCase{"plain", {}}, ShapeCase{"metadata_after_samples", {44100, true, 0}},
                      ShapeCase{"metadata_and_two_trailing_zeros", {44100, true, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// RMS of `samples` over [from, from + count).
double Rms(const Samples& samples, std::size_t from, std::size_t count) {
  // Summed in double, as the squares of thousands of samples would overflow an int. A sine of peak
  // 2000 gives about 1414. The range must lie within `samples`.
  double sum = 0;
  for (std::size_t i = from; i < from + count; ++i) sum += double(samples[i]) * samples[i];
  return std::sqrt(sum / count);
}

TEST_F(DiskAudio, HalfRateSoundIsResampledWholeWithItsEnvelope) {
  // 0.5 s at 22,050 Hz: five 0.1 s steps of a 441 Hz tone at different levels.
  constexpr int kRate = 22050;
  // The tone takes 50 samples a period and starts an eighth of a period in, so its first sample is
  // about 1414 and no sample falls on zero. That lets the silence on both sides be told from the
  // sound. The levels go up and down, so a lost or swapped step shows.
  const double levels[] = {2000, 9000, 4000, 14000, 1000};
  Samples sound;
  for (double level : levels)
    for (int i = 0; i < kRate / 10; ++i)
      sound.push_back(static_cast<std::int16_t>(level * std::sin(2 * std::numbers::pi * 441 * double(sound.size()) / kRate + std::numbers::pi / 4)));
  {
    const auto service = BindSystemSoundService();
    ASSERT_TRUE(service->PlayWaveImage(testing::WaveImage(sound, {kRate, true, 2})));
    std::this_thread::sleep_for(Length(sound.size(), kRate) + kMargin);
  }
  const Samples played = Played();
  const std::size_t start = FirstSound(played);
  std::size_t end = played.size();
  while (end > start && played[end - 1] == 0) --end;
  // 11,025 samples at half the device's rate must become about 22,050. The 64 samples of
  // tolerance, about 1.5 ms, leave room for the resampler's edges.
  EXPECT_NEAR(double(end - start), 2.0 * sound.size(), 64);
  const std::size_t step = kDeviceRate / 10;
  for (std::size_t i = 0; i < std::size(levels); ++i) {
    // Keeps Rms from reading past the end of a recording that is too short.
    ASSERT_LE(start + (i + 1) * step, played.size());
    // The middle of each step, clear of the resampler's edges.
    EXPECT_NEAR(Rms(played, start + i * step + step / 10, step * 8 / 10), levels[i] / std::sqrt(2.0), levels[i] * 0.05)
        << "step " << i;
  }
}

TEST_F(DiskAudio, NewSoundReplacesThePlayingOneFromItsFirstSample) {
  const Samples first = Distinct(kDeviceRate, +1);       // 1 s
  // The opposite sign marks the change: the first sound is positive throughout, so the first
  // sample that is not positive is where it stopped.
  const Samples second = Distinct(kDeviceRate / 10, -1);  // 0.1 s, all negative
  {
    const auto service = BindSystemSoundService();
    ASSERT_TRUE(service->PlayWaveImage(testing::WaveImage(first)));
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(service->PlayWaveImage(testing::WaveImage(second)));
    std::this_thread::sleep_for(Length(second.size(), kDeviceRate) + kMargin);
  }
  const Samples played = Played();
  const std::size_t start = FirstSound(played);
  std::size_t cut = start;
  while (cut < played.size() && played[cut] > 0) ++cut;
  // Not compared with an exact figure, since how much is heard in 200 ms depends on the device's
  // buffering and the thread's wake-up.
  const std::size_t heard = cut - start;
  EXPECT_GT(heard, 0u);
  EXPECT_LT(heard, first.size()) << "the first sound was not cut short";
  EXPECT_TRUE(Matches(played, start, first, heard));
  // `cut` is the very next sample, so even one zero between the two sounds fails here.
  EXPECT_TRUE(Matches(played, cut, second, second.size())) << "the second sound does not follow at once, whole";
  EXPECT_TRUE(SilentFrom(played, cut + second.size()));
}

TEST_F(DiskAudio, SameSoundAgainRestartsIt) {
  const Samples sound = Distinct(kDeviceRate / 2, +1);
  const std::vector<std::uint8_t> image = testing::WaveImage(sound);
  {
    const auto service = BindSystemSoundService();
    ASSERT_TRUE(service->PlayWaveImage(image));
    std::this_thread::sleep_for(150ms);
    ASSERT_TRUE(service->PlayWaveImage(image));
    std::this_thread::sleep_for(Length(sound.size(), kDeviceRate) + kMargin);
  }
  const Samples played = Played();
  const std::size_t start = FirstSound(played);
  // Begins one past the start so that the first playing cannot match itself. The shortened first
  // copy cannot match either, because the whole sound must follow from `restart`.
  std::size_t restart = start + 1;
  while (restart < played.size() && !Matches(played, restart, sound, sound.size())) ++restart;
  ASSERT_LT(restart, played.size()) << "the sound is not heard whole a second time";
  const std::size_t heard = restart - start;
  // Had the second call only queued the sound behind the first, the restart would lie exactly
  // sound.size() samples on and this would fail.
  EXPECT_LT(heard, sound.size());
  EXPECT_TRUE(Matches(played, start, sound, heard)) << "the first time is not the sound's beginning";
  EXPECT_TRUE(SilentFrom(played, restart + sound.size()));
}

TEST_F(DiskAudio, RefusedImageStillEndsThePlayingSound) {
  const Samples sound = Distinct(kDeviceRate, +1);
  {
    const auto service = BindSystemSoundService();
    ASSERT_TRUE(service->PlayWaveImage(testing::WaveImage(sound)));
    std::this_thread::sleep_for(150ms);
    // Sixty-four equal bytes cannot spell the RIFF tag, so the image is refused at its header.
    EXPECT_FALSE(service->PlayWaveImage(std::vector<std::uint8_t>(64, 0x52)));
    // Waits out the full second, so a sound that was not stopped would show in the file.
    std::this_thread::sleep_for(Length(sound.size(), kDeviceRate) + kMargin);
  }
  const Samples played = Played();
  const std::size_t start = FirstSound(played);
  std::size_t end = start;
  while (end < played.size() && played[end] != 0) ++end;
  // Half the sound is 500 ms against the 150 ms it was given, which leaves room for a slow
  // machine.
  EXPECT_LT(end - start, sound.size() / 2);
  EXPECT_TRUE(Matches(played, start, sound, end - start));
  EXPECT_TRUE(SilentFrom(played, end));
}

TEST_F(DiskAudio, SoundStillPlayingEndsWithTheService) {
  const Samples sound = Distinct(kDeviceRate * 3, +1);  // 3 s, like the reveal
  {
    const auto service = BindSystemSoundService();
    ASSERT_TRUE(service->PlayWaveImage(testing::WaveImage(sound, {kDeviceRate, true, 0})));
    // Only a small part of the 3 s has played when the block ends and destroys the service in
    // mid-sound.
    std::this_thread::sleep_for(100ms);
  }
  const Samples played = Played();
  const std::size_t start = FirstSound(played);
  std::size_t end = start;
  while (end < played.size() && played[end] != 0) ++end;
  EXPECT_LT(end - start, sound.size() / 2);
  EXPECT_TRUE(Matches(played, start, sound, end - start));
}

// The dummy driver opens like a device but discards the samples, so these tests can check only
// what the calls return.
class DummyAudio : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
};

TEST_F(DummyAudio, SoundsPlayIntoNothing) {
  const auto service = BindSystemSoundService();
  const std::vector<std::uint8_t> image = testing::WaveImage(Distinct(20000, +1), {44100, true, 2});
  EXPECT_TRUE(service->PlayWaveImage(image));
  EXPECT_TRUE(service->PlayWaveImage(image));
  EXPECT_TRUE(service->PlayWaveImage(testing::WaveImage(Distinct(70528, +1), {22050, true, 0})));
}

struct RefusedCase {
  const char* name;
  // A function rather than the bytes, so each image is built when its test runs.
  std::function<std::vector<std::uint8_t>()> image;
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

std::vector<std::uint8_t> Good() { return testing::WaveImage(Distinct(1000, +1)); }
template <typename Edit>
std::function<std::vector<std::uint8_t>()> Edited(Edit edit) {
  // Captures the edit by value, because the returned function outlives the argument. Each call
  // edits a fresh image.
  return [edit] {
    auto image = Good();
    edit(image);
    return image;
  };
}

// The offsets follow WaveImage's layout: the RIFF header fills bytes 0 to 11, the fmt chunk 12 to
// 35 with encoding at 20, channels at 22 and rate at 24, and the data chunk begins at 36. Cutting
// at 30 therefore splits the fmt chunk, and cutting at 36 leaves it whole with nothing after it.
const RefusedCase kRefused[] = {
    {"empty", [] { return std::vector<std::uint8_t>{}; }},
    {"riff_header_only", [] { auto i = Good(); i.resize(12); return i; }},
    {"not_riff", Edited([](auto& i) { i[0] = 'X'; })},
    {"not_wave", Edited([](auto& i) { i[8] = 'A'; i[9] = 'V'; i[10] = 'I'; i[11] = ' '; })},
    {"no_channels", Edited([](auto& i) { i[22] = 0; })},
    {"unknown_encoding", Edited([](auto& i) { i[20] = 0x55; })},
    {"zero_rate", Edited([](auto& i) { i[24] = i[25] = i[26] = i[27] = 0; })},
    {"fmt_cut_short", [] { auto i = Good(); i.resize(30); return i; }},
    {"no_data_chunk", [] { auto i = Good(); i.resize(36); return i; }},
};

// Built on DummyAudio so that a device is there and a false return can come only from the image.
class RefusedImage : public DummyAudio, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedImage, ReturnsFalseAndTheServiceGoesOn) {
  const auto service = BindSystemSoundService();
  EXPECT_FALSE(service->PlayWaveImage(GetParam().image()));
  EXPECT_TRUE(service->PlayWaveImage(Good()));
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedImage, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NoAudioDevice, EveryCallReturnsFalseWithoutThrowing) {
  // SDL has no driver of this name, so no device can be opened. The variable stays set for the
  // process, and the fixtures overwrite it in their SetUp.
  setenv("SDL_AUDIODRIVER", "nonexistent", 1);
  std::unique_ptr<SoundService> service;
  // Binding must still give an object, as the calls below go through it.
  ASSERT_NO_THROW(service = BindSystemSoundService());
  const std::vector<std::uint8_t> image = testing::WaveImage(Distinct(1000, +1));
  EXPECT_FALSE(service->PlayWaveImage(image));
  EXPECT_FALSE(service->PlayWaveImage(image));
  EXPECT_NO_THROW(service.reset());
}

}  // namespace
}  // namespace brelmo::platform
