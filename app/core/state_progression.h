// The state line's fields for spending and guidance: the upgrade and boost zones and panels,
// the tutorial and the settings window.
#pragma once

#include <nlohmann/json.hpp>

namespace app {

void AddProgression(nlohmann::json& state);

}  // namespace app
