// SceneWalk: gathers a frame's draw list from the world's scenes, keeping from frame to frame
// what it worked out of each object - its world matrix, its renderers and particle systems, and
// the box around every mesh below it. An object's part is worked out again only once it or
// something below it has changed (GameObject::changedBelow) or its parent has moved, and a
// subtree whose box lies outside every view is not walked at all, so a frame costs what moves
// and what may show, not what the scene holds. Whether a thing is switched on, its material,
// shape and shadow flag are read afresh each frame.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "render/frustum.h"
#include "render/scene_draw_list.h"
#include "render/world_view.h"

namespace render {

class SceneWalk {
public:
  // views: what the passes draw from; a subtree outside all of them is left out (none: nothing
  // is). The rest is as CollectScene describes.
  void Collect(const WorldView& world, const platform::Vec3& cameraPosition, const std::optional<platform::Vec3>& focus,
               const std::vector<Frustum>& views, SceneDrawList& out);

private:
  struct Node;
  struct Parts {
    platform::Mat4 matrix{1.0f};
    glm::mat3 normalMatrix{1.0f};
    // Its mesh renderers and particle systems, each in the order of its components.
    std::vector<const platform::MeshRenderer*> renderers;
    std::vector<const platform::ParticleSystem*> particles;
    std::vector<Node> children;
  };
  // Only what a frame reads of a node it leaves out, so the nodes of many things out of view
  // (thousands of roots) take little memory to go through; the rest is in its parts.
  struct Node {
    const platform::GameObject* object = nullptr;
    // The change epoch before the one it was worked out in: it holds while changedBelow is not later.
    std::uint64_t seen = 0;
    // Around every mesh of the subtree, drawn now or not.
    Bounds box;
    // A particle system below: its particles fly anywhere.
    bool unbounded = false;
    bool scaledToNothing = false;
    std::unique_ptr<Parts> parts;
  };
  class Emitter;

  // A scene's roots as last worked out.
  struct SceneNodes {
    const platform::Scene* scene = nullptr;
    std::vector<Node> roots;
    std::uint64_t seen = 0;
    // Where each root's node is, while the list of roots stays the same.
    std::unordered_map<const platform::GameObject*, std::size_t> index;
  };

  // Works out again only the roots the scene lists as changed, when its list reaches back far
  // enough and its roots are the same; otherwise every root (each still only if it changed).
  template <class Then>
  void RefreshRoots(SceneNodes& kept, const platform::Scene& scene, std::uint64_t seen, Then then);
  void Refresh(Node& node, const platform::GameObject& object, const platform::Mat4& parentMatrix, bool parentMoved,
               std::uint64_t seen);
  // The nodes of count objects (a parent's children, a scene's roots), kept by object where the
  // list has changed, so one object coming or going does not make the rest be worked out again.
  // then(node) runs on each node once it is up to date.
  template <class ObjectAt, class Then>
  void RefreshList(std::vector<Node>& nodes, std::size_t count, ObjectAt objectAt, const platform::Mat4& parentMatrix,
                   bool parentMoved, std::uint64_t seen, Then then);

  // Puts each merged mesh's instances side by side, to be drawn in one go, each mesh's in the
  // order the walk met them.
  void GroupMerged(std::vector<MergedInstance>& merged);

  SceneNodes surviving_;
  SceneNodes active_;
  // Kept from frame to frame for their storage.
  std::vector<std::pair<std::uintptr_t, std::size_t>> mergedOrder_;
  std::vector<MergedInstance> mergedScratch_;
};

}  // namespace render
