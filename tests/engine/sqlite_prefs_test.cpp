/*
 * Exercises a key-value save store kept in an SQLite file, in a real temporary directory: values
 * are written, the store is closed or its process killed, and the file is opened again to see what
 * lasted. Steps that would disturb the test runner, such as changing the user, limiting file sizes
 * or dying by SIGKILL, happen in a forked child that reports through its exit code or a pipe. A
 * store holds its save exclusively, so it must be destroyed before the same path is opened as a
 * store again. The log is shared by the whole process and is cleared where a test counts or
 * searches its lines.
 */
#include "engine/sqlite_prefs.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <random>

#include "platform/log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Same type and, for floats, the same bits, so -0.0 does not pass for 0.0.
bool SameValue(const PrefsValue& a, const PrefsValue& b) {
  // Comes first so that std::get<float>(b) below cannot throw on a value of another type.
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a)) {
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  return a == b;
}

// A file that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void OverwriteAt(const std::string& path, std::streamoff offset, const std::string& bytes) {
  // Opening for reading as well keeps the rest of the file; with out alone the stream would
  // truncate it first.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(offset);
  file << bytes;
}

std::string Garbage(std::size_t size, unsigned seed) {
  // The standard fixes the output of mt19937, so the same seed gives the same bytes again. The
  // test of bad files relies on this when it builds the expected log a second time.
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

bool LogHas(const std::string& part) {
  const auto& lines = Log::Lines();
  return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(part) != line.npos; });
}

// A forked child that is killed and reaped however the test ends.
class Child {
public:
  // Takes over the pid of a fork and reaps it once. Wait sets pid to -1, which tells the
  // destructor that nothing is left to kill; a signal sent after reaping could hit a stranger that
  // was given the same number.
  explicit Child(pid_t child) : pid(child) {}
  ~Child() {
    if (pid > 0) Kill();
  }
  int Kill() {
    ::kill(pid, SIGKILL);
    return Wait();
  }
  // Blocks until the child ends and returns the raw wait status, to be taken apart with WIFEXITED,
  // WEXITSTATUS or WTERMSIG.
  int Wait() {
    int status = 0;
    ::waitpid(pid, &status, 0);
    pid = -1;
    return status;
  }

private:
  pid_t pid;
};

class SqlitePrefsTest : public testing::Test {
protected:
  void SetUp() override {
    // mkdtemp replaces the X characters in place, which is why it gets the string's own buffer.
    std::string pattern = testing::TempDir() + "prefs_XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir = pattern;
    // The save directory is not created here, so Open has to make it.
    path = (dir / "save" / "progress.db").string();
    Log::Clear();
  }
  void TearDown() override { fs::remove_all(dir); }

  std::unique_ptr<SqlitePrefs> OpenStore() {
    auto store = SqlitePrefs::Open(path);
    EXPECT_NE(store, nullptr);
    return store;
  }

  fs::path dir;
  std::string path;
};

TEST_F(SqlitePrefsTest, ValuesSurviveReopenBitForBit) {
  const std::vector<std::pair<std::string, PrefsValue>> entries = {
      {"int max", std::numeric_limits<std::int32_t>::max()},
      {"int min", std::numeric_limits<std::int32_t>::min()},
      {"int minus one", std::int32_t{-1}},
      {"float minus zero", -0.0f},
      {"float smallest denormal", std::numeric_limits<float>::denorm_min()},
      {"float smallest normal", FLT_MIN},
      {"float max", FLT_MAX},
      {"float lowest", -FLT_MAX},
      {"float infinity", -std::numeric_limits<float>::infinity()},
      {"float third", 1.0f / 3.0f},
      {"string empty", std::string()},
      {"string with nul", std::string("a\0b", 3)},
      {"string utf8", std::string("Ünïcødé ✓")},
      {"string quotes", std::string("it's \"quoted\"; --")},
      {"string long", std::string(100000, 'x')},
      {"money", std::int32_t{1}},
      {"Money", std::int32_t{2}},
  };
  {
    // The end of this block destroys the store. No Commit is called, so the destructor must both
    // write the pending values and release the save for the next open.
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    for (const auto& [key, value] : entries) store->Write(key, value);
  }
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  for (const auto& [key, value] : entries) {
    const auto read = store->Read(key);
    ASSERT_TRUE(read.has_value()) << key;
    EXPECT_TRUE(SameValue(*read, value)) << key << ": " << testing::PrintToString(*read);
  }
  std::vector<std::string> keys;
  for (const auto& [key, value] : store->All()) keys.push_back(key);
  std::vector<std::string> expected;
  for (const auto& [key, value] : entries) expected.push_back(key);
  // Just the expected keys are sorted: All itself must return them in byte order, where Money
  // comes before every lower-case key and is a different key from money.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(keys, expected);
}

