/*
 * Mirrors the upgrade levels onto the pump and vacuum models. Update compares the current models
 * and levels with the snapshot in shown_ and, on any difference, applies all marks and the tank
 * scale again. The mark counts come from the prefs store and are read only then, so they must be
 * stored by the time a level changes.
 */
#include "presentation/EquipmentSteps.h"

#include <cmath>

#include "cleaning/PlayerManeger.h"
#include "platform/prefs_store.h"

namespace {

// A bar's value as saved: a count of steps, whatever a damaged save holds.
int StepOf(const char* key) {
  const float value = platform::PrefsStore::GetFloat(key);
  // Converting NaN or a float beyond int's range is undefined, so both ends are checked before the
  // cast.
  if (!std::isfinite(value) || value < 0) return 0;
  return value > 1000 ? 1000 : static_cast<int>(value);
}

}  // namespace

float EquipmentSteps::TankScale(int capacityLevel) {
  const int level = capacityLevel < 0 ? 0 : capacityLevel;
  // Level 0 gives 1, level 1 gives 1.054 and level 5 about 1.19; the sum approaches 1.3 as levels
  // rise.
  return 1.0f + 0.3f * (1.0f - std::pow(0.82f, static_cast<float>(level)));
}

void EquipmentSteps::ShowSteps(platform::GameObject& model, const char* part, int count) {
  platform::Transform* holder = model.transform.Find(part);
  platform::Transform* steps = holder ? holder->Find("Steps") : nullptr;
  if (!steps) return;
  for (std::size_t i = 0; i < steps->childCount(); ++i)
    steps->GetChild(i).gameObject.SetActive(static_cast<int>(i) < count);
}

void EquipmentSteps::Update() {
  const PlayerManeger* manager = PlayerManeger::Maneger.get();
  if (!manager) return;
  platform::GameObject* pump = manager->pump.get();
  platform::GameObject* vacuum = manager->vacuum.get();
  const Shown now{pump, vacuum, manager->PumpLv, manager->VacuumLv, manager->GarbageCapacityLv};
  if (now.pump == shown_.pump && now.vacuum == shown_.vacuum && now.power == shown_.power &&
      now.range == shown_.range && now.capacity == shown_.capacity)
    return;
  shown_ = now;
  if (pump) {
    ShowSteps(*pump, "Body", StepOf("slider0"));
    if (platform::Transform* body = pump->transform.Find("Body"))
      body->SetLocalScale(platform::Vec3(TankScale(now.capacity)));
  }
  if (vacuum) ShowSteps(*vacuum, "Nozzle", StepOf("slider1"));
}
