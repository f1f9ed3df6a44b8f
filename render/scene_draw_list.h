// What a frame draws of the 3D scene, gathered from the world's active and surviving scenes
// without touching them: mesh instances grouped by shape for instanced drawing, the see-through
// ones in their own drawing order, and the live particles.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "platform/color.h"
#include "platform/math.h"
#include "platform/particles.h"
#include "platform/rendering.h"
#include "render/mesh_builder.h"
#include "render/world_view.h"

namespace render {

// Turns a mesh's normals as model turns its shape: the inverse transpose of its 3 x 3 part, up to a
// positive factor (the shaders normalise), so squashed shapes still light correctly.
glm::mat3 NormalMatrixOf(const platform::Mat4& model);

struct MeshInstance {
  MeshInstance(const platform::Mat4& placement, const platform::Color& tint)
      : MeshInstance(placement, NormalMatrixOf(placement), tint) {}
  MeshInstance(const platform::Mat4& placement, const glm::mat3& normals, const platform::Color& tint)
      : model(placement), normalMatrix(normals), color(tint) {}

  platform::Mat4 model;
  glm::mat3 normalMatrix;
  platform::Color color;
};

// An instance of a merged mesh; the mesh is the renderer's own, alive until the frame is drawn.
struct MergedInstance {
  const std::shared_ptr<const platform::MeshGeometry>* geometry;
  MeshInstance instance;
};

struct SeeThroughInstance {
  platform::MeshShape shape;
  MeshInstance instance;
  int sortingOrder;
  // Squared distance from the camera, for drawing far ones first.
  float distance;
};

struct SceneDrawList {
  // Opaque instances by shape (indexed by the MeshShape value).
  std::array<std::vector<MeshInstance>, kMeshShapeCount> opaque;
  // The opaque ones that cast shadows, by shape.
  std::array<std::vector<MeshInstance>, kMeshShapeCount> casters;
  // Opaque instances of merged meshes, together by mesh.
  std::vector<MergedInstance> merged;
  // In drawing order: by sorting order, then far to near.
  std::vector<SeeThroughInstance> seeThrough;
  std::vector<platform::Particle> particles;

  std::size_t meshCount() const;
};

// How see-through a fading thing is drawn while it stands in the way.
inline constexpr float kFadedAlpha = 0.3f;

// Objects switched off (or below one that is) or scaled to nothing, disabled renderers and
// renderers without a material are left out. cameraPosition orders the see-through instances.
// Walks the whole scene afresh; the renderer keeps a SceneWalk from frame to frame instead.
// With a focus (the point the camera follows), the renderers that fade near the view and stand
// close to the line from the camera to it are drawn see-through.
void CollectScene(const WorldView& world, const platform::Vec3& cameraPosition, SceneDrawList& out,
                  const std::optional<platform::Vec3>& focus = std::nullopt);

}  // namespace render