TEST_F(SqlitePrefsTest, OverwriteAndDeleteSurviveReopen) {
  {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->Write("pumpIndex", std::int32_t{3});
    // Changes the type as well as the value, so a type left over from the first write would show
    // on reading.
    store->Write("pumpIndex", std::string("3"));
    store->Write("bushhadclean", std::string("1/"));
    store->Delete("bushhadclean");
    // Deleting an unknown key is no error; the empty log checked at the end shows that nothing was
    // reported.
    store->Delete("never written");
  }
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->Read("pumpIndex"), PrefsValue(std::string("3")));
  EXPECT_EQ(store->Read("bushhadclean"), std::nullopt);
  EXPECT_EQ(store->All().size(), 1u);
  EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(SqlitePrefsTest, BadFileIsKeptAsideAndReplacedByFreshStore) {
  // A sound SQLite file with a table of someone else's, so the store has to notice that the
  // contents are not its own.
  const auto foreignDatabase = [](const std::string& target) {
    sqlite3* db = nullptr;
    sqlite3_open(target.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores(name TEXT, points INTEGER); INSERT INTO scores VALUES('a', 1);", nullptr,
                 nullptr, nullptr);
    sqlite3_close(db);
  };
  const auto damagedPages = [](const std::string& target) {
    {
      auto store = SqlitePrefs::Open(target);
      // About 60,000 characters in all, so the 12,288 garbage bytes laid down from offset 4096
      // fall well inside the file, while the header at its start stays whole.
      for (int i = 0; i < 200; ++i) store->Write("key" + std::to_string(i), std::string(300, 'v'));
    }
    OverwriteAt(target, 4096, Garbage(3 * 4096, 2));
  };
  const auto savedGame = [](const std::string& target) {
    auto store = SqlitePrefs::Open(target);
    store->Write("money", std::int32_t{250});
  };
  // Bytes 18 and 19 of the header are the file format versions for writing and for reading.
  const auto laterFormat = [savedGame](int offset) {
    return [savedGame, offset](const std::string& target) {
      savedGame(target);
      // SQLite knows the values 1 and 2 for these bytes, so 3 makes it treat the file as newer
      // than itself.
      OverwriteAt(target, offset, std::string(1, '\x03'));
    };
  };
  const std::pair<const char*, std::function<void(const std::string&)>> corruptions[] = {
      {"a format this version may only read", laterFormat(18)},
      {"a format this version cannot read", laterFormat(19)},
      {"a -shm that is a directory",
       [savedGame](const std::string& target) {
         savedGame(target);
         // SQLite keeps the index of its write-ahead log in a file of this name. A directory in
         // its place blocks the open although the main file is sound.
         fs::create_directory(target + "-shm");
       }},
      {"garbage bytes with a stray log",
       [](const std::string& target) {
         WriteFile(target, Garbage(4096, 1));
         WriteFile(target + "-wal", Garbage(1000, 3));
       }},
      {"another program's database", foreignDatabase},
      {"damaged pages", damagedPages},
  };

  // Some of the corruptions write the file without going through Open, so its directory must exist
  // beforehand.
  fs::create_directories(fs::path(path).parent_path());
  std::vector<std::string> badFiles;
  for (const auto& [name, corrupt] : corruptions) {
    SCOPED_TRACE(name);
    // The .corrupt-N files of earlier rounds are left in place, so each round has to find the next
    // free number. remove_all also copes with a -shm that is a directory.
    for (const char* suffix : {"", "-wal", "-shm"}) fs::remove_all(path + suffix);
    corrupt(path);
    badFiles.push_back(ReadFile(path));
    // Preparing a bad file may open a store too; from here on just the open under test is logged.
    Log::Clear();

    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    EXPECT_TRUE(store->All().empty());
    // badFiles already holds this round's file, so its size is the number expected: 1 in the first
    // round, 6 in the last.
    const std::string aside = path + ".corrupt-" + std::to_string(badFiles.size());
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(LogHas("save file " + path + " is unusable")) << testing::PrintToString(Log::Lines());
    EXPECT_TRUE(LogHas("kept it as " + aside)) << testing::PrintToString(Log::Lines());
    store->Write("money", std::int32_t{9});
    store.reset();
    EXPECT_EQ(OpenStore()->Read("money"), PrefsValue(std::int32_t{9}));
  }
  // Compared after the last round, so that a later round overwriting an earlier file would be
  // noticed. The plain == keeps binary contents out of the failure message.
  for (std::size_t n = 1; n <= badFiles.size(); ++n) {
    EXPECT_TRUE(ReadFile(path + ".corrupt-" + std::to_string(n)) == badFiles[n - 1]) << "aside " << n << " changed";
  }
  // The numbers follow the order of the table: the stray log is its fourth case and the -shm
  // directory its third. Reordering the table means changing them.
  EXPECT_TRUE(ReadFile(path + ".corrupt-4-wal") == Garbage(1000, 3)) << "stray log not kept aside";
  EXPECT_TRUE(fs::is_directory(path + ".corrupt-3-shm"));
}

