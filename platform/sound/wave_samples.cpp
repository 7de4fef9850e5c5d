// Wave images to device samples; see wave_samples.hpp. SDL_BuildAudioCVT
// converts the whole sound at once: an SDL_AudioStream would keep back the last
// few hundred frames of each sound in its resampler.
#include "platform/sound/wave_samples.hpp"

#include <SDL.h>

#include <climits>
#include <cstring>
#include <memory>

namespace brelmo::platform::sound {
namespace {

struct WaveBufferDeleter {
  void operator()(Uint8* buffer) const { SDL_FreeWAV(buffer); }
};

}  // namespace

std::optional<std::vector<std::uint8_t>> WaveSamples(std::span<const std::uint8_t> wave_image,
                                                     const SDL_AudioSpec& device) {
  if (wave_image.empty() || wave_image.size() > INT_MAX) return std::nullopt;
  SDL_RWops* source = SDL_RWFromConstMem(wave_image.data(), static_cast<int>(wave_image.size()));
  if (source == nullptr) return std::nullopt;
  SDL_AudioSpec wave{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV_RW(source, 1, &wave, &raw, &length) == nullptr) return std::nullopt;  // closes the source
  const std::unique_ptr<Uint8, WaveBufferDeleter> samples(raw);

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, device.format, device.channels,
                        device.freq) < 0)
    return std::nullopt;
  // Whole frames only: a torn last frame would shift every channel after it.
  const Uint32 frame = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
  if (frame == 0) return std::nullopt;
  length -= length % frame;
  if (cvt.needed == 0) return std::vector<std::uint8_t>(samples.get(), samples.get() + length);
  if (length > static_cast<Uint32>(INT_MAX / cvt.len_mult)) return std::nullopt;

  std::vector<std::uint8_t> converted(static_cast<std::size_t>(length) * cvt.len_mult);
  std::memcpy(converted.data(), samples.get(), length);
  cvt.buf = converted.data();
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  converted.resize(static_cast<std::size_t>(cvt.len_cvt));
  return converted;
}

}  // namespace brelmo::platform::sound
