// The sample game database: every record an item seeks is there, in need of
// the item, and editable through a data connection; the tool never replaces
// an existing file and leaves nothing behind when it refuses.
#include <gtest/gtest.h>

#include <ostream>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/data/data_connection.hpp"
#include "tests/data/case_name.hpp"
#include "tests/data/game_folder.hpp"
#include "tests/data/item_edit.hpp"
#include "tools/sample_db/sample_database.hpp"

namespace brelmo::testing {
namespace {

namespace fs = std::filesystem;
using platform::DataConnection;
using Steps = std::vector<std::string>;

TEST(SampleDatabase, HasTheGamesTablesWithCaseBlindIndexes) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  // The whole list is compared, so an extra table fails the test just as a missing one does.
  EXPECT_EQ(Query(folder.database(),
                  "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name"),
            "text:Contratados\ntext:Nave\ntext:NaveStocks");
  EXPECT_EQ(Query(folder.database(),
                  "SELECT i.name, x.name, x.coll FROM sqlite_schema AS i, pragma_index_xinfo(i.name) AS x "
                  "WHERE i.type = 'index' AND i.name IN ('IndProf', 'IndPesquisa', 'IndStock') AND x.seqno = 0 "
                  "ORDER BY i.name"),
            "text:IndPesquisa|text:Modulo|text:NOCASE\ntext:IndProf|text:Profissao|text:NOCASE\n"
            "text:IndStock|text:Nome|text:NOCASE");
  EXPECT_EQ(Query(folder.database(), "PRAGMA integrity_check"), "text:ok");
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"qelmar7.zdb"}) << "no temporary file left";
}

// Every key the items seek, with the condition its record starts in and the
// edit the item makes.
struct KeyCase {
  const char* table;
  const char* index;
  // Used in plain SQL to find the record without going through `index`, so the checks do not
  // depend on the seek they are checking.
  const char* key_column;
  const char* key;
  const char* needs;  // SQL condition: the record is in need of the item
  std::vector<Assignment> edit;
  const char* done;  // SQL condition: the record holds the item's values
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.table << " \"" << c.key << "\""; }

const std::vector<Assignment> kHeal{{"Saude", std::int16_t{100}}};
const std::vector<Assignment> kRelieve{{"Stress", std::int16_t{0}}};
const std::vector<Assignment> kRepair{{"Estado", std::int16_t{100}}, {"Activo", std::string("S")}};
const std::vector<Assignment> kRefill{{"Stock", std::int16_t{100}}};

// Both conditions must hold for each profession, so healing and relieving each have something to
// change. `done` is a parameter because it depends on the edit.
KeyCase Crew(const char* profession, const std::vector<Assignment>& edit, const char* done) {
  return {"Contratados", "IndProf", "Profissao", profession, "Saude < 100 AND Stress > 0", edit, done};
}
// The typeof test is needed because SQL holds 100 = 100.0 to be true; the equality alone would let
// a real number pass for the integer.
KeyCase Module(const char* name) {
  return {"Nave", "IndPesquisa", "Modulo", name, "Estado < 100 AND Activo = 'N'", kRepair,
          "Estado = 100 AND typeof(Estado) = 'integer' AND Activo = 'S'"};
}

class SampleKey : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SampleKey, IsThereInNeedAndTakesTheItemsEdit) {
  const KeyCase& c = GetParam();
  GameFolder folder;
  folder.WriteSampleDatabase();
  // Begins with a space so that it can follow "SELECT count(*)". Module("CPU1") gives: FROM "Nave"
  // WHERE "Modulo" = 'CPU1'. The key is pasted in unescaped, so a key with an apostrophe would
  // break the statement.
  const std::string where = std::string(" FROM \"") + c.table + "\" WHERE \"" + c.key_column + "\" = '" + c.key + "'";
  // Exactly one: with two records under the same key it would be unclear which of them the item
  // edits.
  EXPECT_EQ(Query(folder.database(), std::string("SELECT count(*)") + where), "integer:1");
  // Has to run before the edit. A record that already held the item's values would satisfy `done`
  // below even if nothing had been written.
  EXPECT_EQ(Query(folder.database(), std::string("SELECT count(*)") + where + " AND " + c.needs), "integer:1");
  DataConnection connection(ConnectionOn(c.table));

  EditOutcome outcome = RunItemEdit(connection, c.index, c.key, c.edit);

  EXPECT_FALSE(outcome.no_match);
  EXPECT_EQ(outcome.failed, Steps{});
  EXPECT_EQ(Query(folder.database(), std::string("SELECT count(*)") + where + " AND " + c.done), "integer:1");
}

// Each case writes its own database, so the two edits of "Eng. Naval" do not build on each other.
INSTANTIATE_TEST_SUITE_P(
    Keys, SampleKey,
    ::testing::Values(Crew("Eng. Naval", kRelieve, "Stress = 0 AND typeof(Stress) = 'integer'"),
                      Crew("Eng. Naval", kHeal, "Saude = 100 AND typeof(Saude) = 'integer'"),
                      Crew("Piloto", kHeal, "Saude = 100"), Crew("Cientista", kHeal, "Saude = 100"),
                      Crew("Medicina", kHeal, "Saude = 100"), Crew("Eng. Sistemas", kHeal, "Saude = 100"),
                      Crew("Co-Piloto", kHeal, "Saude = 100"), Module("CPU1"), Module("SV1"), Module("CPU2"),
                      Module("SV2"), Module("CPU3"), Module("IA"), Module("SRM"), Module("SV3"), Module("PS"),
                      Module("ModMedicina"), Module("ModTreino"), Module("Laboratorio"), Module("ModRecriativo"),
                      KeyCase{"NaveStocks", "IndStock", "Nome", "RAgua", "Stock < 100", kRefill,
                              "Stock = 100 AND typeof(Stock) = 'integer'"}),
    CaseName<SampleKey::ParamType>);

