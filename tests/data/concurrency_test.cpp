// The game and the pack on the same file at the same time: the game is the
// sqlite3 shell in another process. A file the game holds fails the edit
// promptly and cleanly; between operations the pack holds no lock at all.
#include <gtest/gtest.h>

#include <ostream>

#include <chrono>
#include <string>
#include <vector>

#include "platform/data/data_connection.hpp"
#include "tests/data/case_name.hpp"
#include "tests/data/game_folder.hpp"
#include "tests/data/game_process.hpp"
#include "tests/data/item_edit.hpp"

namespace brelmo::testing {
namespace {

using platform::DataConnection;
using platform::DataError;
using Steps = std::vector<std::string>;
using Clock = std::chrono::steady_clock;

// The ceiling for a step that meets the game's lock. It leaves room for a short wait and a slow
// machine, but not for a step that keeps waiting until the lock goes.
constexpr auto kPrompt = std::chrono::milliseconds(1500);

// Reads through a separate query whose answer carries the storage type, as in "integer:100", so a
// number saved as text would not pass.
std::string Saude(const GameFolder& folder, const char* profession) {
  return Query(folder.database(), std::string("SELECT Saude FROM Contratados WHERE Profissao = '") + profession + "'");
}

struct HeldCase {
  const char* name;
  const char* journal_mode;
  const char* hold;  // what the game runs to hold the file
};

// CaseName builds a test's name from the printed value. With this overload the first case is
// called "0_WritingInRollbackMode"; without it the name would come from a dump of the struct's
// bytes, pointers included.
void PrintTo(const HeldCase& c, std::ostream* os) { *os << c.name; }

class HeldByTheGame : public ::testing::TestWithParam<HeldCase> {};

TEST_P(HeldByTheGame, FailsTheEditPromptlyAndTheNextEditAfterItWorks) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  // The mode is set before the connection opens, so the connection meets the file already in that
  // mode.
  Execute(folder.database(), std::string("PRAGMA journal_mode = ") + GetParam().journal_mode);
  DataConnection connection(ConnectionOn("Contratados"));
  auto& records = connection.CurrentRecordSet();
  records.SetCurrentIndex("IndProf");
  // The record is found before the game takes the file, so the first step that can meet the lock
  // is BeginEdit. In the exclusive case even the seek would be shut out.
  records.SeekKey("=", "Cientista");
  GameProcess game(folder.database());
  EXPECT_EQ(game.Run(GetParam().hold), "");
  // Taken once the game holds the file, so any later difference would have to come from the pack's
  // failed steps.
  const std::string before = folder.Bytes();

  const auto start = Clock::now();
  EXPECT_THROW(records.BeginEdit(), DataError);
  EXPECT_LT(Clock::now() - start, kPrompt) << "a held file fails at once, not after a long wait";
  // BeginEdit failed, so no edit is open. The following steps must fail too, not write a field or
  // commit on their own.
  EXPECT_THROW(records.SetFieldValue("Saude", std::int16_t{100}), DataError);
  EXPECT_THROW(connection.SaveRecord(), DataError);
  EXPECT_EQ(folder.Bytes(), before);

  // Once the game lets go, the same connection must work again without being reopened: a failed
  // edit may not leave it stuck.
  EXPECT_EQ(game.Run("ROLLBACK;"), "");
  EXPECT_EQ(RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}}).failed, Steps{});
  EXPECT_EQ(Saude(folder, "Cientista"), "integer:100");
}

// BEGIN IMMEDIATE takes the write lock at once, while BEGIN EXCLUSIVE in rollback mode keeps
// readers out as well. A plain BEGIN takes nothing, so that case holds the file only from its
// UPDATE on. The last case repeats the first in WAL mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, HeldByTheGame,
    ::testing::Values(HeldCase{"WritingInRollbackMode", "DELETE", "BEGIN IMMEDIATE;"},
                      HeldCase{"WritingExclusively", "DELETE", "BEGIN EXCLUSIVE;"},
                      HeldCase{"WritingWithAnUpdateInRollbackMode", "DELETE",
                               "BEGIN; UPDATE Contratados SET Moral = 1 WHERE Profissao = 'Piloto';"},
                      HeldCase{"WritingInWalMode", "WAL", "BEGIN IMMEDIATE;"}),
    CaseName<HeldByTheGame::ParamType>);

