// Opening the game's file: only "qelmar7.zdb" in the current folder, never
// created; whatever is wrong with the file or the table leaves a connection
// without a record set, on which every operation fails. Odd files give a
// failure or a result, never a crash, a hang or a half-written record.
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/data/data_connection.hpp"
#include "tests/data/case_name.hpp"
#include "tests/data/game_folder.hpp"
#include "tests/data/game_process.hpp"
#include "tests/data/item_edit.hpp"
#include "tests/data/without_file_override.hpp"
#include "tools/sample_db/sample_database.hpp"

namespace brelmo::testing {
namespace {

namespace fs = std::filesystem;
using platform::DataConnection;
using platform::DataError;
using Steps = std::vector<std::string>;

// The stream is a temporary, so the file is emptied, written and closed within this statement, and
// the caller can open it straight after.
void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// The seed is fixed, so each run tries the same bytes and a failure can be repeated. Each byte is
// the low eight bits of one draw.
std::string RandomBytes(std::size_t size) {
  std::mt19937 random(1234);
  std::string bytes(size, '\0');
  for (char& b : bytes) b = static_cast<char>(random());
  return bytes;
}

// The members with defaults describe the normal settings, so a case lists only its name, its maker
// and the settings it changes. The values are given by position: to change the database name, a
// case must spell out the two before it.
struct NoRecordSetCase {
  const char* name;
  std::function<void(const GameFolder&)> make;
  const char* record_source = "Contratados";
  const char* connect = "Access";
  const char* database_name = "qelmar7.zdb";
};

// Gives CaseName the case's own name to work with; a std::function and raw pointers have no useful
// printed form.
void PrintTo(const NoRecordSetCase& c, std::ostream* os) { *os << c.name; }

class NoRecordSet : public ::testing::TestWithParam<NoRecordSetCase> {};

TEST_P(NoRecordSet, EveryOperationFailsAndTheFolderIsLeftAsItWas) {
  const NoRecordSetCase& c = GetParam();
  GameFolder folder;
  c.make(folder);
  // Taken after the maker has run, so the files it leaves belong to the expected state and only
  // what the connection adds or removes shows up.
  const std::vector<std::string> entries = FolderEntries(folder.path());
  // In some cases the path is absent or is a folder, which cannot be read as a file. For those the
  // list of entries is the only check.
  const std::string bytes = fs::is_regular_file(folder.database()) ? folder.Bytes() : "";

  auto settings = ConnectionOn(c.record_source);
  settings.connect = c.connect;
  settings.database_name = c.database_name;
  {
    DataConnection connection(settings);
    EXPECT_FALSE(connection.has_record_set());
    EXPECT_THROW(connection.CurrentRecordSet(), DataError);
    EXPECT_THROW(connection.SaveRecord(), DataError);
    // The edit helper stops when it cannot choose the index, so the list holds that one step and
    // not the later ones.
    EXPECT_EQ(RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}}).failed,
              Steps{"SetCurrentIndex"});
  }
  // The connection has been closed by now, so this also covers what closing it might leave behind.
  EXPECT_EQ(FolderEntries(folder.path()), entries) << "no file was created, no journal left";
  if (fs::is_regular_file(folder.database())) {
    EXPECT_EQ(folder.Bytes(), bytes);
  }
}

// These two makers serve the cases whose fault lies outside the file's contents: Nothing leaves
// the folder without a database, and Sample gives a good one, so that only the table name or the
// engine can be the cause.
void Nothing(const GameFolder&) {}
void Sample(const GameFolder& f) { f.WriteSampleDatabase(); }

