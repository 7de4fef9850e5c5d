// The item's edit on a good file: what reaches the file, with its type; which
// record a seek makes current; and what an edit left unsaved leaves behind.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/data/data_connection.hpp"
#include "tests/data/case_name.hpp"
#include "tests/data/game_folder.hpp"
#include "tests/data/item_edit.hpp"

namespace brelmo::testing {
namespace {

using platform::DataConnection;
using platform::DataError;

// Puts the rowid in front of each row, so a record deleted and written again under another rowid
// also shows as a difference. `table` goes between the quotes unescaped, so it must not hold a
// double quote.
std::string WholeTable(const std::filesystem::path& db, const std::string& table) {
  return Query(db, "SELECT rowid, * FROM \"" + table + "\" ORDER BY rowid");
}

// One edit of each kind the items make, on the sample game database. The
// expected file is the same edit written by hand with one UPDATE.
struct RoadCase {
  const char* name;
  const char* table;
  const char* index;
  const char* key;
  std::vector<Assignment> assignments;
  const char* direct_update;  // the same edit, as SQL
  const char* written;        // SQL reading the written fields back
  const char* expected;       // what it reads, with types
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class ItemEditRoad : public ::testing::TestWithParam<RoadCase> {};

// The game file and its copy start with the same rows; one is edited through the connection, the
// other by direct_update, and three whole tables are then compared. A second record or another
// field changed by mistake shows up there, even if the written fields read back correctly.
TEST_P(ItemEditRoad, WritesTheItemsValuesWithTheirTypesIntoTheOneRecordAndNothingElse) {
  const RoadCase& c = GetParam();
  GameFolder folder;
  folder.WriteSampleDatabase();
  TempFolder oracle_folder;
  const std::filesystem::path oracle = oracle_folder / "qelmar7.zdb";
  std::filesystem::copy_file(folder.database(), oracle);
  Execute(oracle, c.direct_update);
  DataConnection connection(ConnectionOn(c.table));
  ASSERT_TRUE(connection.has_record_set());

  EditOutcome outcome = RunItemEdit(connection, c.index, c.key, c.assignments);

  EXPECT_FALSE(outcome.no_match);
  EXPECT_EQ(outcome.failed, std::vector<std::string>{});
  // Query reads through its own connection while `connection` is still open, so the values must
  // have been committed. The type counts too: "text:100" would not match "integer:100".
  EXPECT_EQ(Query(folder.database(), c.written), c.expected);
  for (const char* table : {"Contratados", "Nave", "NaveStocks"})
    EXPECT_EQ(WholeTable(folder.database(), table), WholeTable(oracle, table)) << table;
  // Tested while `connection` is alive, because closing it would free the lock in any case.
  EXPECT_TRUE(WriteLockIsFree(folder.database())) << "the save left a transaction open";
}

INSTANTIATE_TEST_SUITE_P(
    SampleGame, ItemEditRoad,
    ::testing::Values(
        RoadCase{"RelieveStress", "Contratados", "IndProf", "Eng. Naval", {{"Stress", std::int16_t{0}}},
                 "UPDATE Contratados SET Stress = 0 WHERE Profissao = 'Eng. Naval'",
                 "SELECT Stress FROM Contratados WHERE Profissao = 'Eng. Naval'", "integer:0"},
        RoadCase{"Heal", "Contratados", "IndProf", "Cientista", {{"Saude", std::int16_t{100}}},
                 "UPDATE Contratados SET Saude = 100 WHERE Profissao = 'Cientista'",
                 "SELECT Saude FROM Contratados WHERE Profissao = 'Cientista'", "integer:100"},
        RoadCase{"Repair", "Nave", "IndPesquisa", "CPU3",
                 {{"Estado", std::int16_t{100}}, {"Activo", std::string("S")}},
                 "UPDATE Nave SET Estado = 100, Activo = 'S' WHERE Modulo = 'CPU3'",
                 "SELECT Estado, Activo FROM Nave WHERE Modulo = 'CPU3'", "integer:100|text:S"},
        RoadCase{"RefillWater", "NaveStocks", "IndStock", "RAgua", {{"Stock", std::int16_t{100}}},
                 "UPDATE NaveStocks SET Stock = 100 WHERE Nome = 'RAgua'",
                 "SELECT Stock FROM NaveStocks WHERE Nome = 'RAgua'", "integer:100"}),
    CaseName<ItemEditRoad::ParamType>);

// Several records share the key: the first in the index's own order is the
// one edited, whatever order they were stored in.
constexpr const char* kSharedKeys = R"sql(
CREATE TABLE Crew (Nome TEXT, Prof TEXT, Saude SMALLINT);
INSERT INTO Crew VALUES ('Manu', 'Piloto', 10), ('Zeca', 'Piloto', 20), ('Ana', 'Piloto', 30), ('Ana', 'Medicina', 40);
CREATE INDEX ByProf ON Crew (Prof);
CREATE INDEX ByProfNome ON Crew (Prof, Nome);
CREATE INDEX ByProfNomeDesc ON Crew (Prof DESC, Nome DESC);
CREATE INDEX ByProfSaudeDesc ON Crew (Prof, Saude DESC);
)sql";

struct SharedKeyCase {
  const char* index;
  const char* edited_name;
};

void PrintTo(const SharedKeyCase& c, std::ostream* os) { *os << c.index; }

class SharedKey : public ::testing::TestWithParam<SharedKeyCase> {};

// No record starts with a Saude of 100, so that value marks whichever record the edit reached.
TEST_P(SharedKey, EditsExactlyTheFirstRecordInIndexOrder) {
  GameFolder folder;
  folder.WriteDatabase(kSharedKeys);
  DataConnection connection(ConnectionOn("Crew"));

  EditOutcome outcome = RunItemEdit(connection, GetParam().index, "Piloto", {{"Saude", std::int16_t{100}}});

  EXPECT_EQ(outcome.failed, std::vector<std::string>{});
  EXPECT_EQ(Query(folder.database(), "SELECT Nome FROM Crew WHERE Saude = 100"),
            std::string("text:") + GetParam().edited_name);
  EXPECT_EQ(Query(folder.database(), "SELECT count(*) FROM Crew WHERE Saude = 100"), "integer:1");
}

// The Piloto records are stored as Manu 10, Zeca 20, Ana 30. ByProfNome sorts Ana first and
// ByProfNomeDesc puts Zeca first; ByProfSaudeDesc starts from the highest Saude, 30, which is Ana
// again. In ByProf the keys are equal and SQLite orders them by rowid, so Manu leads.
INSTANTIATE_TEST_SUITE_P(IndexOrder, SharedKey,
                         ::testing::Values(SharedKeyCase{"ByProf", "Manu"},  // equal keys: stored order
                                           SharedKeyCase{"ByProfNome", "Ana"}, SharedKeyCase{"ByProfNomeDesc", "Zeca"},
                                           SharedKeyCase{"ByProfSaudeDesc", "Ana"}), CaseName<SharedKey::ParamType>);

// The seek compares as the index does: the sample's NOCASE indexes find a key
// in any case, as the game's engine did; a binary index does not.
constexpr const char* kCollations = R"sql(
CREATE TABLE Crew (Prof TEXT, Saude SMALLINT);
INSERT INTO Crew VALUES ('Cientista', 10);
CREATE INDEX NoCase ON Crew (Prof COLLATE NOCASE);
CREATE INDEX Binary ON Crew (Prof);
CREATE INDEX Trimmed ON Crew (Prof COLLATE RTRIM);
)sql";

struct CollationCase {
  const char* index;
  const char* key;
  bool found;
};

void PrintTo(const CollationCase& c, std::ostream* os) { *os << c.index << " \"" << c.key << "\""; }

class SeekCollation : public ::testing::TestWithParam<CollationCase> {};

// A miss is an answer, not a failure, so `failed` stays empty in both branches. After a miss the
// file's bytes are compared, which catches even a write that leaves the rows as they were.
TEST_P(SeekCollation, FindsTheKeyAsTheIndexComparesIt) {
  GameFolder folder;
  folder.WriteDatabase(kCollations);
  const std::string before = folder.Bytes();
  DataConnection connection(ConnectionOn("Crew"));

  EditOutcome outcome = RunItemEdit(connection, GetParam().index, GetParam().key, {{"Saude", std::int16_t{100}}});

  EXPECT_EQ(outcome.failed, std::vector<std::string>{});
  EXPECT_EQ(outcome.no_match, !GetParam().found);
  if (GetParam().found)
    EXPECT_EQ(Query(folder.database(), "SELECT Saude FROM Crew"), "integer:100");
  else
    EXPECT_EQ(folder.Bytes(), before) << "a key that matches nothing writes nothing";
}

// NOCASE folds case but still counts trailing spaces, so "Cientista " misses, while RTRIM ignores
// them and "Cientista  " is found. "Cientist" shows that a prefix is not a match. "nocase" finds
// the index NoCase, since index names are matched in any case.
INSTANTIATE_TEST_SUITE_P(Cases, SeekCollation,
                         ::testing::Values(CollationCase{"NoCase", "Cientista", true},
                                           CollationCase{"NoCase", "cientista", true},
                                           CollationCase{"nocase", "CIENTISTA", true},
                                           CollationCase{"NoCase", "Cientist", false},
                                           CollationCase{"NoCase", "Cientista ", false},
                                           CollationCase{"NoCase", "", false},
                                           CollationCase{"Binary", "Cientista", true},
                                           CollationCase{"Binary", "cientista", false},
                                           CollationCase{"Trimmed", "Cientista  ", true}),
    CaseName<SeekCollation::ParamType>);

// Gives each test a fresh sample database and its bytes as first written. Calls made directly on
// the record set, outside RunItemEdit, let a test check which one throws.
class RecordSetFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_.WriteSampleDatabase();
    before_ = folder_.Bytes();
  }
  // Reads through a separate connection, so an edit not yet saved is not seen. `profession` is
  // pasted into the SQL and must not hold a single quote.
  std::string Saude(const char* profession) const {
    return Query(folder_.database(),
                 std::string("SELECT Saude FROM Contratados WHERE Profissao = '") + profession + "'");
  }

  GameFolder folder_;
  std::string before_;
};

