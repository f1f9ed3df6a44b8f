#include "engine/sqlite_prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

struct DatabaseCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// A float is kept as its 32-bit pattern in an INTEGER so it reads back bit for bit.
// The exact text is compared on open: a file holding any other table is not our save.
constexpr std::string_view kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK(type IN ('int', 'float', 'string')), "
    "value ANY NOT NULL CHECK(typeof(value) = CASE type WHEN 'string' THEN 'text' ELSE 'integer' END)) "
    "STRICT, WITHOUT ROWID";
// Raised whenever the table changes shape.
constexpr std::string_view kSchemaVersion = "1";

enum class Verdict { Opened, BadFile, Failed };

std::string ErrorText(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// Reads the (type, value) pair that starts at `typeColumn`.
std::optional<PrefsValue> ColumnValue(sqlite3_stmt* statement, int typeColumn) {
  const std::string_view type = ColumnText(statement, typeColumn);
  const int valueColumn = typeColumn + 1;
  if (type == "int") {
    return PrefsValue(std::in_place_type<std::int32_t>,
                      static_cast<std::int32_t>(sqlite3_column_int64(statement, valueColumn)));
  }
  if (type == "float") {
    const auto bits = static_cast<std::uint32_t>(sqlite3_column_int64(statement, valueColumn));
    return PrefsValue(std::in_place_type<float>, std::bit_cast<float>(bits));
  }
  if (type == "string") return PrefsValue(std::in_place_type<std::string>, ColumnText(statement, valueColumn));
  return std::nullopt;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// The prepared statements are shared by every call, so each use resets them on the way out.
class StatementUse {
public:
  explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
  ~StatementUse() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
  StatementUse(const StatementUse&) = delete;
  StatementUse& operator=(const StatementUse&) = delete;
  sqlite3_stmt* get() const { return statement; }

private:
  sqlite3_stmt* statement;
};

// Runs `sql` and gives the first column of its first row ("" when there is none).
int QueryOne(sqlite3* db, const char* sql, std::string& out) {
  sqlite3_stmt* raw = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
  const Statement statement(raw);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(statement.get());
  out = rc == SQLITE_ROW ? std::string(ColumnText(statement.get(), 0)) : "";
  return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Prepare(sqlite3* db, std::string_view sql, Statement& out) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw,
                                    nullptr);
  out.reset(raw);
  return rc;
}

// A newly created or renamed file is durable only once its directory entry is synced;
// best effort, since the store works without it.
void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Moves a bad save, with its -wal and -shm files, to the first free `<path>.corrupt-N`.
// The sidecars must go too: a stale write-ahead log would be replayed into the fresh file.
std::optional<std::string> SetAside(const std::string& path, std::string& error) {
  std::error_code ec;
  std::string aside;
  for (int n = 1;; ++n) {
    aside = path + ".corrupt-" + std::to_string(n);
    const fs::file_type type = fs::symlink_status(aside, ec).type();
    if (type == fs::file_type::not_found) break;
    if (type == fs::file_type::none) {
      error = ec.message();
      return std::nullopt;
    }
  }
  fs::rename(path, aside, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    if (ec) break;
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
  }
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  return aside;
}

}  // namespace

struct SqlitePrefs::Connection {
  Database db;
  Statement read;
  Statement write;
  Statement erase;
  Statement all;
};

namespace {

struct Attempt {
  Verdict verdict;
  std::string reason;
  std::unique_ptr<SqlitePrefs::Connection> connection;
};

Attempt Fail(sqlite3* db, int rc, const std::string& path) {
  const int primary = rc & 0xff;
  std::error_code ec;
  const bool unreadable = (primary == SQLITE_CANTOPEN || primary == SQLITE_PERM) && fs::exists(path, ec);
  const bool badFile = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || unreadable;
  return {badFile ? Verdict::BadFile : Verdict::Failed, ErrorText(db, rc), nullptr};
}

Attempt TryOpen(const std::string& path) {
  sqlite3* raw = nullptr;
  const int openRc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  Database db(raw);
  if (openRc != SQLITE_OK) return Fail(db.get(), openRc, path);
  if (sqlite3_db_readonly(db.get(), "main") == 1) return {Verdict::Failed, "the file is read-only", nullptr};

  // Everything is checked before the first write, so a file that is not ours is kept as found;
  // its write-ahead log too, which closing the connection would otherwise delete.
  int keepWal = 1;
  sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keepWal);
  std::string check;
  std::string version;
  std::string tableCount;
  std::string schema;
  for (auto [sql, out] : {std::pair{"PRAGMA quick_check", &check}, std::pair{"PRAGMA user_version", &version},
                          std::pair{"SELECT count(*) FROM sqlite_schema", &tableCount},
                          std::pair{"SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'",
                                    &schema}}) {
    if (const int rc = QueryOne(db.get(), sql, *out); rc != SQLITE_OK) return Fail(db.get(), rc, path);
  }
  if (check != "ok") return {Verdict::BadFile, "integrity check failed: " + check, nullptr};
  const bool fresh = version == "0" && tableCount == "0";
  if (!fresh && (version != kSchemaVersion || schema != kCreateTable)) {
    return {Verdict::BadFile, "not a save file of this game (schema version " + version + ")", nullptr};
  }

