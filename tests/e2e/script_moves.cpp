/*
 * Turns a state line into the text of the next walk, measuring straight-line distance from the
 * player and sending nothing itself.
 */
#include "tests/e2e/script_moves.h"

#include <cmath>

namespace e2e {
namespace {

std::string WalkTo(float x, float z) { return "walkto " + std::to_string(x) + " " + std::to_string(z); }

}  // namespace

std::string WalkToNearestCleanable(const nlohmann::json& state) {
  const float px = state["player"]["x"];
  const float pz = state["player"]["z"];
  const int power = state["levels"]["power"];
  std::string best;
  float bestDistance = INFINITY;
  for (const auto& bush : state["bushes"]["lying"]) {
    // The third number is the power a bush needs: at level 0 a bush with 1 is passed over.
    if (bush[2].get<float>() > static_cast<float>(power)) continue;
    const float d = std::hypot(bush[0].get<float>() - px, bush[1].get<float>() - pz);
    // Of two bushes equally far away, the one listed first wins.
    if (d < bestDistance) {
      bestDistance = d;
      best = WalkTo(bush[0].get<float>(), bush[1].get<float>());
    }
  }
  return best;
}

std::string WalkTo(const nlohmann::json& point) { return WalkTo(point["x"].get<float>(), point["z"].get<float>()); }

}  // namespace e2e
