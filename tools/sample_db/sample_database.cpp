// Building the sample game database: schema and records in one transaction in
// a temporary file beside the target, then linked into place without ever
// replacing a file that is there.
#include "tools/sample_db/sample_database.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

#include "platform/data/sqlite_handles.hpp"
#include "tools/sample_db/sample_content.hpp"

namespace brelmo::tools {
namespace {

namespace fs = std::filesystem;
using platform::sqlite::Database;
using platform::sqlite::Statement;

[[noreturn]] void Fail(const std::string& what) { throw SampleDatabaseError(what); }

[[noreturn]] void FailWithErrno(const std::string& what) { Fail(what + ": " + std::strerror(errno)); }

// The temporary file and whatever SQLite left beside it, removed unless the
// database made it into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const fs::path& beside) {
    std::string pattern = beside.string() + ".tmp-XXXXXX";
    const int fd = mkstemp(pattern.data());
    if (fd < 0) FailWithErrno("cannot make a temporary file beside " + beside.string());
    // mkstemp makes the file private; the game's file is as readable as any other.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    path_ = pattern;
  }
  ~TemporaryFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
    fs::remove(path_.string() + "-journal", ignored);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

void Sync(const fs::path& path, int flags) {
  const int fd = open(path.c_str(), flags | O_CLOEXEC);
  if (fd < 0) FailWithErrno("cannot open " + path.string());
  const int rc = fsync(fd);
  const int saved = errno;
  close(fd);
  errno = saved;
  if (rc != 0) FailWithErrno("cannot write " + path.string() + " to disk");
}

void FillDatabase(const fs::path& file) {
  // mkstemp made the file empty, and SQLite takes an empty file as a new database.
  Database db(file.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE);
  db.Execute("BEGIN", "cannot start the sample database");
  db.Execute(std::string(sample::kSchema).c_str(), "cannot create the tables");
  {
    Statement insert(db.get(),
                     "INSERT INTO \"Contratados\" (\"Nome\", \"Posto\", \"Profissao\", \"Idade\", \"Saude\", "
                     "\"Stress\", \"Moral\", \"Experiencia\", \"Salario\") VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    for (const auto& c : sample::kCrew) {
      insert.Bind(1, c.name);
      insert.Bind(2, c.rank);
      insert.Bind(3, c.profession);
      insert.Bind(4, std::int64_t{c.age});
      insert.Bind(5, std::int64_t{c.health});
      insert.Bind(6, std::int64_t{c.stress});
      insert.Bind(7, std::int64_t{c.morale});
      insert.Bind(8, std::int64_t{c.experience});
      insert.Bind(9, std::int64_t{c.salary});
      insert.Step();
      insert.Reset();
    }
  }
  {
    Statement insert(db.get(),
                     "INSERT INTO \"Nave\" (\"Modulo\", \"Descricao\", \"Sector\", \"Estado\", \"Activo\", \"Energia\") "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
    for (const auto& m : sample::kModules) {
      insert.Bind(1, m.name);
      insert.Bind(2, m.description);
      insert.Bind(3, m.sector);
      insert.Bind(4, std::int64_t{m.condition});
      insert.Bind(5, m.active);
      insert.Bind(6, std::int64_t{m.power});
      insert.Step();
      insert.Reset();
    }
  }
  {
    Statement insert(db.get(),
                     "INSERT INTO \"NaveStocks\" (\"Nome\", \"Descricao\", \"Unidade\", \"Stock\", \"Consumo\") "
                     "VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const auto& s : sample::kStocks) {
      insert.Bind(1, s.name);
      insert.Bind(2, s.description);
      insert.Bind(3, s.unit);
      insert.Bind(4, std::int64_t{s.level});
      insert.Bind(5, std::int64_t{s.consumption});
      insert.Step();
      insert.Reset();
    }
  }
  db.Execute("COMMIT", "cannot write the sample database");
}

[[noreturn]] void FailExists(const fs::path& path) {
  Fail(path.string() + " already exists; it is left as it is");
}

// Puts `from` at `to` unless something is there already, in one step.
void PlaceWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (link(from.c_str(), to.c_str()) == 0) return;
  if (errno == EEXIST) FailExists(to);
  // Some file systems have no hard links; renaming without replacing does the same.
  if (errno == EPERM || errno == EOPNOTSUPP || errno == ENOTSUP) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return;
    if (errno == EEXIST) FailExists(to);
  }
  FailWithErrno("cannot create " + to.string());
}

}  // namespace

void CreateSampleDatabase(const fs::path& path) {
  if (path.empty()) Fail("no file named");
  std::error_code error;
  if (fs::symlink_status(path, error).type() != fs::file_type::not_found) {
    if (error) Fail("cannot look at " + path.string() + ": " + error.message());
    FailExists(path);
  }
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  TemporaryFile temporary(path);
  try {
    FillDatabase(temporary.path());
  } catch (const std::exception& e) {
    Fail("cannot build the sample database: " + std::string(e.what()));
  }
  Sync(temporary.path(), O_RDONLY);
  PlaceWithoutReplacing(temporary.path(), path);
  Sync(folder, O_RDONLY | O_DIRECTORY);
}

}  // namespace brelmo::tools
