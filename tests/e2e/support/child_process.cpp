/*
 * Starts programs through posix_spawn and collects how they end, in two ways that share one
 * spawning routine. ChildProcess keeps a long-running program, its output going to a file, until
 * it is waited for or its owner is destroyed; RunCommand runs one to its end and gathers its
 * output through pipes. Each child leads its own process group, so a kill aimed at the negative
 * pid also reaches what it started. Once a child is reaped its pid may be reused, so no signal is
 * sent after that.
 */
#include "tests/e2e/support/child_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>

extern char** environ;

namespace brelmo::e2e {
namespace {

using Clock = std::chrono::steady_clock;

// An owned file descriptor.
class Fd {
 public:
  Fd() = default;
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() { reset(); }
  // The source is left at -1, so the descriptor is closed once, by its last owner.
  Fd(Fd&& o) noexcept : fd_(o.release()) {}
  Fd& operator=(Fd&& o) noexcept {
    if (this != &o) {
      reset();
      fd_ = o.release();
    }
    return *this;
  }
  int get() const { return fd_; }
  int release() { return std::exchange(fd_, -1); }
  void reset() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_ = -1;
};

std::pair<Fd, Fd> MakePipe() {
  int ends[2];
  // Close-on-exec keeps these ends out of the child; the copies made by dup2 in Spawn lose the
  // flag and survive.
  if (::pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
  return {Fd(ends[0]), Fd(ends[1])};
}

ExitStatus FromWaitStatus(int raw) {
  // A normal exit with 1 gives {true, 1}, a kill by SIGKILL gives {false, 9}.
  if (WIFEXITED(raw)) return {true, WEXITSTATUS(raw)};
  return {false, WIFSIGNALED(raw) ? WTERMSIG(raw) : 0};
}

// posix_spawn's state, released whatever happens.
struct SpawnState {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnState() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnState() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
  SpawnState(const SpawnState&) = delete;
  SpawnState& operator=(const SpawnState&) = delete;
};

// The program file that argv[0] names, looked up on PATH as a shell would;
// empty when there is none.
std::string ResolveProgram(const std::string& name) {
  auto runnable = [](const std::string& path) { return ::access(path.c_str(), X_OK) == 0; };
  if (name.find('/') != std::string::npos) return runnable(name) ? name : std::string();
  const char* path = std::getenv("PATH");
  std::string folders = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t start = 0;
  // `<=` lets an empty last piece count: in "/bin:" the second round starts at 5, the length, and
  // the empty folder means the current one.
  while (start <= folders.size()) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    std::string folder = folders.substr(start, end - start);
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
    if (runnable(candidate)) return candidate;
    start = end + 1;
  }
  return {};
}

// Starts argv in a new process group with stdin from /dev/null, stdout and
// stderr on the given descriptors, and `pass_fd` (if any) as fd 3.
pid_t Spawn(const std::vector<std::string>& argv, const std::filesystem::path& folder,
            const Environment& overrides, int out_fd, int err_fd, int pass_fd) {
  if (argv.empty()) throw std::runtime_error("spawn: no program");

  Environment merged;
  for (char** e = environ; *e != nullptr; ++e) {
    std::string entry(*e);
    auto eq = entry.find('=');
    if (eq != std::string::npos) merged[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  // An override wins over the inherited value; an empty one leaves the variable set but empty, not
  // removed.
  for (const auto& [name, value] : overrides) merged[name] = value;
  std::vector<std::string> env_strings;
  for (const auto& [name, value] : merged) env_strings.push_back(name + "=" + value);
  std::vector<char*> envp;
  // These pointers reach into `env_strings`, which must not grow or go away before posix_spawn
  // returns.
  for (auto& s : env_strings) envp.push_back(s.data());
  envp.push_back(nullptr);
  // setpriv has the child killed should this process die without its
  // destructors (a crash, a test runner's timeout), so that no X server or
  // program outlives its test.
  const std::string program = ResolveProgram(argv.front());
  // Checked here because posix_spawn only starts setpriv: a missing program would otherwise show
  // up merely as setpriv's exit status.
  if (program.empty()) throw std::runtime_error("cannot start " + argv.front() + ": no such program");
  std::vector<std::string> args = {"/usr/bin/setpriv", "--pdeathsig", "KILL", "--", program};
  args.insert(args.end(), argv.begin() + 1, argv.end());
  std::vector<char*> argp;
  for (auto& s : args) argp.push_back(s.data());
  argp.push_back(nullptr);

  SpawnState state;
  posix_spawn_file_actions_addopen(&state.actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&state.actions, out_fd, 1);
  posix_spawn_file_actions_adddup2(&state.actions, err_fd, 2);
  if (pass_fd >= 0) posix_spawn_file_actions_adddup2(&state.actions, pass_fd, 3);
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&state.actions, folder.c_str());

  // A test runner may block or ignore signals; the child starts clean.
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&state.attributes, &none);
  posix_spawnattr_setsigdefault(&state.attributes, &all);
  posix_spawnattr_setpgroup(&state.attributes, 0);
  // Without these flags posix_spawn ignores the mask, default signals and group set above. Group 0
  // means a new one whose id is the child's pid.
  posix_spawnattr_setflags(&state.attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = -1;
  int rc = ::posix_spawn(&pid, argp[0], &state.actions, &state.attributes, argp.data(), envp.data());
  if (rc != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(rc));
  return pid;
}

Fd OpenOutput(const std::filesystem::path& path) {
  // An existing file is added to, not emptied; no path means the output is thrown away.
  int fd = path.empty() ? ::open("/dev/null", O_WRONLY | O_CLOEXEC)
                        : ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot open " + path.string() + ": " + std::strerror(errno));
  return Fd(fd);
}

}  // namespace

std::string Describe(const ExitStatus& status) {
  if (status.exited) return "exit status " + std::to_string(status.code);
  // A number without a name gives null, and then only the number is printed; 15 reads "signal 15
  // (SIGTERM)".
  const char* name = ::sigabbrev_np(status.code);
  return "signal " + std::to_string(status.code) + (name ? std::string(" (SIG") + name + ")" : "");
}

ChildProcess::ChildProcess(const SpawnOptions& options) {
  // This descriptor closes when the constructor ends; the child writes through its own copies.
  Fd output = OpenOutput(options.output);
  pid_ = Spawn(options.argv, options.folder, options.environment, output.get(), output.get(), options.pass_fd);
}

ChildProcess::~ChildProcess() {
  if (status_) return;
  // The group still exists while its leader is unreaped, so the group id cannot be reused yet.
  ::kill(-pid_, SIGTERM);
  if (WaitForExit(std::chrono::seconds(2))) return;
  ::kill(-pid_, SIGKILL);
  int raw = 0;
  while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
  }
}

std::optional<ExitStatus> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!status_) {
    int raw = 0;
    // WNOHANG makes this a poll every 5 ms. The status is stored because a child can be reaped
    // only once; later calls return it without waiting.
    pid_t got = ::waitpid(pid_, &raw, WNOHANG);
    if (got == pid_) {
      status_ = FromWaitStatus(raw);
      break;
    }
    if (got < 0 && errno != EINTR) throw std::runtime_error(std::string("waitpid: ") + std::strerror(errno));
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return status_;
}

