/*
 * Moves the follow camera between two framings and plays the map views by number. The framing
 * changes by tweens on the virtual camera's follower, while the views are animator states. BoostUI
 * asks for the framings directly; the cart zone message and the change of day share a release that
 * works once.
 */
#include "presentation/camerafix.h"

#include "disposal/DisposalMessages.h"
#include "platform/tween.h"

void camerafix::Start() {
  CameraManager = this;
  cartZoneLeft_ = platform::Channel<CartZoneLeft>::Subscribe([this](const CartZoneLeft&) {
    if (CameraManager.get() == this) OffFixOnce();
  });
}

platform::FramingTransposer* camerafix::framing() const {
  return virtualCamera ? virtualCamera->GetFramingTransposer() : nullptr;
}

// The open-panel framing moves the camera from distance 18 to 20 and screenY from 0.5 to 0.3;
// OffFix restores both.
void camerafix::OnFix() { FrameTo(0.3f, 20.0f); }
void camerafix::OffFix() { FrameTo(0.5f, 18.0f); }

void camerafix::OffFixOnce() {
  if (releasedOnce_) return;
  // Only this path sets the flag, so a plain OffFix does not use up the single release.
  releasedOnce_ = true;
  OffFix();
}

void camerafix::FrameTo(float screenY, float cameraDistance) {
  if (framing() == nullptr) return;
  // Each tween reads the follower afresh, so a camera destroyed mid-tween is never touched.
  platform::Ref<platform::VirtualCamera> camera = virtualCamera;
  // Captures the camera reference by value and not this, so the tweens do not depend on the rig
  // staying alive.
  auto follower = [camera]() { return camera ? camera->GetFramingTransposer() : nullptr; };
  platform::Tweens::To(
      [follower] {
        auto* f = follower();
        return f ? f->screenY : 0.0f;
      },
      [follower](float y) {
        if (auto* f = follower()) f->screenY = y;
      },
      screenY, 1.0f);
  platform::Tweens::To(
      [follower] {
        auto* f = follower();
        return f ? f->cameraDistance : 0.0f;
      },
      [follower](float d) {
        if (auto* f = follower()) f->cameraDistance = d;
      },
      cameraDistance, 1.0f);
}

// The numbers match select: 1 up, 2 left, 3 right. Any other number enables the animator but
// starts no view.
void camerafix::CamUp(int n) {
  animator->SetEnabled(true);
  switch (n) {
    case 1:
      animator->Play("cam_up");
      break;
    case 2:
      animator->Play("cam_left");
      break;
    case 3:
      animator->Play("cam_right");
      break;
    default:
      break;
  }
}

// Plays the return from the view with the same number. Unlike CamUp it does not enable the
// animator, so it counts on that having been done.
void camerafix::CamDown(int n) {
  switch (n) {
    case 1:
      animator->Play("cam_down");
      break;
    case 2:
      animator->Play("cam_leftdown");
      break;
    case 3:
      animator->Play("cam_rightdown");
      break;
    default:
      break;
  }
}
