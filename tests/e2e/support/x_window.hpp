// What the X server says about a program's window: found by the program's
// pid, its geometry (xwininfo) and its properties (xprop), and a close
// request sent the way a window manager sends one.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/e2e/support/child_process.hpp"

namespace brelmo::e2e {

using WindowId = unsigned long;

// The first visible window whose _NET_WM_PID is `pid`, waiting up to
// `timeout` for it to be mapped; nothing if none shows.
std::optional<WindowId> FindVisibleWindow(const Environment& display, int pid, std::chrono::milliseconds timeout);

struct WindowGeometry {
  int x = 0;  // absolute place of the top-left corner on the screen
  int y = 0;
  int width = 0;
  int height = 0;
  bool viewable = false;
  friend bool operator==(const WindowGeometry&, const WindowGeometry&) = default;
};

// Reads xwininfo's report; nothing when a field is missing.
std::optional<WindowGeometry> ParseXwininfo(std::string_view report);
// Throws std::runtime_error when xwininfo fails.
WindowGeometry QueryGeometry(const Environment& display, WindowId window);

struct SizeHints {
  std::optional<std::pair<int, int>> minimum;
  std::optional<std::pair<int, int>> maximum;
};

// xprop's report of one window, property by property.
class WindowProperties {
 public:
  static WindowProperties Parse(std::string_view report);

  bool Has(const std::string& name) const { return values_.count(name) != 0; }
  // The value as xprop writes it: the text after " = ", or the indented lines below "NAME(TYPE):".
  std::optional<std::string> Raw(const std::string& name) const;
  // A string property's value with its quotes and escapes undone (UTF-8).
  std::optional<std::string> Text(const std::string& name) const;
  // An atom list, such as _NET_WM_STATE's.
  std::vector<std::string> Atoms(const std::string& name) const;
  SizeHints NormalHints() const;

 private:
  std::map<std::string, std::string> values_;
};

// Throws std::runtime_error when xprop fails.
WindowProperties QueryProperties(const Environment& display, WindowId window);

// Sends WM_PROTOCOLS/WM_DELETE_WINDOW, as a window manager's close box does.
// Throws std::runtime_error when the display cannot be reached.
void RequestClose(const std::string& display, WindowId window);

}  // namespace brelmo::e2e
