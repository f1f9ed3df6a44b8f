// StateLookups: what the state line finds by walking the scene - the current map's bushes, its
// drop and upgrade zones, the tutorial and the settings window - kept until the world's hierarchy
// changes (an object made, moved to another parent or scene, given a component or torn down), so
// a line costs what it prints rather than what the scene holds. What can change without that
// (switched on or off, moved, a collider disabled) is read fresh from the objects found.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/world.h"
#include "platform/physics.h"

class Bush;

namespace app {

class StateLookups {
public:
  struct BushFound {
    const platform::GameObject* object;
    const Bush* bush;
    const platform::Collider* collider;  // null when it has none
  };

  // Walks the scene again if its hierarchy, or the current map, changed since the last time.
  void Refresh(platform::World& world);

  // Every bush under the current map, switched on or not, in the order of a depth-first walk.
  const std::vector<BushFound>& bushes() const { return bushes_; }
  // The first of each under the current map (null when none).
  const platform::GameObject* dustBox() const { return dustBox_; }
  const platform::GameObject* upgradeZone() const { return upgradeZone_; }
  // As SceneManager::Find finds it by name now: the first active one, else the first one, in the
  // active scene, then in the surviving scene.
  const platform::GameObject* tutorial() const { return Named(tutorials_); }
  const platform::GameObject* settings() const { return Named(settings_); }
  // The HUD's guidance: the goal card's holder, the capacity meter, the goal pointer, the first day's tips.
  const platform::GameObject* goalCard() const { return Named(goalCards_); }
  const platform::GameObject* capacityMeter() const { return Named(meters_); }
  const platform::GameObject* goalPointer() const { return Named(pointers_); }
  const platform::GameObject* tips() const { return Named(tips_); }

private:
  // Per scene (active first), each object of that name in depth-first order.
  using ByScene = std::vector<std::vector<const platform::GameObject*>>;
  static const platform::GameObject* Named(const ByScene& found);
  void WalkMap(const platform::GameObject& object);
  void WalkScene(const platform::GameObject& object, std::size_t scene);

  const platform::World* world_ = nullptr;
  std::uint64_t version_ = 0;
  const platform::GameObject* map_ = nullptr;
  std::vector<BushFound> bushes_;
  const platform::GameObject* dustBox_ = nullptr;
  const platform::GameObject* upgradeZone_ = nullptr;
  ByScene tutorials_;
  ByScene settings_;
  ByScene goalCards_;
  ByScene meters_;
  ByScene pointers_;
  ByScene tips_;
};

}  // namespace app
