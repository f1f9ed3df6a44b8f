// Moves a test script makes from a `state` line: where to walk next.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace e2e {

// "walkto X Z" toward the nearest lying bush that the power level allows, by a point beside the
// client first when he stands in the way (two lines then), or "" when none is left.
std::string WalkToNearestCleanable(const nlohmann::json& state);

// "walkto X Z" toward a point given as {"x", "y", "z"}.
std::string WalkTo(const nlohmann::json& point);

}  // namespace e2e
