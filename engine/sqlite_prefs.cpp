#include "engine/sqlite_prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string_view>
#include <system_error>

#include "engine/shown_text.h"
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
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs ORDER BY key";

enum class Verdict { Opened, BadFile, Failed };

std::string ErrorText(sqlite3* db, int rc) { return db ? sqlite3_errmsg(db) : sqlite3_errstr(rc); }

std::string SystemError(int error) { return std::strerror(error); }

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  if (text == nullptr) return {};
  return {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))};
}

// An int the file holds beyond 32 bits (another tool, a damaged file) stops at the nearer
// limit instead of wrapping: 4294967396 would otherwise read as 100.
std::int32_t StoredInt(std::string_view key, std::int64_t stored) {
  const std::int64_t used = std::clamp<std::int64_t>(stored, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max());
  if (used != stored)
    Log::Write("Saved value " + ShownText(key) + " = " + std::to_string(stored) +
               " is outside the 32-bit range; the game uses " + std::to_string(used));
  return static_cast<std::int32_t>(used);
}

// Reads the (type, value) pair that starts at `typeColumn`, of the key in `keyColumn`.
std::optional<PrefsValue> ColumnValue(sqlite3_stmt* statement, int keyColumn, int typeColumn) {
  const std::string_view type = ColumnText(statement, typeColumn);
  const int valueColumn = typeColumn + 1;
  if (type == "int") {
    return PrefsValue(std::in_place_type<std::int32_t>,
                      StoredInt(ColumnText(statement, keyColumn), sqlite3_column_int64(statement, valueColumn)));
  }
  if (type == "float") {
    const auto bits = static_cast<std::uint32_t>(sqlite3_column_int64(statement, valueColumn));
    return PrefsValue(std::in_place_type<float>, std::bit_cast<float>(bits));
  }
  if (type == "string") return PrefsValue(std::in_place_type<std::string>, ColumnText(statement, valueColumn));
  return std::nullopt;
}

// Same type and, for floats, the same bits, so writing -0.0 over 0.0 is still a change.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Runs a prepared statement once and resets it; true when it ran to completion.
bool RunOnce(sqlite3_stmt* statement) {
  const int rc = sqlite3_step(statement);
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return rc == SQLITE_DONE;
}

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
  const int rc =
      sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  out.reset(raw);
  return rc;
}

int ReadRows(sqlite3* db, std::vector<std::pair<std::string, PrefsValue>>& entries) {
  Statement all;
  if (const int rc = Prepare(db, kSelectAll, all); rc != SQLITE_OK) return rc;
  int rc = SQLITE_ROW;
  while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
    if (auto value = ColumnValue(all.get(), 0, 1)) entries.emplace_back(ColumnText(all.get(), 0), std::move(*value));
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// A newly created or renamed file is durable only once its directory entry is synced;
// best effort, since the store works without it.
void SyncDirectory(const fs::path& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Creates the missing directories of `dir`, each private to the user; existing ones are left as they are.
bool CreatePrivateDirectories(const fs::path& dir, std::string& error) {
  std::error_code ec;
  if (dir.empty() || fs::is_directory(dir, ec)) return true;
  if (!CreatePrivateDirectories(dir.parent_path(), error)) return false;
  if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
    error = ShownText(dir.string()) + ": " + SystemError(errno);
    return false;
  }
  if (!fs::is_directory(dir, ec)) {
    error = ShownText(dir.string()) + ": not a directory";
    return false;
  }
  return true;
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
    std::error_code missing;
    if (fs::symlink_status(path + suffix, missing).type() != fs::file_type::not_found) {
      fs::rename(path + suffix, aside + suffix, ec);
    }
  }
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  return aside;
}

// The lock that keeps a second running copy of the game off the save.
class SaveLock {
public:
  SaveLock() = default;
  explicit SaveLock(int lockFd) : fd(lockFd) {}
  SaveLock(SaveLock&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
  SaveLock& operator=(SaveLock&& other) noexcept {
    std::swap(fd, other.fd);
    return *this;
  }
  ~SaveLock() {
    if (fd >= 0) ::close(fd);
  }

private:
  int fd = -1;
};

SqlitePrefs::OpenFailure TakeLock(const std::string& path, SaveLock& lock, std::string& error) {
  const std::string lockPath = path + ".lock";
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) {
    error = "cannot open the lock file " + ShownText(lockPath) + ": " + SystemError(errno);
    return SqlitePrefs::OpenFailure::Unavailable;
  }
  SaveLock held(fd);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int cause = errno;
    error = cause == EWOULDBLOCK ? "another running copy of the game is using it"
                                 : "cannot lock " + ShownText(lockPath) + ": " + SystemError(cause);
    return cause == EWOULDBLOCK ? SqlitePrefs::OpenFailure::InUse : SqlitePrefs::OpenFailure::Unavailable;
  }
  lock = std::move(held);
  return SqlitePrefs::OpenFailure::None;
}

