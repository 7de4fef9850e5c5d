// The harness's processes: a hung tool is cut off, and nothing a test starts
// is left running after it, grandchildren included.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/e2e/support/child_process.hpp"
#include "tests/e2e/support/xvfb_server.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo::e2e {
namespace {

using namespace std::chrono_literals;

// A killed process whose parent is gone may linger as a zombie until it is reaped: that is not running.
bool Alive(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  // No stat file means that the process is gone and reaped.
  if (!std::getline(stat, line)) return false;
  // The program's name stands in parentheses and may itself contain ')', so the last one is
  // sought. In "412 (sh) S 1" it is at 7, and the state letter two places on, at 9.
  auto state = line.rfind(')');
  return state != std::string::npos && state + 2 < line.size() && line[state + 2] != 'Z';
}

TEST(RunCommandTest, CapturesOutputAndStatus) {
  CommandResult r = RunCommand({"sh", "-c", "printf 'a\\0b'; echo oops >&2; exit 3"}, 5s);
  EXPECT_FALSE(r.timed_out);
  EXPECT_EQ(r.status, (ExitStatus{true, 3}));
  // The length is given because a string built from the literal alone would end at the zero byte
  // and hold just "a".
  EXPECT_EQ(r.output, std::string("a\0b", 3));
  EXPECT_EQ(r.errors, "oops\n");
}

TEST(RunCommandTest, CutsOffAHungCommandAndItsChildren) {
  brelmo::testing::TempFolder temp;
  const auto pid_file = temp / "grandchild";
  const auto start = std::chrono::steady_clock::now();
  // The "sh" after the script becomes $0 and the path $1, which spares quoting the path inside the
  // script. `wait` keeps the shell alive beside its child, so the timeout meets both.
  CommandResult r = RunCommand({"sh", "-c", "sleep 30 & echo $! > \"$1\"; wait", "sh", pid_file.string()}, 300ms);
  EXPECT_TRUE(r.timed_out);
  // Far below the 30 seconds of the sleep, so a run that waited for the grandchild to finish would
  // fail here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
  pid_t grandchild = 0;
  std::ifstream(pid_file) >> grandchild;
  ASSERT_GT(grandchild, 0);
  // A kill takes effect asynchronously; the pause gives the grandchild time to go.
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(Alive(grandchild));
}

TEST(ChildProcessTest, RunsInItsFolderWithItsEnvironment) {
  brelmo::testing::TempFolder temp;
  SpawnOptions options;
  options.argv = {"sh", "-c", "pwd; echo \"$BRELMO_PROBE\""};
  options.folder = temp.path();
  options.environment = {{"BRELMO_PROBE", "ok"}};
  options.output = temp / "out";
  ChildProcess child(options);
  auto status = child.WaitForExit(5s);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, (ExitStatus{true, 0}));
  std::string folder, probe;
  std::ifstream out(temp / "out");
  std::getline(out, folder);
  std::getline(out, probe);
  // Both sides are made canonical because the temporary folder may be reached through a link, and
  // `pwd` may then print another spelling.
  EXPECT_EQ(std::filesystem::canonical(folder), std::filesystem::canonical(temp.path()));
  EXPECT_EQ(probe, "ok");
}

TEST(ChildProcessTest, EndsItsWholeGroupWhenDestroyed) {
  brelmo::testing::TempFolder temp;
  pid_t child_pid = 0, grandchild = 0;
  {
    SpawnOptions options;
    // Ignores SIGTERM, so only the SIGKILL that follows can end it.
    options.argv = {"sh", "-c", "trap '' TERM; sleep 30 & echo $! > \"$1\"; wait", "sh", (temp / "pid").string()};
    ChildProcess child(options);
    child_pid = child.pid();
    // Waits up to 2 seconds for the grandchild's pid. Leaving the scope sooner could destroy the
    // child before it had started one, and the test would prove nothing.
    for (int i = 0; i < 200 && grandchild == 0; ++i) {
      std::this_thread::sleep_for(10ms);
      std::ifstream(temp / "pid") >> grandchild;
    }
  }
  ASSERT_GT(grandchild, 0);
  std::this_thread::sleep_for(50ms);
  EXPECT_FALSE(Alive(child_pid));
  EXPECT_FALSE(Alive(grandchild));
}

TEST(ChildProcessTest, DiesWithATestThatIsKilled) {
  brelmo::testing::TempFolder temp;
  const auto pid_file = temp / "pid";
  // A forked copy plays the test that dies, so that this process survives to look at what is left.
  pid_t tester = ::fork();
  ASSERT_GE(tester, 0);
  if (tester == 0) {
    // A test that dies with no destructors run: its child must not live on.
    SpawnOptions options;
    // The pid is written under another name and then moved, so the file is complete as soon as it
    // exists. `exec` keeps the shell's pid, which makes $$ the pid of the sleep.
    options.argv = {"sh", "-c", "echo $$ > \"$1.new\"; mv \"$1.new\" \"$1\"; exec sleep 30", "sh", pid_file.string()};
    ChildProcess child(options);
    for (int i = 0; i < 500 && !std::filesystem::exists(pid_file); ++i) std::this_thread::sleep_for(10ms);
    ::raise(SIGKILL);
  }
  int raw = 0;
  ASSERT_EQ(::waitpid(tester, &raw, 0), tester);
  pid_t orphan = 0;
  std::ifstream(pid_file) >> orphan;
  ASSERT_GT(orphan, 0);
  bool alive = true;
  // Polls for up to a second, since the child's end follows the tester's with some delay.
  for (int i = 0; i < 100 && alive; ++i) {
    std::this_thread::sleep_for(10ms);
    alive = Alive(orphan);
  }
  EXPECT_FALSE(alive);
  // Keeps a failed run from leaving the sleep behind.
  if (alive) ::kill(orphan, SIGKILL);
}

TEST(ChildProcessTest, ReportsTheSignalThatEndedIt) {
  SpawnOptions options;
  options.argv = {"sleep", "30"};
  ChildProcess child(options);
  // A wait that times out gives no status and leaves the child running; the signal below is what
  // ends it.
  EXPECT_FALSE(child.WaitForExit(50ms).has_value());
  child.Signal(SIGKILL);
  auto status = child.WaitForExit(5s);
  ASSERT_TRUE(status.has_value());
  EXPECT_EQ(*status, (ExitStatus{false, SIGKILL}));
}

TEST(ChildProcessTest, AProgramThatDoesNotExistIsAnError) {
  SpawnOptions options;
  options.argv = {"/nonexistent/brelmo-no-such-program"};
  // The failure must come out of the constructor itself, not later as the exit status of a child
  // that could not start its program.
  EXPECT_THROW(ChildProcess{options}, std::runtime_error);
}

TEST(XvfbServerTest, ServersSideBySideGetTheirOwnDisplaysAndEndWithTheirObjects) {
  pid_t first_pid = 0, second_pid = 0;
  {
    // Both live at the same time, since two servers run one after the other could share a display
    // number.
    XvfbServer first, second;
    first_pid = first.pid();
    second_pid = second.pid();
    EXPECT_NE(first.display(), second.display());
    EXPECT_TRUE(RunCommand({"xdpyinfo"}, 5s, first.ClientEnvironment()).ok());
    EXPECT_TRUE(RunCommand({"xdpyinfo"}, 5s, second.ClientEnvironment()).ok());
  }
  // Without a pause before it, this requires the destructors to return only once their servers
  // have ended.
  EXPECT_FALSE(Alive(first_pid));
  EXPECT_FALSE(Alive(second_pid));
}

}  // namespace
}  // namespace brelmo::e2e