// The flag is false before any seek and after a hit, and true after a miss. The miss must also
// drop the record found before: if Cientista stayed current, BeginEdit would open it and a later
// save would change the wrong record.
TEST_F(RecordSetFlow, AKeyNoRecordHoldsSetsTheNoMatchFlagLeavesNoRecordToEditAndWritesNothing) {
  DataConnection connection(ConnectionOn("Contratados"));
  auto& records = connection.CurrentRecordSet();
  records.SetCurrentIndex("IndProf");
  EXPECT_FALSE(records.NoMatchFlag()) << "no seek yet";
  records.SeekKey("=", "Cientista");
  EXPECT_FALSE(records.NoMatchFlag());
  records.SeekKey("=", "Astronauta");
  EXPECT_TRUE(records.NoMatchFlag());
  EXPECT_THROW(records.BeginEdit(), DataError) << "the record found before is no longer current";
  EXPECT_THROW(connection.SaveRecord(), DataError);
  EXPECT_EQ(folder_.Bytes(), before_);
}

// The save is tried before any seek and again right after a good one, as a save uses up its edit.
// The late assignment of 1 must be refused and leave no trace, so Saude still reads 100 at the
// end.
TEST_F(RecordSetFlow, ASaveWithNoEditPendingFailsAndChangesNothing) {
  DataConnection connection(ConnectionOn("Contratados"));
  EXPECT_THROW(connection.SaveRecord(), DataError);
  auto& records = connection.CurrentRecordSet();
  records.SetCurrentIndex("IndProf");
  records.SeekKey("=", "Cientista");
  records.BeginEdit();
  records.SetFieldValue("Saude", std::int16_t{100});
  connection.SaveRecord();
  EXPECT_THROW(connection.SaveRecord(), DataError) << "the edit was saved already";
  EXPECT_THROW(records.SetFieldValue("Saude", std::int16_t{1}), DataError) << "no edit in progress";
  EXPECT_EQ(Saude("Cientista"), "integer:100");
}

