// The JSON description of a running game printed by the script command `state`: the line as
// text, or its values as a tree for a reader in the program (the autopilot, tests, benchmarks).
#pragma once

#include <nlohmann/json.hpp>

#include <string>

#include "app/state/json_out.h"
#include "app/state/state_lookups.h"
#include "engine/world.h"

namespace app {

// Groups of fields a reader that does not use them may leave out of the tree.
enum class StatePart : unsigned {
  Pump = 1u << 0,
  Budget = 1u << 1,
  Camera = 1u << 2,
  Gauges = 1u << 3,
  Offer = 1u << 4,
  Vacuum = 1u << 5,
  Tutorial = 1u << 6,
  Settings = 1u << 7,
  Guide = 1u << 8,
};

class StateParts {
public:
  static StateParts All() { return StateParts(); }
  StateParts Without(StatePart part) const {
    StateParts parts = *this;
    parts.left_ |= static_cast<unsigned>(part);
    return parts;
  }
  bool Has(StatePart part) const { return (left_ & static_cast<unsigned>(part)) == 0; }

private:
  unsigned left_ = 0;
};

// Keeps what it found in the scene (StateLookups) from one line to the next; hold one per world.
class StateReader {
public:
  // The whole line, as `state` prints it.
  const std::string& Line(platform::World& world);
  nlohmann::json Read(platform::World& world, StateParts parts = StateParts::All());

private:
  StateLookups lookups_;
  JsonText text_;
};

// One line's values read afresh, for callers that read it once.
nlohmann::json GameState(platform::World& world);

// What the state's parts are written from.
struct StateSources {
  platform::World& world;
  const StateLookups& found;
  StateParts parts;
};

void WriteGameState(const StateSources& from, JsonOut& out);

}  // namespace app
