// Builds one mesh out of many small shapes (boxes, cylinders, lumps), each placed, turned,
// sized and coloured on its own, so that a heap of them is drawn as one thing.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/math.h"
#include "platform/rendering.h"

namespace content {

struct Placement {
  platform::Vec3 position;
  platform::Quat rotation{1, 0, 0, 0};
  // The shape's size along its own axes; each shape fills the unit box before it is sized.
  platform::Vec3 size{1, 1, 1};
};

// A round lump of rings from pole to pole, each of points around; a bumpiness above 0 pushes its
// points in and out by up to that share of its size, as crumpled paper or a stuffed bag.
struct Lump {
  int around = 8;
  int rings = 5;
  float bumpiness = 0;
  std::uint32_t seed = 0;
};

class MergedMesh {
public:
  void AddBox(const Placement& at, const platform::Color& color);
  // Standing along y; sides is at least 3.
  void AddCylinder(const Placement& at, const platform::Color& color, int sides = 8);
  // A round lump (see Lump).
  void AddLump(const Placement& at, const platform::Color& color, Lump lump = {});

  bool empty() const { return mesh_.vertices.empty(); }
  // The smallest box around everything added, in the space the shapes were placed in.
  platform::Vec3 centre() const { return (low_ + high_) * 0.5f; }
  platform::Vec3 size() const;
  // The mesh brought into the unit box around the origin, as renderers take it: drawn at
  // centre() with scale size() it shows everything where it was placed.
  std::shared_ptr<const platform::MeshGeometry> Build() const;

private:
  void Add(const Placement& at, const platform::Vec3& position, const platform::Vec3& normal,
           const platform::Color& color);
  // Winds the triangle to face the way its vertices' normals point.
  void AddTriangle(std::uint16_t a, std::uint16_t b, std::uint16_t c);

  platform::MeshGeometry mesh_;
  platform::Vec3 low_{1e9f};
  platform::Vec3 high_{-1e9f};
};

}  // namespace content