TEST_F(RecordSetFlow, TheLastAssignmentToAFieldIsTheOneSaved) {
  DataConnection connection(ConnectionOn("Contratados"));
  auto& records = connection.CurrentRecordSet();
  records.SetCurrentIndex("IndProf");
  records.SeekKey("=", "Piloto");
  records.BeginEdit();
  records.SetFieldValue("Saude", std::int16_t{1});
  // Names the same field in other letter case, so it must replace the 1 given above, not count as
  // a second field.
  records.SetFieldValue("SAUDE", std::int16_t{100});
  connection.SaveRecord();
  EXPECT_EQ(Saude("Piloto"), "integer:100");
}

// Moving to Piloto drops both the pending value and the transaction behind it. The save then has
// no edit to write, and the unchanged bytes show that the 100 reached neither record.
TEST_F(RecordSetFlow, ANewSeekAbandonsTheEditPendingAndFreesTheFile) {
  DataConnection connection(ConnectionOn("Contratados"));
  auto& records = connection.CurrentRecordSet();
  records.SetCurrentIndex("IndProf");
  records.SeekKey("=", "Cientista");
  records.BeginEdit();
  records.SetFieldValue("Saude", std::int16_t{100});
  records.SeekKey("=", "Piloto");
  EXPECT_TRUE(WriteLockIsFree(folder_.database()));
  EXPECT_THROW(connection.SaveRecord(), DataError);
  EXPECT_EQ(folder_.Bytes(), before_);
}

