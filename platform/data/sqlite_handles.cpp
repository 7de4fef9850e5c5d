// The SQLite connection and statement owners and their one error funnel.
#include "platform/data/sqlite_handles.hpp"

#include <climits>

#include "platform/data/data_connection.hpp"

namespace brelmo::platform::sqlite {

// The message is the one SQLite holds for its latest call on this connection, so a result must be
// checked before another call replaces it.
int Check(int rc, sqlite3* db, std::string_view what) {
  if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return rc;
  std::string message(what);
  message += ": ";
  message += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  message += " (" + std::to_string(rc) + ")";
  throw DataError(message);
}

Database::Database(const std::string& path, int flags) {
  int rc = sqlite3_open_v2(path.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // sqlite3_open_v2 hands back a handle even when it fails; the message lives in it.
    std::string message = "cannot open " + path + ": " + (db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    // A constructor that throws gets no destructor call, so the handle is closed here, after its
    // message has been copied.
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw DataError(message);
  }
}

Database::~Database() {
  // sqlite3_close_v2 puts off closing while a statement is still unfinalized, which would leave an
  // open transaction holding its lock.
  RollbackIfOpen();
  sqlite3_close_v2(db_);
}

void Database::Execute(const char* sql, std::string_view what) {
  Check(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), db_, what);
}

void Database::RollbackIfOpen() noexcept {
  // The result is ignored so that a caller already handling an error can rethrow the original one.
  if (db_ != nullptr && InTransaction()) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
}

Statement::Statement(sqlite3* db, std::string_view sql, unsigned prepare_flags) : db_(db) {
  // The length is passed as an int because a string_view need not end in a NUL; a size that
  // wrapped to a negative would make SQLite read up to one.
  if (sql.size() > INT_MAX) throw DataError("statement too long");
  // A failed prepare leaves the statement null, so throwing from here leaks nothing.
  Check(sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), prepare_flags, &stmt_, nullptr), db,
        "cannot prepare a statement");
}

Statement::~Statement() { sqlite3_finalize(stmt_); }

void Statement::Bind(int index, std::int64_t value) {
  Check(sqlite3_bind_int64(stmt_, index, value), db_, "cannot bind a value");
}

void Statement::Bind(int index, double value) {
  Check(sqlite3_bind_double(stmt_, index, value), db_, "cannot bind a value");
}

void Statement::Bind(int index, std::string_view text) {
  if (text.size() > INT_MAX) throw DataError("text too long");
  // SQLITE_TRANSIENT makes SQLite copy the text at once, so the caller's buffer may go before Step
  // runs.
  Check(sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT), db_,
        "cannot bind a value");
}

bool Statement::Step() { return Check(sqlite3_step(stmt_), db_, "statement failed") == SQLITE_ROW; }

void Statement::Reset() noexcept {
  // sqlite3_reset repeats the error of a failed step, which Step has already thrown, so its result
  // is dropped.
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::int64_t Statement::ColumnInt64(int column) const { return sqlite3_column_int64(stmt_, column); }

bool Statement::ColumnIsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

std::string Statement::ColumnText(int column) const {
  const unsigned char* text = sqlite3_column_text(stmt_, column);
  // NULL and an empty text both come back empty; ColumnIsNull tells them apart.
  if (text == nullptr) return {};
  // The byte count is asked for after the text, since fetching the text may convert the value and
  // change its length. Using it keeps embedded NULs.
  return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, column)));
}

}  // namespace brelmo::platform::sqlite
