// The matrices of the game camera and of the sun's shadow map. The camera looks along its
// rotation's +z with +y up and +x to the right of the screen, so its view is a mirror image of
// the usual right-handed one: front faces wind clockwise on screen.
#pragma once

#include "engine/virtual_camera_system.h"
#include "platform/math.h"

namespace render {

struct ViewProjection {
  platform::Mat4 view;
  platform::Mat4 projection;
  platform::Mat4 matrix() const { return projection * view; }
};

inline constexpr float kNearPlane = 0.3f;
inline constexpr float kFarPlane = 300.0f;

ViewProjection CameraMatrices(const platform::Camera& camera, float aspect);

// True when some of the view looks higher than `elevation`, the sine of an angle at or below the
// horizon (0 or negative).
bool ViewRisesAbove(const platform::Camera& camera, float aspect, float elevation);

// An orthographic view along lightDirection (the way the light travels) that covers the ground
// the camera sees, up to maxDistance from the camera, and casters up to casterHeight above it,
// for a map of texels x texels. Its texels lie on a grid fixed in the world while the view only
// moves, so the edges of shadows stay still as the camera follows the player instead of crawling.
ViewProjection ShadowMatrices(const platform::Camera& camera, float aspect, const platform::Vec3& lightDirection,
                              float maxDistance, float casterHeight, int texels);

}  // namespace render
