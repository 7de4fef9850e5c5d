// A window timer: ticks every interval from the moment it is created. The
// event loop delivers at most one waiting tick, however late it is.
#pragma once

#include <functional>
#include <string>

#include "platform/form/control.hpp"

namespace brelmo::platform {

class Timer : public Control {
 public:
  Timer(std::string name, int interval_ms) : Control(std::move(name), ControlKind::Hidden, {}), interval_ms_(interval_ms) {}

  int interval_ms() const { return interval_ms_; }
  bool enabled() const { return enabled_; }

  std::function<void()> on_tick;

 private:
  int interval_ms_;
  bool enabled_ = true;
};

}  // namespace brelmo::platform
