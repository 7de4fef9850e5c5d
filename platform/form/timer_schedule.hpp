// The beats of a form's timers on the event loop's clock. A timer that is due
// ticks once, however late it is (missed beats are dropped, as a window
// timer's are), and its next beat stays on its own rhythm.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/form/timer.hpp"

namespace brelmo::platform {

class TimerSchedule {
 public:
  // Every timer's first beat is one interval after `now_ms`.
  void Start(const std::vector<Timer*>& timers, std::uint64_t now_ms);

  // Ticks each enabled timer that is due at `now_ms`, at most once. A tick
  // handler may pump events and so come back here: a beat is moved on before
  // its handler runs, so it never ticks twice.
  void FireDue(std::uint64_t now_ms);

  // How long the loop may wait from `now_ms` before the next beat, at most `longest`.
  std::uint32_t WaitFrom(std::uint64_t now_ms, std::uint32_t longest = 1000) const;

 private:
  struct Beat {
    Timer* timer;
    std::uint64_t next;
  };
  std::vector<Beat> beats_;
};

}  // namespace brelmo::platform
