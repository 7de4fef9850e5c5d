// An X server of a test's own: Xvfb on the first free display, ready when the
// constructor returns and ended with its object.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/e2e/support/child_process.hpp"

namespace brelmo::e2e {

class XvfbServer {
 public:
  // Starts `Xvfb -noreset -nolisten tcp` with one 1024x768x24 screen, logging
  // into `log_file` (empty: nowhere). Throws std::runtime_error when no server
  // answers within ten seconds.
  explicit XvfbServer(const std::filesystem::path& log_file = {});
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  const std::string& display() const { return display_; }  // ":3"
  // What an X client of this server needs in its environment.
  Environment ClientEnvironment() const { return {{"DISPLAY", display_}}; }
  bool Running() { return process_->Running(); }
  int pid() const { return process_->pid(); }

 private:
  std::unique_ptr<ChildProcess> process_;
  std::string display_;
};

}  // namespace brelmo::e2e