// The cases run from names and missing files through files that are no database or a damaged one
// to tables that exist but cannot serve. That last group is there because a SELECT from a view or
// a virtual table works, so being readable is not enough to get a record set.
INSTANTIATE_TEST_SUITE_P(
    Cases, NoRecordSet,
    ::testing::Values(
        NoRecordSetCase{"Absent", Nothing},
        NoRecordSetCase{"AbsentWithAMemoryName", Nothing, "Contratados", "Access", ":memory:"},
        NoRecordSetCase{"AbsentWithAUriName", Nothing, "Contratados", "Access", "file:qelmar7.zdb?mode=rwc"},
        NoRecordSetCase{"NoFileNamed", Nothing, "Contratados", "Access", ""},
        NoRecordSetCase{"Empty", [](const GameFolder& f) { WriteBytes(f.database(), ""); }},
        NoRecordSetCase{"Text", [](const GameFolder& f) { WriteBytes(f.database(), "Orvane\n"); }},
        NoRecordSetCase{"RandomBytes", [](const GameFolder& f) { WriteBytes(f.database(), RandomBytes(8192)); }},
        NoRecordSetCase{"SchemaPageDamaged",
                        [](const GameFolder& f) {
                          f.WriteSampleDatabase();
                          std::string bytes = f.Bytes();
                          // The first 100 bytes are SQLite's file header and stay whole, so the
                          // file still presents itself as a database. The damage hits the rest of
                          // page 1, where the list of tables begins.
                          for (std::size_t i = 100; i < 4096; ++i) bytes[i] = static_cast<char>(0xA5);
                          WriteBytes(f.database(), bytes);
                        }},
        NoRecordSetCase{"TablePageDamaged",
                        [](const GameFolder& f) {
                          f.WriteSampleDatabase();
                          const std::string root =
                              Query(f.database(), "SELECT rootpage FROM sqlite_schema WHERE name = 'Contratados'");
                          // The query's answer has the type in front, such as "integer:3", so the
                          // number starts after the colon.
                          const std::size_t page = std::stoul(root.substr(root.find(':') + 1));
                          std::string bytes = f.Bytes();
                          // Pages are counted from 1: page 3 covers bytes 8192 to 12287. The
                          // schema stays readable, so the table is still listed and the fault
                          // shows only when its own page is read.
                          for (std::size_t i = (page - 1) * 4096; i < page * 4096; ++i) bytes[i] = static_cast<char>(0xA5);
                          WriteBytes(f.database(), bytes);
                        }},
        NoRecordSetCase{"AFolder", [](const GameFolder& f) { fs::create_directory(f.database()); }},
        NoRecordSetCase{"MissingTable", Sample, "Tripulacao"},
        NoRecordSetCase{"NoTableNamed", Sample, ""},
        NoRecordSetCase{"SQLitesOwnTable", Sample, "sqlite_schema"},
        NoRecordSetCase{"AView",
                        [](const GameFolder& f) {
                          f.WriteDatabase("CREATE TABLE Crew (Prof TEXT); CREATE VIEW Contratados AS SELECT * FROM Crew;");
                        }},
        NoRecordSetCase{"AVirtualTable",
                        [](const GameFolder& f) { f.WriteDatabase("CREATE VIRTUAL TABLE Contratados USING fts5(Prof);"); }},
        NoRecordSetCase{"AVirtualTablesShadow",
                        [](const GameFolder& f) { f.WriteDatabase("CREATE VIRTUAL TABLE Crew USING fts5(Prof);"); },
                        "Crew_data"},
        NoRecordSetCase{"ATableWithoutRowids",
                        [](const GameFolder& f) {
                          // Such a table has no rowid, so its rows cannot be addressed by one.
                          f.WriteDatabase("CREATE TABLE Contratados (Prof TEXT PRIMARY KEY, Saude SMALLINT) WITHOUT ROWID;");
                        }},
        NoRecordSetCase{"ATableWhoseFieldsHideEveryRowid",
                        [](const GameFolder& f) {
                          // SQLite knows the rowid by these three names, and a column of the same
                          // name hides it. With all three taken, no SQL expression can reach the
                          // row's own number.
                          f.WriteDatabase("CREATE TABLE Contratados (rowid, _rowid_, oid, Prof TEXT);");
                        }},
        NoRecordSetCase{"AnotherEngine", Sample, "Contratados", "ODBC"}),
    CaseName<NoRecordSet::ParamType>);

TEST(RecordSource, IsNamedInAnyCase) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  for (const char* name : {"Contratados", "contratados", "CONTRATADOS"}) {
    DataConnection connection(ConnectionOn(name));
    EXPECT_TRUE(connection.has_record_set()) << name;
  }
}

