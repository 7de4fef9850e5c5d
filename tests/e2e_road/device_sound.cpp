#include "tests/e2e_road/device_sound.hpp"

#include <SDL_audio.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <stdexcept>

#include "platform/sound/wave_samples.hpp"
#include "resources/resources.hpp"

namespace brelmo::e2e::road {

std::vector<std::uint8_t> DeviceSamples(int sound_id) {
  SDL_AudioSpec device{};
  device.freq = 44100;
  device.format = AUDIO_S16SYS;
  device.channels = 1;
  auto samples = platform::sound::WaveSamples(resources::CustomResource("KVO_SOUND", sound_id), device);
  if (!samples || samples->empty()) throw std::runtime_error("sound " + std::to_string(sound_id) + " has no samples");
  return *samples;
}

bool ReachedTheDevice(const std::filesystem::path& device_file, std::span<const std::uint8_t> samples) {
  std::ifstream in(device_file, std::ios::binary | std::ios::ate);
  std::vector<std::uint8_t> written(in ? static_cast<std::size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(written.data()), static_cast<std::streamsize>(written.size()));
  written.resize(static_cast<std::size_t>(in.gcount()));
  // The device is fed zeros between sounds: the search looks for the sound's
  // audible part, which ends away from zero, so a run of silence is passed over at once.
  const auto audible = [](std::uint8_t b) { return b != 0; };
  const auto first = std::find_if(samples.begin(), samples.end(), audible);
  const auto last = std::find_if(samples.rbegin(), samples.rend(), audible).base();
  if (first >= last) return false;
  const std::boyer_moore_horspool_searcher search(first, last);
  return std::search(written.begin(), written.end(), search) != written.end();
}

}  // namespace brelmo::e2e::road