  keepWal = 0;
  sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keepWal);

  std::string mode;
  if (const int rc = QueryOne(db.get(), "PRAGMA journal_mode = WAL", mode); rc != SQLITE_OK) {
    return Fail(db.get(), rc, path);
  }
  if (mode != "wal") Log::Write("prefs: " + path + " cannot use write-ahead logging, using journal mode " + mode);
  // FULL syncs the log on every commit, which is what makes each write survive a power loss.
  if (const int rc = sqlite3_exec(db.get(), "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr); rc != SQLITE_OK) {
    return Fail(db.get(), rc, path);
  }
  if (fresh) {
    const std::string create =
        "BEGIN; " + std::string(kCreateTable) + "; PRAGMA user_version = " + std::string(kSchemaVersion) + "; COMMIT;";
    if (const int rc = sqlite3_exec(db.get(), create.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
      return Fail(db.get(), rc, path);
    }
  }

  auto connection = std::make_unique<SqlitePrefs::Connection>();
  for (auto [sql, out] : {std::pair{"SELECT type, value FROM prefs WHERE key = ?1", &connection->read},
                          std::pair{"INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)",
                                    &connection->write},
                          std::pair{"DELETE FROM prefs WHERE key = ?1", &connection->erase},
                          std::pair{"SELECT key, type, value FROM prefs ORDER BY key", &connection->all}}) {
    if (const int rc = Prepare(db.get(), sql, *out); rc != SQLITE_OK) return Fail(db.get(), rc, path);
  }
  connection->db = std::move(db);
  return {Verdict::Opened, "", std::move(connection)};
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::string& path) {
  const fs::path parent = fs::path(path).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) {
      Log::Write("prefs: cannot create the save directory " + parent.string() + ": " + ec.message());
      return nullptr;
    }
  }
  Attempt attempt = TryOpen(path);
  if (attempt.verdict == Verdict::BadFile) {
    std::string error;
    const auto aside = SetAside(path, error);
    if (!aside) {
      Log::Write("prefs: save file " + path + " is unusable (" + attempt.reason + ") and could not be moved aside: " +
                 error);
      return nullptr;
    }
    Log::Write("prefs: save file " + path + " is unusable (" + attempt.reason + "); kept it as " + *aside +
               " and started a fresh save");
    attempt = TryOpen(path);
  }
  if (attempt.verdict != Verdict::Opened) {
    Log::Write("prefs: cannot open save file " + path + ": " + attempt.reason);
    return nullptr;
  }
  SyncDirectory(parent.empty() ? fs::path(".") : parent);
  return std::make_unique<SqlitePrefs>(path, std::move(attempt.connection));
}

SqlitePrefs::SqlitePrefs(std::string savePath, std::unique_ptr<Connection> openConnection)
    : path(std::move(savePath)), connection(std::move(openConnection)) {}

SqlitePrefs::~SqlitePrefs() = default;

std::optional<PrefsValue> SqlitePrefs::Read(const std::string& key) const {
  const StatementUse use(connection->read.get());
  BindText(use.get(), 1, key);
  const int rc = sqlite3_step(use.get());
  if (rc == SQLITE_ROW) return ColumnValue(use.get(), 0);
  if (rc != SQLITE_DONE) LogFailure("could not read key '" + key + "'");
  return std::nullopt;
}

void SqlitePrefs::Write(const std::string& key, const PrefsValue& value) {
  const StatementUse use(connection->write.get());
  BindText(use.get(), 1, key);
  if (const auto* i = std::get_if<std::int32_t>(&value)) {
    BindText(use.get(), 2, "int");
    sqlite3_bind_int(use.get(), 3, *i);
  } else if (const auto* f = std::get_if<float>(&value)) {
    BindText(use.get(), 2, "float");
    sqlite3_bind_int64(use.get(), 3, std::bit_cast<std::uint32_t>(*f));
  } else {
    BindText(use.get(), 2, "string");
    BindText(use.get(), 3, std::get<std::string>(value));
  }
  if (sqlite3_step(use.get()) != SQLITE_DONE) LogFailure("could not save key '" + key + "'");
}

void SqlitePrefs::Delete(const std::string& key) {
  const StatementUse use(connection->erase.get());
  BindText(use.get(), 1, key);
  if (sqlite3_step(use.get()) != SQLITE_DONE) LogFailure("could not delete key '" + key + "'");
}

std::vector<std::pair<std::string, PrefsValue>> SqlitePrefs::All() const {
  std::vector<std::pair<std::string, PrefsValue>> entries;
  const StatementUse use(connection->all.get());
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(use.get())) == SQLITE_ROW) {
    if (auto value = ColumnValue(use.get(), 1)) entries.emplace_back(ColumnText(use.get(), 0), std::move(*value));
  }
  if (rc != SQLITE_DONE) LogFailure("could not list the saved keys");
  return entries;
}

void SqlitePrefs::LogFailure(const std::string& what) const {
  Log::Write("prefs: " + what + " in " + path + ": " + sqlite3_errmsg(connection->db.get()));
}

}  // namespace platform