TEST(DatabaseFile, IsFoundOnlyInTheCurrentFolder) {
  TempFolder game;
  tools::CreateSampleDatabase(game / "qelmar7.zdb");
  // Created after the good database, so the empty folder is the current one when the first
  // connection opens.
  GameFolder elsewhere;  // the current folder, without the file
  {
    DataConnection connection(ConnectionOn("Contratados"));
    EXPECT_FALSE(connection.has_record_set());
  }
  // Opening a missing file must not make an empty one, which SQLite does unless told otherwise.
  EXPECT_FALSE(fs::exists(elsewhere.database()));
  CurrentFolder in_game(game.path());
  DataConnection connection(ConnectionOn("Contratados"));
  EXPECT_TRUE(connection.has_record_set());
}

// The name is a file's name and nothing else: neither SQLite's in-memory
// database nor a URI naming another file.
TEST(DatabaseName, IsAlwaysTheNameOfAFileInTheCurrentFolder) {
  GameFolder folder;
  // A real file with this odd name tells the two readings apart: SQLite's in-memory database would
  // be empty and lack the table, while the file has it.
  tools::CreateSampleDatabase(folder.path() / ":memory:");
  tools::CreateSampleDatabase(folder.path() / "other.zdb");
  auto settings = ConnectionOn("Contratados");
  settings.database_name = ":memory:";
  EXPECT_TRUE(DataConnection(settings).has_record_set()) << "the file named \":memory:\" is opened";
  // With URI names switched on, the first two would reach the good database beside them. Taken as
  // plain file names, none of the three exists.
  for (const char* uri : {"file:other.zdb", "file:./other.zdb?mode=ro", "file:///" "other.zdb"}) {
    settings.database_name = uri;
    EXPECT_FALSE(DataConnection(settings).has_record_set()) << uri;
  }
  // The list also shows that no attempt created a file named after its URI.
  EXPECT_EQ(FolderEntries(folder.path()), (std::vector<std::string>{":memory:", "other.zdb"}));
}

TEST(DatabaseFile, LockedByTheGameWhenOpenedGivesNoRecordSetWithoutHanging) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  GameProcess game(folder.database());
  EXPECT_EQ(game.Run("BEGIN EXCLUSIVE;"), "");
  // The clock covers only the constructor, the one step that meets the lock here. Starting the
  // game's process is not counted.
  const auto start = std::chrono::steady_clock::now();
  DataConnection connection(ConnectionOn("Contratados"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_FALSE(connection.has_record_set());
}

// A file cut short: the edit either fails with the file as it was, or is
// written whole.
class TruncatedFile : public ::testing::TestWithParam<std::size_t> {};

TEST_P(TruncatedFile, GivesAFailureOrAWholeEdit) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  // The cut comes before any connection opens, so each one meets the file already short.
  fs::resize_file(folder.database(), GetParam());
  struct Edit {
    const char* table;
    const char* index;
    const char* key;
    std::vector<Assignment> assignments;
    const char* read_back;
    const char* expected;
  };
  const std::vector<Edit> edits{
      {"Contratados", "IndProf", "Cientista", {{"Saude", std::int16_t{100}}},
       "SELECT Saude FROM Contratados WHERE Profissao = 'Cientista'", "integer:100"},
      {"Nave", "IndPesquisa", "SRM", {{"Estado", std::int16_t{100}}, {"Activo", std::string("S")}},
       "SELECT Estado, Activo FROM Nave WHERE Modulo = 'SRM'", "integer:100|text:S"},
      {"NaveStocks", "IndStock", "RAgua", {{"Stock", std::int16_t{100}}},
       "SELECT Stock FROM NaveStocks WHERE Nome = 'RAgua'", "integer:100"},
  };
  for (const Edit& e : edits) {
    // The three edits run one after another on the same file, so the bytes are taken afresh each
    // time. An earlier edit that succeeded is part of what the next must preserve.
    const std::string before = folder.Bytes();
    DataConnection connection(ConnectionOn(e.table));
    EditOutcome outcome = RunItemEdit(connection, e.index, e.key, e.assignments);
    // A key that is not found is no failed step, yet nothing may be written then either, so it is
    // checked with the failures. Only a clean run with a match must show its values.
    if (outcome.failed.empty() && !outcome.no_match) {
      EXPECT_EQ(Query(folder.database(), e.read_back), e.expected) << e.table;
    } else {
      EXPECT_EQ(folder.Bytes(), before) << e.table;
    }
    // A journal left behind could make the next program to open the file roll it back.
    EXPECT_FALSE(fs::exists(folder.path() / "qelmar7.zdb-journal")) << e.table;
  }
}

