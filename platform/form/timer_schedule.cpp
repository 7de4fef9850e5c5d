/*
 * Keeps the next beat of each timer as a time on the caller's clock: Start fills the list,
 * WaitFrom turns the nearest beat into a sleep length, and FireDue moves due beats on and runs
 * their handlers.
 */
#include "platform/form/timer_schedule.hpp"

#include <algorithm>

namespace brelmo::platform {

void TimerSchedule::Start(const std::vector<Timer*>& timers, std::uint64_t now_ms) {
  beats_.clear();
  for (Timer* t : timers) beats_.push_back({t, now_ms + static_cast<std::uint64_t>(t->interval_ms())});
}

void TimerSchedule::FireDue(std::uint64_t now_ms) {
  for (std::size_t i = 0; i < beats_.size(); ++i) {
    Beat& beat = beats_[i];
    if (!beat.timer->enabled() || now_ms < beat.next) continue;
    // With interval 100, next 1000 and now 1250, the beat moves to 1300 and ticks once. The floor
    // of 1 lets the loop below end.
    const auto interval = static_cast<std::uint64_t>(std::max(1, beat.timer->interval_ms()));
    while (beat.next <= now_ms) beat.next += interval;
    if (beat.timer->on_tick) beat.timer->on_tick();
  }
}

std::uint32_t TimerSchedule::WaitFrom(std::uint64_t now_ms, std::uint32_t longest) const {
  std::uint64_t wait = longest;
  for (const Beat& beat : beats_)
    if (beat.timer->enabled()) wait = std::min(wait, beat.next > now_ms ? beat.next - now_ms : 0);
  return static_cast<std::uint32_t>(wait);
}

}  // namespace brelmo::platform
