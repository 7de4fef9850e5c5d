// The sound service: plays a wave image (a RIFF WAVE file held in memory) in
// the background. One sound plays at a time; starting one ends the one before.
#pragma once

#include <cstdint>
#include <memory>
#include <span>

namespace brelmo::platform {

class SoundService {
 public:
  virtual ~SoundService() = default;

  // Starts `wave_image` and returns at once; the sound playing before ends first.
  // The caller keeps the image alive until the sound has ended or been replaced.
  // Returns false when the sound cannot play (no device, an image it refuses):
  // that is no error, the sound is simply not heard.
  virtual bool PlayWaveImage(std::span<const std::uint8_t> wave_image) = 0;
};

// The system's sound service over SDL audio. Throws PlatformError only when the
// service itself cannot be had; a missing device is not such a failure.
std::unique_ptr<SoundService> BindSystemSoundService();

}  // namespace brelmo::platform
