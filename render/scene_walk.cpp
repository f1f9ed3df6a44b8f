#include "render/scene_walk.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include "engine/world.h"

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

}  // namespace

class SceneWalk::Emitter {
public:
  Emitter(const platform::Vec3& camera, const std::optional<platform::Vec3>& focus, const std::vector<Frustum>& views,
          SceneDrawList& out)
      : camera_(camera), focus_(focus), views_(views), out_(out) {}

  void Visit(const Node& node) {
    // The box first: it lies in the node, the object elsewhere in memory.
    if (!MayShow(node) || !node.object->activeSelf()) return;
    const Parts& parts = *node.parts;
    for (const platform::MeshRenderer* renderer : parts.renderers)
      if (renderer->enabled()) Add(*renderer, node);
    for (const platform::ParticleSystem* particles : parts.particles)
      if (particles->enabled()) Add(*particles);
    for (const Node& child : parts.children) Visit(child);
  }

private:
  bool MayShow(const Node& node) const {
    if (views_.empty() || node.unbounded) return true;
    if (node.box.empty()) return false;
    return std::any_of(views_.begin(), views_.end(), [&](const Frustum& view) { return view.MayShow(node.box); });
  }

  void Add(const platform::MeshRenderer& renderer, const Node& node) {
    // An object scaled to nothing shows nothing (and has no normals to light).
    if (!renderer.material || node.scaledToNothing) return;
    const Mat4& matrix = node.parts->matrix;
    MeshInstance instance{matrix, node.parts->normalMatrix, renderer.material->color};
    if (renderer.geometry) {
      out_.merged.push_back({&renderer.geometry, instance});
      return;
    }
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
  const std::vector<Frustum>& views_;
  SceneDrawList& out_;
};

void SceneWalk::Refresh(Node& node, const GameObject& object, const Mat4& parentMatrix, bool parentMoved,
                        std::uint64_t seen) {
  // A new object at the address of a freed one was stamped when it was made, after `seen`.
  if (node.object == &object && !parentMoved && object.changedBelow() <= node.seen) return;
  // World matrices are built on the way down, once per object, rather than asked of each
  // transform (which walks all its parents every time).
  const Mat4 matrix = parentMatrix * LocalMatrix(object.transform);
  const bool moved = node.object != &object || !node.parts || parentMoved || matrix != node.parts->matrix;
  if (!node.parts) node.parts = std::make_unique<Parts>();
  Parts& parts = *node.parts;
  node.object = &object;
  node.seen = seen;
  parts.matrix = matrix;
  parts.normalMatrix = NormalMatrixOf(matrix);
  node.scaledToNothing = std::abs(glm::determinant(glm::mat3(matrix))) < 1e-12f;
  parts.renderers.clear();
  parts.particles.clear();
  node.box = {};
  for (const auto& component : object.components()) {
    if (const auto* renderer = platform::ComponentCast<platform::MeshRenderer>(component.get())) {
      parts.renderers.push_back(renderer);
      node.box.Add(Bounds::OfMesh(matrix));
    } else if (const auto* particles = platform::ComponentCast<platform::ParticleSystem>(component.get())) {
      parts.particles.push_back(particles);
    }
  }
  node.unbounded = !parts.particles.empty();
  const platform::Transform& t = object.transform;
  RefreshList(
      parts.children, t.childCount(), [&](std::size_t i) -> const GameObject& { return t.GetChild(i).gameObject; },
      matrix, moved, seen, [](const Node&) {});
  for (const Node& child : parts.children) {
    node.box.Add(child.box);
    node.unbounded = node.unbounded || child.unbounded;
  }
}

template <class ObjectAt, class Then>
void SceneWalk::RefreshList(std::vector<Node>& nodes, std::size_t count, ObjectAt objectAt, const Mat4& parentMatrix,
                            bool parentMoved, std::uint64_t seen, Then then) {
  bool remapped = false;
  for (std::size_t i = 0; i < count; ++i) {
    const GameObject& object = objectAt(i);
    if (!remapped && (i >= nodes.size() || nodes[i].object != &object)) {
      // From here on the list differs: the nodes left are found again by their objects.
      std::unordered_map<const GameObject*, Node> kept;
      for (std::size_t j = i; j < nodes.size(); ++j)
        if (nodes[j].object) kept.emplace(nodes[j].object, std::move(nodes[j]));
      nodes.resize(i);
      nodes.resize(count);
      for (std::size_t j = i; j < count; ++j)
        if (const auto found = kept.find(&objectAt(j)); found != kept.end()) nodes[j] = std::move(found->second);
      remapped = true;
    }
    Refresh(nodes[i], object, parentMatrix, parentMoved, seen);
    then(nodes[i]);
  }
  nodes.resize(count);
}

template <class Then>
void SceneWalk::RefreshRoots(SceneNodes& kept, const platform::Scene& scene, std::uint64_t seen, Then then) {
  const auto& roots = scene.roots();
  bool same = kept.scene == &scene && kept.roots.size() == roots.size();
  for (std::size_t i = 0; same && i < roots.size(); ++i) same = kept.roots[i].object == roots[i].get();
  if (same && scene.changesKeptFrom() <= kept.seen + 1) {
    if (kept.index.empty())
      for (std::size_t i = 0; i < kept.roots.size(); ++i) kept.index.emplace(kept.roots[i].object, i);
    for (const platform::Scene::ChangedRoot& change : scene.changedRoots()) {
      if (change.epoch <= kept.seen) continue;
      // A root listed is one of the roots, since the list of roots is the same.
      if (const auto found = kept.index.find(change.root); found != kept.index.end())
        Refresh(kept.roots[found->second], *change.root, Mat4(1.0f), false, seen);
    }
  } else {
    kept.index.clear();
    RefreshList(
        kept.roots, roots.size(), [&](std::size_t i) -> const GameObject& { return *roots[i]; }, Mat4(1.0f), false,
        seen, [](const Node&) {});
  }
  kept.scene = &scene;
  kept.seen = seen;
  // Each root is drawn from in turn, its node read once more while at hand.
  for (const Node& root : kept.roots) then(root);
}

void SceneWalk::Collect(const WorldView& world, const platform::Vec3& cameraPosition,
                        const std::optional<platform::Vec3>& focus, const std::vector<Frustum>& views,
                        SceneDrawList& out) {
  for (auto& list : out.opaque) list.clear();
  for (auto& list : out.casters) list.clear();
  out.seeThrough.clear();
  out.merged.clear();
  out.particles.clear();
  // Changes later in this epoch are stamped with it, so they must read as after what is seen now.
  const std::uint64_t seen = platform::World::ChangeEpoch() - 1;
  Emitter emitter(cameraPosition, focus, views, out);
  const auto draw = [&](const Node& root) { emitter.Visit(root); };
  RefreshRoots(surviving_, world.surviving, seen, draw);
  RefreshRoots(active_, world.active, seen, draw);
  GroupMerged(out.merged);
  std::stable_sort(out.seeThrough.begin(), out.seeThrough.end(),
                   [](const SeeThroughInstance& a, const SeeThroughInstance& b) {
                     if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                     return a.distance > b.distance;
                   });
}

void SceneWalk::GroupMerged(std::vector<MergedInstance>& merged) {
  // Sorted as small keys (the mesh, then the order the walk met them) and gathered once, rather
  // than by moving whole instances about.
  mergedOrder_.clear();
  for (std::size_t i = 0; i < merged.size(); ++i)
    mergedOrder_.emplace_back(reinterpret_cast<std::uintptr_t>(merged[i].geometry->get()), i);
  std::sort(mergedOrder_.begin(), mergedOrder_.end());
  mergedScratch_.clear();
  for (const auto& [geometry, at] : mergedOrder_) mergedScratch_.push_back(merged[at]);
  merged.swap(mergedScratch_);
}

}  // namespace render
