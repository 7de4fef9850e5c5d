// A data connection of the window to one table of the game's database, over
// SQLite, with the table-type record set operations an item's edit needs.
// Every failing operation throws DataError; nothing else leaves this layer.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/data/data_connection_settings.hpp"

namespace brelmo::platform {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

using FieldValue = std::variant<std::int16_t, std::string>;

class RecordSet;

class DataConnection {
 public:
  // Opens the database and the record source at once. Never throws: when the
  // file or the table cannot be opened the connection simply has no record set,
  // and every operation on it fails. The file is never created or changed here.
  explicit DataConnection(DataConnectionSettings settings);
  // Rolls back an edit that was begun and never saved.
  ~DataConnection();
  DataConnection(const DataConnection&) = delete;
  DataConnection& operator=(const DataConnection&) = delete;

  const DataConnectionSettings& settings() const;
  bool has_record_set() const;

  // The open record set; throws DataError (saying why) when the connection opened none.
  RecordSet& CurrentRecordSet();

  // Writes the pending edit of the record set into the file and commits; on
  // failure nothing of that edit is written and no transaction stays open.
  // With no edit pending it fails and changes nothing.
  void SaveRecord();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The open table. Each operation either succeeds or throws DataError.
class RecordSet {
 public:
  virtual ~RecordSet() = default;

  // Makes the table's index of that name (any case; this table's own indexes
  // only) the current index.
  virtual void SetCurrentIndex(std::string_view index_name) = 0;

  // Seeks with `comparison` ("=" only) and one text key on the current
  // index's first column, compared with the index's own collation. The first
  // match in index order becomes the current record; with none, the no-match
  // flag is set and there is no current record. An edit still pending is
  // abandoned first.
  virtual void SeekKey(std::string_view comparison, std::string_view key) = 0;

  // True when the last seek found no record.
  virtual bool NoMatchFlag() const = 0;

  // Starts an edit of the current record and takes the file's write lock at
  // once, so that a file held by another program fails here, promptly (after
  // about 200 ms), and a read-only file fails here too. An edit still pending
  // is abandoned first.
  virtual void BeginEdit() = 0;

  // Assigns a field (any case) of the record under edit. A field the table
  // lacks, or a value the field cannot take, fails and leaves the edit as it
  // was. An integer into a text field is stored as its decimal text; a text
  // into a numeric field only when it is a number.
  virtual void SetFieldValue(std::string_view field, const FieldValue& value) = 0;
};

}  // namespace brelmo::platform
