// The system's sound service over SDL audio: one output device opened in a
// fixed format and fed from SDL's queue. A new sound clears the queue and
// queues its own samples, so it replaces the old one from its first sample.
#include <SDL.h>

#include "platform/sound/sound_service.hpp"
#include "platform/sound/wave_samples.hpp"

namespace brelmo::platform {
namespace {

// The packs' waves are mono 16-bit at 44,100 or 22,050 Hz: this format takes
// both with at most an exact doubling of the rate. 1,024 frames (23 ms) is how
// long a sound that is being replaced can still be heard.
SDL_AudioSpec DeviceFormat() {
  SDL_AudioSpec want{};
  want.freq = 44100;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 1024;
  want.callback = nullptr;  // fed through SDL_QueueAudio
  return want;
}

class SdlSoundService final : public SoundService {
 public:
  // Without a device the service still stands and every sound is simply not
  // heard. The device is looked for once: each failed look makes ALSA print its
  // complaints again.
  SdlSoundService() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    audio_started_ = true;
    const SDL_AudioSpec want = DeviceFormat();
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &format_, 0);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
  }

  ~SdlSoundService() override {
    if (device_ != 0) SDL_CloseAudioDevice(device_);  // stops whatever still plays
    if (audio_started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  SdlSoundService(const SdlSoundService&) = delete;
  SdlSoundService& operator=(const SdlSoundService&) = delete;

  bool PlayWaveImage(std::span<const std::uint8_t> wave_image) override {
    if (device_ == 0) return false;
    // The samples are our own copy: SDL no longer reads the caller's image.
    const auto samples = sound::WaveSamples(wave_image, format_);
    // The old sound ends and the new one starts in one step, between two of the
    // device's reads. An image that is refused still ends the old sound.
    SDL_LockAudioDevice(device_);
    SDL_ClearQueuedAudio(device_);
    const bool queued = samples && (samples->empty() || SDL_QueueAudio(device_, samples->data(),
                                                                       static_cast<Uint32>(samples->size())) == 0);
    SDL_UnlockAudioDevice(device_);
    return queued;
  }

 private:
  bool audio_started_ = false;
  SDL_AudioDeviceID device_ = 0;
  SDL_AudioSpec format_{};
};

}  // namespace

std::unique_ptr<SoundService> BindSystemSoundService() { return std::make_unique<SdlSoundService>(); }

}  // namespace brelmo::platform
