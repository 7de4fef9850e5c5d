// Each operation that fails, fails alone and cleanly: with DataError, with
// nothing half-written and no transaction left open behind it.
#include <gtest/gtest.h>

#include <ostream>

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
using Steps = std::vector<std::string>;

// `exists` picks which half of the checks applies; the table is "Contratados" in each case, so the
// index name is the one thing that varies.
struct IndexCase {
  const char* index;
  bool exists;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of its
// type. The quotes keep the empty name visible in a failure message.
void PrintTo(const IndexCase& c, std::ostream* os) { *os << "\"" << c.index << "\""; }

class IndexByName : public ::testing::TestWithParam<IndexCase> {};

TEST_P(IndexByName, IsTheTablesOwnIndexInAnyCaseOrAFailure) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  // Taken before the connection opens, so a write made by merely opening the database would show
  // up in the comparison below as well.
  const std::string before = folder.Bytes();
  DataConnection connection(ConnectionOn("Contratados"));

  // Failed steps come back by name in `outcome.failed`, in the order they were tried; an empty
  // list means the whole edit went through.
  EditOutcome outcome = RunItemEdit(connection, GetParam().index, "Cientista", {{"Saude", std::int16_t{100}}});

  if (GetParam().exists) {
    EXPECT_EQ(outcome.failed, Steps{});
  } else {
    EXPECT_EQ(outcome.failed, Steps{"SetCurrentIndex"}) << "the edit ends at the failed step";
    EXPECT_EQ(folder.Bytes(), before);
  }
}

// "IndPesquisa" and "IndStock" do exist in the sample, but on "Nave" and "NaveStocks", so the
// lookup has to be limited to the connection's table. "IndProf2" and "Ind" rule out a prefix match
// in either direction. The last name holds a double quote, which would end a quoted identifier if
// it were pasted into SQL text; it must simply be a name that no index has.
INSTANTIATE_TEST_SUITE_P(Cases, IndexByName,
                         ::testing::Values(IndexCase{"IndProf", true}, IndexCase{"indprof", true},
                                           IndexCase{"INDPROF", true},
                                           IndexCase{"IndPesquisa", false},  // an index of another table
                                           IndexCase{"IndStock", false}, IndexCase{"IndProf2", false},
                                           IndexCase{"Ind", false}, IndexCase{"", false},
                                           IndexCase{"IndProf\" OR 1=1 --", false}),
    CaseName<IndexByName::ParamType>);

// An index whose first key is an expression cannot be sought with a key.
TEST(IndexOnAnExpression, CannotBeTheCurrentIndex) {
  GameFolder folder;
  // The index belongs to the connection's table and its name is spelled exactly, so the expression
  // is the one reason left to refuse it.
  folder.WriteDatabase("CREATE TABLE Crew (Prof TEXT, Saude SMALLINT); CREATE INDEX Lower ON Crew (lower(Prof));");
  DataConnection connection(ConnectionOn("Crew"));
  EXPECT_THROW(connection.CurrentRecordSet().SetCurrentIndex("Lower"), DataError);
}

class SeekComparison : public ::testing::TestWithParam<const char*> {};

TEST_P(SeekComparison, OtherThanEqualsFails) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  DataConnection connection(ConnectionOn("Contratados"));
  auto& records = connection.CurrentRecordSet();
  // A valid index, and below a key that the sample holds: with "=" this seek would succeed, so the
  // comparison alone causes the failure.
  records.SetCurrentIndex("IndProf");
  EXPECT_THROW(records.SeekKey(GetParam(), "Cientista"), DataError);
  EXPECT_THROW(records.BeginEdit(), DataError) << "a failed seek leaves no current record";
}

// The comparison must be "=" to the letter. "==" is no synonym, and the padded " =" and "= " show
// that spaces are not trimmed off first.
INSTANTIATE_TEST_SUITE_P(Cases, SeekComparison, ::testing::Values("<", ">", ">=", "<=", "==", "", " =", "= ", "<>"),
    CaseName<SeekComparison::ParamType>);

