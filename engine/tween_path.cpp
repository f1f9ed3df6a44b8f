/*
 * Flattens control points into straight segments, records the running length at each sample, and
 * finds a fraction of the path by looking that length up. The constructor drops repeated points,
 * samples the spans and then sums the distances; PointAt relies on the two arrays matching entry
 * for entry.
 */
#include "engine/tween_path.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {
namespace {

// Gives p1 at u = 0 and p2 at u = 1; p0 and p3 only shape the tangents, (p2 - p0) / 2 at p1 and
// (p3 - p1) / 2 at p2.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
  const float u2 = u * u;
  const float u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

std::vector<Vec3> WithoutRepeats(const std::vector<Vec3>& points, bool closed) {
  std::vector<Vec3> kept;
  for (const Vec3& p : points)
    if (kept.empty() || p != kept.back()) kept.push_back(p);
  // Sample adds the way back itself, so a repeated first point would make a span of zero length.
  if (closed && kept.size() > 1 && kept.back() == kept.front()) kept.pop_back();
  return kept;
}

std::vector<Vec3> Sample(const std::vector<Vec3>& points, PathType type, int resolution, bool closed) {
  const std::size_t n = points.size();
  if (n < 2) return points;
  // Three points make two spans when open and three when closed.
  const std::size_t spans = closed ? n : n - 1;
  std::vector<Vec3> samples{points.front()};
  for (std::size_t i = 0; i < spans; ++i) {
    const Vec3& p1 = points[i];
    const Vec3& p2 = points[(i + 1) % n];
    if (type == PathType::CatmullRom) {
      // The open ends get mirrored neighbours, so the curve leaves and reaches them straight on.
      const Vec3 p0 = i > 0 || closed ? points[(i + n - 1) % n] : 2.0f * p1 - p2;
      const Vec3 p3 = i + 2 < n || closed ? points[(i + 2) % n] : 2.0f * p2 - p1;
      // The span's start is already in samples, so k begins at 1: resolution 4 adds u = 0.25, 0.5
      // and 0.75.
      for (int k = 1; k < resolution; ++k)
        samples.push_back(CatmullRom(p0, p1, p2, p3, static_cast<float>(k) / static_cast<float>(resolution)));
    }
    // The span ends exactly on its point, so the path passes through every waypoint.
    samples.push_back(p2);
  }
  return samples;
}

}  // namespace

TweenPath::TweenPath(const std::vector<Vec3>& points, PathType type, int resolution, bool closed)
    : samples_(Sample(WithoutRepeats(points, closed), type, std::max(resolution, 1), closed)), closed_(closed) {
  assert(!samples_.empty() && "a path needs at least its start point");
  distances_.reserve(samples_.size());
  distances_.push_back(0);
  for (std::size_t i = 1; i < samples_.size(); ++i)
    distances_.push_back(distances_.back() + glm::length(samples_[i] - samples_[i - 1]));
}

Vec3 TweenPath::PointAt(float fraction) const {
  // 1.25 becomes 0.25 and -0.25 becomes 0.75.
  if (closed_ && (fraction < 0 || fraction > 1)) fraction -= std::floor(fraction);
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  const float distance = fraction * Length();
  // With distances 0, 2, 6 and a distance of 3, next points at 6, i is 2 and t is (3 - 2) / 4 =
  // 0.25. The first entry is 0 and distance is not negative, so i is at least 1.
  const auto next = std::upper_bound(distances_.begin(), distances_.end(), distance);
  if (next == distances_.end()) return samples_.back();
  const std::size_t i = static_cast<std::size_t>(next - distances_.begin());
  const float span = distances_[i] - distances_[i - 1];
  const float t = span > 0 ? (distance - distances_[i - 1]) / span : 0;
  return samples_[i - 1] * (1 - t) + samples_[i] * t;
}

}  // namespace platform
