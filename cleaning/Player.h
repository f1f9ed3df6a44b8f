// Player: the cleaner. Each physics step it reads the joystick, moves, turns toward its
// direction of travel, runs or idles, and drags the bag stack behind it.
#pragma once

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/event.h"
#include "platform/physics.h"

class Player : public platform::Component {
public:
  static inline platform::Ref<Player> PlayerManager;
  // Raised when the player brings a bag into a dust box.
  using DustBox = platform::Event<>;
  static inline DustBox OnCleanBag;

  float speed = 4;
  platform::Ref<platform::Animator> myanimator;
  platform::Vec3 direction{0, 0, 0};
  float total = 0;
  platform::Ref<platform::CharacterController> characterController;

  void SetStart();

  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(platform::Collider& other) override;

private:
  void IshaveBag();
  bool haveBag = false;
};
