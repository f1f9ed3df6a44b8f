// StateReport: what the headless runner's `state` line says about the game. Each part of
// the game adds a section while it is alive; the runner gathers them into one JSON line.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace platform {

class StateReport {
public:
  using Section = std::function<void(nlohmann::json& state)>;
  // A section added under an existing name replaces it.
  static void Add(const std::string& name, Section section);
  static void Remove(const std::string& name);
  static nlohmann::json Gather();
};

}  // namespace platform
