// A pack's window built as the program builds it, driven with no X server:
// input goes straight to the form as the event loop would deliver it, ticks
// come when the test says, sound goes to a recorder, and events queued with
// QueuePending wait until a handler lets pending events run.
#pragma once

#include <deque>
#include <filesystem>
#include <memory>

#include "catalogue/pack_definition.hpp"
#include "pack/brelmo_window.hpp"
#include "platform/form/event_pump.hpp"
#include "platform/geometry.hpp"
#include "platform/picture/picture.hpp"
#include "tests/support/recording_sound.hpp"
#include "tests/support/window_spots.hpp"

namespace brelmo::testing {


struct PendingEvent {
  enum class Kind { Move, Press, Release, Click, Tick, Close } kind;
  platform::Point at{};
};

class HeadlessPack : public platform::EventPump {
 public:
  // The window opens its data connections in `game_folder` (default: the current folder).
  explicit HeadlessPack(int pack_number, const std::filesystem::path& game_folder = {});
  HeadlessPack(const catalogue::PackDefinition& pack, const std::filesystem::path& game_folder = {});
  ~HeadlessPack() override;

  pack::BrelmoWindow& window() { return *window_; }
  const pack::BrelmoWindow& window() const { return *window_; }
  RecordingSoundService& sound() { return sound_; }
  int binds() const { return binds_; }

  void MoveMouse(platform::Point p);
  void Press(platform::Point p);
  void Release(platform::Point p);
  void Drag(platform::Point from, platform::Point to);
  void Click(platform::Point p);
  void Tick(int count = 1);
  void Close();

  void QueuePending(PendingEvent e) { pending_.push_back(e); }
  void DoEvents() override;
  int pumps() const { return pumps_; }
  bool ended() const { return ended_; }

  platform::Picture Render() const { return window_->form().Render(); }

 private:
  void Apply(PendingEvent e);
  void Deliver(PendingEvent e);

  RecordingSoundService sound_;
  int binds_ = 0;
  std::deque<PendingEvent> pending_;
  int pumps_ = 0;
  bool ended_ = false;
  std::unique_ptr<pack::BrelmoWindow> window_;
};

}  // namespace brelmo::testing
