#include "tests/e2e/support/running_program.hpp"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace brelmo::e2e {

RunningProgram::RunningProgram(const XvfbServer& server, ProgramRun run)
    : run_(std::move(run)), display_(server.ClientEnvironment()) {
  // The pointer starts at the screen's centre, over the window: an enter there
  // would be a mouse move the test did not make.
  Pointer(display_, {0, 0}).MoveToScreen(kParkedPointer);

  SpawnOptions options;
  options.argv = {run_.program.string()};
  options.folder = run_.folder;
  options.output = run_.log_file;
  options.environment = display_;
  options.environment["SDL_VIDEODRIVER"] = "x11";  // no display must fail, not fall back to an unseen window
  options.environment["SDL_AUDIODRIVER"] = "disk";
  options.environment["SDL_DISKAUDIOFILE"] = run_.sound_file.string();
  // The driver takes what is queued every millisecond instead of every buffer's
  // length (23 ms), so a sound started just before the program ends at once is
  // still caught.
  options.environment["SDL_DISKAUDIODELAY"] = "1";
  process_ = std::make_unique<ChildProcess>(options);

  auto found = FindVisibleWindow(display_, process_->pid(), std::chrono::seconds(10));
  if (!found) {
    auto status = process_->WaitForExit(std::chrono::milliseconds(0));
    throw std::runtime_error(run_.program.filename().string() + " showed no window (" +
                             (status ? Describe(*status) : std::string("still running")) + "); its output:\n" + Log());
  }
  window_ = *found;
  geometry_ = QueryGeometry(display_, window_);
  pointer_ = std::make_unique<Pointer>(display_, platform::Point{geometry_.x, geometry_.y});
}

bool RunningProgram::SoundPlayed() const {
  // The device is fed silence (one byte value throughout) when nothing plays.
  std::ifstream in(run_.sound_file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return bytes.find_first_not_of(bytes.empty() ? '\0' : bytes.front()) != std::string::npos;
}

std::string RunningProgram::Log() const {
  std::ifstream in(run_.log_file);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace brelmo::e2e
