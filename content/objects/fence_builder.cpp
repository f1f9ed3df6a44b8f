/*
 * Rings a square ground, centred on the root, with four low boxes that are both drawn and solid.
 */
#include "content/objects/fence_builder.h"

#include "content/models/shapes.h"
#include "platform/physics.h"

namespace content {
namespace {

constexpr float kHeight = 0.5f;
constexpr float kThickness = 0.3f;
constexpr platform::Color kColor{0.62f, 0.5f, 0.36f, 1};

}  // namespace

void BuildFence(platform::GameObject& root, float groundSize) {
  platform::GameObject& fence = root.scene()->CreateObject("Fence", &root.transform);
  const float half = groundSize / 2;
  // The added thickness closes the corners: on a ground 20 wide each side is 20.3 long and ends at
  // 10.15, level with the outer face of the side it meets.
  const float length = groundSize + kThickness;
  struct Side {
    const char* name;
    platform::Vec3 center;
    platform::Vec3 size;
  };
  // Each side is centred on the ground's edge, half its thickness to either side, and raised by
  // half its height to stand on y 0.
  const Side sides[] = {{"North", {0, kHeight / 2, half}, {length, kHeight, kThickness}},
                        {"South", {0, kHeight / 2, -half}, {length, kHeight, kThickness}},
                        {"East", {half, kHeight / 2, 0}, {kThickness, kHeight, length}},
                        {"West", {-half, kHeight / 2, 0}, {kThickness, kHeight, length}}};
  for (const Side& side : sides) {
    platform::GameObject& part = AddShape(fence, side.name, platform::MeshShape::Cube, side.size, kColor, side.center);
    // A unit box scaled with the shape: the collider is exactly the fence part that is drawn.
    part.AddComponent<platform::BoxCollider>();
  }
}

}  // namespace content
