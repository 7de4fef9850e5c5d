#include "pack/sound_module.hpp"

#include "resources/resources.hpp"

namespace brelmo::pack {

SoundModule::SoundModule(SoundBinder bind, platform::EventPump& pump) : bind_(std::move(bind)), pump_(pump) {}

void SoundModule::PlayResourceSound(std::int16_t sound_id) {
  const auto resource = resources::CustomResource("KVO_SOUND", sound_id);
  WaveText.assign(resource.begin(), resource.end());
  auto image = std::make_unique<std::vector<std::uint8_t>>(WaveText.begin(), WaveText.end());
  if (!routine_) routine_ = bind_();
  routine_->PlayWaveImage(*image);  // not examined: a sound that cannot play is not heard
  // The service has ended the previous sound, so its image may go now.
  WaveImage = std::move(image);
  pump_.DoEvents();
}

}  // namespace brelmo::pack
