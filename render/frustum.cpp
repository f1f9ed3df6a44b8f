#include "render/frustum.h"

#include <cmath>

namespace render {

using platform::Vec3;
using platform::Vec4;

Frustum::Frustum(const platform::Mat4& viewProjection) {
  // A clip-space point is inside when -w <= x, y, z <= w: each bound is a row of the matrix
  // added to or taken from its last row.
  const auto row = [&](int i) {
    return Vec4(viewProjection[0][i], viewProjection[1][i], viewProjection[2][i], viewProjection[3][i]);
  };
  for (int axis = 0; axis < 3; ++axis) {
    planes_[static_cast<std::size_t>(2 * axis)] = row(3) + row(axis);
    planes_[static_cast<std::size_t>(2 * axis + 1)] = row(3) - row(axis);
  }
}

bool Frustum::MayShow(const platform::Mat4& model) const {
  const Vec3 centre(model[3]);
  const Vec3 halfX = Vec3(model[0]) * 0.5f;
  const Vec3 halfY = Vec3(model[1]) * 0.5f;
  const Vec3 halfZ = Vec3(model[2]) * 0.5f;
  for (const Vec4& plane : planes_) {
    const Vec3 normal(plane);
    // How far the box reaches along the plane's normal from its centre.
    const float reach =
        std::abs(glm::dot(normal, halfX)) + std::abs(glm::dot(normal, halfY)) + std::abs(glm::dot(normal, halfZ));
    if (glm::dot(normal, centre) + plane.w < -reach) return false;
  }
  return true;
}

}  // namespace render
