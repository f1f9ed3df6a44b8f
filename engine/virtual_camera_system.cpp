/*
 * Keeps the enabled virtual cameras and turns the winning one into a camera pose each frame.
 * OnFrame asks Live for the winner and Place for its pose, then stores the result for Output.
 * Place depends only on its arguments, so it can also work out a pose for a camera that is not
 * live.
 */
#include "engine/virtual_camera_system.h"

#include <cmath>

#include "engine/world.h"
#include "platform/virtual_camera.h"

namespace platform {

void VirtualCamera::OnEnable() { World::Current().cameras().Register(*this); }
void VirtualCamera::OnDisable() { World::Current().cameras().Unregister(*this); }
// A camera disabled before it is destroyed is unregistered twice; the second erase finds nothing.
void VirtualCamera::OnDestroy() { World::Current().cameras().Unregister(*this); }

void VirtualCameraSystem::Register(VirtualCamera& camera) { cameras_.push_back(&camera); }

void VirtualCameraSystem::Unregister(VirtualCamera& camera) { std::erase(cameras_, &camera); }

VirtualCamera* VirtualCameraSystem::Live() const {
  VirtualCamera* live = nullptr;
  // With >=, the camera enabled last wins among equal priorities.
  for (VirtualCamera* camera : cameras_)
    if (!live || camera->priority >= live->priority) live = camera;
  return live;
}

void VirtualCameraSystem::OnFrame(float) {
  const VirtualCamera* live = Live();
  if (!live) return;
  const World& world = World::Current();
  const float aspect = world.screenHeight() > 0
                           ? static_cast<float>(world.screenWidth()) / static_cast<float>(world.screenHeight())
                           : 1.0f;
  output_ = Place(*live, aspect);
}

Camera VirtualCameraSystem::Place(const VirtualCamera& camera, float aspect) {
  Camera placed;
  placed.rotation = camera.transform().rotation();
  placed.position = camera.transform().position();
  placed.fieldOfView = camera.fieldOfView;
  const GameObject* target = camera.follow.get();
  if (!camera.framing || !target) return placed;
  const FramingTransposer& framing = *camera.framing;
  // The target in camera space: cameraDistance ahead, shifted so it projects onto the
  // wanted screen point (screen y grows downwards, camera y upwards).
  const float halfHeight = std::tan(0.5f * camera.fieldOfView * kDegToRad) * framing.cameraDistance;
  // With a field of view of 90, distance 10 and aspect 2, the view is 10 high and 20 wide from its
  // centre. A screenX of 0.75 then gives an x offset of 10, half way to the right edge.
  const Vec3 offset{(framing.screenX - 0.5f) * 2.0f * halfHeight * aspect, (0.5f - framing.screenY) * 2.0f * halfHeight,
                    framing.cameraDistance};
  placed.position = target->transform.position() - placed.rotation * offset;
  return placed;
}

}  // namespace platform
