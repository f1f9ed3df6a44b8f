// GameManager: holds the copy of the current map, made from the map that Loading loaded,
// and takes a game closed on a completed day straight back to the next-day panel.
#pragma once

#include "platform/component.h"
#include "platform/particles.h"

class GameManager : public platform::Component {
public:
  static inline platform::Ref<GameManager> Maneger;

  platform::Ref<platform::ParticleSystem> particle;
  int isdaycomplete = 0;
  platform::Ref<platform::GameObject> day;

  void CheckDayComplete();

  void Awake() override;
  void Start() override;
};
