// Seek, edit and save on one table. Statements are built only from the
// schema's own names, quoted; every value is bound.
#include "platform/data/table_record_set.hpp"

#include <algorithm>
#include <string>

#include "platform/data/sql_text.hpp"

namespace brelmo::platform::sqlite {
namespace {

std::string SeekStatementText(const TableSchema& table, const IndexSchema& index) {
  // INDEXED BY makes an index that cannot serve the seek fail here instead of
  // silently scanning; the ORDER BY is the index's own, so LIMIT 1 is its first match.
  std::string sql = "SELECT " + table.rowid_name + " FROM " + QuoteIdentifier(table.name) + " INDEXED BY " +
                    QuoteIdentifier(index.name) + " WHERE " + index.first_column + " = ?1 COLLATE " +
                    index.first_collation + " ORDER BY ";
  for (const std::string& term : index.key_terms) sql += term + ", ";
  sql += table.rowid_name + " LIMIT 1";
  return sql;
}

// Few field sets are ever saved; the bound only keeps a caller that varies
// them endlessly from growing the cache without end.
constexpr std::size_t kMostUpdatesKept = 16;

}  // namespace

TableRecordSet::TableRecordSet(Database& db, TableSchema table)
    : db_(db),
      table_(std::move(table)),
      indexes_(db_.get(), table_),
      schema_version_(db_.get(), "PRAGMA schema_version", SQLITE_PREPARE_PERSISTENT),
      record_exists_(db_.get(),
                     "SELECT 1 FROM " + QuoteIdentifier(table_.name) + " WHERE " + table_.rowid_name + " = ?1",
                     SQLITE_PREPARE_PERSISTENT) {}

TableRecordSet::~TableRecordSet() { AbandonEdit(); }

void TableRecordSet::AbandonEdit() noexcept {
  if (!edit_) return;
  edit_.reset();
  db_.RollbackIfOpen();
}

std::int64_t TableRecordSet::SchemaVersion() {
  ResetOnExit reset(schema_version_);
  if (!schema_version_.Step()) throw DataError("cannot read the schema version");
  return schema_version_.ColumnInt64(0);
}

void TableRecordSet::SetCurrentIndex(std::string_view index_name) {
  // The game may have changed its indexes since they were read; the file's
  // schema version tells, for much less than reading the index again.
  const std::int64_t version = SchemaVersion();
  if (index_ && index_->schema_version == version && index_->requested_name == index_name) return;
  std::string sql = SeekStatementText(table_, indexes_.Find(index_name));
  auto seek = std::make_unique<Statement>(db_.get(), sql, SQLITE_PREPARE_PERSISTENT);
  index_ = CurrentIndex{std::string(index_name), version, std::move(sql), std::move(seek)};
}

Statement& TableRecordSet::UpdateStatement(const std::string& sql) {
  auto kept = updates_.find(sql);
  if (kept != updates_.end()) return *kept->second;
  if (updates_.size() >= kMostUpdatesKept) updates_.clear();
  auto statement = std::make_unique<Statement>(db_.get(), sql, SQLITE_PREPARE_PERSISTENT);
  return *updates_.emplace(sql, std::move(statement)).first->second;
}

void TableRecordSet::SeekKey(std::string_view comparison, std::string_view key) {
  AbandonEdit();
  current_rowid_.reset();
  no_match_ = true;
  if (comparison != "=") throw DataError("only the comparison \"=\" can be sought, not \"" + std::string(comparison) + "\"");
  if (!index_) throw DataError("no current index to seek on");
  Statement& seek = *index_->seek;
  ResetOnExit reset(seek);
  seek.Bind(1, key);
  if (seek.Step()) {
    current_rowid_ = seek.ColumnInt64(0);
    no_match_ = false;
  }
}

void TableRecordSet::BeginEdit() {
  if (!current_rowid_) throw DataError("no current record to edit");
  AbandonEdit();
  if (sqlite3_db_readonly(db_.get(), "main") != 0) throw DataError("the database file is read-only");
  try {
    db_.Execute("BEGIN IMMEDIATE", "cannot lock the database for an edit");
    // Another program may have deleted the record since the seek.
    ResetOnExit reset(record_exists_);
    record_exists_.Bind(1, *current_rowid_);
    if (!record_exists_.Step()) throw DataError("the current record no longer exists");
  } catch (...) {
    db_.RollbackIfOpen();
    throw;
  }
  edit_ = PendingEdit{*current_rowid_, {}};
}

void TableRecordSet::SetFieldValue(std::string_view field_name, const FieldValue& value) {
  if (!edit_) throw DataError("no edit in progress");
  const Field* field = table_.FindField(field_name);
  if (field == nullptr) throw DataError("the table " + table_.name + " has no field " + std::string(field_name));
  StoredValue stored = ValueForField(*field, value);
  auto& assignments = edit_->assignments;
  auto same = std::find_if(assignments.begin(), assignments.end(), [&](const auto& a) { return a.first == field; });
  if (same != assignments.end())
    same->second = std::move(stored);
  else
    assignments.emplace_back(field, std::move(stored));
}

void TableRecordSet::SaveEdit() {
  if (!edit_) throw DataError("no edit to save");
  const PendingEdit edit = std::move(*edit_);
  edit_.reset();
  try {
    // A transaction ended under us (an I/O error rolls back by itself) would
    // otherwise let the UPDATE run unlocked, in a transaction of its own.
    if (!db_.InTransaction()) throw DataError("the edit lost its lock on the database");
    if (!edit.assignments.empty()) {
      std::string sql = "UPDATE " + QuoteIdentifier(table_.name) + " SET ";
      int parameter = 1;
      for (const auto& [field, value] : edit.assignments) {
        if (parameter > 1) sql += ", ";
        sql += QuoteIdentifier(field->name) + " = ?" + std::to_string(parameter++);
      }
      sql += " WHERE " + table_.rowid_name + " = ?" + std::to_string(parameter);
      Statement& update = UpdateStatement(sql);
      ResetOnExit reset(update);
      parameter = 1;
      for (const auto& [field, value] : edit.assignments)
        std::visit([&](const auto& v) { update.Bind(parameter++, v); }, value);
      update.Bind(parameter, edit.rowid);
      update.Step();
      // A trigger's RAISE(IGNORE) skips the row without an error.
      if (sqlite3_changes64(db_.get()) != 1) throw DataError("the record was not written");
    }
    db_.Execute("COMMIT", "cannot save the record");
  } catch (...) {
    db_.RollbackIfOpen();
    throw;
  }
}

}  // namespace brelmo::platform::sqlite
