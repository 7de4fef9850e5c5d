// ACTIVAR against real game databases: what the file holds afterwards and
// what the status text says, for every outcome an edit can have.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "pack/brelmo_window.hpp"
#include "tests/support/game_fixture.hpp"
#include "tests/support/headless_pack.hpp"
#include "tests/support/temp_folder.hpp"

namespace brelmo {
namespace {

using testing::HeadlessPack;
using testing::PendingEvent;
using testing::Execute;
using testing::Query;
namespace spots = testing::spots;

constexpr const char* kUnchanged = "<unchanged>";

// One edit and what it must leave behind. Query results are compared as text, with fields joined
// by a bar and each row ended by a newline. A null record marks the case without a database, where
// there is nothing to query.
struct OutcomeCase {
  const char* name;
  int pack;
  const char* changes;   // SQL run on the standard game first; nullptr: no database at all
  const char* record;    // the record the item edits, as a query
  const char* before;    // its fields before the click
  const char* after;     // and after
  const char* status;    // Label4 at the end
  int saves;             // rows of EditLog
};

// Covers edits that succeed, records that are not there, and failures that end in the error text.
// A failure does not always leave the record alone: in field_refuses_value Estado goes from 20 to
// 100 while Activo stays 0. The typeof columns check that a value keeps its storage type. In
// key_compared_without_case the log is emptied after the rename, so that only the pack's save is
// counted.
const OutcomeCase kOutcomes[] = {
    {"heal", 5, "", "SELECT Saude, typeof(Saude), Stress FROM Contratados WHERE Profissao = 'Cientista'",
     "20|integer|50\n", "100|integer|50\n", "Cientista Restabelecido.", 1},
    {"heal_no_such_member", 5, "DELETE FROM Contratados WHERE Profissao = 'Cientista'",
     "SELECT count(*) FROM Contratados WHERE Saude = 100", "0\n", "0\n", "Não existe Cientista a bordo.", 0},
    {"stress_relief", 1, "", "SELECT Stress, typeof(Stress), Saude FROM Contratados WHERE Profissao = 'Eng. Naval'",
     "70|integer|40\n", "0|integer|40\n", "Eng. Naval Restabelecido.", 1},
    {"repair_both_fields_one_save", 6, "", "SELECT Estado, Activo, typeof(Activo) FROM Nave WHERE Nome = 'CPU2'",
     "30|N|text\n", "100|S|text\n", "CPU2 Reparado.", 1},
    {"repair_no_such_module", 20, "DELETE FROM Nave WHERE Nome = 'ModRecriativo'", "SELECT count(*) FROM Nave",
     "12\n", "12\n", "O Modulo Recreativo não se encontra em condições de reparação.", 0},
    {"water_refill", 13, "", "SELECT Stock FROM NaveStocks ORDER BY Id", "12\n40\n", "100\n40\n",
     "Stocks de Agua reabastecidos.", 1},
    {"water_no_reserve", 13, "DELETE FROM NaveStocks WHERE Nome = 'RAgua'", "SELECT Stock FROM NaveStocks", "40\n",
     "40\n", "Os reservatorios de agua não puderam ser reabastecidos.", 0},
    {"key_compared_without_case", 10, "UPDATE Nave SET Nome = 'ia' WHERE Nome = 'IA'; DELETE FROM EditLog",
     "SELECT Estado, Activo FROM Nave WHERE Nome = 'ia'", "5|N\n", "100|S\n", "IA Reparado.", 1},
    {"no_database", 5, nullptr, nullptr, nullptr, nullptr, pack::kErrorText, 0},
    {"no_crew_table", 5, "DROP TABLE Contratados", "SELECT count(*) FROM Nave WHERE Estado = 100", "0\n", "0\n",
     pack::kErrorText, 0},
    {"no_stocks_table", 13, "DROP TABLE NaveStocks", "SELECT count(*) FROM Nave WHERE Estado = 100", "0\n", "0\n",
     pack::kErrorText, 0},
    {"no_index", 5, "DROP INDEX IndProf", "SELECT Saude FROM Contratados WHERE Profissao = 'Cientista'", "20\n",
     "20\n", pack::kErrorText, 0},
    {"repair_without_estado", 3,
     "CREATE TABLE N2 (Id INTEGER PRIMARY KEY, Nome TEXT, Activo TEXT); INSERT INTO N2 SELECT Id, Nome, Activo FROM "
     "Nave; DROP TABLE Nave; ALTER TABLE N2 RENAME TO Nave; CREATE INDEX IndPesquisa ON Nave (Nome COLLATE NOCASE);",
     "SELECT Activo FROM Nave WHERE Nome = 'CPU1'", "N\n", "S\n", pack::kErrorText, 0},
    {"field_refuses_value", 4,
     "CREATE TABLE N2 (Id INTEGER PRIMARY KEY, Nome TEXT, Estado INTEGER, Activo INTEGER); INSERT INTO N2 SELECT Id, "
     "Nome, Estado, 0 FROM Nave; DROP TABLE Nave; ALTER TABLE N2 RENAME TO Nave; CREATE INDEX IndPesquisa ON Nave "
     "(Nome COLLATE NOCASE);",
     "SELECT Estado, Activo, typeof(Activo) FROM Nave WHERE Nome = 'SV1'", "20|0|integer\n", "100|0|integer\n",
     pack::kErrorText, 0},
    {"save_refused", 8,
     "CREATE TRIGGER Refuse BEFORE UPDATE ON Contratados BEGIN SELECT RAISE(ABORT, 'not now'); END;",
     "SELECT Saude FROM Contratados WHERE Profissao = 'Medicina'", "55\n", "55\n", pack::kErrorText, 0},
};

class OutcomeTest : public ::testing::TestWithParam<OutcomeCase> {
 protected:
  // gtest builds a new fixture for each case, so no case sees a file left by another.
  testing::TempFolder folder;
};

// Checks the starting record, runs the pack through drop and click, then compares the screen, the
// sounds and the file with the case.
TEST_P(OutcomeTest, ActivarAppliesTheItem) {
  const OutcomeCase& c = GetParam();
  const auto database = folder / "qelmar7.zdb";
  // An empty string still creates the standard game; only null leaves the folder empty.
  if (c.changes != nullptr) testing::CreateGame(folder.path(), c.changes);
  std::string others_before;
  if (c.record != nullptr) {
    // Stops the case if the record does not start as described, since a value that was already
    // right would make the later check pass for nothing.
    ASSERT_EQ(Query(database, c.record), c.before);
    others_before = testing::Dump(database);
  }

  HeadlessPack pack(c.pack, folder.path());
  pack::BrelmoWindow& w = pack.window();
  pack.Drag(spots::kPackage, spots::kCircle);
  pack.MoveMouse(spots::kActivar);
  pack.Click(spots::kActivar);

  EXPECT_EQ(w.Label4.caption(), c.status);
  // The button goes away in every outcome, errors included.
  EXPECT_FALSE(w.Usar.visible());
  // Must be an ASSERT, because the next line reads the second entry.
  ASSERT_EQ(pack.sound().played.size(), 2u) << "the reveal, then ACTIVAR's click";
  // The click sound is recognised by its length in bytes.
  EXPECT_EQ(pack.sound().played[1].bytes.size(), 20352u);
  if (c.record == nullptr) {
    EXPECT_FALSE(std::filesystem::exists(database)) << "no database is ever created";
    // Counts the folder's entries, so a journal left by SQLite would be caught as well as a
    // database.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 0) << "nor anything else";
    return;
  }
  EXPECT_EQ(Query(database, c.record), c.after);
  // The log is counted only where its table exists, as the query would fail without it.
  if (Query(database, "SELECT count(*) FROM sqlite_schema WHERE name = 'EditLog'") == "1\n") {
    EXPECT_EQ(Query(database, "SELECT count(*) FROM EditLog"), std::to_string(c.saves) + "\n");
  }
  // Equal texts mean the edit must not have happened, so the whole file is compared and not just
  // the one record. For example no_index expects 20 before and after and is checked here, while
  // heal goes from 20 to 100 and is not.
  if (std::string(c.before) == c.after) {
    EXPECT_EQ(testing::Dump(database), others_before) << "nothing written";
  }
}

// The case name becomes the end of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return info.param.name; });

// Only the item's own record changes: every other row of the file stays as it was.
TEST(Activation, NothingButTheItemsRecordChanges) {
  testing::TempFolder folder;
  const auto database = testing::CreateGame(folder.path());
  // Without this the edits to Nave would add log rows, and the two dumps could not be equal. It
  // has to come before the first dump, which would otherwise contain the trigger.
  Execute(database, "DROP TRIGGER LogNave");
  const std::string before = testing::Dump(database);
  HeadlessPack pack(21, folder.path());
  pack.Drag(spots::kPackage, spots::kCircle);
  pack.Click(spots::kActivar);
  // Puts the item's record back by hand to its starting values. If the dump then equals the first
  // one, the pack touched no other row.
  Execute(database, "UPDATE Nave SET Estado = 65, Activo = 'N' WHERE Nome = 'Laboratorio'");
  EXPECT_EQ(testing::Dump(database), before);
}

// A second connection plays the game and holds the database while the pack tries to write.
TEST(Activation, ARecordHeldByTheGameFailsPromptlyAndWritesNothing) {
  testing::TempFolder folder;
  const auto database = testing::CreateGame(folder.path());
  sqlite3* game = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &game), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once, without changing anything. The pack's own write
  // is therefore refused until the rollback below.
  ASSERT_EQ(sqlite3_exec(game, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  HeadlessPack pack(5, folder.path());
  pack.Drag(spots::kPackage, spots::kCircle);
  // Started after the drop, so only the click and its wait for the lock are timed.
  const auto start = std::chrono::steady_clock::now();
  pack.Click(spots::kActivar);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3)) << "no hang on a held record";
  EXPECT_EQ(pack.window().Label4.caption(), pack::kErrorText);
  // The lock must be released before the second run, which is expected to succeed on the same
  // file.
  sqlite3_exec(game, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(game);
  EXPECT_EQ(Query(database, "SELECT Saude FROM Contratados WHERE Profissao = 'Cientista'"), "20\n");

  // The next run of the pack, with the record free again, applies the item.
  HeadlessPack again(5, folder.path());
  again.Drag(spots::kPackage, spots::kCircle);
  again.Click(spots::kActivar);
  EXPECT_EQ(again.window().Label4.caption(), "Cientista Restabelecido.");
  EXPECT_EQ(Query(database, "SELECT Saude FROM Contratados WHERE Profissao = 'Cientista'"), "100\n");
}

struct NoItemCase {
  const char* name;
  int pack;
  const char* tag;  // the tag the package carries at the drop
};

class NoItemTest : public ::testing::TestWithParam<NoItemCase> {};

// A package can carry a tag that leads to no item. The click must still sound and hide the button,
// but leave the text and the file as they were.
TEST_P(NoItemTest, ActivarPlaysItsSoundHidesItselfAndChangesNothingElse) {
  const NoItemCase& c = GetParam();
  testing::TempFolder folder;
  const auto database = testing::CreateGame(folder.path());
  const std::string before = testing::Dump(database);
  HeadlessPack pack(c.pack, folder.path());
  pack::BrelmoWindow& w = pack.window();
  // Replaces the tag the window was built with, and must come before the drop, which is when the
  // tag counts.
  w.Pack1.set_tag(c.tag);
  pack.MoveMouse(spots::kPackage);
  pack.Drag(spots::kPackage, spots::kCircle);
  // Read after the drop, so the comparison covers only what the click does to the text.
  const std::string status = w.Label4.caption();
  pack.Click(spots::kActivar);
  EXPECT_EQ(w.Label4.caption(), status);
  EXPECT_FALSE(w.Usar.visible());
  EXPECT_EQ(pack.sound().played.back().bytes.size(), 20352u);
  EXPECT_EQ(testing::Dump(database), before);
}

// The first tag starts with a lower-case p, unlike the other two, and is expected to match no slot
// at all.
INSTANTIATE_TEST_SUITE_P(Slots, NoItemTest,
                         ::testing::Values(NoItemCase{"no_slot", 5, "pacote1"},
                                           NoItemCase{"series1_slot2", 1, "Pacote2"},
                                           NoItemCase{"series1_slot3", 1, "Pacote3"}),
                         [](const auto& info) { return info.param.name; });

// The first click plays its sound and then handles waiting events, so the queued click runs its
// whole edit inside it. The outer click then goes on and edits the same record again. Both write
// fixed values, 100 and S, so the order does not show in the result.
TEST(Activation, AClickWaitingInTheSoundStepRunsTheEditNestedAndTheRecordEndsTheSame) {
  testing::TempFolder folder;
  const auto database = testing::CreateGame(folder.path());
  HeadlessPack pack(9, folder.path());
  pack.Drag(spots::kPackage, spots::kCircle);
  pack.QueuePending({PendingEvent::Kind::Click, spots::kActivar});
  pack.Click(spots::kActivar);
  // The reveal at the drop and one sound for each of the two clicks.
  EXPECT_EQ(pack.sound().played.size(), 3u);
  EXPECT_EQ(Query(database, "SELECT Estado, Activo FROM Nave WHERE Nome = 'CPU3'"), "100|S\n");
  EXPECT_EQ(Query(database, "SELECT count(*) FROM EditLog"), "2\n") << "each click made its edit";
  EXPECT_EQ(pack.window().Label4.caption(), "CPU3 Reparado.");
  // Both edits are done and the button is hidden, so a further click at its place must add no
  // third log row.
  pack.Click(spots::kActivar);
  EXPECT_EQ(Query(database, "SELECT count(*) FROM EditLog"), "2\n") << "ACTIVAR is gone";
}

// The queued exit is handled while the click is still in its sound step. When control comes back,
// the click must see that the program has ended and stop before it edits the file or sets the
// status text.
TEST(Activation, SairWaitingInTheSoundStepEndsTheProgramBeforeAnyEdit) {
  testing::TempFolder folder;
  const auto database = testing::CreateGame(folder.path());
  const std::string before = testing::Dump(database);
  HeadlessPack pack(5, folder.path());
  pack.Drag(spots::kPackage, spots::kCircle);
  // The text left by the drop, kept to show that the click never replaced it.
  const std::string hint = pack.window().Label4.caption();
  pack.QueuePending({PendingEvent::Kind::Click, spots::kSair});
  pack.Click(spots::kActivar);
  EXPECT_TRUE(pack.ended());
  EXPECT_EQ(pack.window().Label4.caption(), hint);
  EXPECT_EQ(testing::Dump(database), before);
}

TEST(Activation, EveryRunAppliesTheItemAgain) {
  testing::TempFolder folder;
  const auto database = testing::CreateGame(folder.path());
  for (int run = 1; run <= 2; ++run) {
    // Lowers the stock before each run. Otherwise the 100 written by the first run would satisfy
    // the check in the second, even if that run did nothing.
    Execute(database, "UPDATE NaveStocks SET Stock = 3 WHERE Nome = 'RAgua'");
    // Each run needs a new pack, because the button hides itself after one use.
    HeadlessPack pack(13, folder.path());
    pack.Drag(spots::kPackage, spots::kCircle);
    pack.Click(spots::kActivar);
    EXPECT_EQ(Query(database, "SELECT Stock FROM NaveStocks WHERE Nome = 'RAgua'"), "100\n") << run;
  }
}

}  // namespace
}  // namespace brelmo
