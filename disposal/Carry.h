// Carry: the cart zone. While the player stands in it the pump is emptied and, when the cart
// is at home, the whole bag stack jumps into the cart, which then drives off to dump it.
#pragma once

#include "platform/component.h"
#include "platform/particles.h"
#include "platform/physics.h"

class MoveCart;

class Carry : public platform::Component {
public:
  static inline platform::Ref<Carry> CarryManager;

  platform::Ref<platform::GameObject> BagTargetPoint;
  bool canClean = true;
  platform::Ref<platform::ParticleSystem> particle;
  platform::Ref<MoveCart> moveCart;

  void CleanBag();

  void Start() override;
  void OnTriggerStay(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

private:
  void BagLanded(bool firstOfUnloading);
};
