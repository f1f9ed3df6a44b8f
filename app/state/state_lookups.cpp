/*
 * Finds the scene objects that the state needs and keeps pointers to them, so the hierarchy need
 * not be walked for every line. Refresh must run before the results are read, and it walks again
 * only when the world, its hierarchy version or the current map has changed. The map is searched
 * by component, the two scenes by object name.
 */
#include "app/state/state_lookups.h"

#include "cleaning/Bush.h"
#include "disposal/Dustbox.h"
#include "flow/GameManager.h"
#include "progression/Upgrade.h"

namespace app {

namespace {

const platform::GameObject* CurrentMap() {
  return GameManager::Maneger && GameManager::Maneger->day ? &*GameManager::Maneger->day : nullptr;
}

}  // namespace

void StateLookups::Refresh(platform::World& world) {
  const platform::GameObject* map = CurrentMap();
  // The stored pointers are raw, so all three must match before they are used again.
  if (world_ == &world && version_ == world.hierarchyVersion() && map_ == map) return;
  world_ = &world;
  version_ = world.hierarchyVersion();
  map_ = map;
  bushes_.clear();
  dustBox_ = nullptr;
  upgradeZone_ = nullptr;
  if (map) WalkMap(*map);
  // Slot 0 is for the active scene and slot 1 for the surviving one, matching the order of scenes
  // below.
  tutorials_.assign(2, {});
  settings_.assign(2, {});
  goalCards_.assign(2, {});
  meters_.assign(2, {});
  pointers_.assign(2, {});
  tips_.assign(2, {});
  const platform::Scene* scenes[] = {&world.activeScene(), &world.survivingScene()};
  for (std::size_t s = 0; s < 2; ++s)
    for (const auto& root : scenes[s]->roots()) WalkScene(*root, s);
}

// Visits an object before its children, so the first Dustbox and Upgrade met are kept, while every
// bush is collected. A bush's collider may be null.
void StateLookups::WalkMap(const platform::GameObject& object) {
  if (const auto* bush = object.GetComponent<Bush>())
    bushes_.push_back({&object, bush, object.GetComponent<platform::Collider>()});
  if (!dustBox_ && object.GetComponent<Dustbox>()) dustBox_ = &object;
  if (!upgradeZone_ && object.GetComponent<Upgrade>()) upgradeZone_ = &object;
  for (std::size_t i = 0; i < object.transform.childCount(); ++i) WalkMap(object.transform.GetChild(i).gameObject);
}

// Hidden objects are collected too, since Named checks activity when it is asked.
void StateLookups::WalkScene(const platform::GameObject& object, std::size_t scene) {
  if (object.name == "Tutorial") tutorials_[scene].push_back(&object);
  if (object.name == "Settings") settings_[scene].push_back(&object);
  if (object.name == "Goal") goalCards_[scene].push_back(&object);
  if (object.name == "CapacityMeter") meters_[scene].push_back(&object);
  if (object.name == "GoalPointer") pointers_[scene].push_back(&object);
  if (object.name == "Tips") tips_[scene].push_back(&object);
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    WalkScene(object.transform.GetChild(i).gameObject, scene);
}

// Prefers the first active object, then the first of any. The second scene is consulted only when
// the first has no object of that name, even if those it has are hidden.
const platform::GameObject* StateLookups::Named(const ByScene& found) {
  for (const auto& scene : found) {
    for (const auto* object : scene)
      if (object->activeInHierarchy()) return object;
    if (!scene.empty()) return scene.front();
  }
  return nullptr;
}

}  // namespace app
