// The clip volume of a view-projection matrix as six planes, so a pass can leave out the
// instances it would not draw a pixel of.
#pragma once

#include <array>

#include "platform/math.h"

namespace render {

// A box along the world's axes; empty until something is added.
struct Bounds {
  platform::Vec3 min{1e30f};
  platform::Vec3 max{-1e30f};

  bool empty() const { return min.x > max.x; }
  void Add(const Bounds& other);
  // Around the unit box about the origin that every mesh shape fills, placed by model.
  static Bounds OfMesh(const platform::Mat4& model);
};

class Frustum {
public:
  explicit Frustum(const platform::Mat4& viewProjection);

  // False only when the box that every mesh shape fills (the unit box around the origin), placed
  // by model, lies wholly outside one of the planes; near a corner of the volume it may be kept.
  bool MayShow(const platform::Mat4& model) const;
  // False only when the whole box lies outside one of the planes; a mesh inside a box this
  // leaves out is left out by the test above too.
  bool MayShow(const Bounds& box) const;

private:
  // Each plane's inward normal (xyz) and offset (w), so inside points give dot(n, p) + w >= 0.
  std::array<platform::Vec4, 6> planes_{};
};

}  // namespace render
