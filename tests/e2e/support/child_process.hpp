// Child processes for the end-to-end tests: each runs in its own folder and
// process group with the environment the test gives it, and none outlives
// the object that started it, nor the thread that started it should the
// test die without running its destructors.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace brelmo::e2e {

using Environment = std::map<std::string, std::string>;

struct ExitStatus {
  bool exited = false;  // true: ended through exit(); false: ended by a signal
  int code = 0;         // the exit code, or the signal's number
  friend bool operator==(const ExitStatus&, const ExitStatus&) = default;
};

std::string Describe(const ExitStatus& status);

struct SpawnOptions {
  std::vector<std::string> argv;      // argv[0] is a path, or a name looked up on PATH
  std::filesystem::path folder;       // its current folder; empty: ours
  Environment environment;            // set over a copy of our own environment
  std::filesystem::path output;       // stdout and stderr appended here; empty: /dev/null
  int pass_fd = -1;                   // when set, this descriptor is the child's fd 3
};

class ChildProcess {
 public:
  // Throws std::runtime_error when the program cannot be started.
  explicit ChildProcess(const SpawnOptions& options);
  // Ends the whole group, SIGTERM first and SIGKILL after two seconds, and reaps the child.
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // The status once the child has ended, or nothing if it is still running after `timeout`.
  std::optional<ExitStatus> WaitForExit(std::chrono::milliseconds timeout);
  bool Running() { return !WaitForExit(std::chrono::milliseconds(0)).has_value(); }
  // Sends `signal` to the child alone (not its group), as a user's kill would.
  void Signal(int signal) const;

 private:
  pid_t pid_ = -1;
  std::optional<ExitStatus> status_;
};

struct CommandResult {
  ExitStatus status;
  bool timed_out = false;
  std::string output;  // stdout, bytes as written
  std::string errors;  // stderr
  bool ok() const { return !timed_out && status.exited && status.code == 0; }
};

// Runs a command to its end, killing its group after `timeout`. Throws only
// when it cannot be started.
CommandResult RunCommand(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                         const Environment& environment = {});

}  // namespace brelmo::e2e