TEST(SampleDatabase, HoldsMoreThanTheItemsNeed) {
  GameFolder folder;
  folder.WriteSampleDatabase();
  // The limits are the numbers of different keys in the cases above: 6 professions, 13 modules and
  // 1 stock. Whoever adds a key there must raise the limit here. A true comparison reads back as
  // integer 1.
  EXPECT_EQ(Query(folder.database(),
                  "SELECT (SELECT count(*) FROM Contratados) > 6, (SELECT count(*) FROM Nave) > 13, "
                  "(SELECT count(*) FROM NaveStocks) > 1"),
            "integer:1|integer:1|integer:1");
}

// What may already stand where the file is to go; each is left as it was.
struct ExistingCase {
  const char* name;
  // A plain function pointer, so the lambdas given for it cannot capture anything; the path is all
  // they get.
  void (*make)(const fs::path&);
};

void PrintTo(const ExistingCase& c, std::ostream* os) { *os << c.name; }

class ExistingTarget : public ::testing::TestWithParam<ExistingCase> {};

TEST_P(ExistingTarget, IsNeverReplaced) {
  TempFolder folder;
  const fs::path target = folder / "qelmar7.zdb";
  GetParam().make(target);
  // Taken after `make` has run, so the comparison is with the obstacle in place and not with an
  // empty folder.
  const std::vector<std::string> entries = FolderEntries(folder.path());
  const std::string bytes = FileBytes(target);

  EXPECT_THROW(tools::CreateSampleDatabase(target), tools::SampleDatabaseError);

  // Also catches a temporary file left behind, and in the case of the link a file "gone" created
  // by writing through it.
  EXPECT_EQ(FolderEntries(folder.path()), entries);
  EXPECT_EQ(FileBytes(target), bytes);
}

// An empty file counts as existing. The dangling link is the hard case: fs::exists follows links
// and answers false for it, so that test alone would take the path for free.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExistingTarget,
    ::testing::Values(ExistingCase{"TheGamesFile", [](const fs::path& p) { std::ofstream(p) << "the game's own"; }},
                      ExistingCase{"AnEmptyFile", [](const fs::path& p) { std::ofstream{p}; }},
                      ExistingCase{"AFolder", [](const fs::path& p) { fs::create_directory(p); }},
                      ExistingCase{"ADanglingLink",
                                   [](const fs::path& p) { fs::create_symlink(p.parent_path() / "gone", p); }}),
    CaseName<ExistingTarget::ParamType>);

TEST(SampleDatabase, InAFolderThatIsNotThereFailsWithNothingMade) {
  TempFolder folder;
  EXPECT_THROW(tools::CreateSampleDatabase(folder / "absent" / "qelmar7.zdb"), tools::SampleDatabaseError);
  // The missing parent folder must not be created either.
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{});
}

// Returns the tool's exit code, or -1 if it did not exit normally. `arguments` goes to the shell
// as it is, so the caller quotes paths, and "a b" arrives as two arguments. Both output streams
// end up in `output`.
int RunTool(const std::string& arguments, const fs::path& output) {
  const std::string command =
      std::string("'") + BRELMO_SAMPLE_DB_TOOL + "' " + arguments + " >'" + output.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  // std::system returns a wait status, not the exit code: an exit with 2 arrives as 512 on Linux
  // and has to be unpacked.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SampleDatabaseTool, CreatesTheFileAndThenRefusesToOverwriteIt) {
  TempFolder folder;
  const fs::path target = folder / "qelmar7.zdb";
  // A folder apart from the target's, so that the last check can expect the database to be alone
  // in its folder.
  TempFolder logs;

  EXPECT_EQ(RunTool("'" + target.string() + "'", logs / "first"), 0) << FileBytes(logs / "first");
  EXPECT_EQ(Query(target, "SELECT count(*) FROM Contratados WHERE Profissao = 'Cientista'"), "integer:1");
  // Makes the file differ from a fresh sample. Without this edit, a tool that overwrote the file
  // with the same content could go unnoticed.
  Execute(target, "UPDATE Contratados SET Saude = 100");
  const std::string edited = FileBytes(target);

  EXPECT_NE(RunTool("'" + target.string() + "'", logs / "second"), 0);
  EXPECT_NE(FileBytes(logs / "second").find("already exists"), std::string::npos) << FileBytes(logs / "second");
  EXPECT_EQ(FileBytes(target), edited);
  EXPECT_EQ(FolderEntries(folder.path()), std::vector<std::string>{"qelmar7.zdb"});
}

TEST(SampleDatabaseTool, WithoutExactlyOnePathSaysHowToUseIt) {
  TempFolder logs;
  // A wrong number of arguments has the fixed exit code 2, while the refusal to overwrite is only
  // required to be nonzero.
  EXPECT_EQ(RunTool("", logs / "none"), 2);
  EXPECT_NE(FileBytes(logs / "none").find("usage"), std::string::npos);
  EXPECT_EQ(RunTool("a b", logs / "two"), 2);
}

}  // namespace
}  // namespace brelmo::testing