TEST_F(SqlitePrefsTest, SaveOutOfReachIsLeftUntouched) {
  {
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    store->Write("money", std::int32_t{250});
  }
  const std::string before = ReadFile(path);
  // Permissions do not bind root, so the check runs as an ordinary user in a child.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  // The child leaves through _exit on every path. Returning would run TearDown in it and delete
  // the directory the parent still needs. Codes 10 to 13 tell which step failed.
  if (pid == 0) {
    if (::geteuid() == 0) {
      for (const auto& entry : fs::recursive_directory_iterator(dir)) ::chown(entry.path().c_str(), 65534, 65534);
      // The iterator above does not visit dir itself, so it is handed over here. The group changes
      // before the user, because after giving up root the child could no longer change it.
      if (::chown(dir.c_str(), 65534, 65534) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(10);
    }
    ::chmod(path.c_str(), 0200);
    // Mode 0200 lets the owner write the file but not read it. That says nothing about its
    // contents, so the store must report it as unavailable and not move it aside as damaged.
    SqlitePrefs::OpenFailure failure = SqlitePrefs::OpenFailure::None;
    if (SqlitePrefs::Open(path, failure) != nullptr) ::_exit(11);
    if (failure != SqlitePrefs::OpenFailure::Unavailable) ::_exit(12);
    if (!LogHas("(left as it is): cannot read and write it: Permission denied")) ::_exit(13);
    ::_exit(0);
  }
  const int status = Child(pid).Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "child crashed, status " << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ::chmod(path.c_str(), 0600);
  EXPECT_TRUE(ReadFile(path) == before) << "the save was changed";
  EXPECT_FALSE(fs::exists(path + ".corrupt-1"));
}

TEST_F(SqlitePrefsTest, NewSaveIsPrivateToTheUser) {
  // A umask of 0 takes nothing away from the modes asked for, so the permissions found below are
  // the store's own doing.
  const mode_t umask = ::umask(0);
  auto store = OpenStore();
  ::umask(umask);
  ASSERT_NE(store, nullptr);
  // The store stays open with a commit made, because SQLite normally removes -wal and -shm when
  // the last connection closes.
  store->Write("money", std::int32_t{1});
  ASSERT_TRUE(store->Commit());
  const auto mode = [](const std::string& file) { return fs::status(file).permissions() & fs::perms::all; };
  EXPECT_EQ(mode(fs::path(path).parent_path().string()), fs::perms::owner_all);
  for (const char* suffix : {"", "-wal", "-shm", ".lock"}) {
    EXPECT_EQ(mode(path + suffix), fs::perms::owner_read | fs::perms::owner_write) << suffix;
  }
}

TEST_F(SqlitePrefsTest, NoStoreWhenDirectoryCannotBeCreated) {
  // A plain file where a directory is needed stops root too, which permissions would not.
  WriteFile((dir / "blocker").string(), "a file where the directory should be");
  EXPECT_EQ(SqlitePrefs::Open((dir / "blocker" / "progress.db").string()), nullptr);
  EXPECT_TRUE(LogHas("cannot create the save directory")) << testing::PrintToString(Log::Lines());
}

TEST_F(SqlitePrefsTest, SecondOpenIsRefusedWhileTheFirstHoldsTheSave) {
  auto first = OpenStore();
  ASSERT_NE(first, nullptr);
  first->Write("money", std::int32_t{3});
  ASSERT_TRUE(first->Commit());
  Log::Clear();

  SqlitePrefs::OpenFailure failure = SqlitePrefs::OpenFailure::None;
  EXPECT_EQ(SqlitePrefs::Open(path, failure), nullptr);
  EXPECT_EQ(failure, SqlitePrefs::OpenFailure::InUse);
  EXPECT_TRUE(LogHas("another running copy of the game is using it")) << testing::PrintToString(Log::Lines());
  EXPECT_FALSE(fs::exists(path + ".corrupt-1"));

  // Destroying the first store must release the save, and the value read afterwards shows that the
  // refused open changed nothing.
  first.reset();
  auto second = OpenStore();
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->Read("money"), PrefsValue(std::int32_t{3}));
}

