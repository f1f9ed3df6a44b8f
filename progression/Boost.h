// Boost: the boost zone on the map. Until the day's boost is taken, walking in slides the
// boost panel up (the first entry also opens the zone); walking out sends the panel away.
#pragma once

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/particles.h"
#include "platform/physics.h"

class Boost : public platform::Component {
public:
  static inline platform::Ref<Boost> BoostManager;

  platform::Ref<platform::ParticleSystem> particle;
  int ishasboost = 0;
  bool isopen = false;
  platform::Ref<platform::Animator> animator;

  void CheckBoost();
  void OffFx();

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;
};
