/*
 * Runs the sqlite3 shell as a child process joined to the test by two pipes. Run writes a batch
 * followed by a SELECT of a marker text, then gathers output in pending_ until the marker comes
 * back. The shell's stderr shares the pipe of its stdout, so errors arrive with the results. One
 * shell serves the object's whole life, so a transaction opened in one Run stays open for the
 * next.
 */
#include "tests/data/game_process.hpp"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

extern char** environ;

namespace brelmo::testing {
namespace {

constexpr std::string_view kDone = "brelmo-shell-done";

}  // namespace

GameProcess::GameProcess(const std::filesystem::path& database) {
  int in[2], out[2];
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("no pipes");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pipe ends are close-on-exec, and only the copies made here as 0, 1 and 2 survive into the
  // shell. If it kept in[1], it would never see the end of its input.
  posix_spawn_file_actions_adddup2(&actions, in[0], 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  std::string shell = BRELMO_SQLITE3_SHELL;
  std::string file = database.string();
  char* argv[] = {shell.data(), const_cast<char*>("-batch"), file.data(), nullptr};
  int rc = posix_spawn(&pid_, shell.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(in[0]);
  // While this process held a write end, read would not report the shell's exit.
  close(out[1]);
  to_shell_ = in[1];
  from_shell_ = out[0];
  if (rc != 0) throw std::runtime_error("cannot start " + shell);
  // Writing to a shell that has ended then returns an error instead of killing the test process.
  signal(SIGPIPE, SIG_IGN);
}

GameProcess::~GameProcess() {
  // Closing the shell's input makes it exit; the waitpid below relies on that.
  close(to_shell_);
  close(from_shell_);
  if (pid_ > 0) {
    int status = 0;
    waitpid(pid_, &status, 0);
  }
}

std::string GameProcess::Run(std::string_view sql) {
  std::string batch(sql);
  batch += "\nSELECT '" + std::string(kDone) + "';\n";
  for (std::size_t sent = 0; sent < batch.size();) {
    ssize_t n = write(to_shell_, batch.data() + sent, batch.size() - sent);
    if (n <= 0) throw std::runtime_error("the shell stopped reading");
    sent += static_cast<std::size_t>(n);
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  for (;;) {
    if (auto end = pending_.find(std::string(kDone) + "\n"); end != std::string::npos) {
      std::string output = pending_.substr(0, end);
      // Drops the marker and its newline too: after the output "1\n", end is 2 and 2 + 17 + 1 = 20
      // characters go.
      pending_.erase(0, end + kDone.size() + 1);
      return output;
    }
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd p{from_shell_, POLLIN, 0};
    if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
      ADD_FAILURE() << "the game's shell did not answer; it printed: " << pending_;
      return pending_;
    }
    char buffer[4096];
    ssize_t n = read(from_shell_, buffer, sizeof buffer);
    if (n <= 0) {
      ADD_FAILURE() << "the game's shell ended; it printed: " << pending_;
      return pending_;
    }
    pending_.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace brelmo::testing
