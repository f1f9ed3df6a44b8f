// Script commands of the headless runner and the windowed game, one per line:
//   stick H V SECONDS   hold the joystick, then release it
//   wait SECONDS        let the game run
//   walkto X Z          steer straight toward a world point until within 0.5 units
//   tap NAME            a finger tap at the centre of the UI object NAME
//   state               print one JSON line describing the game
//   ads OUTCOME         what the coming rewarded videos do (see ads_command.h)
//   quit                close the game as a player would
// Blank lines and lines starting with # are ignored. Joystick axes are held to -1 … 1;
// durations run from 0 to kMaxScriptSeconds and points lie within kMaxScriptCoordinate.
#pragma once

#include <cstddef>
#include <string>
#include <variant>

#include "app/script/ads_command.h"

namespace app {

inline constexpr std::size_t kMaxScriptLine = 1000;
inline constexpr float kMaxScriptSeconds = 3600;
inline constexpr float kMaxScriptCoordinate = 10000;

struct StickCommand {
  float h, v, seconds;
};
struct WaitCommand {
  float seconds;
};
struct WalkToCommand {
  float x, z;
};
struct TapCommand {
  std::string name;
};
struct StateCommand {};
struct QuitCommand {};
struct NoCommand {};

using Command = std::variant<NoCommand, StickCommand, WaitCommand, WalkToCommand, TapCommand, StateCommand, QuitCommand,
                             AdsCommand>;

struct ParsedLine {
  Command command;
  std::string error;  // empty when the line is good
};

ParsedLine ParseScriptLine(const std::string& line);

}  // namespace app