void ChildProcess::Signal(int signal) const {
  if (!status_) ::kill(pid_, signal);
}

CommandResult RunCommand(const std::vector<std::string>& argv, std::chrono::milliseconds timeout,
                         const Environment& environment) {
  auto [out_read, out_write] = MakePipe();
  auto [err_read, err_write] = MakePipe();
  pid_t pid = Spawn(argv, {}, environment, out_write.get(), err_write.get(), -1);
  // The parent's own write ends must go, or the pipes would never report end of file and the loop
  // would last until the timeout.
  out_write.reset();
  err_write.reset();

  CommandResult result;
  const auto deadline = Clock::now() + timeout;
  // Both pipes are watched together: a child blocked on a full stderr pipe would never finish if
  // stdout were read to its end first.
  std::array<pollfd, 2> fds{pollfd{out_read.get(), POLLIN, 0}, pollfd{err_read.get(), POLLIN, 0}};
  std::array<std::string*, 2> sinks{&result.output, &result.errors};
  int open_ends = 2;
  while (open_ends > 0) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      result.timed_out = true;
      break;
    }
    int ready = ::poll(fds.data(), fds.size(), static_cast<int>(left));
    if (ready < 0 && errno != EINTR) break;
    for (std::size_t i = 0; i < fds.size(); ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      char buffer[65536];
      ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        sinks[i]->append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        // poll skips a negative descriptor, so a finished pipe is no longer watched.
        fds[i].fd = -1;
        --open_ends;
      }
    }
  }

  int raw = 0;
  // Closed pipes do not prove that the child has ended, so its exit is awaited separately under
  // the same deadline.
  while (!result.timed_out) {
    pid_t got = ::waitpid(pid, &raw, WNOHANG);
    if (got == pid) {
      result.status = FromWaitStatus(raw);
      return result;
    }
    if (Clock::now() >= deadline) {
      result.timed_out = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ::kill(-pid, SIGKILL);
  // Reached only after a timeout. The killed child is still reaped, so no zombie is left, and its
  // status is normally {false, 9}.
  while (::waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
  }
  result.status = FromWaitStatus(raw);
  return result;
}

}  // namespace brelmo::e2e
