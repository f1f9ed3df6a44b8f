// TweenPath: a path through control points, sampled into a polyline and read by arc length,
// so that a tween along it moves at a constant speed.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/tween.h"

namespace platform {

class TweenPath {
public:
  // Passes through every point in order (consecutive equal points count once); a Catmull-Rom
  // path samples each span into `resolution` segments; a closed path returns to the first point.
  TweenPath(const std::vector<Vec3>& points, PathType type, int resolution, bool closed);

  // The point at this fraction of the path's length: clamped to [0, 1] on an open path,
  // wrapped round on a closed one.
  Vec3 PointAt(float fraction) const;
  float Length() const { return distances_.back(); }
  bool closed() const { return closed_; }

private:
  std::vector<Vec3> samples_;
  std::vector<float> distances_;  // arc length from the start to each sample
  bool closed_;
};

}  // namespace platform
