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

#include "platform/geometry.hpp"

namespace brelmo::platform {

class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class RecordSetType { Table };

struct DataConnectionSettings {
  std::string name;                        // "Hospital"
  std::string connect = "Access";          // the kind of engine
  std::string database_name = "qelmar7.zdb";  // relative to the current folder
  bool exclusive = false;
  bool read_only = false;
  std::string record_source;               // "Contratados"
  RecordSetType record_set_type = RecordSetType::Table;
  std::string caption;                     // "Data Hospital"
  Rect place_twips;                        // kept, never drawn
  bool visible = false;
};

using FieldValue = std::variant<std::int16_t, std::string>;

class RecordSet;

class DataConnection {
 public:
  // Opens the database and the record source at once. Never throws: when the
  // file or the table cannot be opened the connection simply has no record set.
  explicit DataConnection(DataConnectionSettings settings);
  ~DataConnection();
  DataConnection(const DataConnection&) = delete;
  DataConnection& operator=(const DataConnection&) = delete;

  const DataConnectionSettings& settings() const;
  bool has_record_set() const;

  // The open record set; throws DataError when the connection opened none.
  RecordSet& CurrentRecordSet();

  // Writes the pending edit of the record set into the file and commits; on
  // failure nothing of that edit is written and no transaction stays open.
  void SaveRecord();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

class RecordSet {
 public:
  virtual ~RecordSet() = default;
  virtual void SetCurrentIndex(std::string_view index_name) = 0;
  // Seeks with `comparison` ("=" only) and one text key on the current index.
  virtual void SeekKey(std::string_view comparison, std::string_view key) = 0;
  virtual bool NoMatchFlag() const = 0;
  virtual void BeginEdit() = 0;
  virtual void SetFieldValue(std::string_view field, const FieldValue& value) = 0;
};

}  // namespace brelmo::platform