// The inner block ends the connection without a save, so the checks after it see what its
// destruction left behind.
TEST_F(RecordSetFlow, AnEditNeverSavedIsRolledBackWhenTheConnectionEnds) {
  {
    DataConnection connection(ConnectionOn("Contratados"));
    auto& records = connection.CurrentRecordSet();
    records.SetCurrentIndex("IndProf");
    records.SeekKey("=", "Cientista");
    records.BeginEdit();
    records.SetFieldValue("Saude", std::int16_t{100});
    // Proves that a write transaction was open, so the free lock found after the block means it
    // was ended there.
    EXPECT_FALSE(WriteLockIsFree(folder_.database())) << "the edit holds the write lock";
  }
  EXPECT_TRUE(WriteLockIsFree(folder_.database()));
  EXPECT_EQ(folder_.Bytes(), before_);
  // SQLite could take a rollback journal left behind as a sign of an interrupted write and play it
  // back at a later open.
  EXPECT_FALSE(std::filesystem::exists(folder_.path() / "qelmar7.zdb-journal"));
}

// Both edits go through one connection, so a save must leave it ready for another index choice,
// seek and edit. Writing values that are already there must succeed as well.
TEST_F(RecordSetFlow, TheSameEditTwiceInARunEndsWithTheSameRecord) {
  DataConnection connection(ConnectionOn("Nave"));
  const std::vector<Assignment> repair{{"Estado", std::int16_t{100}}, {"Activo", std::string("S")}};
  EXPECT_EQ(RunItemEdit(connection, "IndPesquisa", "SRM", repair).failed, std::vector<std::string>{});
  const std::string once = Query(folder_.database(), "SELECT * FROM Nave ORDER BY rowid");
  EXPECT_EQ(RunItemEdit(connection, "IndPesquisa", "SRM", repair).failed, std::vector<std::string>{});
  EXPECT_EQ(Query(folder_.database(), "SELECT * FROM Nave ORDER BY rowid"), once);
}

