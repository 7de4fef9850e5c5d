/*
 * Mouse actions are carried out by short xdotool runs, one after another, and a run that fails or
 * takes over five seconds throws, which ends the sequence. Window places are shifted by the origin
 * given at construction. Buttons act wherever the pointer is at that moment, so a move has to come
 * before a press.
 */
#include "tests/e2e/support/pointer.hpp"

#include <sstream>
#include <stdexcept>
#include <string>

namespace brelmo::e2e {

std::string Pointer::Run(std::vector<std::string> arguments) const {
  arguments.insert(arguments.begin(), "xdotool");
  CommandResult result = RunCommand(arguments, std::chrono::seconds(5), display_);
  if (!result.ok()) {
    std::string line;
    for (const auto& a : arguments) line += a + " ";
    throw std::runtime_error(line + "failed: " + (result.timed_out ? "no answer" : result.errors));
  }
  return result.output;
}

void Pointer::MoveToScreen(platform::Point screen) const {
  // xdotool 3 waits for ever on --sync when the pointer is there already.
  if (Location() == screen) return;
  Run({"mousemove", "--sync", std::to_string(screen.x), std::to_string(screen.y)});
}

platform::Point Pointer::Location() const {
  std::string text = Run({"getmouselocation", "--shell"});
  // Stays at -1, -1 when the report has no coordinates.
  platform::Point at{-1, -1};
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("X=", 0) == 0) at.x = std::stoi(line.substr(2));
    if (line.rfind("Y=", 0) == 0) at.y = std::stoi(line.substr(2));
  }
  return at;
}

void Pointer::MoveTo(platform::Point p) const { MoveToScreen({origin_.x + p.x, origin_.y + p.y}); }

void Pointer::Press() const { Run({"mousedown", "1"}); }

void Pointer::Release() const { Run({"mouseup", "1"}); }

void Pointer::Click(platform::Point p) const {
  MoveTo(p);
  Run({"click", "1"});
}

void Pointer::Drag(platform::Point from, platform::Point to) const {
  MoveTo(from);
  Press();
  // The halves are whole numbers, so a drag from (0, 0) to (1, 0) has its half-way point at the
  // start and makes no extra move there.
  MoveTo({(from.x + to.x) / 2, (from.y + to.y) / 2});
  MoveTo(to);
  Release();
}

}  // namespace brelmo::e2e
