// Upgrade: the upgrade zone on the map. The player walking in opens the upgrade panel,
// walking out closes it.
#pragma once

#include "platform/component.h"
#include "platform/physics.h"

class Upgrade : public platform::Component {
public:
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};
