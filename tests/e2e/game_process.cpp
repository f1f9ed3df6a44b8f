/*
 * Runs the program either as a live child on two pipes, so a test can choose each command from the
 * last answer, or as a shell command read to its end, which gives just the exit code and output.
 */
#include "tests/e2e/game_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

namespace e2e {

GameProcess::GameProcess(const std::string& dataDir, const std::string& seed) {
  int toGame[2];
  int fromGame[2];
  if (::pipe(toGame) != 0 || ::pipe(fromGame) != 0) throw std::runtime_error("pipe failed");
  child_ = ::fork();
  // The child puts its pipe ends on standard input and output before it becomes the program. If
  // exec fails, it leaves with 127 through _exit, which skips the cleanup belonging to the parent.
  if (child_ == 0) {
    ::dup2(toGame[0], 0);
    ::dup2(fromGame[1], 1);
    ::close(toGame[1]);
    ::close(fromGame[0]);
    ::execl(SWEEPDAY_BINARY, SWEEPDAY_BINARY, "--headless", "--script", "-", "--data-dir", dataDir.c_str(), "--seed",
            seed.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(toGame[0]);
  ::close(fromGame[1]);
  toGame_ = toGame[1];
  fromGame_ = ::fdopen(fromGame[0], "r");
}

GameProcess::~GameProcess() {
  if (toGame_ >= 0) ::close(toGame_);
  if (fromGame_) std::fclose(fromGame_);
  if (child_ > 0) ::waitpid(child_, nullptr, 0);
}

void GameProcess::Send(const std::string& command) {
  sent_.push_back(command);
  const std::string line = command + "\n";
  if (::write(toGame_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
    throw std::runtime_error("the game stopped reading commands");
}

nlohmann::json GameProcess::State() {
  Send("state");
  std::string line;
  std::array<char, 65536> buffer{};
  // A state line longer than the buffer arrives in pieces, which are joined until the newline that
  // ends the answer.
  while (std::fgets(buffer.data(), buffer.size(), fromGame_)) {
    line += buffer.data();
    if (!line.empty() && line.back() == '\n') return nlohmann::json::parse(line);
  }
  throw std::runtime_error("the game ended without answering state");
}

int GameProcess::Quit() {
  Send("quit");
  ::close(toGame_);
  // Marking the pipe and the child as gone keeps the destructor from closing or waiting a second
  // time.
  toGame_ = -1;
  int status = 0;
  ::waitpid(child_, &status, 0);
  child_ = -1;
  return WEXITSTATUS(status);
}

RunResult RunSweepday(const std::string& args, bool withStderr, const std::string& environment) {
  return RunProgram(SWEEPDAY_BINARY, args, withStderr, environment);
}

RunResult RunProgram(const std::string& program, const std::string& args, bool withStderr,
                     const std::string& environment) {
  // The shell splits this line, so args may hold several arguments. With environment "A=1" it
  // reads "env A=1 program args 2>/dev/null".
  const std::string command = (environment.empty() ? "" : "env " + environment + " ") + program + " " + args +
                              (withStderr ? " 2>&1" : " 2>/dev/null");
  FILE* pipe = ::popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer{};
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  return {WEXITSTATUS(status), out};
}

}  // namespace e2e
