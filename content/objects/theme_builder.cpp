#include "content/objects/theme_builder.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <glm/gtc/constants.hpp>

#include "content/models/prop_models.h"
#include "content/objects/world_beyond.h"

namespace content {
namespace {

using platform::Vec3;

// Room around a gameplay place: a zone's pad, a heap's spread, a screw's glint, the truck's body.
constexpr float kPlayRoom = 2.5f;
// Edge props are at most this wide from their middle; flat patches reach farther but lie flat.
constexpr float kEdgePropReach = 2.0f;
constexpr float kPatchReach = 3.0f;
// Room between the middles of two props along the fence.
constexpr float kPropRoom = 3.0f;
// How far along the fence an edge prop may slide to find a free place; the step it slides by.
constexpr float kSlideReach = 6.0f;
constexpr float kSlideStep = 0.5f;
// Where a flat patch looks for a free spot: rings this far apart around the place asked for.
constexpr int kPatchRings = 5;
constexpr float kPatchRingStep = 1.5f;

float Flat(const Vec3& a, const Vec3& b) { return glm::length(Vec3(a.x - b.x, 0, a.z - b.z)); }

float ToSegment(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab(b.x - a.x, 0, b.z - a.z);
  const float length = glm::dot(ab, ab);
  const float t = length > 0 ? std::clamp(glm::dot(Vec3(p.x - a.x, 0, p.z - a.z), ab) / length, 0.0f, 1.0f) : 0.0f;
  return Flat(p, a + ab * t);
}

float TurnFacingIn(FenceSide side) {
  switch (side) {
    case FenceSide::North:
      return 180;
    case FenceSide::South:
      return 0;
    case FenceSide::East:
      return 270;
    case FenceSide::West:
      return 90;
  }
  return 0;
}

}  // namespace

Vec3 EdgePosition(const EdgeProp& prop, float mapSize) {
  const float inner = mapSize / 2 - kEdgeInset;
  const float along = prop.along * inner;
  switch (prop.side) {
    case FenceSide::North:
      return {along, 0, inner};
    case FenceSide::South:
      return {along, 0, -inner};
    case FenceSide::East:
      return {inner, 0, along};
    case FenceSide::West:
      return {-inner, 0, along};
  }
  return {};
}

Vec3 OutsidePosition(const EdgeProp& prop, float mapSize) {
  const Vec3 inside = EdgePosition(prop, mapSize);
  const float outside = mapSize / 2 + kEdgeInset;
  switch (prop.side) {
    case FenceSide::North:
      return {inside.x, 0, outside};
    case FenceSide::South:
      return {inside.x, 0, -outside};
    case FenceSide::East:
      return {outside, 0, inside.z};
    case FenceSide::West:
      return {-outside, 0, inside.z};
  }
  return {};
}

bool ClearOfPlay(const MapData& map, const Vec3& at, float radius, Garbage garbage) {
  const float room = radius + kPlayRoom;
  std::vector<Vec3> places{map.cart.zone,   map.cart.dump, map.moneySpawner,
                           map.upgradeZone, map.boostZone, map.client.position};
  if (map.dustBox) places.push_back(*map.dustBox);
  for (const PlacedScrew& screw : map.screws) places.push_back(screw.position);
  if (garbage == Garbage::KeepClear) {
    for (const PlacedBush& bush : map.bushes) places.push_back(bush.position);
    for (const BushGroup& group : map.groups) places.push_back(group.center);
  }
  for (const Vec3& place : places)
    if (Flat(at, place) < room) return false;
  for (const PlacedProp& prop : map.props)
    if (Flat(at, prop.position) < kPropRoom) return false;
  // The truck drives from its zone along the path to the dump.
  std::vector<Vec3> way{map.cart.zone};
  way.insert(way.end(), map.cart.path.begin(), map.cart.path.end());
  way.push_back(map.cart.dump);
  for (std::size_t i = 1; i < way.size(); ++i)
    if (ToSegment(at, way[i - 1], way[i]) < room) return false;
  return true;
}

void BuildTheme(platform::GameObject& root, const MapData& map, const ThemeData& theme, std::uint32_t seed) {
  platform::GameObject& props = root.scene()->CreateObject("ThemeProps", &root.transform);
  std::vector<Vec3> placed;
  const auto isFree = [&](const Vec3& at) {
    return ClearOfPlay(map, at, kEdgePropReach, Garbage::KeepClear) &&
           std::none_of(placed.begin(), placed.end(), [&](const Vec3& other) { return Flat(at, other) < kPropRoom; });
  };
  const float inner = map.size / 2 - kEdgeInset;
  for (const EdgeProp& prop : theme.edge) {
    // The nearest free place to the one the theme asks for, trying either way along the fence;
    // with none, just outside the fence, where it still dresses the map and blocks nothing.
    std::optional<Vec3> free;
    for (int step = 0; step <= 2 * static_cast<int>(kSlideReach / kSlideStep) && !free; ++step) {
      const int slideSteps = (step + 1) / 2;  // 0, 1, 1, 2, 2, ...: a whole step further each other try
      const float slide = static_cast<float>(slideSteps) * kSlideStep * (step % 2 ? 1.0f : -1.0f);
      EdgeProp moved = prop;
      moved.along = std::clamp(prop.along + slide / inner, -1.0f, 1.0f);
      const Vec3 at = EdgePosition(moved, map.size);
      if (isFree(at)) free = at;
    }
    const Vec3 at = free ? *free : OutsidePosition(prop, map.size);
    BuildProp(props, {prop.kind, at, TurnFacingIn(prop.side) + prop.turn});
    if (free) placed.push_back(at);
  }
  for (const GroundPatch& patch : theme.patches) {
    // Inside the edge props' strip, so a patch never lies under one.
    const float reach = inner - kEdgePropReach - kPatchReach;
    const Vec3 wanted{patch.u * reach, 0, patch.v * reach};
    // The nearest free spot on rings around the wanted one; none within reach leaves it out.
    for (int ring = 0; ring <= kPatchRings; ++ring) {
      const int spots = ring == 0 ? 1 : 8;
      std::optional<Vec3> free;
      for (int spot = 0; spot < spots && !free; ++spot) {
        const float angle = glm::two_pi<float>() * static_cast<float>(spot) / static_cast<float>(spots);
        const Vec3 at =
            wanted + Vec3(std::cos(angle), 0, std::sin(angle)) * (kPatchRingStep * static_cast<float>(ring));
        const bool inside = std::abs(at.x) <= reach && std::abs(at.z) <= reach;
        if (inside && ClearOfPlay(map, at, kPatchReach, Garbage::MayLieOn)) free = at;
      }
      if (!free) continue;
      BuildProp(props, {patch.kind, *free, patch.turn});
      break;
    }
  }
  BuildWorldBeyond(root, map.size, theme, seed);
}

}  // namespace content