// In rollback mode the save's commit waits for the game's readers; when the
// game reads for longer, the save fails whole and gives the file back.
TEST(GameReadingAtTheSave, FailsTheSaveWithNothingWrittenAndNoTransactionOpen) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  DataConnection connection(ConnectionOn("Contratados"));
  GameProcess game(folder.database());
  // BEGIN alone locks nothing; the SELECT takes the shared lock, and the open transaction keeps it
  // until COMMIT.
  EXPECT_EQ(game.Run("BEGIN; SELECT count(*) FROM Contratados;"), "8\n");
  const std::string before = folder.Bytes();

  const auto start = Clock::now();
  EditOutcome outcome = RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}});
  EXPECT_LT(Clock::now() - start, kPrompt);

  // Only the last step fails. A reader does not stop another process from reserving the write, so
  // the edit begins and takes its value, and the conflict appears when the commit needs the file
  // to itself.
  EXPECT_EQ(outcome.failed, Steps{"SaveRecord"});
  EXPECT_EQ(folder.Bytes(), before);
  // The game still reads the old 44 inside its transaction, and the COMMIT in the same line drops
  // the lock that blocked the save. The edit repeated below depends on that.
  EXPECT_EQ(game.Run("SELECT Saude FROM Contratados WHERE Profissao = 'Cientista'; COMMIT;"), "44\n");
  EXPECT_TRUE(WriteLockIsFree(folder.database())) << "the failed commit's transaction was rolled back";
  EXPECT_EQ(RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}}).failed, Steps{});
  EXPECT_EQ(game.Run("SELECT Saude FROM Contratados WHERE Profissao = 'Cientista';"), "100\n");
}

// In WAL mode the game's reader keeps its own snapshot and the save goes through.
TEST(GameReadingInWalMode, DoesNotStopTheSaveAndSeesItOnceItReadsAgain) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  Execute(folder.database(), "PRAGMA journal_mode = WAL;");
  DataConnection connection(ConnectionOn("Contratados"));
  GameProcess game(folder.database());
  // The first read fixes the snapshot for the whole transaction, so this SELECT must come before
  // the save.
  EXPECT_EQ(game.Run("BEGIN; SELECT Saude FROM Contratados WHERE Profissao = 'Cientista';"), "44\n");

  EXPECT_EQ(RunItemEdit(connection, "IndProf", "Cientista", {{"Saude", std::int16_t{100}}}).failed, Steps{});

  // The save is already in the file, yet the open transaction still sees 44. Only the read after
  // COMMIT starts from a new snapshot and finds 100.
  EXPECT_EQ(game.Run("SELECT Saude FROM Contratados WHERE Profissao = 'Cientista'; COMMIT;"), "44\n");
  EXPECT_EQ(game.Run("SELECT Saude FROM Contratados WHERE Profissao = 'Cientista';"), "100\n");
}

// The game writes once before the seek and once between the seek and the edit, the second time to
// the very record the pack has found.
TEST(GameWritingBetweenSteps, KeepsBothTheGamesAndThePacksChanges) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  DataConnection connection(ConnectionOn("Contratados"));
  GameProcess game(folder.database());
  auto& records = connection.CurrentRecordSet();
  records.SetCurrentIndex("IndProf");
  EXPECT_EQ(game.Run("UPDATE Contratados SET Saude = 1 WHERE Profissao = 'Piloto';"), "");
  records.SeekKey("=", "Cientista");
  EXPECT_EQ(game.Run("UPDATE Contratados SET Stress = 2 WHERE Profissao = 'Cientista';"), "");
  records.BeginEdit();
  records.SetFieldValue("Saude", std::int16_t{100});
  connection.SaveRecord();
  // Stress 2 shows that the save wrote only the field that was set: putting back the whole record
  // as it was at the seek would have undone the game's change. The pilot's row keeps the game's 1.
  EXPECT_EQ(game.Run("SELECT Saude, Stress FROM Contratados WHERE Profissao IN ('Piloto', 'Cientista') ORDER BY Saude;"),
            "1|35\n100|2\n");
}

TEST(GameDeletingTheRecordFound, FailsTheEditWithNothingWritten) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  DataConnection connection(ConnectionOn("Contratados"));
  auto& records = connection.CurrentRecordSet();
  records.SetCurrentIndex("IndProf");
  records.SeekKey("=", "Cientista");
  {
    // The block ends the game's process before the file's bytes are taken, so nothing the shell
    // does on closing can be mistaken for a write by the pack.
    GameProcess game(folder.database());
    EXPECT_EQ(game.Run("DELETE FROM Contratados WHERE Profissao = 'Cientista';"), "");
  }
  const std::string before = folder.Bytes();
  // The position from the seek now points to a record that is gone. Starting the edit must notice
  // this, since an update that matches no row is no error to SQLite.
  EXPECT_THROW(records.BeginEdit(), DataError);
  EXPECT_THROW(connection.SaveRecord(), DataError);
  EXPECT_EQ(folder.Bytes(), before);
  EXPECT_TRUE(WriteLockIsFree(folder.database()));
}

