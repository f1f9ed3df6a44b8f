// MoveCart: the garbage cart. Drives its path front first, dumps its bags at the far end and
// reverses home along the same path, after which the cart zone takes the next load.
#pragma once

#include <vector>

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/routine.h"
#include "platform/tween.h"

class MoveCart : public platform::Component {
public:
  static inline platform::Ref<MoveCart> MoveCartManeger;

  std::vector<platform::Vec3> pathPoints;
  float speed = 5;
  std::vector<platform::Ref<platform::GameObject>> bagclone;
  platform::Ref<platform::GameObject> BagTargetPoint;
  // The leg being driven, so that a cart switched off mid-trip stops where it is.
  platform::Tween myTween;
  platform::Quat rotation = platform::kIdentity;
  platform::Ref<platform::Animator> myanimator;

  void GarbageCartOpen();
  void Move();
  void Clean();
  void Return();

  void Start() override;
  void OnDisable() override;

private:
  platform::Routine WaitAndKillTween();
  platform::Tween Leg(std::vector<platform::Vec3> waypoints, const platform::Vec3& forward);
  void ReleaseLoadedBags();
};
