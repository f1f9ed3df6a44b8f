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
//
// On a screen taller than wide, a tallScreen lens (blended in from aspect 1 down to its
// fullAspect) widens the view, tilts it further down, stands the camera farther back and leads
// it ahead of the target's travel; while it applies, groundBounds keeps the ground the view
// shows inside a rectangle, moving the camera in (and then aside) as far as needed.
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

struct TallScreenLens {
  // Width / height at and below which the whole lens applies; none of it at 1 and wider.
  float fullAspect = 0.6f;
  // Vertical, in degrees.
  float fieldOfView = 54;
  // Degrees more downward than the camera's own pitch, up to maxPitch below the horizon.
  float addedPitch = 22;
  float maxPitch = 84;
  // Times the framing's cameraDistance.
  float distanceScale = 1.5f;
  // World units the view leads the target by in the direction it travels; leadSeconds is how
  // long the lead takes to settle.
  float lead = 0;
  float leadSeconds = 0.6f;
};

// A rectangle on the ground (y = 0), in world x and z.
struct GroundRect {
  float minX = 0, maxX = 0, minZ = 0, maxZ = 0;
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
  std::optional<TallScreenLens> tallScreen;
  std::optional<GroundRect> groundBounds;

  FramingTransposer* GetFramingTransposer() { return framing ? &*framing : nullptr; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace platform