TEST_F(SqlitePrefsTest, ReadsSeeTheFramesWritesBeforeTheyAreCommitted) {
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  store->Write("money", std::int32_t{1});
  ASSERT_TRUE(store->Commit());
  // These four operations stay pending, and Read and All must see them laid over the committed
  // value. A key deleted and written again within the frame counts once, with its latest value 7.
  store->Write("money", std::int32_t{2});
  store->Write("bushhadclean", std::string("4/"));
  store->Delete("money");
  store->Write("money", std::int32_t{7});
  EXPECT_EQ(store->Read("money"), PrefsValue(std::int32_t{7}));
  EXPECT_EQ(store->All().size(), 2u);

  std::vector<std::pair<std::string, PrefsValue>> onFile;
  std::string error;
  // Reads the file by its path while the store is still open, and so sees just what the one Commit
  // put there.
  ASSERT_TRUE(SqlitePrefs::ReadAll(path, onFile, error)) << error;
  EXPECT_EQ(onFile, (std::vector<std::pair<std::string, PrefsValue>>{{"money", std::int32_t{1}}}))
      << "nothing of an uncommitted frame reaches the file";
}

// Exit codes of the child in the failing-commit test.
enum CommitFailureResult { kCommitFailureOk, kNoStore, kCommitSucceeded, kNotLoggedOnce, kWriteNotVisible, kNoRetry };

TEST_F(SqlitePrefsTest, FailedCommitIsLoggedOnceAndRetriedUntilItLands) {
  // The file size limit stands in for a full disk; it is set in a child so the test runner is not affected.
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ would kill the child by default. With it ignored, a write beyond the limit fails
    // with an error that the store can handle.
    auto store = SqlitePrefs::Open(path);
    if (!store) ::_exit(kNoStore);
    store->Write("money", std::int32_t{5});
    store->Commit();
    const auto countFailures = [] {
      const auto& lines = Log::Lines();
      return std::count_if(lines.begin(), lines.end(),
                           [](const std::string& line) { return line.find("could not save progress") != line.npos; });
    };
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Just the soft limit is lowered, so the child may raise it again up to the unchanged hard
    // limit without being root.
    const rlimit full = limit;
    limit.rlim_cur = 256 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    Log::Clear();
    // 1,048,576 characters against a limit of 262,144 bytes, so this commit cannot fit.
    store->Write("money", std::string(1 << 20, 'x'));
    store->Write("screw", std::int32_t{1});
    if (store->Commit()) ::_exit(kCommitSucceeded);
    // The second failure must add its write to the ones already held back, but no second line to
    // the log.
    store->Write("mass", 2.5f);
    if (store->Commit()) ::_exit(kCommitSucceeded);
    if (countFailures() != 1) ::_exit(kNotLoggedOnce);
    if (store->Read("money") != PrefsValue(std::string(1 << 20, 'x'))) ::_exit(kWriteNotVisible);
    ::setrlimit(RLIMIT_FSIZE, &full);
    // No new writes since the failures: with the limit lifted, this Commit has to carry the three
    // kept ones and log once more that saving works.
    if (!store->Commit() || !LogHas("progress saved to " + path + " again")) ::_exit(kNoRetry);
    ::_exit(kCommitFailureOk);
  }
  const int status = Child(pid).Wait();
  ASSERT_TRUE(WIFEXITED(status)) << "child crashed, status " << status;
  EXPECT_EQ(WEXITSTATUS(status), kCommitFailureOk);
  // The child left without destroying its store, so this open also shows that the hold on the save
  // ended with the process.
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->Read("money"), PrefsValue(std::string(1 << 20, 'x')));
  EXPECT_EQ(store->Read("screw"), PrefsValue(std::int32_t{1}));
  EXPECT_EQ(store->Read("mass"), PrefsValue(2.5f));
}

