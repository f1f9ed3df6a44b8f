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
    planes_[2 * static_cast<std::size_t>(axis)] = row(3) + row(axis);
    planes_[2 * static_cast<std::size_t>(axis) + 1] = row(3) - row(axis);
  }
}

void Bounds::Add(const Bounds& other) {
  min = glm::min(min, other.min);
  max = glm::max(max, other.max);
}

Bounds Bounds::OfMesh(const platform::Mat4& model) {
  const Vec3 centre(model[3]);
  // A little more than the box reaches, so rounding never makes it smaller than the mesh's.
  const Vec3 half = (glm::abs(Vec3(model[0])) + glm::abs(Vec3(model[1])) + glm::abs(Vec3(model[2]))) * 0.5f;
  const Vec3 margin = half * 1e-3f + Vec3(1e-3f);
  return {centre - half - margin, centre + half + margin};
}

bool Frustum::MayShow(const Bounds& box) const {
  const Vec3 centre = (box.min + box.max) * 0.5f;
  const Vec3 half = (box.max - box.min) * 0.5f;
  for (const Vec4& plane : planes_) {
    const Vec3 normal(plane);
    const float reach = glm::dot(glm::abs(normal), half);
    if (glm::dot(normal, centre) + plane.w < -reach) return false;
  }
  return true;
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