struct Check {
  Verdict verdict;
  std::string reason;
  bool fresh = false;
};

// Our SQL is fixed, so an error while reading the file's own structure comes from what is in
// the file; busy, locked, permission and I/O errors come from around it and leave it alone.
Check Failure(sqlite3* db, int rc) {
  const int primary = rc & 0xff;
  const bool badFile = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR ||
                       primary == SQLITE_FORMAT || primary == SQLITE_SCHEMA;
  return {badFile ? Verdict::BadFile : Verdict::Failed, ErrorText(db, rc)};
}

// A main file that is a directory or a -wal or -shm that is not a file cannot be ours. Links
// are followed: a player may keep the save elsewhere and link to it.
std::optional<std::string> NotAFile(const std::string& path) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm"}) {
    const fs::file_type type = fs::status(path + suffix, ec).type();
    if (type != fs::file_type::not_found && type != fs::file_type::none && type != fs::file_type::regular) {
      return std::string(*suffix ? "its " + std::string(suffix) + " is" : "it is") + " not a regular file";
    }
  }
  return std::nullopt;
}

// Whether an open database is a save of this game (or an empty file to make one in).
Check CheckSave(sqlite3* db) {
  std::string check;
  std::string version;
  std::string tableCount;
  std::string schema;
  for (auto [sql, out] :
       {std::pair{"PRAGMA quick_check", &check}, std::pair{"PRAGMA user_version", &version},
        std::pair{"SELECT count(*) FROM sqlite_schema", &tableCount},
        std::pair{"SELECT sql FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'", &schema}}) {
    if (const int rc = QueryOne(db, sql, *out); rc != SQLITE_OK) return Failure(db, rc);
  }
  if (check != "ok") return {Verdict::BadFile, "integrity check failed: " + ShownText(check)};
  const bool fresh = version == "0" && tableCount == "0";
  if (!fresh && (version != kSchemaVersion || schema != kCreateTable)) {
    return {Verdict::BadFile, "not a save file of this game (schema version " + version + ")"};
  }
  return {Verdict::Opened, "", fresh};
}

// A save made by this program is private to the user; an empty file is a valid new database.
std::optional<std::string> CreateEmptySave(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0 && errno != EEXIST) return "cannot create it: " + SystemError(errno);
  if (fd >= 0) ::close(fd);
  return std::nullopt;
}

}  // namespace

struct SqlitePrefs::Connection {
  Database db;
  Statement write;
  Statement erase;
  Statement begin;
  Statement commit;
  Statement rollback;
  SaveLock lock;
  std::vector<std::pair<std::string, PrefsValue>> loaded;
};

namespace {

struct Attempt {
  Verdict verdict;
  std::string reason;
  std::unique_ptr<SqlitePrefs::Connection> connection;
};

Attempt Fail(sqlite3* db, int rc) {
  Check failure = Failure(db, rc);
  return {failure.verdict, std::move(failure.reason), nullptr};
}

Attempt TryOpen(const std::string& path) {
  if (auto reason = NotAFile(path)) return {Verdict::BadFile, *reason, nullptr};
  if (auto reason = CreateEmptySave(path)) return {Verdict::Failed, *reason, nullptr};
  // Checked here because SQLite would report a file it may not write as merely read-only.
  const fs::path dir = fs::path(path).parent_path().empty() ? fs::path(".") : fs::path(path).parent_path();
  if (::access(path.c_str(), R_OK | W_OK) != 0)
    return {Verdict::Failed, "cannot read and write it: " + SystemError(errno), nullptr};
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    return {Verdict::Failed, "cannot write in " + ShownText(dir.string()) + ": " + SystemError(errno), nullptr};
  }

  sqlite3* raw = nullptr;
  const int openRc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
  Database db(raw);
  if (openRc != SQLITE_OK) return Fail(db.get(), openRc);

