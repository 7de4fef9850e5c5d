// SoundModule: the bytes handed to the sound service, the lifetimes of the
// wave images, the one pending-events step, binding on the first call.
#include <gtest/gtest.h>

#include <deque>
#include <stdexcept>

#include "pack/sound_module.hpp"
#include "resources/resources.hpp"
#include "tests/support/recording_sound.hpp"

namespace brelmo {
namespace {

// Pending events as plain callbacks, run by the module's pump step.
class ScriptedPump : public platform::EventPump {
 public:
  // Moves the list aside before running it, so a callback may add events or pump again without
  // disturbing the loop. Events added meanwhile wait for the next call, and a nested call does not
  // run the current batch twice.
  void DoEvents() override {
    ++pumps;
    std::deque<std::function<void()>> now;
    now.swap(waiting);
    for (auto& e : now) e();
  }
  std::deque<std::function<void()>> waiting;
  int pumps = 0;
};

std::vector<std::uint8_t> Resource(int id) {
  const auto bytes = resources::CustomResource("KVO_SOUND", id);
  return {bytes.begin(), bytes.end()};
}

class SoundModuleTest : public ::testing::Test {
 protected:
  testing::RecordingSoundService service;
  ScriptedPump pump;
  int binds = 0;
  // Declared last because the factory uses the members above, and so destroyed first. The
  // forwarding object passes calls to the fixture's service, which stays readable from the tests.
  pack::SoundModule module{[this] {
                             ++binds;
                             return std::make_unique<testing::ForwardingSound>(service);
                           },
                           pump};
};

TEST_F(SoundModuleTest, HandsTheResourceOverByteForByte) {
  for (int id : {10, 11}) {
    module.PlayResourceSound(static_cast<std::int16_t>(id));
    const std::vector<std::uint8_t> expected = Resource(id);
    EXPECT_EQ(service.played.back().bytes, expected) << id;
    // Builds the text from a range, so its length comes from the data and zero bytes do not end
    // it.
    EXPECT_EQ(std::string(module.wave_text()), std::string(expected.begin(), expected.end()));
    ASSERT_NE(module.wave_image(), nullptr);
    EXPECT_EQ(service.played.back().address, module.wave_image()->data()) << "the image played is the one kept";
  }
  EXPECT_EQ(service.played[0].bytes.size(), 20352u);
  // Resource 10 ends in two zero bytes, which would be lost if the image were handled as
  // zero-terminated text.
  EXPECT_EQ(service.played[0].bytes[20350], 0);
  EXPECT_EQ(service.played[0].bytes[20351], 0);
  EXPECT_EQ(service.played[1].bytes.size(), 141220u);
}

TEST_F(SoundModuleTest, BindsOnTheFirstCallAndHoldsIt) {
  EXPECT_EQ(binds, 0);
  module.PlayResourceSound(10);
  module.PlayResourceSound(10);
  module.PlayResourceSound(11);
  EXPECT_EQ(binds, 1);
  EXPECT_EQ(service.played.size(), 3u) << "the same id twice plays twice";
}

TEST_F(SoundModuleTest, LetsPendingEventsRunOnceAfterTheSoundStarted) {
  bool started_first = false;
  // Runs in the pump step and finds one sound already played. The flag starts false, so a callback
  // that never runs also fails the test.
  pump.waiting.push_back([&] { started_first = service.played.size() == 1; });
  module.PlayResourceSound(11);
  EXPECT_TRUE(started_first);
  EXPECT_EQ(pump.pumps, 1);
}

TEST_F(SoundModuleTest, ASoundThatCannotPlayIsNotHeardAndEventsStillRun) {
  // The service refuses the sound, yet the call does not throw and the image is still kept.
  service.accept = false;
  module.PlayResourceSound(10);
  EXPECT_EQ(pump.pumps, 1);
  ASSERT_NE(module.wave_image(), nullptr);
}

TEST_F(SoundModuleTest, TheOldImageLivesUntilTheNewSoundHasStarted) {
  module.PlayResourceSound(11);
  const std::uint8_t* first = module.wave_image()->data();
  const std::vector<std::uint8_t> reveal = Resource(11);
  bool old_alive_while_starting = false;
  // While resource 10 is being started, the module must still hold resource 11 at its old address
  // with its bytes intact. The size of 20352 confirms that the image passed in is the new one.
  service.on_play = [&](std::span<const std::uint8_t> image) {
    old_alive_while_starting = module.wave_image() != nullptr && module.wave_image()->data() == first &&
                               std::equal(reveal.begin(), reveal.end(), first) && image.size() == 20352;
  };
  module.PlayResourceSound(10);
  EXPECT_TRUE(old_alive_while_starting);
  EXPECT_NE(module.wave_image()->data(), first);
}

// The outer call plays 11, and its pump step starts 10. When control returns, the outer call must
// not put its own image back or release the nested one, whose length is 20352.
TEST_F(SoundModuleTest, ANestedCallLeavesItsOwnSoundPlaying) {
  pump.waiting.push_back([&] { module.PlayResourceSound(10); });
  module.PlayResourceSound(11);
  ASSERT_EQ(service.played.size(), 2u);
  EXPECT_EQ(module.wave_image()->data(), service.played[1].address) << "the nested sound's image stays alive";
  EXPECT_EQ(module.wave_text().size(), 20352u);
  EXPECT_EQ(pump.pumps, 2);
}

TEST_F(SoundModuleTest, AMissingResourceFailsBeforeAnythingRuns) {
  pump.waiting.push_back([] {});
  // The id has no resource behind it, so the lookup throws before the sound or the pump step is
  // reached.
  EXPECT_THROW(module.PlayResourceSound(12), resources::ResourceError);
  EXPECT_EQ(pump.pumps, 0);
  EXPECT_TRUE(service.played.empty());
}

TEST(SoundModuleBinding, AFailureToBindGoesToTheCaller) {
  ScriptedPump pump;
  // The factory runs inside the first play call, so its exception surfaces there and the pump step
  // is skipped.
  pack::SoundModule module([]() -> std::unique_ptr<platform::SoundService> { throw std::runtime_error("no sound"); },
                           pump);
  EXPECT_THROW(module.PlayResourceSound(10), std::runtime_error);
  EXPECT_EQ(pump.pumps, 0);
}

}  // namespace
}  // namespace brelmo
