// GameProcess: the sweepday program run headless in a child process, driven line by line
// through its standard input, as a bug reporter or balance script would.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace e2e {

class GameProcess {
public:
  explicit GameProcess(const std::string& dataDir, const std::string& seed = "1");
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  void Send(const std::string& command);
  // Sends `state` and reads the answer.
  nlohmann::json State();
  // Sends `quit` and returns the exit code.
  int Quit();
  // Every command sent so far, in order: replayed as a script, it plays the same run.
  const std::vector<std::string>& sent() const { return sent_; }

private:
  pid_t child_ = -1;
  int toGame_ = -1;
  std::FILE* fromGame_ = nullptr;
  std::vector<std::string> sent_;
};

// Runs sweepday with the arguments to completion; stdout, and stderr when asked. environment
// ("NAME=value ...") is set for the program only.
struct RunResult {
  int exitCode;
  std::string out;
};
RunResult RunSweepday(const std::string& args, bool withStderr = false, const std::string& environment = "");
// The same for another copy of the program.
RunResult RunProgram(const std::string& program, const std::string& args, bool withStderr = false,
                     const std::string& environment = "");

}  // namespace e2e
