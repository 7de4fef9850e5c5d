// The mouse of an X display, driven through xdotool the way a player moves it.
// Places are in the window's client pixels; a place outside the window is a
// place on the screen beside it.
#pragma once

#include <utility>

#include "platform/geometry.hpp"
#include "tests/e2e/support/child_process.hpp"
#include "tests/e2e/support/x_window.hpp"

namespace brelmo::e2e {

class Pointer {
 public:
  // `origin` is the window's client-area top left on the screen.
  Pointer(Environment display, platform::Point origin) : display_(std::move(display)), origin_(origin) {}

  void MoveTo(platform::Point p) const;
  void MoveToScreen(platform::Point screen) const;
  void Press() const;
  void Release() const;
  void Click(platform::Point p) const;
  // Press at `from`, move half-way, move to `to`, release.
  void Drag(platform::Point from, platform::Point to) const;
  // Where the pointer is on the screen.
  platform::Point Location() const;

 private:
  // Its output; throws std::runtime_error when xdotool fails or hangs.
  std::string Run(std::vector<std::string> arguments) const;

  Environment display_;
  platform::Point origin_;
};

}  // namespace brelmo::e2e
