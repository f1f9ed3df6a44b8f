// VirtualCameraSystem: each frame, after routines, tweens and animation, picks the live
// virtual camera with the highest priority and works out the camera pose for the renderer.
#pragma once

#include <optional>
#include <vector>

#include "engine/engine_system.h"
#include "platform/math.h"

namespace platform {

class VirtualCamera;
struct GroundRect;

// What the renderer draws from; it looks along rotation's +z with +y up.
struct Camera {
  Vec3 position{0, 0, 0};
  Quat rotation{1, 0, 0, 0};
  // Vertical, in degrees.
  float fieldOfView = 40;
};

class VirtualCameraSystem : public EngineSystem {
public:
  // Called by the virtual cameras as they are enabled and disabled or destroyed.
  void Register(VirtualCamera& camera);
  void Unregister(VirtualCamera& camera);

  void OnFrame(float deltaSeconds) override;

  // The live virtual camera placing the camera; nullptr when there is none.
  VirtualCamera* Live() const;
  // The pose from the last frame; it stays where it was while no virtual camera is live.
  const Camera& Output() const { return output_; }

  // The pose that camera gives for a screen of the given width / height, its tall-screen lens
  // leading the target by lead.
  static Camera Place(const VirtualCamera& camera, float aspect, const Vec3& lead = Vec3(0));
  // The ground (y = 0) the camera's view shows, as the box around its four corners; none when
  // part of the view looks at or above the horizon.
  static std::optional<GroundRect> GroundSeen(const Camera& camera, float aspect);

private:
  // Eases the lead toward the live camera's target's direction of travel.
  void FollowTravel(const VirtualCamera& camera, float deltaSeconds);

  // In the order they were enabled.
  std::vector<VirtualCamera*> cameras_;
  Camera output_;
  // The lead of a tall screen's whole lens, and what it was worked out from.
  const VirtualCamera* leadCamera_ = nullptr;
  Vec3 lastTarget_{0, 0, 0};
  Vec3 lead_{0, 0, 0};
};

}  // namespace platform
