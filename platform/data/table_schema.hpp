// What the layer knows of a table of the game's database: its fields with the
// kind of value each stores, and its indexes with their key columns, read from
// SQLite's own schema pragmas.
#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/sqlite_handles.hpp"

namespace brelmo::platform::sqlite {

// SQLite's column affinities, plus the untyped column of a STRICT table.
enum class Affinity { Integer, Text, Blob, Real, Numeric, Any };

struct Field {
  std::string name;                       // as the schema writes it
  Affinity affinity = Affinity::Blob;
  std::optional<std::size_t> max_length;  // characters, from "VARCHAR(50)" and the like
  bool generated = false;                 // computed by SQLite: cannot be assigned
};

struct TableSchema {
  std::string name;        // as the schema writes it
  std::string rowid_name;  // "rowid", "_rowid_" or "oid": whichever no field hides
  std::vector<Field> fields;

  // The field of that name in any case, or none.
  const Field* FindField(std::string_view field_name) const;
};

struct IndexSchema {
  std::string name;
  // Each key column as SQL text, in index order: the quoted column (or the
  // rowid), its collation and direction, e.g. "Profissao" COLLATE "NOCASE".
  std::vector<std::string> key_terms;
  std::string first_column;     // SQL text of the first key column
  std::string first_collation;  // SQL text of its collation
};

// The affinity SQLite gives a column declared with `declared_type`.
Affinity AffinityOf(std::string_view declared_type, bool strict_table);
// The character limit a text type such as "VARCHAR(50)" declares, if any.
std::optional<std::size_t> DeclaredLength(std::string_view declared_type);

// The base table `record_source` (any case) of the main database. Throws
// DataError when the file cannot be read or holds no such table with rowids
// (views, virtual tables and SQLite's own tables are no record sources).
TableSchema ReadTableSchema(sqlite3* db, std::string_view record_source);

// The indexes of one table, looked up by name with statements prepared once.
class TableIndexes {
 public:
  TableIndexes(sqlite3* db, const TableSchema& table);

  // The index `index_name` (any case) of this table alone, as the file holds
  // it now. Throws DataError when the table has none of that name or one of
  // its keys is an expression.
  IndexSchema Find(std::string_view index_name);

 private:
  const TableSchema& table_;
  Statement by_name_;
  Statement key_columns_;
};

}  // namespace brelmo::platform::sqlite
