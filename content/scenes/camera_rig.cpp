#include "content/scenes/camera_rig.h"

#include <memory>
#include <string>

#include "platform/animation.h"
#include "platform/virtual_camera.h"
#include "presentation/camerafix.h"

namespace content {
namespace {

constexpr float kViewSeconds = 1.0f;

// An upright phone sees as much ground around the cleaner as the landscape design does: a wider,
// steeper view from farther back (at 390 x 844, 389 square units against 485 at 1280 x 720), and
// it leads where the cleaner goes, since the screen is narrow.
constexpr platform::TallScreenLens kUprightLens{.fullAspect = 0.6f,
                                                .fieldOfView = 54,
                                                .addedPitch = 22,
                                                .maxPitch = 80,
                                                .distanceScale = 1.5f,
                                                .lead = 3,
                                                .leadSeconds = 0.6f};

// A one-second turn of the follow camera from one (pitch, yaw) view to another, held at its end.
platform::AnimationClip View(const std::string& name, platform::Vec3 from, platform::Vec3 to) {
  platform::AnimationClip clip(name, kViewSeconds, false);
  clip.AddKey("FollowCamera", platform::AnimatedProperty::Rotation, 0, from);
  clip.AddKey("FollowCamera", platform::AnimatedProperty::Rotation, kViewSeconds, to);
  return clip;
}

std::shared_ptr<const platform::AnimatorController> Views(float pitch) {
  const platform::Vec3 normal{pitch, 0, 0};
  const platform::Vec3 up{pitch + 25, 0, 0};
  const platform::Vec3 left{pitch - 5, -40, 0};
  const platform::Vec3 right{pitch - 5, 40, 0};
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->AddState("cam_idle", View("cam_idle", normal, normal));
  controller->AddState("cam_up", View("cam_up", normal, up));
  controller->AddState("cam_down", View("cam_down", up, normal));
  controller->AddState("cam_left", View("cam_left", normal, left));
  controller->AddState("cam_leftdown", View("cam_leftdown", left, normal));
  controller->AddState("cam_right", View("cam_right", normal, right));
  controller->AddState("cam_rightdown", View("cam_rightdown", right, normal));
  return controller;
}

}  // namespace

void BuildCameraRig(platform::Scene& scene, const GameSettings& game) {
  platform::GameObject& rig = scene.CreateObject("CameraRig");
  platform::GameObject& camera = scene.CreateObject("FollowCamera", &rig.transform);
  camera.transform.SetLocalEulerAngles({game.cameraPitch, 0, 0});
  auto& vcam = camera.AddComponent<platform::VirtualCamera>();
  vcam.follow = scene.Find("Player");
  vcam.fieldOfView = game.cameraFieldOfView;
  vcam.framing = platform::FramingTransposer{};
  vcam.framing->cameraDistance = game.cameraDistance;
  vcam.tallScreen = kUprightLens;

  auto& animator = rig.AddComponent<platform::Animator>();
  animator.controller = Views(game.cameraPitch);
  // Off until a presentation starts, so the rig holds the normal view.
  animator.SetEnabled(false);
  auto& rigComponent = rig.AddComponent<camerafix>();
  rigComponent.virtualCamera = &vcam;
  rigComponent.animator = &animator;
}

void KeepCameraOnGround(platform::Scene& scene, float groundSize) {
  platform::GameObject* camera = scene.Find("FollowCamera");
  auto* vcam = camera ? camera->GetComponent<platform::VirtualCamera>() : nullptr;
  if (!vcam) return;
  const float half = groundSize / 2;
  vcam->groundBounds = platform::GroundRect{-half, half, -half, half};
}

}  // namespace content