// The game may change its indexes while the pack runs: each choice of index
// reads the index as the file holds it then.
TEST(GameChangingAnIndex, IsSeenAtTheNextChoiceOfIndex) {
  GameFolder folder;
  folder.WriteDatabase(
      "CREATE TABLE Crew (Nome TEXT, Prof TEXT, Saude SMALLINT);"
      "INSERT INTO Crew VALUES ('Manu', 'Piloto', 10), ('Ana', 'Piloto', 20);"
      "CREATE INDEX IndProf ON Crew (Prof);");
  DataConnection connection(ConnectionOn("Crew"));
  GameProcess game(folder.database());
  auto heal_the_pilot = [&] { return RunItemEdit(connection, "IndProf", "Piloto", {{"Saude", std::int16_t{100}}}); };

  // Both pilots have the same key in this index, and SQLite keeps equal keys in rowid order, so
  // the seek lands on Manu, who was inserted first.
  EXPECT_EQ(heal_the_pilot().failed, Steps{});
  EXPECT_EQ(game.Run("SELECT Nome FROM Crew WHERE Saude = 100;"), "Manu\n");
  // Setting both back to 10 lets the next query show only the second edit. The new index has the
  // same name but sorts equal professions by Nome, which puts Ana before Manu.
  EXPECT_EQ(game.Run("UPDATE Crew SET Saude = 10; DROP INDEX IndProf; CREATE INDEX IndProf ON Crew (Prof, Nome);"), "");
  EXPECT_EQ(heal_the_pilot().failed, Steps{});
  EXPECT_EQ(game.Run("SELECT Nome FROM Crew WHERE Saude = 100;"), "Ana\n");

  EXPECT_EQ(game.Run("DROP INDEX IndProf;"), "");
  // The index was chosen before it was dropped, so the seek itself has to find out that it no
  // longer exists.
  EXPECT_THROW(connection.CurrentRecordSet().SeekKey("=", "Piloto"), DataError) << "the index is gone";
  EXPECT_EQ(heal_the_pilot().failed, Steps{"SetCurrentIndex"});
}

// Between operations, and after any of them fails, the pack holds no lock: the
// game can always take the whole file.
TEST(BetweenOperations, ThePackHoldsNoLock) {
  // Three connections stay open on one file, and one of them is never used after opening. A lock
  // kept by any of them would make the game's BEGIN EXCLUSIVE print an error instead of nothing.
  GameFolder folder;
  folder.WriteSampleDatabase();
  DataConnection hospital(ConnectionOn("Contratados"));
  DataConnection oficina(ConnectionOn("Nave"));
  DataConnection artefactos(ConnectionOn("Nave"));
  GameProcess game(folder.database());
  auto take_the_file = [&] { return game.Run("BEGIN EXCLUSIVE; COMMIT;"); };

  EXPECT_EQ(take_the_file(), "") << "after opening";
  auto& records = oficina.CurrentRecordSet();
  records.SetCurrentIndex("IndPesquisa");
  EXPECT_EQ(take_the_file(), "") << "after choosing the index";
  artefactos.CurrentRecordSet().SetCurrentIndex("IndPesquisa");
  artefactos.CurrentRecordSet().SeekKey("=", "SV1");
  records.SeekKey("=", "SV2");
  EXPECT_EQ(take_the_file(), "") << "after seeking";
  records.SeekKey("=", "Nenhum");
  EXPECT_EQ(take_the_file(), "") << "after a seek that found nothing";
  EXPECT_THROW(records.SeekKey("<", "SV2"), DataError);
  EXPECT_EQ(take_the_file(), "") << "after a failed seek";
  records.SeekKey("=", "SV2");
  records.BeginEdit();
  records.SetFieldValue("Estado", std::int16_t{100});
  // A refused value does not end the edit. The save below still writes Estado 100, and Activo
  // keeps its old N.
  EXPECT_THROW(records.SetFieldValue("Activo", std::string("Sim")), DataError);
  oficina.SaveRecord();
  EXPECT_EQ(take_the_file(), "") << "after saving";
  EXPECT_EQ(game.Run("SELECT Estado, Activo FROM Nave WHERE Modulo = 'SV2';"), "100|N\n");
}

}  // namespace
}  // namespace brelmo::testing
