/*
 * Builds small SQLite game files for tests and reads them back as text. CreateGame makes the file,
 * then runs the standard script and the caller's changes through Execute; Query and Dump turn rows
 * into strings that tests can compare. Execute and Query each open a connection of their own and
 * close it on return or throw, so calls share nothing but the file. A failure to open or to run
 * SQL is thrown as std::runtime_error.
 */
#include "tests/support/game_fixture.hpp"

#include <sqlite3.h>

#include <memory>
#include <stdexcept>

namespace brelmo::testing {
namespace {

// The triggers fire once for each updated row, not once a statement: an UPDATE that touches three
// rows adds three lines to EditLog. Inserts log nothing, so the log starts empty. EditLog is a
// table like the others and shows up in Dump.
constexpr std::string_view kStandardGame = R"sql(
CREATE TABLE Contratados (Id INTEGER PRIMARY KEY, Nome TEXT, Profissao TEXT, Saude INTEGER, Stress INTEGER);
CREATE INDEX IndProf ON Contratados (Profissao COLLATE NOCASE);
INSERT INTO Contratados (Nome, Profissao, Saude, Stress) VALUES
  ('Ana', 'Eng. Naval', 40, 70), ('Rui', 'Piloto', 35, 60), ('Eva', 'Cientista', 20, 50),
  ('Leo', 'Medicina', 55, 45), ('Ines', 'Eng. Sistemas', 30, 80), ('Tiago', 'Co-Piloto', 65, 25);
CREATE TABLE Nave (Id INTEGER PRIMARY KEY, Nome TEXT, Estado INTEGER, Activo TEXT);
CREATE INDEX IndPesquisa ON Nave (Nome COLLATE NOCASE);
INSERT INTO Nave (Nome, Estado, Activo) VALUES
  ('CPU1', 10, 'N'), ('SV1', 20, 'N'), ('CPU2', 30, 'N'), ('SV2', 40, 'N'), ('CPU3', 50, 'N'), ('IA', 5, 'N'),
  ('SRM', 15, 'N'), ('SV3', 25, 'N'), ('PS', 35, 'N'), ('ModMedicina', 45, 'N'), ('ModTreino', 55, 'N'),
  ('Laboratorio', 65, 'N'), ('ModRecriativo', 75, 'N');
CREATE TABLE NaveStocks (Id INTEGER PRIMARY KEY, Nome TEXT, Stock INTEGER);
CREATE INDEX IndStock ON NaveStocks (Nome COLLATE NOCASE);
INSERT INTO NaveStocks (Nome, Stock) VALUES ('RAgua', 12), ('Comida', 40);
CREATE TABLE EditLog (Tabela TEXT);
CREATE TRIGGER LogContratados AFTER UPDATE ON Contratados BEGIN INSERT INTO EditLog VALUES ('Contratados'); END;
CREATE TRIGGER LogNave AFTER UPDATE ON Nave BEGIN INSERT INTO EditLog VALUES ('Nave'); END;
CREATE TRIGGER LogStocks AFTER UPDATE ON NaveStocks BEGIN INSERT INTO EditLog VALUES ('NaveStocks'); END;
)sql";

struct Closer {
  void operator()(sqlite3* db) const { sqlite3_close(db); }
};

std::unique_ptr<sqlite3, Closer> Open(const std::filesystem::path& database, int flags) {
  sqlite3* db = nullptr;
  const int rc = sqlite3_open_v2(database.c_str(), &db, flags, nullptr);
  // SQLite usually hands out a handle even when opening fails, so it is owned before rc is tested;
  // the throw then closes it.
  std::unique_ptr<sqlite3, Closer> owned(db);
  if (rc != SQLITE_OK) throw std::runtime_error("cannot open " + database.string());
  return owned;
}

// sqlite3_exec calls this once a row: ('RAgua', 12) becomes "RAgua|12" and a newline. A nonzero
// return would abort the query.
int Collect(void* out, int columns, char** values, char**) {
  auto& text = *static_cast<std::string*>(out);
  for (int i = 0; i < columns; ++i) {
    if (i > 0) text += '|';
    text += values[i] != nullptr ? values[i] : "NULL";
  }
  text += '\n';
  return 0;
}

}  // namespace

void Execute(const std::filesystem::path& database, std::string_view sql) {
  // Without the CREATE flag a mistyped path is an error rather than a new empty database.
  auto db = Open(database, SQLITE_OPEN_READWRITE);
  char* error = nullptr;
  // A string_view need not end in a zero, which sqlite3_exec requires, hence the std::string copy.
  if (sqlite3_exec(db.get(), std::string(sql).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
    // Copied before sqlite3_free releases SQLite's own text.
    std::string message = error != nullptr ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error("SQL failed: " + message);
  }
}

std::filesystem::path CreateGame(const std::filesystem::path& folder, std::string_view changes) {
  const auto database = folder / "qelmar7.zdb";
  // Creates the file; the unnamed connection closes at the end of this statement, before Execute
  // opens its own.
  Open(database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  Execute(database, kStandardGame);
  if (!changes.empty()) Execute(database, changes);
  return database;
}

std::string Query(const std::filesystem::path& database, std::string_view sql) {
  auto db = Open(database, SQLITE_OPEN_READONLY);
  std::string text;
  char* error = nullptr;
  if (sqlite3_exec(db.get(), std::string(sql).c_str(), Collect, &text, &error) != SQLITE_OK) {
    std::string message = error != nullptr ? error : "?";
    sqlite3_free(error);
    throw std::runtime_error("SQL failed: " + message);
  }
  return text;
}

std::string Dump(const std::filesystem::path& database) {
  std::string all;
  const std::string tables = Query(database, "SELECT name FROM sqlite_schema WHERE type = 'table' ORDER BY name");
  std::size_t start = 0;
  // Collect ends every row with a newline, so the last table name is found as well.
  for (std::size_t end; (end = tables.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string name = tables.substr(start, end - start);
    // A fixed order of tables and rows makes two dumps of equal content equal as strings.
    all += "[" + name + "]\n" + Query(database, "SELECT * FROM \"" + name + "\" ORDER BY rowid");
  }
  return all;
}

}  // namespace brelmo::testing