// Names and keys that look like SQL stay names and keys; a field named
// "rowid" does not hide which record is edited.
constexpr const char* kOddNames = R"sql(
CREATE TABLE Outra (x);
INSERT INTO Outra VALUES (1);
CREATE TABLE "Na""ve; DROP TABLE Outra; --" ("Mod""ulo" TEXT, "Est ado" SMALLINT, "rowid" TEXT, "oid" TEXT);
INSERT INTO "Na""ve; DROP TABLE Outra; --" VALUES ('CPU1', 10, 'r-a', 'o-a'), ('x'' OR ''1''=''1', 20, 'r-b', 'o-b'), ('SV1', 30, 'r-c', 'o-c');
CREATE INDEX "Ind""Pesq" ON "Na""ve; DROP TABLE Outra; --" ("Mod""ulo" COLLATE NOCASE);
)sql";

struct OddNameCase {
  const char* key;
  const char* after;  // the whole table once the edit has run
};

void PrintTo(const OddNameCase& c, std::ostream* os) { *os << "\"" << c.key << "\""; }

class OddNames : public ::testing::TestWithParam<OddNameCase> {};

// The names are given plain, with one quote mark where the SQL above doubles it, and in other
// letter case than the schema. The lookup must therefore ignore case, and the quoting must happen
// on the way into SQL.
TEST_P(OddNames, StayNamesAndKeys) {
  GameFolder folder;
  folder.WriteDatabase(kOddNames);
  DataConnection connection(ConnectionOn("na\"ve; drop table outra; --"));
  ASSERT_TRUE(connection.has_record_set());

  EditOutcome outcome = RunItemEdit(connection, "IND\"PESQ", GetParam().key, {{"est ado", std::int16_t{100}}});

  EXPECT_EQ(outcome.failed, std::vector<std::string>{});
  // The table has columns called rowid and oid, which hide those two names for the internal row
  // number; _rowid_ still reaches it.
  EXPECT_EQ(Query(folder.database(), "SELECT * FROM \"Na\"\"ve; DROP TABLE Outra; --\" ORDER BY _rowid_"),
            GetParam().after);
  // Had the text inside the table's name run as a statement, Outra would be gone and this query
  // would throw.
  EXPECT_EQ(Query(folder.database(), "SELECT x FROM Outra"), "integer:1");
}

// The first two keys change one row each: SV1 goes from 30 to 100, and the key with quotes, which
// is real data in the second row, takes that row from 20 to 100. The third matches no record, so
// the rows stay as they were; pasted between quotes in a WHERE clause, it would be true for every
// row.
INSTANTIATE_TEST_SUITE_P(
    Cases, OddNames,
    ::testing::Values(
        OddNameCase{"SV1",
                    "text:CPU1|integer:10|text:r-a|text:o-a\ntext:x' OR '1'='1|integer:20|text:r-b|text:o-b\n"
                    "text:SV1|integer:100|text:r-c|text:o-c"},
        OddNameCase{"x' OR '1'='1",
                    "text:CPU1|integer:10|text:r-a|text:o-a\ntext:x' OR '1'='1|integer:100|text:r-b|text:o-b\n"
                    "text:SV1|integer:30|text:r-c|text:o-c"},
        OddNameCase{"' OR '1'='1",
                    "text:CPU1|integer:10|text:r-a|text:o-a\ntext:x' OR '1'='1|integer:20|text:r-b|text:o-b\n"
                    "text:SV1|integer:30|text:r-c|text:o-c"}),
    CaseName<OddNames::ParamType>);

}  // namespace
}  // namespace brelmo::testing
