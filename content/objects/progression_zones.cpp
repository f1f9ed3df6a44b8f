#include "content/objects/progression_zones.h"

#include <cmath>
#include <memory>

#include "content/models/shapes.h"
#include "helpers/LayerSorter.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "progression/Boost.h"
#include "progression/Upgrade.h"

namespace content {
namespace {

using platform::GameObject;
using platform::MeshShape;

constexpr platform::Vec3 kZoneSize{3, 2, 3};
constexpr platform::Color kUpgradeColor{0.25f, 0.55f, 0.95f, 1};
constexpr platform::Color kBoostColor{0.7f, 0.35f, 0.95f, 1};
constexpr platform::Color kRingLight{1, 1, 1, 0.55f};
constexpr platform::Color kIconColor{1, 1, 1, 1};
constexpr platform::Color kBoltColor{1, 0.86f, 0.25f, 1};
// When the boost is taken the star grows out of the pad from under it.
constexpr platform::Vec3 kStarHidden{0, -0.2f, 0};
constexpr platform::Vec3 kStarClosedSize{0.4f, 0.4f, 0.4f};
constexpr float kIconHeight = 0.08f;

// An icon lies flat on the pad, drawn with bars in the pad's plane (x across, z up the
// screen). It stays still: a swelling icon would cost every frame of the game, drawn or not.
GameObject& AddIcon(GameObject& zone) {
  GameObject& icon = zone.scene()->CreateObject("Icon", &zone.transform);
  icon.transform.SetLocalPosition({0, kIconHeight, 0});
  return icon;
}

void AddBar(GameObject& icon, platform::Vec2 from, platform::Vec2 to, float width, platform::Color color) {
  const platform::Vec2 along = to - from;
  const platform::Vec2 middle = (from + to) * 0.5f;
  AddDetail(icon, "Bar", MeshShape::Cube, {width, 0.06f, glm::length(along)}, color, {middle.x, 0, middle.y})
      .transform.SetLocalEulerAngles({0, glm::degrees(std::atan2(along.x, along.y)), 0});
}

// A triangle pointing up the screen: a cone laid down and flattened.
void AddArrowHead(GameObject& icon, platform::Vec2 base, float width, float length, platform::Color color) {
  AddDetail(icon, "Head", MeshShape::Cone, {width, length, 0.06f}, color, {base.x, 0, base.y + length * 0.5f})
      .transform.SetLocalEulerAngles({90, 0, 0});
}

// The lid over the boost pad lifts and the star rises out of it.
std::shared_ptr<const platform::AnimatorController> OpenAnimation() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    platform::AnimationClip closed("STATE_CLOSED", 0.1f, false);
    closed.AddKey("Star", platform::AnimatedProperty::Position, 0, kStarHidden);
    platform::AnimationClip open("STATE_OPEN", 0.6f, false);
    open.AddKey("Star", platform::AnimatedProperty::Position, 0, kStarHidden);
    // Up over the head of the cleaner standing on the pad, not in his face.
    open.AddKey("Star", platform::AnimatedProperty::Position, 0.45f, {0, 2.9f, 0});
    open.AddKey("Star", platform::AnimatedProperty::Position, 0.6f, {0, 2.7f, 0});
    open.AddKey("Star", platform::AnimatedProperty::Scale, 0, kStarClosedSize);
    open.AddKey("Star", platform::AnimatedProperty::Scale, 0.6f, {0.7f, 0.7f, 0.7f});
    c->AddState("STATE_CLOSED", std::move(closed));
    c->AddState("STATE_OPEN", std::move(open));
    return c;
  }();
  return controller;
}

// A flat pad with a lighter ring; the ring is see-through and drawn over the pad.
GameObject& AddPad(GameObject& map, const std::string& name, const platform::Vec3& position, platform::Color color) {
  GameObject& zone = map.scene()->CreateObject(name, &map.transform);
  zone.transform.SetPosition(position);
  AddShape(zone, "Pad", MeshShape::Disc, {kZoneSize.x, 0.04f, kZoneSize.z}, color, {0, 0.03f, 0})
      .GetComponent<platform::MeshRenderer>()
      ->castShadows = false;
  GameObject& ring = AddShape(zone, "Ring", MeshShape::Disc, {kZoneSize.x * 0.8f, 0.05f, kZoneSize.z * 0.8f},
                              kRingLight, {0, 0.05f, 0});
  ring.GetComponent<platform::MeshRenderer>()->castShadows = false;
  auto& sorter = ring.AddComponent<LayerSorter>();
  sorter._offset = 1;
  sorter._runOnlyOnce = true;
  auto& trigger = zone.AddComponent<platform::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = kZoneSize;
  trigger.center = {0, kZoneSize.y * 0.5f, 0};
  return zone;
}

}  // namespace

void BuildUpgradeZone(GameObject& map, const platform::Vec3& position) {
  GameObject& zone = AddPad(map, "UpgradeZone", position, kUpgradeColor);
  GameObject& icon = AddIcon(zone);
  AddBar(icon, {0, -0.75f}, {0, 0.1f}, 0.38f, kIconColor);
  AddArrowHead(icon, {0, 0.05f}, 1.1f, 0.7f, kIconColor);
  zone.AddComponent<Upgrade>();
}

void BuildBoostZone(GameObject& map, const platform::Vec3& position) {
  GameObject& zone = AddPad(map, "BoostZone", position, kBoostColor);
  GameObject& icon = AddIcon(zone);
  AddBar(icon, {0.32f, 0.75f}, {-0.2f, 0.02f}, 0.34f, kBoltColor);
  AddBar(icon, {-0.3f, 0.02f}, {0.3f, 0.02f}, 0.34f, kBoltColor);
  AddBar(icon, {0.2f, 0.02f}, {-0.18f, -0.5f}, 0.34f, kBoltColor);
  AddDetail(icon, "Tip", MeshShape::Cone, {0.42f, 0.45f, 0.06f}, kBoltColor, {-0.31f, 0, -0.68f})
      .transform.SetLocalEulerAngles({-90, 36, 0});
  // Built at no size, so it is not drawn at all until the boost opens it.
  AddShape(zone, "Star", MeshShape::Sphere, {0, 0, 0}, {1, 0.85f, 0.3f, 1}, kStarHidden);
  GameObject& glowObject = map.scene()->CreateObject("Glow", &zone.transform);
  glowObject.transform.SetLocalPosition({0, 0.3f, 0});
  auto& glow = glowObject.AddComponent<platform::ParticleSystem>();
  glow.playOnAwake = false;
  glow.loop = true;
  glow.color = {0.85f, 0.6f, 1, 1};
  glow.startSpeed = 1;
  auto& animator = zone.AddComponent<platform::Animator>();
  animator.controller = OpenAnimation();
  animator.SetEnabled(false);
  auto& boost = zone.AddComponent<Boost>();
  boost.particle = &glow;
  boost.animator = &animator;
}

}  // namespace content
