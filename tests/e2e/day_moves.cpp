/*
 * Each move picks positions out of a state line, sends them as walkto commands and returns a state
 * read afterwards, since Send itself brings nothing back.
 */
#include "tests/e2e/day_moves.h"

#include <string>

#include "tests/e2e/script_moves.h"

namespace e2e {
namespace {

std::string WalkToXz(float x, float z) { return "walkto " + std::to_string(x) + " " + std::to_string(z); }

}  // namespace

// request counts from 1 while the JSON array counts from 0: request 1 reads element 0.
bool Achieved(const nlohmann::json& state, int request) {
  return state["requests"][request - 1]["checked"].get<int>() == 1;
}

nlohmann::json TakeEveryScrew(GameProcess& game) {
  const nlohmann::json start = game.State();
  for (const auto& screw : start["mapScrews"]["lying"]) game.Send(WalkToXz(screw[0], screw[1]));
  game.Send("wait 1");
  return game.State();
}

nlohmann::json CleanUntil(GameProcess& game, const std::function<bool(const nlohmann::json&)>& done) {
  nlohmann::json state = game.State();
  // The cap of 400 moves ends a run whose condition never comes true, so the returned state may
  // not satisfy done and the caller has to check it.
  for (int move = 0; move < 400 && !done(state); ++move) {
    if (state["full"].get<bool>()) {
      game.Send(WalkTo(state["cartZone"]));
      game.Send("wait 1");
    } else {
      const std::string next = WalkToNearestCleanable(state);
      if (next.empty()) break;
      game.Send(next);
    }
    state = game.State();
  }
  return state;
}

// Just short of the client's middle, inside its talking range.
nlohmann::json VisitClient(GameProcess& game) {
  const nlohmann::json client = game.State()["client"];
  game.Send(WalkToXz(client["x"].get<float>() * 0.8f, client["z"].get<float>() * 0.8f));
  game.Send("wait 1");
  return game.State();
}

nlohmann::json LeaveClient(GameProcess& game) {
  game.Send("walkto 0 0");
  game.Send("wait 1");
  return game.State();
}

}  // namespace e2e
