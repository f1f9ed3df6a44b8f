/*
 * Turns the registered virtual cameras into the one pose the renderer draws from. Cameras join on
 * enable and leave on disable or destroy. Each frame the live one is picked, the lead ahead of its
 * target is eased, and the pose is placed with that lead scaled by how tall the screen is. Placing
 * a pose and measuring the ground it shows depend on their arguments alone, while the lead carries
 * over from frame to frame.
 */
#include "engine/virtual_camera_system.h"

#include <algorithm>
#include <cmath>

#include "engine/world.h"
#include "platform/virtual_camera.h"

namespace platform {
namespace {

// A jump farther than this in one frame is the target being put somewhere, not travel.
constexpr float kLargestStep = 3.0f;
// Slower than this, the target is standing: the view keeps the lead it had.
constexpr float kTravelSpeed = 0.5f;

// How much of the tall-screen lens applies: 0 on a square or wider screen, 1 at fullAspect or
// narrower, linear between. With fullAspect 0.5, an aspect of 0.75 gives 0.25 / 0.5 = 0.5.
float TallShare(const VirtualCamera& camera, float aspect) {
  if (!camera.tallScreen || aspect >= 1) return 0;
  const float full = camera.tallScreen->fullAspect;
  // Keeps the divisor below above zero.
  if (full >= 1) return 1;
  return std::clamp((1 - aspect) / (1 - full), 0.0f, 1.0f);
}

// The camera position that shows focus at the framing's screen point from distance away.
Vec3 FramedPosition(const Camera& camera, const FramingTransposer& framing, const Vec3& focus, float distance,
                    float aspect) {
  // The target in camera space: distance ahead, shifted so it projects onto the wanted screen
  // point (screen y grows downwards, camera y upwards).
  const float halfHeight = std::tan(0.5f * camera.fieldOfView * kDegToRad) * distance;
  // At a 90 degree field of view and distance 10, halfHeight is 10, so screenY 0.75 gives y =
  // -0.25 * 2 * 10 = -5, below the view's centre.
  const Vec3 offset{(framing.screenX - 0.5f) * 2.0f * halfHeight * aspect, (0.5f - framing.screenY) * 2.0f * halfHeight,
                    distance};
  return focus - camera.rotation * offset;
}

}  // namespace

void VirtualCamera::OnEnable() { World::Current().cameras().Register(*this); }
void VirtualCamera::OnDisable() { World::Current().cameras().Unregister(*this); }
void VirtualCamera::OnDestroy() { World::Current().cameras().Unregister(*this); }

void VirtualCameraSystem::Register(VirtualCamera& camera) { cameras_.push_back(&camera); }

void VirtualCameraSystem::Unregister(VirtualCamera& camera) {
  std::erase(cameras_, &camera);
  // The lead is matched to its camera by address, so a stale pointer could hand it to a new camera
  // at the same address.
  if (leadCamera_ == &camera) leadCamera_ = nullptr;
}

VirtualCamera* VirtualCameraSystem::Live() const {
  VirtualCamera* live = nullptr;
  // With >=, the camera enabled last wins among equal priorities.
  for (VirtualCamera* camera : cameras_)
    if (!live || camera->priority >= live->priority) live = camera;
  return live;
}

void VirtualCameraSystem::OnFrame(float deltaSeconds) {
  const VirtualCamera* live = Live();
  if (!live) return;
  const World& world = World::Current();
  const float aspect = world.screenHeight() > 0
                           ? static_cast<float>(world.screenWidth()) / static_cast<float>(world.screenHeight())
                           : 1.0f;
  FollowTravel(*live, deltaSeconds);
  output_ = Place(*live, aspect, lead_ * TallShare(*live, aspect));
}

void VirtualCameraSystem::FollowTravel(const VirtualCamera& camera, float deltaSeconds) {
  const GameObject* target = camera.follow.get();
  // Forgetting the camera makes the next followed frame a fresh start, not a step measured from an
  // old lastTarget_.
  if (!target || !camera.tallScreen || camera.tallScreen->lead <= 0) {
    leadCamera_ = nullptr;
    lead_ = Vec3(0);
    return;
  }
  const Vec3 at = target->transform.position();
  Vec3 moved = at - lastTarget_;
  moved.y = 0;
  // Read before leadCamera_ is overwritten; on a camera's first frame lastTarget_ is not yet its
  // target's position.
  const bool followed = leadCamera_ == &camera;
  leadCamera_ = &camera;
  lastTarget_ = at;
  if (!followed || glm::length(moved) > kLargestStep) {
    lead_ = Vec3(0);
    return;
  }
  if (deltaSeconds <= 0) return;
  const TallScreenLens& lens = *camera.tallScreen;
  const Vec3 wanted = glm::length(moved) / deltaSeconds > kTravelSpeed ? glm::normalize(moved) * lens.lead : lead_;
  // Exponential easing does not depend on the frame rate: with leadSeconds 0.5, one 0.1 s frame
  // closes 1 - e^-0.2, about 18% of the gap, and two 0.05 s frames close the same.
  const float settle = lens.leadSeconds > 0 ? 1 - std::exp(-deltaSeconds / lens.leadSeconds) : 1;
  lead_ += (wanted - lead_) * settle;
}

std::optional<GroundRect> VirtualCameraSystem::GroundSeen(const Camera& camera, float aspect) {
  const float tanHalf = std::tan(0.5f * camera.fieldOfView * kDegToRad);
  GroundRect seen{INFINITY, -INFINITY, INFINITY, -INFINITY};
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      const Vec3 ray = camera.rotation * Vec3(sx * tanHalf * aspect, sy * tanHalf, 1);
      // A level or rising ray never meets the ground ahead, and a nearly level one would land
      // extremely far off.
      if (ray.y > -1e-4f || camera.position.y <= 0) return std::nullopt;
      // The ray needs no unit length: from height 10 with ray.y = -0.5, it reaches y = 0 after 20
      // times the ray.
      const Vec3 ground = camera.position + ray * (-camera.position.y / ray.y);
      seen.minX = std::min(seen.minX, ground.x);
      seen.maxX = std::max(seen.maxX, ground.x);
      seen.minZ = std::min(seen.minZ, ground.z);
      seen.maxZ = std::max(seen.maxZ, ground.z);
    }
  }
  return seen;
}

