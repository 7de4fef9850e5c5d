// A wave image's samples in the output device's format: SDL parses the RIFF
// image (fmt and data chunks, whatever follows them) and converts rate,
// channels and sample format in one pass over the whole sound.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include <SDL_audio.h>

namespace brelmo::platform::sound {

// The samples of `wave_image` in `device`'s format, or nothing when SDL
// refuses the image or cannot convert it.
std::optional<std::vector<std::uint8_t>> WaveSamples(std::span<const std::uint8_t> wave_image,
                                                     const SDL_AudioSpec& device);

}  // namespace brelmo::platform::sound
