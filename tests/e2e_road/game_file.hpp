// The test's own reading of a game database file, independent of the packs'
// data layer: a snapshot of all it holds, the edit an item must make in it,
// and the game holding the file's lock while a pack runs.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/item_definition.hpp"

struct sqlite3;

namespace brelmo::e2e::road {

// The schema and every table's rows as text.
std::string Snapshot(const std::filesystem::path& file);

// Makes in `file` the change that `item` must make: its field values in the
// first record, in index order, whose key column matches its key. Throws
// std::runtime_error unless exactly one record changed.
void ApplyItemEdit(const std::filesystem::path& file, const catalogue::ItemDefinition& item);

// The item's fields of the record its key finds, each as "type:value" in
// SQLite's words ("integer:100", "text:S"); empty when no record matches.
std::vector<std::string> ItemFields(const std::filesystem::path& file, const catalogue::ItemDefinition& item);
// What ItemFields must read once the item is applied.
std::vector<std::string> AppliedFields(const catalogue::ItemDefinition& item);

// The game in the middle of a transaction: `begin` ("BEGIN IMMEDIATE" or
// "BEGIN EXCLUSIVE") is run at once, and rolled back by Release or the end
// of the object. Throws std::runtime_error when the lock cannot be had.
class GameLock {
 public:
  GameLock(const std::filesystem::path& file, std::string_view begin);
  GameLock(const GameLock&) = delete;
  GameLock& operator=(const GameLock&) = delete;
  void Release();

 private:
  struct Close {
    void operator()(sqlite3* db) const;
  };
  std::unique_ptr<sqlite3, Close> db_;
};

// True when the game could take the file's exclusive lock at once, without
// waiting: no one else holds a lock or a read open on it.
bool LockableAtOnce(const std::filesystem::path& file);

}  // namespace brelmo::e2e::road