// The calls share one record set and their order matters, because each checks the state the one
// before it left: first no seek at all, then a seek that failed for want of an index, then a seek
// after an index that was refused.
TEST(SeekWithoutIndex, FailsAndLeavesNoRecordToEdit) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  DataConnection connection(ConnectionOn("Contratados"));
  auto& records = connection.CurrentRecordSet();
  EXPECT_THROW(records.BeginEdit(), DataError) << "no seek yet";
  EXPECT_THROW(records.SeekKey("=", "Cientista"), DataError);
  EXPECT_THROW(records.BeginEdit(), DataError);
  // This index exists in the sample but belongs to "Nave", so "Contratados" has to refuse it.
  EXPECT_THROW(records.SetCurrentIndex("IndPesquisa"), DataError);
  EXPECT_THROW(records.SeekKey("=", "Cientista"), DataError) << "a failed SetCurrentIndex sets no index";
}

// As with the index cases, `exists` chooses the expected outcome; index, key and value stay the
// same throughout.
struct FieldCase {
  const char* field;
  bool exists;
};

void PrintTo(const FieldCase& c, std::ostream* os) { *os << "\"" << c.field << "\""; }

class FieldByName : public ::testing::TestWithParam<FieldCase> {};

TEST_P(FieldByName, IsTheTablesFieldInAnyCaseOrAFailure) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  DataConnection connection(ConnectionOn("Contratados"));

  EditOutcome outcome = RunItemEdit(connection, "IndProf", "Cientista", {{GetParam().field, std::int16_t{100}}});

  // Query gets the file rather than `connection`, so it reads what was saved and not what is
  // pending. Its text form is type:value, which tells the integer 100 from the text "100".
  const std::string saude = Query(folder.database(), "SELECT Saude FROM Contratados WHERE Profissao = 'Cientista'");
  if (GetParam().exists) {
    EXPECT_EQ(outcome.failed, Steps{});
    EXPECT_EQ(saude, "integer:100");
  } else {
    // SaveRecord is not in the list: an edit whose sole assignment was refused still ends without
    // a second failure.
    EXPECT_EQ(outcome.failed, Steps{"SetFieldValue(" + std::string(GetParam().field) + ")"});
    // The sample starts this record with Saude below 100, so finding 100 here would mean that a
    // near match such as "Saud" had been taken for the field.
    EXPECT_NE(saude, "integer:100");
  }
  // Checked while `connection` is still alive. Once it is destroyed its locks are gone, and a
  // transaction left open could no longer be noticed.
  EXPECT_TRUE(WriteLockIsFree(folder.database()));
}

// Case is ignored but accents are not, so "Saúde" is another name. "rowid" is one that SQLite
// itself would resolve on an ordinary table although no such column is declared, so the name has
// to be checked against the table's own fields. In the last case the quotes are part of the name
// and are not stripped.
INSTANTIATE_TEST_SUITE_P(Cases, FieldByName,
                         ::testing::Values(FieldCase{"Saude", true}, FieldCase{"saude", true},
                                           FieldCase{"SAUDE", true}, FieldCase{"Saúde", false},
                                           FieldCase{"Saud", false}, FieldCase{"Saude ", false},
                                           FieldCase{"", false}, FieldCase{"rowid", false},
                                           FieldCase{"\"Saude\"", false}),
    CaseName<FieldByName::ParamType>);

// What each kind of field takes. A refused value fails its assignment alone:
// the edit's other assignment (Marker) is still saved.
constexpr const char* kTypedFields = R"sql(
CREATE TABLE Typed (
  Prof TEXT, Marker SMALLINT,
  Small SMALLINT, Num NUMERIC, Real REAL, Letter VARCHAR(1), Name VARCHAR(5), Free TEXT, Untyped,
  Doubled SMALLINT GENERATED ALWAYS AS (Small * 2)
);
INSERT INTO Typed (Prof, Marker, Small, Num, Real, Letter, Name, Free, Untyped) VALUES ('Piloto', 0, 7, 7, 7, 'N', 'abc', 'x', 'x');
CREATE INDEX ByProf ON Typed (Prof);
)sql";

// One assignment to one column of kTypedFields, with the result it should have.
struct ValueCase {
  const char* name;
  const char* field;
  platform::FieldValue value;
  const char* stored;  // type:value read back; nullptr when the value is refused
};

void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.name; }

