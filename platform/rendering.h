// What the renderer draws of the scene: mesh renderers with a procedural shape and a
// material, and the draw-order hint the layout helpers set.
//
//   auto& look = bush.AddComponent<MeshRenderer>();
//   look.mesh = MeshShape::Sphere;
//   look.material = Material::Make("bush", {0.4f, 0.6f, 0.2f, 1});
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/color.h"
#include "platform/component.h"
#include "platform/physics.h"

namespace platform {

struct Material {
  std::string name;
  Color color;
  static std::shared_ptr<const Material> Make(std::string name, Color color) {
    return std::make_shared<const Material>(Material{std::move(name), color});
  }
};

// Shapes the renderer builds itself, each filling the unit box around the object's origin.
enum class MeshShape { Cube, Sphere, Cylinder, Cone, Capsule, Disc };

// A mesh the game builds itself, several shapes merged into one, with a colour per vertex that
// the material's colour tints. Like the shapes it fills the unit box around the object's origin.
// Merged meshes are drawn opaque and cast no shadow: they serve the many small things (a heap's
// pieces) whose shadow and fading a simple shape under them gives.
struct MeshGeometry {
  struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
  };
  std::vector<Vertex> vertices;
  std::vector<std::uint16_t> indices;
};

class MeshRenderer : public Component {
public:
  MeshShape mesh = MeshShape::Cube;
  // Drawn instead of the shape when set; many renderers sharing one are drawn together.
  std::shared_ptr<const MeshGeometry> geometry;
  std::shared_ptr<const Material> material;
  // Among transparent or overlapping things, a higher order is drawn later (on top).
  int sortingOrder = 0;
  bool castShadows = true;
  // Tall things that may stand between the camera and what it follows: drawn see-through
  // while they do, so they never hide it.
  bool fadesNearView = false;

  // The world-axis box around the shape.
  Bounds bounds() const;
};

}  // namespace platform
