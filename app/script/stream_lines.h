// LinesTo: a script runner's line output onto a stream, each line flushed as it is written
// (a test or tool reads the headless game's output line by line as it plays).
#pragma once

#include <ostream>
#include <string>

#include "app/script/script_runner.h"

namespace app {

inline ScriptRunner::LineOut LinesTo(std::ostream& stream) {
  return [&stream](const std::string& line) { stream << line << std::endl; };
}

}  // namespace app
