// Vacuum: the suction nozzle. Its sphere trigger is the cleaning range; every bush that
// enters it is offered for cleaning, and `canClean` is cleared while the pump is full.
#pragma once

#include "platform/component.h"
#include "platform/physics.h"

class Vacuum : public platform::Component {
public:
  static inline platform::Ref<Vacuum> VacuumManeger;

  bool canClean = true;
  float range = 0;
  platform::Ref<platform::SphereCollider> collider;

  static float CalculateValue(int n);
  void Range();
  void IsFull();

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};
