// SoundModule: plays the pack's wave resources. PlayResourceSound starts a
// sound from a copy of the resource in memory, keeps that copy alive while it
// may play, lets the window's pending events run once, and returns.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/form/event_pump.hpp"
#include "platform/sound/sound_service.hpp"

namespace brelmo::pack {

// Binds the sound routine; called on the first PlayResourceSound only.
using SoundBinder = std::function<std::unique_ptr<platform::SoundService>()>;

class SoundModule {
 public:
  SoundModule(SoundBinder bind, platform::EventPump& pump);

  // Throws ResourceError when the wave is not in the program, and whatever the
  // binder throws; a sound that cannot play is simply not heard.
  void PlayResourceSound(std::int16_t sound_id);

  const std::string& wave_text() const { return WaveText; }
  const std::vector<std::uint8_t>* wave_image() const { return WaveImage.get(); }

 private:
  SoundBinder bind_;
  platform::EventPump& pump_;
  std::unique_ptr<platform::SoundService> routine_;
  std::string WaveText;
  std::unique_ptr<std::vector<std::uint8_t>> WaveImage;
};

}  // namespace brelmo::pack
