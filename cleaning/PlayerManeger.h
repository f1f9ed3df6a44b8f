// PlayerManeger: the player's three equipment levels and the pump and vacuum models worn,
// loaded by resource path at start and swapped for the next model when a gauge fills.
#pragma once

#include <string>

#include "platform/component.h"
#include "platform/particles.h"

class PlayerManeger : public platform::Component {
public:
  static inline platform::Ref<PlayerManeger> Maneger;
  // Model numbers run 0 … kLastModel. Levels beyond kMaxLevel only come from a damaged save:
  // the range upgrades alone would cost 25 billion money to get there.
  static constexpr int kLastModel = 4;
  static constexpr int kMaxLevel = 10000;

  platform::Ref<platform::GameObject> pump;
  platform::Ref<platform::GameObject> vacuum;
  int PumpLv = 0;
  int VacuumLv = 0;
  int GarbageCapacityLv = 0;
  int pumpIndex = 0;
  int vacuumIndex = 0;
  platform::Ref<platform::ParticleSystem> particle;
  platform::Ref<platform::ParticleSystem> particleboost;

  void CheckStart();
  void PumpUpdate();
  void VacuumUpdate();
  void Effect();

  void Awake() override;
  void Start() override;

private:
  platform::GameObject& LoadModel(const std::string& path);
};
