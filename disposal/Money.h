// Money: one coin. It lies where it was thrown until the player touches it, then moves to the
// player, rises, and flies to the wallet's money target, shrinking, and pays 100 on arrival.
#pragma once

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/routine.h"

class Money : public platform::Component {
public:
  platform::Ref<platform::GameObject> money;
  platform::Ref<platform::Collider> collidermoney;
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::ParticleSystem> particle;
  platform::Ref<platform::Rigidbody> rigidbody;

  void Draw(const platform::Vec3& center);
  // Invoked by the coin's "Money_loopOut" animation once the rise is under way.
  void Movemoney();
  void SetMoney();

  void Start() override;
  void OnTriggerEnter(platform::Collider& other) override;

private:
  platform::Routine MovemoneyCoroutine();
  float distance = 0;
};
