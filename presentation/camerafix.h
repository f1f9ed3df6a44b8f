// camerafix: the game camera's rig. Pulls the camera back while a sliding panel is open and
// plays the per-map presentation views.
#pragma once

#include "platform/animation.h"
#include "platform/channel.h"
#include "platform/component.h"
#include "platform/virtual_camera.h"

class camerafix : public platform::Component {
public:
  // The direction of a map's camera presentation. Kept inside the class: a free `select`
  // would clash with the C library's select().
  enum class select { none = 0, up = 1, left = 2, right = 3 };

  static inline platform::Ref<camerafix> CameraManager;

  platform::Ref<platform::VirtualCamera> virtualCamera;
  platform::Ref<platform::Animator> animator;

  void OnFix();
  void OffFix();
  void CamUp(int n);
  void CamDown(int n);
  // The release owed once per game scene to the cart zone: the first exit from the zone or
  // the change of day, whichever comes first, returns the framing; later calls do nothing.
  void OffFixOnce();

  void Start() override;

private:
  platform::Subscription cartZoneLeft_;
  bool releasedOnce_ = false;
  void FrameTo(float screenY, float cameraDistance);
  // The follower is part of the virtual camera, so it is reached through it each time.
  platform::FramingTransposer* framing() const;
};