  // Everything is checked before the first write, so a file that is not ours is kept as found;
  // its write-ahead log too, which closing the connection would otherwise delete.
  int keepWal = 1;
  sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keepWal);
  const Check check = CheckSave(db.get());
  if (check.verdict != Verdict::Opened) return {check.verdict, check.reason, nullptr};
  // The file may be written (checked above), so read-only here means a header from a later format.
  if (sqlite3_db_readonly(db.get(), "main") == 1) {
    return {Verdict::BadFile, "unsupported file-format header (this version may only read it)", nullptr};
  }
  keepWal = 0;
  sqlite3_file_control(db.get(), "main", SQLITE_FCNTL_PERSIST_WAL, &keepWal);

  std::string mode;
  if (const int rc = QueryOne(db.get(), "PRAGMA journal_mode = WAL", mode); rc != SQLITE_OK) return Fail(db.get(), rc);
  if (mode != "wal")
    Log::Write("prefs: " + ShownText(path) + " cannot use write-ahead logging, using journal mode " + mode);
  // A commit is in the operating system's hands when it returns, which a killed game cannot undo;
  // a power cut may lose the last commits but leaves the file whole (see docs/decisions.md).
  if (const int rc = sqlite3_exec(db.get(), "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr);
      rc != SQLITE_OK) {
    return Fail(db.get(), rc);
  }
  if (check.fresh) {
    const std::string create =
        "BEGIN; " + std::string(kCreateTable) + "; PRAGMA user_version = " + std::string(kSchemaVersion) + "; COMMIT;";
    if (const int rc = sqlite3_exec(db.get(), create.c_str(), nullptr, nullptr, nullptr); rc != SQLITE_OK) {
      return Fail(db.get(), rc);
    }
  }

  auto connection = std::make_unique<SqlitePrefs::Connection>();
  if (const int rc = ReadRows(db.get(), connection->loaded); rc != SQLITE_OK) return Fail(db.get(), rc);
  for (auto [sql, out] :
       {std::pair{"INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", &connection->write},
        std::pair{"DELETE FROM prefs WHERE key = ?1", &connection->erase},
        std::pair{"BEGIN IMMEDIATE", &connection->begin}, std::pair{"COMMIT", &connection->commit},
        std::pair{"ROLLBACK", &connection->rollback}}) {
    if (const int rc = Prepare(db.get(), sql, *out); rc != SQLITE_OK) return Fail(db.get(), rc);
  }
  connection->db = std::move(db);
  return {Verdict::Opened, "", std::move(connection)};
}

// A file: URI, so that SQLite takes the read-only options; these characters would end the path.
std::string FileUri(const std::string& path, const char* options) {
  std::string uri = "file:";
  for (const char c : fs::absolute(path).string()) {
    if (c == '%' || c == '?' || c == '#') {
      static constexpr char kHex[] = "0123456789ABCDEF";
      uri += '%';
      uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
      uri += kHex[static_cast<unsigned char>(c) & 0xf];
    } else {
      uri += c;
    }
  }
  return uri + "?" + options;
}

}  // namespace

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::string& path) {
  OpenFailure failure = OpenFailure::None;
  return Open(path, failure);
}

std::unique_ptr<SqlitePrefs> SqlitePrefs::Open(const std::string& path, OpenFailure& failure) {
  failure = OpenFailure::Unavailable;
  const fs::path parent = fs::path(path).parent_path();
  if (std::string error; !CreatePrivateDirectories(parent, error)) {
    Log::Write("prefs: cannot create the save directory " + error);
    return nullptr;
  }
  SaveLock lock;
  if (std::string error; (failure = TakeLock(path, lock, error)) != OpenFailure::None) {
    Log::Write("prefs: cannot open save file " + ShownText(path) + ": " + error);
    return nullptr;
  }
  failure = OpenFailure::Unavailable;
  Attempt attempt = TryOpen(path);
  if (attempt.verdict == Verdict::BadFile) {
    std::string error;
    const auto aside = SetAside(path, error);
    if (!aside) {
      Log::Write("prefs: save file " + ShownText(path) + " is unusable (" + attempt.reason +
                 ") and could not be moved aside: " + error);
      return nullptr;
    }
    Log::Write("prefs: save file " + ShownText(path) + " is unusable (" + attempt.reason + "); kept it as " +
               ShownText(*aside) + " and started a fresh save");
    attempt = TryOpen(path);
  }
  if (attempt.verdict != Verdict::Opened) {
    Log::Write("prefs: cannot open save file " + ShownText(path) + " (left as it is): " + attempt.reason);
    return nullptr;
  }
  SyncDirectory(parent.empty() ? fs::path(".") : parent);
  attempt.connection->lock = std::move(lock);
  failure = OpenFailure::None;
  return std::make_unique<SqlitePrefs>(path, std::move(attempt.connection));
}

