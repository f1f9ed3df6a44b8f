// Nextday: the interlude between two days. It shows the finished map's stage with the
// character running, and returns to the game scene when the scene says so.
#pragma once

#include "platform/component.h"

class Nextday : public platform::Component {
public:
  platform::Ref<platform::GameObject> human;
  platform::Ref<platform::GameObject> Map;
  int state = 0;

  void ChangeScene();

  void Start() override;
};
