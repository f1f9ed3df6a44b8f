#include "render/camera_math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace render {
namespace {

using platform::Mat4;
using platform::Vec3;
using platform::Vec4;

// Where a ray from the camera meets the ground (y = 0), or the ray's point at maxDistance
// dropped onto the ground when it meets it farther away or not at all.
Vec3 GroundPoint(const Vec3& origin, const Vec3& direction, float maxDistance) {
  float distance = maxDistance;
  if (direction.y < -1e-4f) distance = std::min(maxDistance, -origin.y / direction.y);
  const Vec3 point = origin + direction * std::max(distance, 0.0f);
  return {point.x, 0, point.z};
}

}  // namespace

ViewProjection CameraMatrices(const platform::Camera& camera, float aspect) {
  const Mat4 pose = glm::translate(Mat4(1.0f), camera.position) * glm::mat4_cast(camera.rotation);
  // Turning +z ahead into the -z ahead that the projection expects mirrors the image back.
  const Mat4 flipZ = glm::scale(Mat4(1.0f), Vec3(1, 1, -1));
  return {flipZ * glm::inverse(pose),
          glm::perspective(camera.fieldOfView * platform::kDegToRad, aspect, kNearPlane, kFarPlane)};
}

bool ViewRisesAbove(const platform::Camera& camera, float aspect, float elevation) {
  // The rays at or below an elevation under the horizon form a convex cone, and every ray of the
  // view is a blend of the four corner rays: the view stays below when its corners do.
  const float tanHalf = std::tan(0.5f * camera.fieldOfView * platform::kDegToRad);
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      const Vec3 ray = glm::normalize(camera.rotation * Vec3(sx * tanHalf * aspect, sy * tanHalf, 1));
      if (ray.y > elevation) return true;
    }
  }
  return false;
}

ViewProjection ShadowMatrices(const platform::Camera& camera, float aspect, const Vec3& lightDirection,
                              float maxDistance, float casterHeight, int texels) {
  const float tanHalf = std::tan(0.5f * camera.fieldOfView * platform::kDegToRad);
  std::array<Vec3, 8> corners{};
  int n = 0;
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      const Vec3 ray = glm::normalize(camera.rotation * Vec3(sx * tanHalf * aspect, sy * tanHalf, 1));
      const Vec3 ground = GroundPoint(camera.position, ray, maxDistance);
      corners[n++] = ground;
      corners[n++] = ground + Vec3(0, casterHeight, 0);
    }
  }
  const Vec3 direction = glm::normalize(lightDirection);
  const Vec3 up = std::abs(direction.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  // Turned to the light about the world's origin, not about the view, so a grid in its x and y
  // is a grid fixed in the world.
  const Mat4 view = glm::lookAt(Vec3(0), direction, up);
  Vec3 lo(INFINITY);
  Vec3 hi(-INFINITY);
  for (const Vec3& c : corners) {
    const Vec3 p(view * Vec4(c, 1));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Room for casters just outside the box; its size a whole number of steps, so a view that only
  // moves keeps the texels' size, and its edges on whole texels.
  const float margin = 1.0f;
  const float step = 1.0f;
  Vec3 from = lo - margin;
  Vec3 to = hi + margin;
  for (int axis = 0; axis < 2; ++axis) {
    const float size = std::ceil((to[axis] - from[axis]) / step) * step;
    const float texel = size / static_cast<float>(std::max(texels, 1));
    from[axis] = std::floor(from[axis] / texel) * texel;
    to[axis] = from[axis] + size;
  }
  // The view looks down -z: near and far are the negated z extremes, reaching toward the light
  // for casters up to maxDistance beyond the box.
  return {view, glm::ortho(from.x, to.x, from.y, to.y, -hi.z - maxDistance, -lo.z + margin)};
}

}  // namespace render
