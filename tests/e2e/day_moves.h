// Moves that play a day through the program's script interface: take the screws, clean
// (unloading whenever the pump is full) until a condition holds, talk to the client.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "tests/e2e/game_process.h"

namespace e2e {

// Walks over every screw still lying; returns the state afterwards.
nlohmann::json TakeEveryScrew(GameProcess& game);
// Cleans the nearest bush the power level allows, emptying a full pump at the cart, until done
// holds or nothing cleanable is left; returns the last state.
nlohmann::json CleanUntil(GameProcess& game, const std::function<bool(const nlohmann::json&)>& done);
// Walks up to the client, which slides the request panel in.
nlohmann::json VisitClient(GameProcess& game);
// Walks back to the start, away from the client, which slides the panel out.
nlohmann::json LeaveClient(GameProcess& game);

bool Achieved(const nlohmann::json& state, int request);

}  // namespace e2e
