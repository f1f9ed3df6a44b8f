#include "render/scene_draw_list.h"

#include "render/scene_walk.h"

namespace render {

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