std::string KeyFor(std::int32_t i) { return "key" + std::to_string(i); }

// Follows from the frame number alone, so the parent can check a frame without being told its
// value. The type changes in turn: 3 gives the integer 21, 4 the float 4.25 and 5 the string
// "value 5".
PrefsValue ValueFor(std::int32_t i) {
  switch (i % 3) {
    case 0:
      return i * 7;
    case 1:
      return static_cast<float>(i) + 0.25f;
    default:
      return "value " + std::to_string(i);
  }
}

// Commits one key and "last" per frame until killed, reporting each frame to `ackFd` once its
// commit has returned.
[[noreturn]] void WriteUntilKilled(const std::string& path, int ackFd) {
  auto store = SqlitePrefs::Open(path);
  if (!store) ::_exit(1);
  for (std::int32_t i = 0;; ++i) {
    store->Write(KeyFor(i), ValueFor(i));
    // Goes into the same commit as the key, so after a kill a frame must show both of them or
    // neither.
    store->Write("last", i);
    if (!store->Commit()) ::_exit(3);
    // A pipe takes so small a write in one piece, so the reader gets whole numbers even if the
    // kill comes right after.
    if (::write(ackFd, &i, sizeof i) != sizeof i) ::_exit(2);
  }
}

TEST_F(SqlitePrefsTest, CommittedFramesSurviveKillWhole) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string roundPath = (dir / ("round" + std::to_string(round)) / "progress.db").string();
    const auto delay = std::chrono::milliseconds(std::uniform_int_distribution(3, 100)(random));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      ::close(fds[0]);
      WriteUntilKilled(roundPath, fds[1]);
    }
    ::close(fds[1]);
    // The parent's copy of the write end is closed by now. Were it open, the reads after the kill
    // would wait forever instead of meeting the end of the pipe.
    Child child(pid);

    std::vector<std::int32_t> acked;
    std::int32_t ack = 0;
    // The delay starts once the child is writing, so every round kills it mid-stream.
    if (::read(fds[0], &ack, sizeof ack) == sizeof ack) acked.push_back(ack);
    const auto deadline = std::chrono::steady_clock::now() + delay;
    for (auto now = std::chrono::steady_clock::now(); !acked.empty() && now < deadline;
         now = std::chrono::steady_clock::now()) {
      pollfd ready{fds[0], POLLIN, 0};
      // The cast rounds down, so poll gets one millisecond more: with 0.4 ms left it waits 1 ms
      // instead of returning at once and spinning.
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
      if (::poll(&ready, 1, static_cast<int>(left) + 1) > 0 && ::read(fds[0], &ack, sizeof ack) == sizeof ack) {
        acked.push_back(ack);
      }
    }
    // Acknowledgements can still lie in the pipe when the child dies. The loop below collects
    // them, as those frames were reported as committed too.
    const int status = child.Kill();
    while (::read(fds[0], &ack, sizeof ack) == sizeof ack) acked.push_back(ack);
    ::close(fds[0]);
    ASSERT_FALSE(acked.empty()) << "the writer never acknowledged a write";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended early, status " << status;

    auto store = SqlitePrefs::Open(roundPath);
    ASSERT_NE(store, nullptr);
    for (const std::int32_t i : acked) {
      const auto read = store->Read(KeyFor(i));
      ASSERT_TRUE(read.has_value() && SameValue(*read, ValueFor(i))) << "lost acknowledged write " << i;
    }
    const auto last = store->Read("last");
    ASSERT_TRUE(last.has_value());
    const std::int32_t lastFrame = std::get<std::int32_t>(*last);
    // The kill may fall between a commit and its acknowledgement, so last can be ahead: with 41
    // acknowledged and last at 42, key42 must exist and key43 must not.
    EXPECT_GE(lastFrame, acked.back());
    EXPECT_TRUE(store->Read(KeyFor(lastFrame)).has_value()) << "frame " << lastFrame << " reached the file in part";
    EXPECT_FALSE(store->Read(KeyFor(lastFrame + 1)).has_value())
        << "frame " << lastFrame + 1 << " reached the file in part";
  }
}

}  // namespace
}  // namespace platform
