// The item's whole edit (index, seek, edit, assignment, save) through
// DataConnection, side by side with the same edit written straight against the
// SQLite C API, on tables of 1,000, 100,000 and 1,000,000 records. Run by hand;
// compare the pairs as a ratio, and each column down the sizes for flatness.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/data/data_connection.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kSizes[] = {1'000, 100'000, 1'000'000};
constexpr int kKeysSought = 1'000;  // spread over the whole table

std::string KeyOf(int record) {
  char key[32];
  std::snprintf(key, sizeof key, "Prof%07d", record);
  return key;
}

void Check(int rc, sqlite3* db, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
    throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// A folder of fixture files, one game folder per table size, gone at the end of the run.
class Fixtures {
 public:
  Fixtures() {
    std::string pattern = (fs::temp_directory_path() / "brelmo-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    root_ = pattern;
    for (int size : kSizes) Build(size);
  }
  ~Fixtures() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  fs::path Folder(int size) const { return root_ / std::to_string(size); }

 private:
  void Build(int size) const {
    fs::create_directory(Folder(size));
    const fs::path file = Folder(size) / "qelmar7.zdb";
    sqlite3* db = nullptr;
    Check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr), db, "open");
    Check(sqlite3_exec(db,
                       "CREATE TABLE Contratados (Codigo INTEGER PRIMARY KEY, Nome VARCHAR(50), "
                       "Profissao VARCHAR(30), Saude SMALLINT, Stress SMALLINT); BEGIN;",
                       nullptr, nullptr, nullptr),
          db, "schema");
    sqlite3_stmt* insert = nullptr;
    Check(sqlite3_prepare_v2(db, "INSERT INTO Contratados (Nome, Profissao, Saude, Stress) VALUES (?1, ?2, 50, 50)",
                             -1, &insert, nullptr),
          db, "prepare");
    for (int record = 0; record < size; ++record) {
      const std::string key = KeyOf(record);
      const std::string name = "Tripulante " + std::to_string(record);
      sqlite3_bind_text(insert, 1, name.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(insert, 2, key.c_str(), -1, SQLITE_TRANSIENT);
      Check(sqlite3_step(insert), db, "insert");
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    Check(sqlite3_exec(db, "COMMIT; CREATE INDEX IndProf ON Contratados (Profissao COLLATE NOCASE);", nullptr,
                       nullptr, nullptr),
          db, "index");
    sqlite3_close_v2(db);
  }

  fs::path root_;
};

// Built on first use, so that listing the benchmarks costs nothing.
const Fixtures& TheFixtures() {
  static const Fixtures fixtures;
  return fixtures;
}

std::vector<std::string> KeysFor(int size) {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeysSought; ++i) keys.push_back(KeyOf(static_cast<int>(static_cast<std::int64_t>(i) * size / kKeysSought)));
  return keys;
}

void ThroughDataConnection(benchmark::State& state, int size) {
  const fs::path folder = TheFixtures().Folder(size);
  const fs::path previous = fs::current_path();
  fs::current_path(folder);
  {
    brelmo::platform::DataConnection connection(brelmo::platform::StandardConnectionSettings("Hospital", "Contratados"));
    if (!connection.has_record_set()) state.SkipWithError("no record set");
    const std::vector<std::string> keys = KeysFor(size);
    std::size_t next = 0;
    std::int16_t value = 100;
    for (auto _ : state) {
      auto& records = connection.CurrentRecordSet();
      records.SetCurrentIndex("IndProf");
      records.SeekKey("=", keys[next++ % keys.size()]);
      if (records.NoMatchFlag()) state.SkipWithError("no match");
      records.BeginEdit();
      records.SetFieldValue("Saude", value);
      connection.SaveRecord();
      value = static_cast<std::int16_t>(value == 100 ? 99 : 100);
    }
  }
  fs::current_path(previous);
}

// The two straight edits' common steps: the seek's first match and the update.
sqlite3_int64 SeekFirst(benchmark::State& state, sqlite3_stmt* seek, const std::string& key) {
  sqlite3_bind_text(seek, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_STATIC);
  if (sqlite3_step(seek) != SQLITE_ROW) state.SkipWithError("no match");
  const sqlite3_int64 rowid = sqlite3_column_int64(seek, 0);
  sqlite3_reset(seek);
  return rowid;
}

void UpdateHealth(sqlite3* db, sqlite3_stmt* update, int value, sqlite3_int64 rowid) {
  sqlite3_bind_int(update, 1, value);
  sqlite3_bind_int64(update, 2, rowid);
  Check(sqlite3_step(update), db, "update");
  sqlite3_reset(update);
}

void StraightSqlite(benchmark::State& state, int size) {
  const fs::path file = TheFixtures().Folder(size) / "qelmar7.zdb";
  sqlite3* db = nullptr;
  Check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), db, "open");
  sqlite3_busy_timeout(db, 200);
  sqlite3_stmt* seek = nullptr;
  sqlite3_stmt* update = nullptr;
  Check(sqlite3_prepare_v2(db, "SELECT rowid FROM Contratados WHERE Profissao = ?1 COLLATE NOCASE LIMIT 1", -1, &seek,
                           nullptr),
        db, "prepare");
  Check(sqlite3_prepare_v2(db, "UPDATE Contratados SET Saude = ?1 WHERE rowid = ?2", -1, &update, nullptr), db,
        "prepare");
  const std::vector<std::string> keys = KeysFor(size);
  std::size_t next = 0;
  int value = 100;
  for (auto _ : state) {
    Check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    UpdateHealth(db, update, value, SeekFirst(state, seek, keys[next++ % keys.size()]));
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    value = value == 100 ? 99 : 100;
  }
  sqlite3_finalize(seek);
  sqlite3_finalize(update);
  sqlite3_close_v2(db);
}

