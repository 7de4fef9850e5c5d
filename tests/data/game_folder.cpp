/*
 * Reaches a test's database file straight through the SQLite C API, so results can be checked
 * apart from the data connection under test. OpenDirect opens a connection and ExecuteWith runs
 * statements on one; WriteDatabase may create the file, while Execute needs it to exist. Query and
 * WriteLockIsFree also open a connection per call, so they see only what others have committed. A
 * failed open or statement becomes a std::runtime_error, but a refused lock in WriteLockIsFree is
 * simply its answer, false.
 */
#include "tests/data/game_folder.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "tools/sample_db/sample_database.hpp"

namespace brelmo::testing {
namespace {

struct Closer {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using Handle = std::unique_ptr<sqlite3, Closer>;

Handle OpenDirect(const std::filesystem::path& database, int flags) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(database.c_str(), &db, flags, nullptr);
  // SQLite can hand back a handle even when the open fails, so it is owned before rc is checked
  // and gets closed on the throw too.
  Handle handle(db);
  if (rc != SQLITE_OK) throw std::runtime_error("cannot open " + database.string() + ": " + sqlite3_errstr(rc));
  return handle;
}

void ExecuteWith(const std::filesystem::path& database, std::string_view sql, int flags) {
  Handle db = OpenDirect(database, flags);
  char* message = nullptr;
  int rc = sqlite3_exec(db.get(), std::string(sql).c_str(), nullptr, nullptr, &message);
  std::string text = message != nullptr ? message : "";
  sqlite3_free(message);
  if (rc != SQLITE_OK) throw std::runtime_error("cannot run SQL on " + database.string() + ": " + text);
}

}  // namespace

// folder_ is declared before current_, so its path exists here, and current_ is destroyed first.
GameFolder::GameFolder() : current_(folder_.path()) {}

void GameFolder::WriteDatabase(std::string_view sql) const {
  ExecuteWith(database(), sql, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
}

void Execute(const std::filesystem::path& database, std::string_view sql) {
  ExecuteWith(database, sql, SQLITE_OPEN_READWRITE);
}

void GameFolder::WriteSampleDatabase() const { tools::CreateSampleDatabase(database()); }

std::string GameFolder::Bytes() const { return FileBytes(database()); }

std::string Query(const std::filesystem::path& database, std::string_view sql) {
  Handle db = OpenDirect(database, SQLITE_OPEN_READONLY);
  sqlite3_stmt* raw = nullptr;
  if (sqlite3_prepare_v2(db.get(), std::string(sql).c_str(), -1, &raw, nullptr) != SQLITE_OK)
    throw std::runtime_error(std::string("cannot query: ") + sqlite3_errmsg(db.get()));
  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(raw, sqlite3_finalize);
  std::string rows;
  int rc;
  while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
    if (!rows.empty()) rows += '\n';
    for (int i = 0; i < sqlite3_column_count(raw); ++i) {
      if (i > 0) rows += '|';
      // Indexed by SQLite's type codes, which run from 1 to 5. The type is read before
      // sqlite3_column_text, whose conversion can change it. A NULL gives "null:" with nothing
      // after the colon.
      static constexpr const char* kTypes[] = {"", "integer", "real", "text", "blob", "null"};
      rows += kTypes[sqlite3_column_type(raw, i)];
      rows += ':';
      const unsigned char* text = sqlite3_column_text(raw, i);
      if (text != nullptr) rows += reinterpret_cast<const char*>(text);
    }
  }
  if (rc != SQLITE_DONE) throw std::runtime_error(std::string("query failed: ") + sqlite3_errmsg(db.get()));
  return rows;
}

bool WriteLockIsFree(const std::filesystem::path& database) {
  Handle db = OpenDirect(database, SQLITE_OPEN_READWRITE);
  // A pending write lock of ours would show as a failed BEGIN EXCLUSIVE; no waiting.
  bool free = sqlite3_exec(db.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
  // Ends the transaction when BEGIN succeeded; otherwise there is none and the error is ignored.
  sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return free;
}

std::string FileBytes(const std::filesystem::path& path) {
  if (!std::filesystem::is_regular_file(path)) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace brelmo::testing
