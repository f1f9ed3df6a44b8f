// Vacuum: the suction nozzle. Its sphere trigger is the cleaning range; every bush that
// enters it is offered for cleaning, and `canClean` is cleared while the pump is full. A bush
// held back while in range (the pump full, or the power level too low) is offered again once
// the pump has been emptied or the power level has risen, so that a range covering the whole
// map, which no bush ever leaves, keeps cleaning.
#pragma once

#include <vector>

#include "platform/component.h"
#include "platform/physics.h"

class Bush;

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
  void FixedUpdate() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

private:
  // In range and not taken, in the order they came in.
  std::vector<platform::Ref<Bush>> heldBack_;
  std::vector<platform::Ref<Bush>> stillHeld_;
  // One of them shakes, waiting for room in the pump.
  bool waitingForRoom_ = false;
  // The power level at the last offer.
  int powerSeen_ = -1;
};