// The same edit in the same steps as the layer takes them, written straight
// on the C API: the index choice reads the schema version, the seek runs before
// the edit takes its lock (the pack holds no lock between operations), and the
// edit checks under the lock that the record is still there. Against this the
// layer's own cost shows; against StraightSqlite, the cost of those steps.
void SameStepsStraight(benchmark::State& state, int size) {
  const fs::path file = TheFixtures().Folder(size) / "qelmar7.zdb";
  sqlite3* db = nullptr;
  Check(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr), db, "open");
  sqlite3_busy_timeout(db, 200);
  sqlite3_stmt* version = nullptr;
  sqlite3_stmt* seek = nullptr;
  sqlite3_stmt* exists = nullptr;
  sqlite3_stmt* update = nullptr;
  Check(sqlite3_prepare_v2(db, "PRAGMA schema_version", -1, &version, nullptr), db, "prepare");
  Check(sqlite3_prepare_v2(db,
                           "SELECT rowid FROM Contratados INDEXED BY IndProf WHERE Profissao = ?1 COLLATE NOCASE "
                           "ORDER BY Profissao COLLATE NOCASE, rowid LIMIT 1",
                           -1, &seek, nullptr),
        db, "prepare");
  Check(sqlite3_prepare_v2(db, "SELECT 1 FROM Contratados WHERE rowid = ?1", -1, &exists, nullptr), db, "prepare");
  Check(sqlite3_prepare_v2(db, "UPDATE Contratados SET Saude = ?1 WHERE rowid = ?2", -1, &update, nullptr), db,
        "prepare");
  const std::vector<std::string> keys = KeysFor(size);
  std::size_t next = 0;
  int value = 100;
  for (auto _ : state) {
    sqlite3_step(version);
    sqlite3_reset(version);
    const sqlite3_int64 rowid = SeekFirst(state, seek, keys[next++ % keys.size()]);
    Check(sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_bind_int64(exists, 1, rowid);
    if (sqlite3_step(exists) != SQLITE_ROW) state.SkipWithError("the record went");
    sqlite3_reset(exists);
    UpdateHealth(db, update, value, rowid);
    Check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
    value = value == 100 ? 99 : 100;
  }
  sqlite3_finalize(version);
  sqlite3_finalize(seek);
  sqlite3_finalize(exists);
  sqlite3_finalize(update);
  sqlite3_close_v2(db);
}

// Registered pair by pair so that each size's two runs stand side by side.
[[maybe_unused]] const bool kRegistered = [] {
  for (int size : kSizes) {
    benchmark::RegisterBenchmark(("SeekEditSave/DataConnection/" + std::to_string(size)).c_str(), ThroughDataConnection,
                                 size)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("SeekEditSave/SameStepsStraight/" + std::to_string(size)).c_str(),
                                 SameStepsStraight, size)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("SeekEditSave/StraightSqlite/" + std::to_string(size)).c_str(), StraightSqlite, size)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace

BENCHMARK_MAIN();
