// The bot-played session (sweepday_play_session) run as a child process, and what the store
// tests read back from its save.
#pragma once

#include <sys/types.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace crash {

// A started session; its standard output is read line by line.
class PlaySession {
public:
  // `environment`: extra NAME=value settings for the child only.
  PlaySession(const std::string& dataDir, const std::vector<std::string>& arguments,
              const std::vector<std::string>& environment);
  ~PlaySession();
  PlaySession(const PlaySession&) = delete;
  PlaySession& operator=(const PlaySession&) = delete;

  // Every line printed so far, waiting at most `milliseconds` for more (negative: until the end).
  void ReadOutput(int milliseconds);
  void Kill();
  // The wait status once the child has ended.
  int Wait();
  const std::vector<std::string>& lines() const { return lines_; }

private:
  pid_t child_ = -1;
  int fromChild_ = -1;
  std::string partial_;
  std::vector<std::string> lines_;
};

struct Outcome {
  int status = 0;
  std::vector<std::string> lines;
};
// Runs a session to its end.
Outcome RunPlaySession(const std::string& dataDir, const std::vector<std::string>& arguments = {},
                       const std::vector<std::string>& environment = {});

// The JSON after `prefix ` on the last line that starts with it; null when there is none.
nlohmann::json LastLine(const std::vector<std::string>& lines, const std::string& prefix);
// The last `state` line.
nlohmann::json LastState(const std::vector<std::string>& lines);

// The save as --print-save shows it, opened the way a restarted game opens it; null when it
// could not be opened.
nlohmann::json OpenSave(const std::string& dataDir);

// What is wrong with a save's bush records given each bush id's mass; empty when they agree.
std::string BushRecordProblem(const nlohmann::json& save, const nlohmann::json& masses);

}  // namespace crash
