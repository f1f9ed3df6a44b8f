// DayManager: one per map. The map's day settings (interlude or in-place change of day,
// interlude stage, the level text) and its camera presentation, played once a day.
#pragma once

#include <string>

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "presentation/camerafix.h"

class DayManager : public platform::Component {
public:
  static inline platform::Ref<DayManager> ins;

  bool ischangeScene = false;
  std::string level;
  int state = 0;
  camerafix::select changeCam = camerafix::select::none;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::GameObject> asset;

  void ChangeCam();
  void CamRestart();

  void Awake() override;
  void Start() override;

private:
  platform::Routine Presentation();
  platform::Routine Return();
  int ischangecam = 0;
};