Camera VirtualCameraSystem::Place(const VirtualCamera& camera, float aspect, const Vec3& lead) {
  Camera placed;
  placed.rotation = camera.transform().rotation();
  placed.position = camera.transform().position();
  placed.fieldOfView = camera.fieldOfView;
  const GameObject* target = camera.follow.get();
  if (!camera.framing || !target) return placed;
  const FramingTransposer& framing = *camera.framing;
  Vec3 focus = target->transform.position();
  float distance = framing.cameraDistance;
  const float share = TallShare(camera, aspect);
  if (share > 0) {
    const TallScreenLens& lens = *camera.tallScreen;
    placed.fieldOfView += (lens.fieldOfView - placed.fieldOfView) * share;
    const Vec3 forward = placed.rotation * Vec3(0, 0, 1);
    const float pitch = std::asin(std::clamp(-forward.y, -1.0f, 1.0f)) / kDegToRad;
    // With addedPitch 20 and share 0.5 the lens asks for 10 degrees, but at pitch 55 and maxPitch
    // 60 it gets 5. A camera already steeper than maxPitch gets 0 and is not tipped back up.
    const float added = std::clamp(std::min(lens.addedPitch * share, lens.maxPitch - pitch), 0.0f, 90.0f);
    // About the camera's own x axis: more downward, the heading kept.
    placed.rotation = placed.rotation * glm::angleAxis(added * kDegToRad, Vec3(1, 0, 0));
    distance *= 1 + (lens.distanceScale - 1) * share;
    focus += lead;
  }
  // Has to follow the changes to rotation and field of view, since both decide where the focus
  // lands on screen.
  placed.position = FramedPosition(placed, framing, focus, distance, aspect);
  if (share <= 0 || !camera.groundBounds) return placed;

  const GroundRect& bounds = *camera.groundBounds;
  std::optional<GroundRect> seen = GroundSeen(placed, aspect);
  if (!seen) return placed;
  // Nearer until the view's ground fits the bounds, then aside until it lies inside them.
  const float fit = std::min({(bounds.maxX - bounds.minX) / (seen->maxX - seen->minX),
                              (bounds.maxZ - bounds.minZ) / (seen->maxZ - seen->minZ)});
  // For a focus at y = 0 the ground seen grows in step with the distance: bounds 20 wide against a
  // view 25 wide give fit 0.8. The 0.999 leaves a sliver of room.
  if (fit < 1) {
    placed.position = FramedPosition(placed, framing, focus, distance * fit * 0.999f, aspect);
    seen = GroundSeen(placed, aspect);
    if (!seen) return placed;
  }
  auto into = [](float lo, float hi, float min, float max) {
    if (lo < min) return min - lo;
    if (hi > max) return max - hi;
    return 0.0f;
  };
  // Moving level slides the seen ground by the same amount, at the price of the target leaving its
  // framed screen point.
  placed.position.x += into(seen->minX, seen->maxX, bounds.minX, bounds.maxX);
  placed.position.z += into(seen->minZ, seen->maxZ, bounds.minZ, bounds.maxZ);
  return placed;
}

}  // namespace platform
