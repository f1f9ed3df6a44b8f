// Procedural low-poly meshes for the scene's mesh shapes. Each fills the unit box around the
// origin (the Disc lies flat at y = 0, one face up and one down); triangles wind
// counter-clockwise seen from outside, with their normals pointing out.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/math.h"
#include "platform/rendering.h"

namespace render {

struct MeshVertex {
  platform::Vec3 position;
  platform::Vec3 normal;
};

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<std::uint16_t> indices;
};

inline constexpr int kMeshShapeCount = 6;

MeshData BuildMesh(platform::MeshShape shape);

}  // namespace render
