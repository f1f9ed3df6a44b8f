#include <algorithm>
#include <cmath>

#include "platform/rendering.h"

namespace platform {

Bounds MeshRenderer::bounds() const {
  // The unit box's corners through the full transform, boxed again in world axes.
  const Mat4 m = transform().localToWorldMatrix();
  Vec3 lo(INFINITY);
  Vec3 hi(-INFINITY);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
    const Vec3 world(m * Vec4(local, 1.0f));
    lo = glm::min(lo, world);
    hi = glm::max(hi, world);
  }
  return Bounds::FromMinMax(lo, hi);
}

}  // namespace platform
