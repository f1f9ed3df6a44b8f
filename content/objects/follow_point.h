// FollowPoint: keeps its object at a fixed world offset from another object, without turning
// with it. The coins' money target rides this way beside the player, in the upper-left of the
// camera's view, where the money counter is drawn.
#pragma once

#include "platform/component.h"
#include "platform/scene.h"

namespace content {

class FollowPoint : public platform::Component {
public:
  platform::Ref<platform::GameObject> target;
  platform::Vec3 offset{0, 0, 0};

  void LateUpdate() override {
    if (target) transform().SetPosition(target->transform.position() + offset);
  }
};

}  // namespace content
