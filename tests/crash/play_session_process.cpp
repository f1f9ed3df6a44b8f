/*
 * Runs the bot-played session as a child process and turns its printed lines and the save it
 * leaves into JSON that tests can compare. The constructor forks the child with its standard
 * output on a pipe, ReadOutput cuts the bytes from that pipe into whole lines, and Wait reaps the
 * child and then drains what is left, so lines() is complete only after Wait. The free functions
 * work on those lines or reopen the save once the child no longer runs.
 */
#include "tests/crash/play_session_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <sstream>
#include <stdexcept>

#include "engine/data_dir.h"
#include "engine/save_dump.h"
#include "engine/sqlite_prefs.h"

namespace crash {

PlaySession::PlaySession(const std::string& dataDir, const std::vector<std::string>& arguments,
                         const std::vector<std::string>& environment) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("pipe failed");
  std::vector<std::string> args = {SWEEPDAY_PLAY_SESSION, "--data-dir", dataDir};
  args.insert(args.end(), arguments.begin(), arguments.end());
  child_ = ::fork();
  if (child_ < 0) throw std::runtime_error("fork failed");
  if (child_ == 0) {
    ::dup2(fds[1], 1);
    // The game's log lines would only bury the test's own messages.
    const int null = ::open("/dev/null", O_WRONLY);
    ::dup2(null, 2);
    ::close(fds[0]);
    ::close(fds[1]);
    // putenv keeps the pointer it is given, so the strings must stay in place until execv copies
    // the environment.
    for (const std::string& setting : environment) ::putenv(const_cast<char*>(setting.c_str()));
    std::vector<char*> argv;
    // These pointers lead into args, which therefore must not change before execv; the null
    // pointer added below ends the list.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(fds[1]);
  // With the parent's write end closed, read returns 0 once the child is gone; left open,
  // ReadOutput(-1) would wait forever.
  fromChild_ = fds[0];
}

// A test that stops early still leaves no running child or zombie. After Wait child_ is -1, so
// this step is skipped.
PlaySession::~PlaySession() {
  if (child_ > 0) {
    Kill();
    Wait();
  }
  if (fromChild_ >= 0) ::close(fromChild_);
}

void PlaySession::ReadOutput(int milliseconds) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
  char buffer[65536];
  while (fromChild_ >= 0) {
    // A negative timeout makes poll wait without limit.
    int wait = -1;
    if (milliseconds >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
      if (left <= 0) return;
      wait = static_cast<int>(left);
    }
    pollfd ready{fromChild_, POLLIN, 0};
    if (::poll(&ready, 1, wait) <= 0) return;
    const ssize_t n = ::read(fromChild_, buffer, sizeof buffer);
    if (n <= 0) {
      ::close(fromChild_);
      // Later calls see the negative descriptor and return at once, as does the destructor's
      // close.
      fromChild_ = -1;
      return;
    }
    partial_.append(buffer, static_cast<std::size_t>(n));
    // A read can end in the middle of a line: "a\nb\nsta" adds "a" and "b" and keeps "sta" for the
    // next read. A last line cut off by a kill stays in partial_ and is never parsed.
    for (std::size_t end; (end = partial_.find('\n')) != std::string::npos; partial_.erase(0, end + 1)) {
      lines_.push_back(partial_.substr(0, end));
    }
  }
}

// Call this only before Wait: child_ is -1 afterwards, and kill takes -1 to mean every process it
// may signal.
void PlaySession::Kill() { ::kill(child_, SIGKILL); }

int PlaySession::Wait() {
  int status = 0;
  ::waitpid(child_, &status, 0);
  child_ = -1;
  // Whatever the child printed before it ended is still in the pipe.
  ReadOutput(-1);
  return status;
}

Outcome RunPlaySession(const std::string& dataDir, const std::vector<std::string>& arguments,
                       const std::vector<std::string>& environment) {
  PlaySession session(dataDir, arguments, environment);
  // Reading to the end comes before waiting, since a child blocked on a full pipe would never
  // exit.
  session.ReadOutput(-1);
  const int status = session.Wait();
  return {status, session.lines()};
}

nlohmann::json LastLine(const std::vector<std::string>& lines, const std::string& prefix) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    if (line->rfind(prefix + " ", 0) == 0) return nlohmann::json::parse(line->substr(prefix.size() + 1));
  }
  return nullptr;
}

nlohmann::json LastState(const std::vector<std::string>& lines) {
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    // A state line is bare JSON, while the masses and done lines start with a word, so the opening
    // brace tells them apart.
    if (!line->empty() && line->front() == '{') return nlohmann::json::parse(*line);
  }
  return nullptr;
}

nlohmann::json OpenSave(const std::string& dataDir) {
  auto store = platform::SqlitePrefs::Open(platform::SaveFilePath(dataDir));
  if (!store) return nullptr;
  return nlohmann::json::parse(platform::DumpSaveAsJson(*store));
}

namespace {

// A key that was never written counts as 0, which suits a save killed before its first write.
int IntValue(const nlohmann::json& save, const char* key) {
  return save.contains(key) ? save[key]["value"].get<int>() : 0;
}

}  // namespace

// The record is a list of ids, each followed by a slash. With masses 3:2 and 7:5, the record
// "3/7/" needs totalbushhadclean 2 and totalmassbush 7; an empty record needs 0 for both.
std::string BushRecordProblem(const nlohmann::json& save, const nlohmann::json& masses) {
  const std::string record = save.contains("bushhadclean") ? save["bushhadclean"]["value"].get<std::string>() : "";
  std::set<std::string> ids;
  int mass = 0;
  std::istringstream pieces(record);
  for (std::string id; std::getline(pieces, id, '/');) {
    if (!masses.contains(id)) return "\"bushhadclean\" holds '" + id + "', not a bush of the map: " + record;
    if (!ids.insert(id).second) return "bush " + id + " is recorded twice: " + record;
    mass += masses[id].get<int>();
  }
  // getline yields the same pieces for "3/7" and "3/7/", so the closing slash needs a check of its
  // own.
  if (!record.empty() && record.back() != '/') return "\"bushhadclean\" does not end with '/': " + record;
  const int count = IntValue(save, "totalbushhadclean");
  if (count != static_cast<int>(ids.size())) {
    return "\"totalbushhadclean\" is " + std::to_string(count) + " but " + std::to_string(ids.size()) +
           " bushes are recorded";
  }
  if (const int total = IntValue(save, "totalmassbush"); total != mass) {
    return "\"totalmassbush\" is " + std::to_string(total) + " but the recorded bushes weigh " + std::to_string(mass);
  }
  return "";
}

}  // namespace crash