class FieldTakes : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FieldTakes, TheValuesOfItsKindAndRefusesTheRest) {
  const ValueCase& c = GetParam();
  GameFolder folder;
  folder.WriteDatabase(kTypedFields);
  // The columns start with different values, such as integer 7 in Small and real 7.0 in Real, so a
  // refused case needs its own column's old value to compare with.
  const std::string field_before = Query(folder.database(), std::string("SELECT \"") + c.field + "\" FROM Typed");
  DataConnection connection(ConnectionOn("Typed"));

  // Marker comes second and goes from 0 to 1, so it shows that the edit carries on after a refused
  // first assignment and is then saved.
  EditOutcome outcome =
      RunItemEdit(connection, "ByProf", "Piloto", {{c.field, c.value}, {"Marker", std::int16_t{1}}});

  const std::string field_after = Query(folder.database(), std::string("SELECT \"") + c.field + "\" FROM Typed");
  if (c.stored != nullptr) {
    EXPECT_EQ(outcome.failed, Steps{});
    EXPECT_EQ(field_after, c.stored);
  } else {
    EXPECT_EQ(outcome.failed, Steps{"SetFieldValue(" + std::string(c.field) + ")"});
    EXPECT_EQ(field_after, field_before);
  }
  // Holds in both branches: Marker is saved whether or not the value before it was taken.
  EXPECT_EQ(Query(folder.database(), "SELECT Marker FROM Typed"), "integer:1");
}

// The column's type decides what is stored: the text "12" becomes integer 12 in Small, "1.5" is
// refused there but is real 1.5 in Num, and 3 reads back as 3.0 from Real. Lengths count
// characters, not bytes: "É" takes two bytes in UTF-8 and fits VARCHAR(1), and "ações" is five
// letters in seven bytes. SQLite does not enforce such lengths, so the refusal of "SN" has to come
// from the connection. Doubled is generated from Small and takes no value at all.
INSTANTIATE_TEST_SUITE_P(
    Cases, FieldTakes,
    ::testing::Values(ValueCase{"IntegerIntoInteger", "Small", std::int16_t{100}, "integer:100"},
                      ValueCase{"SmallestIntoInteger", "Small", std::int16_t{-32768}, "integer:-32768"},
                      ValueCase{"LetterIntoInteger", "Small", std::string("S"), nullptr},
                      ValueCase{"NumberTextIntoInteger", "Small", std::string("12"), "integer:12"},
                      ValueCase{"FractionIntoInteger", "Small", std::string("1.5"), nullptr},
                      ValueCase{"PaddedNumberIntoInteger", "Small", std::string(" 12"), nullptr},
                      ValueCase{"EmptyTextIntoInteger", "Small", std::string(""), nullptr},
                      ValueCase{"LetterIntoNumeric", "Num", std::string("S"), nullptr},
                      ValueCase{"FractionIntoNumeric", "Num", std::string("1.5"), "real:1.5"},
                      ValueCase{"IntegerIntoReal", "Real", std::int16_t{3}, "real:3.0"},
                      ValueCase{"LetterIntoReal", "Real", std::string("S"), nullptr},
                      ValueCase{"LetterIntoOneLetter", "Letter", std::string("S"), "text:S"},
                      ValueCase{"AccentedLetterIntoOneLetter", "Letter", std::string("É"), "text:É"},
                      ValueCase{"TwoLettersIntoOneLetter", "Letter", std::string("SN"), nullptr},
                      ValueCase{"IntegerIntoOneLetter", "Letter", std::int16_t{100}, nullptr},
                      ValueCase{"FiveLettersIntoFive", "Name", std::string("ações"), "text:ações"},
                      ValueCase{"IntegerIntoText", "Free", std::int16_t{100}, "text:100"},
                      ValueCase{"NegativeIntoText", "Free", std::int16_t{-5}, "text:-5"},
                      ValueCase{"TextIntoUntyped", "Untyped", std::string("S"), "text:S"},
                      ValueCase{"IntegerIntoUntyped", "Untyped", std::int16_t{7}, "integer:7"},
                      ValueCase{"IntoComputedField", "Doubled", std::int16_t{4}, nullptr}),
    CaseName<FieldTakes::ParamType>);

