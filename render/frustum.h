// The clip volume of a view-projection matrix as six planes, so a pass can leave out the
// instances it would not draw a pixel of.
#pragma once

#include <array>

#include "platform/math.h"

namespace render {

class Frustum {
public:
  explicit Frustum(const platform::Mat4& viewProjection);

  // False only when the box that every mesh shape fills (the unit box around the origin), placed
  // by model, lies wholly outside one of the planes; near a corner of the volume it may be kept.
  bool MayShow(const platform::Mat4& model) const;

private:
  // Each plane's inward normal (xyz) and offset (w), so inside points give dot(n, p) + w >= 0.
  std::array<platform::Vec4, 6> planes_{};
};

}  // namespace render
