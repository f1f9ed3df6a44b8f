// Virtual cameras: a camera placement that follows a target with a framing body. The engine
// picks the live one with the highest priority and places the real camera from it.
//
//   auto& vcam = rig.AddComponent<VirtualCamera>();
//   vcam.follow = player;
//   vcam.framing = FramingTransposer{.screenY = 0.5f, .cameraDistance = 18};
//   vcam.transform().SetEulerAngles({50, 0, 0});     // the camera's pitch and heading
//
//   FramingTransposer* framing = vcam.GetFramingTransposer();   // nullptr without a body
//   tweens: getter [=] { return framing->screenY; }, setter [=](float y) { framing->screenY = y; }
//
// The camera looks along the vcam's own forward (+z of its world rotation). With a framing
// body and a follow target, the camera stands so that the target is cameraDistance in front
// of it along that forward and shows at (screenX, screenY); otherwise it takes the vcam's
// own position.
#pragma once

#include <optional>

#include "platform/component.h"
#include "platform/ref.h"

namespace platform {

struct FramingTransposer {
  // The target's place on screen as fractions of its width and height, measured from the
  // left and from the top edge: 0.5 is the centre, a larger screenY shows the target lower.
  float screenX = 0.5f;
  float screenY = 0.5f;
  // World units from the camera to the target along the camera's forward.
  float cameraDistance = 10;
};

class VirtualCamera : public Component {
public:
  Ref<GameObject> follow;
  // Among the live virtual cameras the highest priority places the camera; on a tie, the
  // one enabled last.
  int priority = 10;
  // Vertical, in degrees.
  float fieldOfView = 40;
  std::optional<FramingTransposer> framing;

  FramingTransposer* GetFramingTransposer() { return framing ? &*framing : nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace platform