// A repair on a table that lacks "Estado": "Activo" is still written.
TEST(FailedAssignment, LeavesTheEditPendingWithTheOtherAssignments) {
  GameFolder folder;
  // Both rows start with 'N', so CPU1 is the witness: it must keep its value while CPU2 changes,
  // which shows that the save reaches the current record alone.
  folder.WriteDatabase(
      "CREATE TABLE Nave (Modulo TEXT, Activo TEXT); INSERT INTO Nave VALUES ('CPU1', 'N'), ('CPU2', 'N');"
      "CREATE INDEX IndPesquisa ON Nave (Modulo COLLATE NOCASE);");
  DataConnection connection(ConnectionOn("Nave"));

  // The missing field comes first, so the good assignment arrives at an edit that has already had
  // a failure.
  EditOutcome outcome =
      RunItemEdit(connection, "IndPesquisa", "CPU2", {{"Estado", std::int16_t{100}}, {"Activo", std::string("S")}});

  EXPECT_EQ(outcome.failed, Steps{"SetFieldValue(Estado)"});
  EXPECT_EQ(Query(folder.database(), "SELECT Modulo, Activo FROM Nave ORDER BY rowid"),
            "text:CPU1|text:N\ntext:CPU2|text:S");
}

// Saves the file itself refuses: a rule of the table or a trigger of the game
// stands in the way of the edit's assignments; an edit of Stress alone passes.
constexpr const char* kCrewTable = "CREATE TABLE Crew (Nome TEXT UNIQUE, Prof TEXT, Saude SMALLINT, Stress SMALLINT);";
// Differs from kCrewTable by the CHECK alone. The starting Saude of 50 satisfies it, and the 100
// that kHeal assigns breaks it.
constexpr const char* kCheckedCrewTable =
    "CREATE TABLE Crew (Nome TEXT UNIQUE, Prof TEXT, Saude SMALLINT CHECK (Saude <= 90), Stress SMALLINT);";

// `crew_table` and `obstacle` are SQL run before and after the rows common to all cases.
// `obstacle` is empty where the table's own rule is what refuses the save.
struct SaveCase {
  const char* name;
  const char* crew_table;
  const char* obstacle;
  std::vector<Assignment> assignments;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// Stress comes first because nothing objects to it: if assignments were written one by one, its 0
// would stay in the file after Saude had failed.
const std::vector<Assignment> kHeal{{"Stress", std::int16_t{0}}, {"Saude", std::int16_t{100}}};

class FailedSave : public ::testing::TestWithParam<SaveCase> {};

TEST_P(FailedSave, WritesNothingOfTheEditAndLeavesNoTransactionOpen) {
  GameFolder folder;
  // The fixed rows are part of the obstacles. 'Ana' is the name that UniqueName collides with, and
  // 'healed' already fills the unique Entry that TriggerWriteRefused tries to insert again. The
  // obstacle goes last because its trigger refers to Crew and Log.
  folder.WriteDatabase(std::string(GetParam().crew_table) + R"sql(
INSERT INTO Crew VALUES ('Ana', 'Medicina', 50, 50), ('Zeca', 'Piloto', 50, 50);
CREATE INDEX ByProf ON Crew (Prof);
CREATE TABLE Log (Entry TEXT UNIQUE);
INSERT INTO Log VALUES ('healed');
)sql" + GetParam().obstacle);
  const std::string before = folder.Bytes();
  DataConnection connection(ConnectionOn("Crew"));

  EditOutcome outcome = RunItemEdit(connection, "ByProf", "Piloto", GetParam().assignments);

  // Each assignment is accepted, since its value suits the field's type; the table's rules and
  // triggers come into play when the row is written.
  EXPECT_EQ(outcome.failed, Steps{"SaveRecord"});
  EXPECT_EQ(folder.Bytes(), before) << "nothing of the failed edit reached the file";
  EXPECT_TRUE(WriteLockIsFree(folder.database())) << "the failed save left a transaction open";
  // Runs on the same connection, which must be usable again after the failure. It passes only if a
  // save updates just the assigned columns: a statement that also set Saude, even to its old 50,
  // would fire the UPDATE OF Saude triggers.
  EXPECT_EQ(RunItemEdit(connection, "ByProf", "Piloto", {{"Stress", std::int16_t{0}}}).failed, Steps{})
      << "the next edit works";
  // Saude is still 50 after both edits, and the 0 in Stress comes from the second one. This has to
  // follow the byte comparison, as the second edit changes the file.
  EXPECT_EQ(Query(folder.database(), "SELECT Nome, Saude, Stress FROM Crew WHERE Prof = 'Piloto'"),
            "text:Zeca|integer:50|integer:0");
  // In TriggerFailAfterWriting the trigger adds 'audit' before it fails, so a single row here
  // shows that the trigger's own write was undone too.
  EXPECT_EQ(Query(folder.database(), "SELECT Entry FROM Log"), "text:healed");
}

// The cases differ in what SQLite leaves behind. ABORT undoes the statement, while FAIL stops it
// but keeps what it has already written, so only a rollback of the transaction removes the 'audit'
// row. IGNORE skips the row and reports no error, yet the save must still count as failed because
// nothing was stored.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSave,
    ::testing::Values(
        SaveCase{"UniqueName", kCrewTable, "", {{"Stress", std::int16_t{0}}, {"Nome", std::string("Ana")}}},
        SaveCase{"Check", kCheckedCrewTable, "", kHeal},
        SaveCase{"TriggerAbort", kCrewTable,
                 "CREATE TRIGGER Rule BEFORE UPDATE OF Saude ON Crew BEGIN SELECT RAISE(ABORT, 'not now'); END;", kHeal},
        SaveCase{"TriggerFailAfterWriting", kCrewTable,
                 "CREATE TRIGGER Rule AFTER UPDATE OF Saude ON Crew BEGIN "
                 "INSERT INTO Log VALUES ('audit'); SELECT RAISE(FAIL, 'not now'); END;",
                 kHeal},
        SaveCase{"TriggerWriteRefused", kCrewTable,
                 "CREATE TRIGGER Rule AFTER UPDATE OF Saude ON Crew BEGIN INSERT INTO Log VALUES ('healed'); END;",
                 kHeal},
        SaveCase{"TriggerIgnore", kCrewTable,
                 "CREATE TRIGGER Rule BEFORE UPDATE OF Saude ON Crew BEGIN SELECT RAISE(IGNORE); END;", kHeal}),
    CaseName<FailedSave::ParamType>);

