// What handlers may ask of the window system beyond their own controls: let
// the pending events run once, and end the program at once.
#pragma once

namespace brelmo::platform {

class EventPump {
 public:
  virtual ~EventPump() = default;
  // Runs every event waiting now (mouse, timer tick, close), then returns. It
  // never waits, and the handlers it runs may call it again.
  virtual void DoEvents() = 0;
};

// Thrown to end the program at once from inside any handler, however deeply
// nested in pending-events steps: no further handler code runs. The event loop
// that started the outermost handler catches it. Not a std::exception, so
// handlers that trap their own failures do not catch it.
struct ProgramEnd {};

[[noreturn]] inline void EndProgram() { throw ProgramEnd{}; }

}  // namespace brelmo::platform
