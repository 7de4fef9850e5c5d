// The table-type record set over one SQLite table: a current index to seek
// on, a current record, and at most one pending edit, which holds the file's
// write lock from its start until it is saved or abandoned.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/data/data_connection.hpp"
#include "platform/data/field_value.hpp"
#include "platform/data/sqlite_handles.hpp"
#include "platform/data/table_schema.hpp"

namespace brelmo::platform::sqlite {

class TableRecordSet final : public RecordSet {
 public:
  TableRecordSet(Database& db, TableSchema table);
  // Abandons an edit that was never saved: nothing of it reaches the file.
  ~TableRecordSet() override;
  TableRecordSet(const TableRecordSet&) = delete;
  TableRecordSet& operator=(const TableRecordSet&) = delete;

  void SetCurrentIndex(std::string_view index_name) override;
  void SeekKey(std::string_view comparison, std::string_view key) override;
  bool NoMatchFlag() const override { return no_match_; }
  void BeginEdit() override;
  void SetFieldValue(std::string_view field, const FieldValue& value) override;

  // Writes the pending edit with one UPDATE and commits. Throws DataError with
  // no edit pending, or when the write or the commit fails; the edit is then
  // rolled back whole. Either way the edit is over and no transaction is open.
  void SaveEdit();

 private:
  struct CurrentIndex {
    std::string requested_name;
    std::int64_t schema_version;  // of the file when the index was read
    std::string seek_sql;
    std::unique_ptr<Statement> seek;
  };
  struct PendingEdit {
    std::int64_t rowid;
    std::vector<std::pair<const Field*, StoredValue>> assignments;  // in order, one per field
  };

  void AbandonEdit() noexcept;
  Statement& UpdateStatement(const std::string& sql);
  std::int64_t SchemaVersion();

  Database& db_;
  const TableSchema table_;
  // Statements are prepared once and kept; SQLite prepares a kept statement
  // again by itself when the game changes the schema.
  TableIndexes indexes_;
  Statement schema_version_;
  Statement record_exists_;
  std::map<std::string, std::unique_ptr<Statement>> updates_;  // by their text
  std::optional<CurrentIndex> index_;
  std::optional<std::int64_t> current_rowid_;
  bool no_match_ = false;
  std::optional<PendingEdit> edit_;
};

}  // namespace brelmo::platform::sqlite
