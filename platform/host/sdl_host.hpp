// The SDL2 host of one form: it opens the real window, turns SDL events into
// form calls, runs the form's timers from the loop, shows what the form paints,
// and puts the drag icon in place of the pointer. It is the only code that
// knows SDL's window system.
#pragma once

#include <memory>
#include <string>

#include "platform/form/event_pump.hpp"
#include "platform/form/form.hpp"

namespace brelmo::platform {

class SdlHost : public EventPump {
 public:
  SdlHost();
  ~SdlHost() override;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;

  // Starts SDL's video; throws PlatformError when there is no display. It
  // touches nothing a form uses, so a form may be built meanwhile.
  void ConnectDisplay();

  // The form's whole client area, painted for Open. It needs no display, so
  // it may run while ConnectDisplay does.
  static Picture PaintFirstFrame(Form& form);

  // Creates the window for `form` at its place, hidden, then shows it with its
  // first frame, from PaintFirstFrame (painted again if it does not fit).
  // The form must stay until Run returns.
  void Open(Form& form, Picture first_frame);

  // The event loop: blocks between events and timer beats, until the window is
  // closed or a handler ends the program. Returns the exit status.
  int Run();

  void DoEvents() override;

  // Tells the user of a failure the program cannot go on from.
  static void ReportFatalError(const std::string& message);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace brelmo::platform
