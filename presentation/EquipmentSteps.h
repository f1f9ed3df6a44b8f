// EquipmentSteps: shows every upgrade on the cleaner, not only the model changes. Each power
// step of the pump's tier lights one more mark on the pump, each range step puts one more band
// on the vacuum's wand, and each capacity level makes the tank a little bigger. The marks are
// the models' own ("Steps" under the pump's "Body" and the vacuum's "Nozzle"), shown here
// by count; it looks again only when a level or a model changes.
#pragma once

#include "platform/component.h"
#include "platform/scene.h"

class EquipmentSteps : public platform::Component {
public:
  // How much bigger the tank is at a capacity level: always a little more, never too big to wear.
  static float TankScale(int capacityLevel);
  // Shows the first count marks under model's part and hides the rest.
  static void ShowSteps(platform::GameObject& model, const char* part, int count);

  void Update() override;

private:
  struct Shown {
    const platform::GameObject* pump = nullptr;
    const platform::GameObject* vacuum = nullptr;
    int power = -1;
    int range = -1;
    int capacity = -1;
  };
  Shown shown_;
};
