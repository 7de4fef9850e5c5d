// A sound service for tests: records every wave image it is asked to play
// (a copy, and where the caller's image lay), and can run a hook while
// "playing" to look at the caller's state at that moment.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "platform/sound/sound_service.hpp"

namespace brelmo::testing {

class RecordingSoundService : public platform::SoundService {
 public:
  struct Played {
    std::vector<std::uint8_t> bytes;
    const std::uint8_t* address;
  };

  bool PlayWaveImage(std::span<const std::uint8_t> image) override {
    played.push_back({{image.begin(), image.end()}, image.data()});
    if (on_play) on_play(image);
    return accept;
  }

  std::vector<Played> played;
  std::function<void(std::span<const std::uint8_t>)> on_play;
  bool accept = true;
};

// What a window binds in a test: it owns its sound service, so this one
// passes every sound on to a recorder the test keeps.
class ForwardingSound : public platform::SoundService {
 public:
  explicit ForwardingSound(RecordingSoundService& to) : to_(to) {}
  bool PlayWaveImage(std::span<const std::uint8_t> image) override { return to_.PlayWaveImage(image); }

 private:
  RecordingSoundService& to_;
};

}  // namespace brelmo::testing