TEST(CheckConstraint, RefusesTheSaveWithNothingWritten) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  const std::string before = folder.Bytes();
  DataConnection connection(ConnectionOn("Nave"));

  // The sample's rule on "Activo" lets only 'S' and 'N' in; "Estado" goes with it or not at all.
  EditOutcome outcome =
      RunItemEdit(connection, "IndPesquisa", "CPU1", {{"Estado", std::int16_t{100}}, {"Activo", std::string("X")}});

  // A refused assignment drops out alone, but a refused save takes the whole edit with it,
  // including the valid 100 for "Estado".
  EXPECT_EQ(outcome.failed, Steps{"SaveRecord"});
  EXPECT_EQ(folder.Bytes(), before);
  EXPECT_TRUE(WriteLockIsFree(folder.database()));
}

TEST(ReadOnlySetting, FailsTheEditAndWritesNothing) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  const std::string before = folder.Bytes();
  auto settings = ConnectionOn("Contratados");
  settings.read_only = true;
  DataConnection connection(settings);
  // The read-only setting must still give a record set; without one the edit could not reach the
  // steps under test, so the test stops here.
  ASSERT_TRUE(connection.has_record_set());

  EditOutcome outcome = RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}});

  EXPECT_FALSE(outcome.no_match) << "reading works";
  // A failed BeginEdit does not end the run as a failed SetCurrentIndex does. The later steps are
  // still tried, and each fails in turn because no edit is pending.
  EXPECT_EQ(outcome.failed, (Steps{"BeginEdit", "SetFieldValue(Saude)", "SaveRecord"}));
  EXPECT_EQ(folder.Bytes(), before);
}

TEST(ExclusiveSetting, KeepsOtherConnectionsFromWriting) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  auto settings = ConnectionOn("Contratados");
  settings.exclusive = true;
  DataConnection connection(settings);
  ASSERT_TRUE(connection.has_record_set());
  EXPECT_EQ(RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}}).failed, Steps{});
  // The edit above has been saved in full, so this lock is no leftover of a pending edit: it lasts
  // as long as the connection, where a shared connection has let go of it by this point.
  EXPECT_FALSE(WriteLockIsFree(folder.database()));
}

}  // namespace
}  // namespace brelmo::testing
