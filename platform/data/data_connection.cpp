// Opening a data connection: the game's file, never created, read-write and
// shared, and its record source as a table. Whatever goes wrong here leaves the
// connection without a record set; the reason is kept for the first operation.
#include "platform/data/data_connection.hpp"

#include <exception>
#include <filesystem>

#include "platform/data/sql_text.hpp"
#include "platform/data/sqlite_handles.hpp"
#include "platform/data/table_record_set.hpp"
#include "platform/data/table_schema.hpp"

namespace brelmo::platform {
namespace {

// Long enough for the game's own short writes to finish, short enough that
// the window never seems to hang.
constexpr int kBusyTimeoutMs = 200;

void Configure(sqlite3* db) {
  sqlite3_extended_result_codes(db, 1);
  sqlite::Check(sqlite3_busy_timeout(db, kBusyTimeoutMs), db, "cannot set the busy timeout");
  struct Option {
    int option;
    int value;
  };
  // No double-quoted strings: a misspelt quoted name must fail, not become a
  // text. Defensive and untrusted-schema modes keep what the file holds from
  // doing more than it says.
  for (Option o : {Option{SQLITE_DBCONFIG_DQS_DML, 0}, Option{SQLITE_DBCONFIG_DQS_DDL, 0},
                   Option{SQLITE_DBCONFIG_DEFENSIVE, 1}, Option{SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0}}) {
    int now = 0;
    sqlite::Check(sqlite3_db_config(db, o.option, o.value, &now), db, "cannot configure the connection");
  }
}

}  // namespace

struct DataConnection::Impl {
  DataConnectionSettings settings;
  std::string open_error;
  std::unique_ptr<sqlite::Database> db;
  // Declared after the database so that it goes first.
  std::unique_ptr<sqlite::TableRecordSet> record_set;

  void Open();
  [[noreturn]] void Fail() const { throw DataError(open_error); }
};

void DataConnection::Impl::Open() {
  if (!sqlite::SameName(settings.connect, "Access"))
    throw DataError("no database engine for the connect string \"" + settings.connect + "\"");
  if (settings.database_name.empty()) throw DataError("no database file named");
  // "./" keeps a bare name from ever being read as a URI or as ":memory:".
  const std::string path = std::filesystem::path(settings.database_name).is_absolute()
                               ? settings.database_name
                               : "./" + settings.database_name;
  const int flags = (settings.read_only ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_EXRESCODE;
  auto database = std::make_unique<sqlite::Database>(path, flags);
  Configure(database->get());
  if (settings.exclusive) database->Execute("PRAGMA locking_mode = EXCLUSIVE", "cannot open the database exclusively");
  // SQLite opens lazily: reading the schema and the table's first page is what
  // finds a file that is no database, is damaged or is locked.
  sqlite::TableSchema table = sqlite::ReadTableSchema(database->get(), settings.record_source);
  {
    sqlite::Statement probe(database->get(),
                            "SELECT " + table.rowid_name + " FROM " + sqlite::QuoteIdentifier(table.name) +
                                " NOT INDEXED LIMIT 1");
    probe.Step();
  }
  db = std::move(database);
  record_set = std::make_unique<sqlite::TableRecordSet>(*db, std::move(table));
}

DataConnection::DataConnection(DataConnectionSettings settings) : impl_(std::make_unique<Impl>()) {
  impl_->settings = std::move(settings);
  try {
    impl_->Open();
  } catch (const std::exception& e) {
    impl_->record_set.reset();
    impl_->db.reset();
    impl_->open_error = "data connection " + impl_->settings.name + " has no record set: " + e.what();
  }
}

DataConnection::~DataConnection() = default;

const DataConnectionSettings& DataConnection::settings() const { return impl_->settings; }

bool DataConnection::has_record_set() const { return impl_->record_set != nullptr; }

RecordSet& DataConnection::CurrentRecordSet() {
  if (!impl_->record_set) impl_->Fail();
  return *impl_->record_set;
}

void DataConnection::SaveRecord() {
  if (!impl_->record_set) impl_->Fail();
  impl_->record_set->SaveEdit();
}

}  // namespace brelmo::platform
