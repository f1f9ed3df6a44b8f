#include "render/scene_draw_list.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

using platform::GameObject;
using platform::Mat4;

Mat4 LocalMatrix(const platform::Transform& t) {
  return glm::translate(Mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
         glm::scale(Mat4(1.0f), t.localScale());
}

// How far from the line to the focus a fading thing's centre may be, beyond its own half size,
// and still be in the way: about the width of a figure standing at the focus.
constexpr float kLineClearance = 1.0f;

class Collector {
public:
  Collector(const platform::Vec3& camera, const std::optional<platform::Vec3>& focus, SceneDrawList& out)
      : camera_(camera), focus_(focus), out_(out) {}

  // World matrices are built on the way down, once per object, rather than asked of each
  // transform (which walks all its parents every time).
  void Visit(const GameObject& object, const Mat4& parentMatrix) {
    if (!object.activeSelf()) return;
    const Mat4 matrix = parentMatrix * LocalMatrix(object.transform);
    for (const auto& component : object.components()) {
      if (!component->enabled()) continue;
      if (const auto* renderer = dynamic_cast<const platform::MeshRenderer*>(component.get()))
        Add(*renderer, matrix);
      else if (const auto* particles = dynamic_cast<const platform::ParticleSystem*>(component.get()))
        Add(*particles);
    }
    for (std::size_t i = 0; i < object.transform.childCount(); ++i)
      Visit(object.transform.GetChild(i).gameObject, matrix);
  }

private:
  void Add(const platform::MeshRenderer& renderer, const Mat4& matrix) {
    // An object scaled to nothing shows nothing (and has no normals to light).
    if (!renderer.material || std::abs(glm::determinant(glm::mat3(matrix))) < 1e-12f) return;
    MeshInstance instance{matrix, renderer.material->color};
    const auto shape = static_cast<std::size_t>(renderer.mesh);
    if (renderer.fadesNearView && instance.color.a >= 1 && InTheWay(matrix)) {
      // Still casting its shadow, so the ground under it does not change as it fades.
      if (renderer.castShadows) out_.casters[shape].push_back(instance);
      instance.color.a = kFadedAlpha;
    }
    if (instance.color.a < 1) {
      const platform::Vec3 offset = platform::Vec3(matrix[3]) - camera_;
      out_.seeThrough.push_back({renderer.mesh, instance, renderer.sortingOrder, glm::dot(offset, offset)});
      return;
    }
    out_.opaque[shape].push_back(instance);
    if (renderer.castShadows) out_.casters[shape].push_back(instance);
  }

  // Whether the instance's centre is within its half size (plus a clearance) of the segment
  // from the camera to the focus; things beyond the focus never hide it.
  bool InTheWay(const Mat4& matrix) const {
    if (!focus_) return false;
    const platform::Vec3 centre(matrix[3]);
    const platform::Vec3 line = *focus_ - camera_;
    const float lengthSquared = glm::dot(line, line);
    if (lengthSquared <= 0) return false;
    const float t = glm::dot(centre - camera_, line) / lengthSquared;
    if (t <= 0 || t >= 1) return false;
    const float halfSize =
        0.5f * std::max({glm::length(platform::Vec3(matrix[0])), glm::length(platform::Vec3(matrix[1])),
                         glm::length(platform::Vec3(matrix[2]))});
    return glm::distance(centre, camera_ + line * t) < halfSize + kLineClearance;
  }

  void Add(const platform::ParticleSystem& system) {
    if (system.isPlaying()) system.AppendLiveParticles(out_.particles);
  }

  platform::Vec3 camera_;
  std::optional<platform::Vec3> focus_;
  SceneDrawList& out_;
};

}  // namespace

std::size_t SceneDrawList::meshCount() const {
  std::size_t count = seeThrough.size();
  for (const auto& shape : opaque) count += shape.size();
  return count;
}

void CollectScene(const WorldView& world, const platform::Vec3& cameraPosition, SceneDrawList& out,
                  const std::optional<platform::Vec3>& focus) {
  for (auto& list : out.opaque) list.clear();
  for (auto& list : out.casters) list.clear();
  out.seeThrough.clear();
  out.particles.clear();
  Collector collector(cameraPosition, focus, out);
  for (const platform::Scene* scene : {&world.surviving, &world.active})
    for (const auto& root : scene->roots()) collector.Visit(*root, Mat4(1.0f));
  std::stable_sort(out.seeThrough.begin(), out.seeThrough.end(),
                   [](const SeeThroughInstance& a, const SeeThroughInstance& b) {
                     if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                     return a.distance > b.distance;
                   });
}

}  // namespace render
