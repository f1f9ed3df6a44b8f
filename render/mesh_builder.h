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

// Far away, where it covers a few dozen pixels, a round shape needs fewer triangles to look the
// same; the rasteriser's memory and time grow with the triangles it is given.
enum class MeshDetail { Near, Far };

MeshData BuildMesh(platform::MeshShape shape, MeshDetail detail = MeshDetail::Near);

// True when the shape's far form has fewer triangles than its near one.
bool HasFarForm(platform::MeshShape shape);

}  // namespace render
