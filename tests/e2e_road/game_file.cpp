/*
 * Reads, edits and locks a game database through SQLite connections of its own, one opened for
 * each operation. ApplyItemEdit and ItemFields both find their record through PlaceOf and
 * KeyedRowid, so the edit and the later reading agree on which record the key means. ItemFields
 * and AppliedFields build the same text form, which lets a test compare them directly. GameLock
 * keeps its connection open for as long as the lock is to last, while the other functions close
 * theirs before returning.
 */
#include "tests/e2e_road/game_file.hpp"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

#include "tests/support/game_fixture.hpp"

namespace brelmo::e2e::road {
namespace {

// sqlite3_close refuses to close a connection that still has unfinalized statements. The functions
// below therefore declare the Database before its Statement, so that the statement is destroyed
// first.
struct CloseDatabase {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct FinalizeStatement {
  void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

// Every SQLite result of this file passes here.
void Check(sqlite3* db, int rc, const std::string& what) {
  // SQLITE_ROW and SQLITE_DONE are normal results of sqlite3_step, so a caller that needs a row
  // must still test for it. Without a connection the message comes from the code alone.
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
    throw std::runtime_error(what + ": " + (db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

Database Open(const std::filesystem::path& file, int flags) {
  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  // SQLite can hand back a handle even when opening fails. Owning it before the check gets it
  // closed if Check throws, yet leaves it open while the error text is read. No caller passes
  // SQLITE_OPEN_CREATE, so a missing file is an error and is not created.
  Database db(raw);
  Check(db.get(), rc, "cannot open " + file.string());
  return db;
}

Statement Prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* raw = nullptr;
  Check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr), "cannot prepare " + sql);
  return Statement(raw);
}

void BindText(sqlite3* db, sqlite3_stmt* s, int at, std::string_view text) {
  // The explicit length spares the view a terminating zero, and SQLITE_TRANSIENT makes SQLite copy
  // the text, so it need not outlive the call. Parameters count from 1.
  Check(db, sqlite3_bind_text(s, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT), "cannot bind");
}

// Table, index and column names cannot be bound as parameters, so they go into the SQL as quoted
// identifiers with inner quotes doubled: a"b becomes "a""b".
std::string Quoted(std::string_view name) {
  std::string out = "\"";
  for (char c : name) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + '"';
}

std::string ColumnText(sqlite3_stmt* s, int column) {
  // The pointer is null for an SQL NULL and otherwise belongs to the statement, so the text is
  // copied out before the next step.
  const unsigned char* text = sqlite3_column_text(s, column);
  return text != nullptr ? reinterpret_cast<const char*>(text) : "NULL";
}

// Where an item's key is looked for: its table, its index, the index's first
// key column and that column's collation in the index.
struct KeyPlace {
  std::string table, index, column, collation;
};

KeyPlace PlaceOf(sqlite3* db, const catalogue::ItemDefinition& item) {
  const catalogue::EffectDefinition& effect = catalogue::EffectOf(item.effect);
  KeyPlace place{std::string(effect.table), std::string(effect.index_name), {}, {}};
  // key = 1 leaves out the auxiliary columns SQLite appends to an index, and cid >= 0 leaves out
  // the rowid and expressions. The lowest seqno is then the first real key column.
  Statement s = Prepare(db,
                        "SELECT x.name, x.coll FROM pragma_index_list(?1) AS l, pragma_index_xinfo(l.name) AS x "
                        "WHERE l.name = ?2 COLLATE NOCASE AND x.key = 1 AND x.cid >= 0 ORDER BY x.seqno LIMIT 1");
  BindText(db, s.get(), 1, place.table);
  BindText(db, s.get(), 2, place.index);
  const int rc = sqlite3_step(s.get());
  Check(db, rc, "cannot read the index " + place.index);
  // Check lets SQLITE_DONE through, so an index that was not found has to be caught here.
  if (rc != SQLITE_ROW) throw std::runtime_error("no index " + place.index + " on " + place.table);
  place.column = ColumnText(s.get(), 0);
  place.collation = ColumnText(s.get(), 1);
  return place;
}

// INDEXED BY makes SQLite use this index or fail, and the comparison needs the index's own
// collation for the index to serve it. Walking the index is what makes LIMIT 1 pick the first
// match in index order.
std::string KeyedRowid(const KeyPlace& p, int parameter) {
  return "SELECT rowid FROM " + Quoted(p.table) + " INDEXED BY " + Quoted(p.index) + " WHERE " + Quoted(p.column) +
         " = ?" + std::to_string(parameter) + " COLLATE " + Quoted(p.collation) + " LIMIT 1";
}

}  // namespace

// The schema goes in beside the rows, so a changed table or index shows even when no row differs.
// The fixed sort order keeps snapshots comparable as plain strings.
std::string Snapshot(const std::filesystem::path& file) {
  return "[schema]\n" +
         testing::Query(file, "SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY type, name") +
         testing::Dump(file);
}

void ApplyItemEdit(const std::filesystem::path& file, const catalogue::ItemDefinition& item) {
  Database db = Open(file, SQLITE_OPEN_READWRITE);
  const KeyPlace place = PlaceOf(db.get(), item);
  const auto assignments = item.assignments();
  std::string sql = "UPDATE " + Quoted(place.table) + " SET ";
  for (std::size_t i = 0; i < assignments.size(); ++i)
    sql += (i > 0 ? ", " : "") + Quoted(assignments[i].field) + " = ?" + std::to_string(i + 1);
  // The key takes the parameter after the values: with two assignments they are ?1 and ?2, and the
  // key is ?3.
  const int key_at = static_cast<int>(assignments.size()) + 1;
  sql += " WHERE rowid = (" + KeyedRowid(place, key_at) + ")";
  Statement s = Prepare(db.get(), sql);
  for (std::size_t i = 0; i < assignments.size(); ++i) {
    const int at = static_cast<int>(i) + 1;
    if (assignments[i].type == catalogue::ValueType::Text)
      BindText(db.get(), s.get(), at, assignments[i].text);
    else
      Check(db.get(), sqlite3_bind_int(s.get(), at, assignments[i].integer), "cannot bind");
  }
  BindText(db.get(), s.get(), key_at, item.key);
  Check(db.get(), sqlite3_step(s.get()), "cannot apply the item");
  // An unknown key makes the subquery NULL, which equals no rowid. The UPDATE then succeeds with
  // no change, and only this count reveals it.
  if (sqlite3_changes(db.get()) != 1)
    throw std::runtime_error("the key " + std::string(item.key) + " finds no record of " + place.table);
}

std::vector<std::string> ItemFields(const std::filesystem::path& file, const catalogue::ItemDefinition& item) {
  Database db = Open(file, SQLITE_OPEN_READONLY);
  const KeyPlace place = PlaceOf(db.get(), item);
  const auto assignments = item.assignments();
  std::string sql = "SELECT ";
  for (std::size_t i = 0; i < assignments.size(); ++i) {
    const std::string field = Quoted(assignments[i].field);
    // Each column reads like integer:100. A NULL field makes the whole concatenation NULL, which
    // ColumnText turns into a bare NULL without a type.
    sql += (i > 0 ? ", " : "") + ("typeof(" + field + ") || ':' || " + field);
  }
  sql += " FROM " + Quoted(place.table) + " WHERE rowid = (" + KeyedRowid(place, 1) + ")";
  Statement s = Prepare(db.get(), sql);
  BindText(db.get(), s.get(), 1, item.key);
  std::vector<std::string> fields;
  const int rc = sqlite3_step(s.get());
  Check(db.get(), rc, "cannot read the item's record");
  if (rc == SQLITE_ROW)
    for (int i = 0; i < static_cast<int>(assignments.size()); ++i) fields.push_back(ColumnText(s.get(), i));
  return fields;
}

std::vector<std::string> AppliedFields(const catalogue::ItemDefinition& item) {
  std::vector<std::string> fields;
  // The prefixes must match the words of SQLite's typeof, since the result is compared with that
  // of ItemFields.
  for (const catalogue::FieldAssignment& a : item.assignments())
    fields.push_back(a.type == catalogue::ValueType::Text ? "text:" + std::string(a.text)
                                                          : "integer:" + std::to_string(a.integer));
  return fields;
}

void GameLock::Close::operator()(sqlite3* db) const {
  // Whatever the game had begun ends unwritten.
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// The handle moves from Database to db_, whose deleter also rolls back. If the BEGIN fails, db_ is
// already built and closes the connection as the exception leaves; the ROLLBACK then finds no
// transaction, and its error is ignored.
GameLock::GameLock(const std::filesystem::path& file, std::string_view begin)
    : db_(Open(file, SQLITE_OPEN_READWRITE).release()) {
  Check(db_.get(), sqlite3_exec(db_.get(), std::string(begin).c_str(), nullptr, nullptr, nullptr),
        "the game cannot take its lock");
}

// Calling this twice, or before the destructor, does no harm, because an empty db_ runs no
// deleter.
void GameLock::Release() { db_.reset(); }

bool LockableAtOnce(const std::filesystem::path& file) {
  Database db = Open(file, SQLITE_OPEN_READWRITE);
  // No busy timeout is set, so a lock held elsewhere fails the BEGIN at once. A file that cannot
  // be opened throws instead of returning false.
  if (sqlite3_exec(db.get(), "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
  sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
  return true;
}

}  // namespace brelmo::e2e::road
