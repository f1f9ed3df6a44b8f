// GameManager: holds the copy of the current map, completes the day and performs the change
// of day - in place, or through the interlude scene - and takes a game closed on a completed
// day straight back to the next-day panel.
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
  void DayComplete();
  void NextDay();
  void SetNewDay();

  void Awake() override;
  void Start() override;

private:
  void CopyMapWhenLoaded();
};
