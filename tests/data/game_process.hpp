// The game as another program on the same file: the sqlite3 shell in a child
// process, fed statements one batch at a time, so a test can hold locks and
// write records while the connection under test works.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

namespace brelmo::testing {

class GameProcess {
 public:
  explicit GameProcess(const std::filesystem::path& database);
  // Ends the shell; a transaction it still holds is rolled back with it.
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Runs `sql` and waits until the shell has done it; gives what it printed,
  // errors included. Fails the test when the shell does not answer in time.
  std::string Run(std::string_view sql);

 private:
  pid_t pid_ = -1;
  int to_shell_ = -1;
  int from_shell_ = -1;
  std::string pending_;
};

}  // namespace brelmo::testing
