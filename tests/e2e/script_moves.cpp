#include "tests/e2e/script_moves.h"

#include <algorithm>
#include <cmath>

namespace e2e {
namespace {

// How far from the client's middle a walk passes him: his figure is solid.
constexpr float kClientClearance = 2.0f;

std::string WalkTo(float x, float z) { return "walkto " + std::to_string(x) + " " + std::to_string(z); }

// A straight walk, or two when the client stands in the way: first to a point beside him on
// the side the straight line passes, as a player would steer round him.
std::string RouteTo(const nlohmann::json& state, float x, float z) {
  const nlohmann::json& client = state["client"];
  if (!client.is_object()) return WalkTo(x, z);
  const float px = state["player"]["x"], pz = state["player"]["z"];
  const float cx = client["x"], cz = client["z"];
  const float dx = x - px, dz = z - pz;
  const float length = std::hypot(dx, dz);
  if (length < 1e-3f) return WalkTo(x, z);
  const float along = std::clamp(((cx - px) * dx + (cz - pz) * dz) / (length * length), 0.0f, 1.0f);
  const float nx = px + along * dx - cx, nz = pz + along * dz - cz;
  const float miss = std::hypot(nx, nz);
  if (along <= 0 || along >= 1 || miss >= kClientClearance) return WalkTo(x, z);
  const float ux = miss > 1e-3f ? nx / miss : -dz / length;
  const float uz = miss > 1e-3f ? nz / miss : dx / length;
  return WalkTo(cx + ux * kClientClearance, cz + uz * kClientClearance) + "\n" + WalkTo(x, z);
}

}  // namespace

std::string WalkToNearestCleanable(const nlohmann::json& state) {
  const float px = state["player"]["x"];
  const float pz = state["player"]["z"];
  const int power = state["levels"]["power"];
  const nlohmann::json* best = nullptr;
  float bestDistance = INFINITY;
  for (const auto& bush : state["bushes"]["lying"]) {
    if (bush[2].get<float>() > static_cast<float>(power)) continue;
    const float d = std::hypot(bush[0].get<float>() - px, bush[1].get<float>() - pz);
    if (d < bestDistance) {
      bestDistance = d;
      best = &bush;
    }
  }
  return best ? RouteTo(state, (*best)[0].get<float>(), (*best)[1].get<float>()) : "";
}

std::string WalkTo(const nlohmann::json& point) { return WalkTo(point["x"].get<float>(), point["z"].get<float>()); }

}  // namespace e2e
