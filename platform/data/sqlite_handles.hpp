// RAII owners of an SQLite connection and its prepared statements, and the one
// place where SQLite's result codes become DataError.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace brelmo::platform::sqlite {

// Returns rc when it is SQLITE_OK, SQLITE_ROW or SQLITE_DONE; otherwise throws
// DataError naming `what` and SQLite's own message.
int Check(int rc, sqlite3* db, std::string_view what);

class Database {
 public:
  // Opens `path` with exactly `flags`; throws DataError when it cannot.
  Database(const std::string& path, int flags);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  sqlite3* get() const { return db_; }

  // Runs one fixed statement of our own (never text from outside).
  void Execute(const char* sql, std::string_view what);
  bool InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }
  // Ends any open transaction; never throws.
  void RollbackIfOpen() noexcept;

 private:
  sqlite3* db_ = nullptr;
};

class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql, unsigned prepare_flags = 0);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  void Bind(int index, std::int64_t value);
  void Bind(int index, double value);
  void Bind(int index, std::string_view text);

  // True with a row to read, false when done; throws on failure.
  bool Step();
  // Back to the start with no bindings, so that the statement holds no lock.
  void Reset() noexcept;

  std::int64_t ColumnInt64(int column) const;
  bool ColumnIsNull(int column) const;
  std::string ColumnText(int column) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};

// Resets a statement when the scope ends, whatever happened in it: a stepped
// statement left as it is would keep a read lock on the whole file.
class ResetOnExit {
 public:
  explicit ResetOnExit(Statement& statement) : statement_(statement) {}
  ~ResetOnExit() { statement_.Reset(); }
  ResetOnExit(const ResetOnExit&) = delete;
  ResetOnExit& operator=(const ResetOnExit&) = delete;

 private:
  Statement& statement_;
};

}  // namespace brelmo::platform::sqlite