// 1 and 99 fall short of the 100-byte header and 100 is the header alone. 4096, 8192, 12288 and
// 28672 end on a page boundary after 1, 2, 3 and 7 pages, while 6000 and 20000 cut a page in two.
INSTANTIATE_TEST_SUITE_P(Sizes, TruncatedFile, ::testing::Values(1, 99, 100, 4096, 6000, 8192, 12288, 20000, 28672),
    CaseName<TruncatedFile::ParamType>);

// The game's file in WAL mode stays in WAL mode; the layer never changes the
// file's settings.
TEST(WalFile, IsEditedAndStaysInWalMode) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  Execute(folder.database(), "PRAGMA journal_mode = WAL;");
  {
    DataConnection connection(ConnectionOn("Contratados"));
    EXPECT_EQ(RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}}).failed, Steps{});
    // Read while the connection is still open, so the change must be visible to others at once and
    // not only after closing.
    EXPECT_EQ(Query(folder.database(), "SELECT Saude FROM Contratados WHERE Profissao = 'Cientista'"),
              "integer:100");
  }
  // WAL mode is recorded in the file itself, so a new connection reports what the pack left there.
  EXPECT_EQ(Query(folder.database(), "PRAGMA journal_mode"), "text:wal");
}

TEST(RollbackJournalFile, StaysOutOfWalMode) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  {
    DataConnection connection(ConnectionOn("Contratados"));
    EXPECT_EQ(RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}}).failed, Steps{});
  }
  EXPECT_EQ(Query(folder.database(), "PRAGMA journal_mode"), "text:delete");
  // Neither a journal nor the two side files of WAL mode may remain beside the database.
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"qelmar7.zdb"});
}

TEST(ReadOnlyFile, CanBeSoughtButNotEdited) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  fs::permissions(folder.database(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = folder.Bytes();
  EditOutcome outcome;
  bool record_set = false;
  // A privileged user passes over file permissions, so the edit runs with those rights given up.
  // The results are kept in variables outside, and are judged only if the rights could be given up
  // at all.
  const bool ran = RunWithFilePermissions([&] {
    DataConnection connection(ConnectionOn("Contratados"));
    record_set = connection.has_record_set();
    outcome = RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}});
  });
  if (!ran) GTEST_SKIP() << "cannot give up the capabilities that pass over file permissions";
  EXPECT_TRUE(record_set);
  // The seek worked on the read-only file; without this check, a failure to find the record could
  // pass for a failure to edit it.
  EXPECT_FALSE(outcome.no_match);
  // Unlike a missing index, a failed BeginEdit does not stop the helper, so the steps after it are
  // tried and listed as well.
  EXPECT_EQ(outcome.failed, (Steps{"BeginEdit", "SetFieldValue(Saude)", "SaveRecord"}));
  EXPECT_EQ(folder.Bytes(), before);
}

TEST(ReadOnlyFolder, FailsTheSaveWithNothingWrittenAndNoTransactionOpen) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  const std::string before = folder.Bytes();
  // The file stays writable but nothing can be created beside it, and in rollback mode SQLite
  // needs a journal file there to write.
  fs::permissions(folder.path(), fs::perms::owner_read | fs::perms::owner_exec);
  EditOutcome outcome;
  bool lock_free = false;
  const bool ran = RunWithFilePermissions([&] {
    DataConnection connection(ConnectionOn("Contratados"));
    outcome = RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}});
    lock_free = WriteLockIsFree(folder.database());
  });
  // Given back before the skip and the checks, so the folder can be emptied and removed however
  // the test ends.
  fs::permissions(folder.path(), fs::perms::owner_all);
  if (!ran) GTEST_SKIP() << "cannot give up the capabilities that pass over file permissions";
  EXPECT_FALSE(outcome.no_match);
  ASSERT_FALSE(outcome.failed.empty());
  // Only the last failure is fixed: the journal may be missed at an earlier step or at the save,
  // but the save must never report success.
  EXPECT_EQ(outcome.failed.back(), "SaveRecord");
  EXPECT_TRUE(lock_free);
  EXPECT_EQ(folder.Bytes(), before);
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"qelmar7.zdb"});
}

}  // namespace
}  // namespace brelmo::testing
