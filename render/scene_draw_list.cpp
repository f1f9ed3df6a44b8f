#include "render/scene_draw_list.h"

#include "render/scene_walk.h"

namespace render {

glm::mat3 NormalMatrixOf(const platform::Mat4& model) {
  // The cofactors are the inverse transpose times the determinant, without the division that a
  // shape scaled to nearly nothing would blow up; a mirroring model's sign is turned back.
  const platform::Vec3 x(model[0]), y(model[1]), z(model[2]);
  const glm::mat3 cofactors(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y));
  return glm::dot(x, glm::cross(y, z)) < 0 ? -cofactors : cofactors;
}

std::size_t SceneDrawList::meshCount() const {
  std::size_t count = seeThrough.size() + merged.size();
  for (const auto& shape : opaque) count += shape.size();
  return count;
}

void CollectScene(const WorldView& world, const platform::Vec3& cameraPosition, SceneDrawList& out,
                  const std::optional<platform::Vec3>& focus) {
  SceneWalk().Collect(world, cameraPosition, focus, {}, out);
}

}  // namespace render
