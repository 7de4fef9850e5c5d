// Reading a table's fields and indexes through SQLite's schema pragmas. Every
// name is looked up with a bound value and used afterwards as the schema
// writes it, quoted.
#include "platform/data/table_schema.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "platform/data/data_connection.hpp"
#include "platform/data/sql_text.hpp"
#include "platform/data/sqlite_handles.hpp"

namespace brelmo::platform::sqlite {
namespace {

// The unsigned char parameter keeps bytes above 127 from reaching toupper as negative values, for
// which its behaviour is undefined.
std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper;
}

bool Contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// The names SQLite accepts for the rowid; a field of the same name hides one.
constexpr std::array<std::string_view, 3> kRowidNames{"rowid", "_rowid_", "oid"};

}  // namespace

// The first match wins, so the order of the tests is part of the result: "PRINTED TEXT" comes out
// as Integer, because the INT inside PRINTED is found before TEXT is looked for.
Affinity AffinityOf(std::string_view declared_type, bool strict_table) {
  const std::string type = Upper(declared_type);
  // Outside a STRICT table, "ANY" matches none of the tests below and ends as Numeric.
  if (strict_table && type == "ANY") return Affinity::Any;
  if (Contains(type, "INT")) return Affinity::Integer;
  if (Contains(type, "CHAR") || Contains(type, "CLOB") || Contains(type, "TEXT")) return Affinity::Text;
  if (type.empty() || Contains(type, "BLOB")) return Affinity::Blob;
  if (Contains(type, "REAL") || Contains(type, "FLOA") || Contains(type, "DOUB")) return Affinity::Real;
  return Affinity::Numeric;
}

// For "VARCHAR(50)" the parse starts at "50)" and stops at the bracket, giving 50. Empty brackets,
// a minus sign or a number too large for size_t give no limit instead of an error.
std::optional<std::size_t> DeclaredLength(std::string_view declared_type) {
  const std::size_t open = declared_type.find('(');
  if (open == std::string_view::npos) return std::nullopt;
  std::string_view rest = declared_type.substr(open + 1);
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  std::size_t length = 0;
  auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), length);
  if (error != std::errc() || end == rest.data()) return std::nullopt;
  return length;
}

// The pointer leads into `fields`, so it is good only until that vector grows or the schema is
// destroyed.
const Field* TableSchema::FindField(std::string_view field_name) const {
  auto it = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return SameName(f.name, field_name); });
  return it == fields.end() ? nullptr : &*it;
}

TableSchema ReadTableSchema(sqlite3* db, std::string_view record_source) {
  TableSchema table;
  bool strict = false;
  {
    // The test wr = 0 drops WITHOUT ROWID tables, whose records have no rowid to be found by. The
    // escaped underscore matches only itself; unescaped it would stand for any character and shut
    // out a table called "sqlitedata".
    Statement find(db,
                   "SELECT name, strict FROM pragma_table_list "
                   "WHERE schema = 'main' AND type = 'table' AND wr = 0 AND name = ?1 COLLATE NOCASE "
                   "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
    find.Bind(1, record_source);
    if (!find.Step()) throw DataError("the database holds no table " + std::string(record_source));
    table.name = find.ColumnText(0);
    strict = find.ColumnInt64(1) != 0;
  }
  Statement columns(db, "SELECT name, type, hidden FROM pragma_table_xinfo(?1, 'main') ORDER BY cid");
  columns.Bind(1, table.name);
  while (columns.Step()) {
    Field field;
    field.name = columns.ColumnText(0);
    const std::string type = columns.ColumnText(1);
    field.affinity = AffinityOf(type, strict);
    // A length counts only for text: "DECIMAL(10)" has Numeric affinity, so its 10 is not taken as
    // a character limit.
    if (field.affinity == Affinity::Text) field.max_length = DeclaredLength(type);
    // table_xinfo marks a virtual generated column with 2 and a stored one with 3.
    field.generated = columns.ColumnInt64(2) >= 2;
    table.fields.push_back(std::move(field));
  }
  // This needs the complete field list. A table with a field called rowid gets "_rowid_"; only one
  // that uses up all three names is refused.
  auto free_name = std::find_if(kRowidNames.begin(), kRowidNames.end(),
                                [&](std::string_view name) { return table.FindField(name) == nullptr; });
  if (free_name == kRowidNames.end()) throw DataError("the records of " + table.name + " cannot be told apart");
  table.rowid_name = std::string(*free_name);
  return table;
}

// The schema is held by reference and must outlive this object; TableRecordSet declares its table_
// ahead of indexes_ for that order.
TableIndexes::TableIndexes(sqlite3* db, const TableSchema& table)
    : table_(table),
      by_name_(db, "SELECT name FROM pragma_index_list(?1, 'main') WHERE name = ?2 COLLATE NOCASE",
               SQLITE_PREPARE_PERSISTENT),
      key_columns_(db,
                   "SELECT cid, name, desc, coll FROM pragma_index_xinfo(?1, 'main') WHERE key = 1 ORDER BY seqno",
                   SQLITE_PREPARE_PERSISTENT) {}

// The first query settles the name within this table, the second reads the key columns under the
// name found. Both statements outlive the call, so each is reset on leaving its scope, by a throw
// as well.
IndexSchema TableIndexes::Find(std::string_view index_name) {
  IndexSchema index;
  {
    ResetOnExit reset(by_name_);
    by_name_.Bind(1, table_.name);
    by_name_.Bind(2, index_name);
    if (!by_name_.Step()) throw DataError("the table " + table_.name + " has no index " + std::string(index_name));
    index.name = by_name_.ColumnText(0);
  }
  ResetOnExit reset(key_columns_);
  key_columns_.Bind(1, index.name);
  while (key_columns_.Step()) {
    const std::int64_t cid = key_columns_.ColumnInt64(0);
    std::string column;
    // SQLite reports cid -1 for the rowid and -2 for an expression, which has no column name and
    // falls through to the throw.
    if (cid == -1) {
      column = table_.rowid_name;
    } else if (cid >= 0 && !key_columns_.ColumnIsNull(1)) {
      column = QuoteIdentifier(key_columns_.ColumnText(1));
    } else {
      throw DataError("the index " + index.name + " is on an expression and cannot be sought");
    }
    const std::string collation = QuoteIdentifier(key_columns_.ColumnText(3));
    if (index.key_terms.empty()) {
      index.first_column = column;
      index.first_collation = collation;
    }
    // An index on Nome COLLATE NOCASE, Idade DESC yields the terms "Nome" COLLATE "NOCASE" ASC and
    // "Idade" COLLATE "BINARY" DESC.
    index.key_terms.push_back(column + " COLLATE " + collation + (key_columns_.ColumnInt64(2) != 0 ? " DESC" : " ASC"));
  }
  // No rows come back if the index was dropped between the two queries.
  if (index.key_terms.empty()) throw DataError("the index " + index.name + " has no key column");
  return index;
}

}  // namespace brelmo::platform::sqlite
