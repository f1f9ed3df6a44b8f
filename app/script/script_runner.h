// ScriptRunner: plays a script of commands against a running game, one frame at a time,
// so the same runner drives the headless game and the window. Errors name the line.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/script/script.h"
#include "app/session/game_session.h"
#include "app/state/game_state.h"

namespace app {

class ScriptRunner {
public:
  using LineSource = std::function<std::optional<std::string>()>;
  // Takes each whole line the runner prints (state lines to out, errors to err); a stream's
  // comes from LinesTo (stream_lines.h). No stream here: the browser build has no iostreams.
  using LineOut = std::function<void(const std::string& line)>;
  ScriptRunner(LineSource source, const std::string& sourceName, LineOut out, LineOut err);

  // For a source that never ends (the browser page's command entry point): no line from it
  // means none yet, and the game goes on until a quit.
  void SetOpenEnded() { openEnded_ = true; }
  // Runs the commands that take no time and sets the joystick for the coming frame.
  void BeforeFrame(GameSession& session);
  bool finished() const { return finished_; }
  // 0 after quit or the end of the script; 1 when a command failed; 2 for a bad script.
  int exitCode() const { return exitCode_; }

private:
  bool ContinueActive(GameSession& session);
  void Run(const Command& command, GameSession& session);
  void Fail(int code, const std::string& message);
  void PrintState(GameSession& session);

  LineSource source_;
  std::string sourceName_;
  LineOut out_;
  LineOut err_;
  StateReader state_;
  int lineNumber_ = 0;
  std::optional<Command> active_;
  double activeStart_ = 0;
  bool openEnded_ = false;
  bool finished_ = false;
  int exitCode_ = 0;
};

}  // namespace app
