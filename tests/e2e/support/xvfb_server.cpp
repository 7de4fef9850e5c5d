#include "tests/e2e/support/xvfb_server.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>

namespace brelmo::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Reads the display number that Xvfb writes once it accepts clients; empty if
// it ends (its display taken, say) or stays silent past the deadline.
std::string ReadDisplayNumber(int fd, Clock::time_point deadline) {
  std::string text;
  while (text.find('\n') == std::string::npos) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return {};
    pollfd p{fd, POLLIN, 0};
    int ready = ::poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) return {};
    char buffer[32];
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return {};
    text.append(buffer, static_cast<std::size_t>(n));
  }
  text.erase(text.find('\n'));
  return text;
}

}  // namespace

XvfbServer::XvfbServer(const std::filesystem::path& log_file) {
  const auto deadline = Clock::now() + std::chrono::seconds(10);
  // -displayfd makes Xvfb try :0, :1, ... itself, taking each display's lock
  // atomically, so servers started side by side never share one.
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe for Xvfb failed");
  SpawnOptions options;
  options.argv = {"Xvfb", "-displayfd", "3", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"};
  options.output = log_file;
  options.pass_fd = ends[1];
  try {
    process_ = std::make_unique<ChildProcess>(options);
  } catch (...) {
    ::close(ends[0]);
    ::close(ends[1]);
    throw;
  }
  ::close(ends[1]);
  std::string number = ReadDisplayNumber(ends[0], deadline);
  ::close(ends[0]);
  if (number.empty()) {
    process_.reset();
    throw std::runtime_error("Xvfb did not start (log: " + log_file.string() + ")");
  }
  display_ = ":" + number;

  // It says it is ready; make sure a client really gets through.
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  CommandResult probe = RunCommand({"xdpyinfo"}, std::max(left, std::chrono::milliseconds(1000)), ClientEnvironment());
  if (!probe.ok()) {
    process_.reset();
    throw std::runtime_error("Xvfb on " + display_ + " does not answer: " + probe.errors);
  }
}

XvfbServer::~XvfbServer() = default;

}  // namespace brelmo::e2e