bool SqlitePrefs::ReadAll(const std::string& path, std::vector<std::pair<std::string, PrefsValue>>& entries,
                          std::string& error) {
  std::error_code ec;
  if (fs::status(path, ec).type() == fs::file_type::not_found) {
    error = "there is no save file at " + ShownText(path);
    return false;
  }
  if (auto reason = NotAFile(path)) {
    error = ShownText(path) + " is not a usable save: " + *reason;
    return false;
  }
  // Without a write-ahead log nothing can change under us, so SQLite need not make its index file.
  const bool hasLog = fs::exists(path + "-wal", ec);
  sqlite3* raw = nullptr;
  const int openRc = sqlite3_open_v2(FileUri(path, hasLog ? "mode=ro" : "mode=ro&immutable=1").c_str(), &raw,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  Database db(raw);
  if (openRc != SQLITE_OK) {
    error = "cannot read " + ShownText(path) + ": " + ErrorText(db.get(), openRc);
    return false;
  }
  const Check check = CheckSave(db.get());
  if (check.verdict != Verdict::Opened) {
    error = (check.verdict == Verdict::BadFile ? ShownText(path) + " is not a usable save: "
                                               : "cannot read " + ShownText(path) + ": ") +
            check.reason;
    return false;
  }
  if (check.fresh) return true;
  if (const int rc = ReadRows(db.get(), entries); rc != SQLITE_OK) {
    error = "cannot read " + ShownText(path) + ": " + ErrorText(db.get(), rc);
    return false;
  }
  return true;
}

SqlitePrefs::SqlitePrefs(std::string savePath, std::unique_ptr<Connection> openConnection)
    : path(std::move(savePath)), connection(std::move(openConnection)) {
  for (auto& [key, value] : connection->loaded) values.emplace(std::move(key), std::move(value));
  connection->loaded.clear();
}

SqlitePrefs::~SqlitePrefs() { Commit(); }

std::optional<PrefsValue> SqlitePrefs::Read(const std::string& key) const {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

void SqlitePrefs::Write(const std::string& key, const PrefsValue& value) {
  const auto found = values.find(key);
  if (found != values.end() && SameValue(found->second, value)) return;
  values.insert_or_assign(key, value);
  pending.insert_or_assign(key, value);
}

void SqlitePrefs::Delete(const std::string& key) {
  if (values.erase(key) == 0) return;
  pending.insert_or_assign(key, std::nullopt);
}

std::vector<std::pair<std::string, PrefsValue>> SqlitePrefs::All() const { return {values.begin(), values.end()}; }

bool SqlitePrefs::Commit() {
  if (pending.empty()) return true;
  const auto put = [this](const std::string& key, const PrefsValue& value) {
    sqlite3_stmt* statement = connection->write.get();
    BindText(statement, 1, key);
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      BindText(statement, 2, "int");
      sqlite3_bind_int(statement, 3, *i);
    } else if (const auto* f = std::get_if<float>(&value)) {
      BindText(statement, 2, "float");
      sqlite3_bind_int64(statement, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
      BindText(statement, 2, "string");
      BindText(statement, 3, std::get<std::string>(value));
    }
    return RunOnce(statement);
  };
  const auto erase = [this](const std::string& key) {
    BindText(connection->erase.get(), 1, key);
    return RunOnce(connection->erase.get());
  };

  bool ok = RunOnce(connection->begin.get());
  for (auto change = pending.begin(); ok && change != pending.end(); ++change) {
    ok = change->second ? put(change->first, *change->second) : erase(change->first);
  }
  if (ok) ok = RunOnce(connection->commit.get());
  if (!ok) {
    const std::string reason = sqlite3_errmsg(connection->db.get());
    if (sqlite3_get_autocommit(connection->db.get()) == 0) RunOnce(connection->rollback.get());
    if (!failing)
      Log::Write("prefs: could not save progress to " + ShownText(path) + ": " + reason + "; trying again every frame");
    failing = true;
    return false;
  }
  if (failing) Log::Write("prefs: progress saved to " + ShownText(path) + " again");
  failing = false;
  pending.clear();
  return true;
}

}  // namespace platform
