// A game folder of a test's own, made the current folder, with helpers to
// write and read its "qelmar7.zdb" directly, as the game would.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/temp_folder.hpp"

namespace brelmo::testing {

class GameFolder {
 public:
  GameFolder();

  const std::filesystem::path& path() const { return folder_.path(); }
  std::filesystem::path database() const { return folder_ / "qelmar7.zdb"; }

  // Creates "qelmar7.zdb" from `sql`; fails the test when it cannot.
  void WriteDatabase(std::string_view sql) const;
  // The sample game database of tools/sample_db.
  void WriteSampleDatabase() const;
  std::string Bytes() const;

 private:
  TempFolder folder_;
  CurrentFolder current_;
};

// Runs `sql` on an existing `database` through a connection of its own.
void Execute(const std::filesystem::path& database, std::string_view sql);

// Runs `sql` on `database` through a connection of its own and gives every
// row as "type:value|type:value", rows one per line.
std::string Query(const std::filesystem::path& database, std::string_view sql);

// True when a connection of its own can lock the file for writing at once:
// no transaction (and, outside WAL mode, no read either) holds it.
bool WriteLockIsFree(const std::filesystem::path& database);

// Reads a whole file; empty when there is no file there.
std::string FileBytes(const std::filesystem::path& path);

}  // namespace brelmo::testing
