// A program with one window, run on a test's X server from a folder of the
// test's own: it is started, its window found and measured, and it can be
// pointed at, looked at and closed. Its sound goes to a file through SDL's
// disk driver, so a test can tell whether anything was played.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/picture/picture.hpp"
#include "tests/e2e/support/child_process.hpp"
#include "tests/e2e/support/pointer.hpp"
#include "tests/e2e/support/screenshot.hpp"
#include "tests/e2e/support/x_window.hpp"
#include "tests/e2e/support/xvfb_server.hpp"

namespace brelmo::e2e {

struct ProgramRun {
  std::filesystem::path program;
  std::filesystem::path folder;      // its current folder
  std::filesystem::path sound_file;  // where the disk audio driver writes
  std::filesystem::path log_file;    // its stdout and stderr
};

class RunningProgram {
 public:
  // Starts the program with the pointer parked off its window, and waits up
  // to ten seconds for the window to be mapped. Throws std::runtime_error,
  // with the program's own output, when no window shows.
  RunningProgram(const XvfbServer& server, ProgramRun run);
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  ChildProcess& process() { return *process_; }
  WindowId window() const { return window_; }
  const WindowGeometry& geometry() const { return geometry_; }
  const Pointer& pointer() const { return *pointer_; }
  const Environment& display() const { return display_; }
  const std::string& display_name() const { return display_.at("DISPLAY"); }

  platform::Picture Capture() const { return CaptureWindow(display_, window_); }
  WindowProperties Properties() const { return QueryProperties(display_, window_); }
  // True once anything but silence has reached the sound device.
  bool SoundPlayed() const;
  std::string Log() const;

 private:
  ProgramRun run_;
  Environment display_;
  std::unique_ptr<ChildProcess> process_;
  WindowId window_ = 0;
  WindowGeometry geometry_;
  std::unique_ptr<Pointer> pointer_;
};

// A place on the 1024x768 screen that no test window covers.
inline constexpr platform::Point kParkedPointer{1010, 750};

}  // namespace brelmo::e2e
