/*
 * Turns a placed prop's kind into a scene object made of simple shapes. Each builder adds its
 * shapes around the object's origin, with the ground at y = 0, and returns the box the prop
 * blocks. BuildProp finds the builder by name, first among the shared ones here and then among the
 * theme props, and uses the returned height to decide on fading and on a collider. The returned
 * box is therefore a matter of play as much as of looks: changing its height can make a prop fade,
 * block or be walked over.
 */
#include "content/models/prop_models.h"

#include <algorithm>
#include <functional>
#include <map>

#include "content/models/prop_palette.h"
#include "content/models/shapes.h"
#include "content/models/theme_props.h"
#include "platform/physics.h"
#include "platform/rendering.h"

namespace content {
namespace {

using platform::Color;
using platform::GameObject;
using platform::MeshShape;
using platform::Vec3;
using namespace palette;

const Color kLeaves{0.42f, 0.72f, 0.3f, 1};
const Color kPine{0.2f, 0.55f, 0.35f, 1};

// Props taller than this can hide the cleaner behind them and fade while they would.
constexpr float kTallHeight = 1.8f;
// Props lower than this (flower beds, tracks) are walked over; everything taller blocks.
constexpr float kWalkOverHeight = 0.5f;

// Each builder makes the look and returns the footprint it blocks (x, height, z).
using Builder = PropBuilder;

// Only the area around the trunk blocks, 0.7 across against a crown of 1.9, so one can walk under
// the leaves. The crown starts at 2.1 - 0.85 = 1.25, below the trunk's top at 1.4, which leaves no
// gap between them.
Vec3 Tree(GameObject& p) {
  AddShape(p, "Trunk", MeshShape::Cylinder, {0.35f, 1.4f, 0.35f}, kDarkWood, {0, 0.7f, 0});
  AddShape(p, "Crown", MeshShape::Sphere, {1.9f, 1.7f, 1.9f}, kLeaves, {0, 2.1f, 0});
  AddShape(p, "Top", MeshShape::Sphere, {1.2f, 1.1f, 1.2f}, kLeaves, {0.25f, 2.9f, -0.2f});
  return {0.7f, 3.4f, 0.7f};
}

Vec3 Pine(GameObject& p) {
  AddShape(p, "Trunk", MeshShape::Cylinder, {0.3f, 0.9f, 0.3f}, kDarkWood, {0, 0.45f, 0});
  AddShape(p, "Lower", MeshShape::Cone, {1.7f, 1.6f, 1.7f}, kPine, {0, 1.5f, 0});
  AddShape(p, "Upper", MeshShape::Cone, {1.2f, 1.3f, 1.2f}, kPine, {0, 2.4f, 0});
  return {0.7f, 3.0f, 0.7f};
}

// The back stands at +z, so an unturned bench faces -z, as do the tent's door and the hoop's ring.
Vec3 Bench(GameObject& p) {
  AddShape(p, "Seat", MeshShape::Cube, {1.6f, 0.12f, 0.5f}, kWood, {0, 0.45f, 0});
  AddShape(p, "Back", MeshShape::Cube, {1.6f, 0.45f, 0.1f}, kWood, {0, 0.8f, 0.22f});
  AddShape(p, "LegL", MeshShape::Cube, {0.1f, 0.45f, 0.45f}, kMetal, {-0.65f, 0.22f, 0});
  AddShape(p, "LegR", MeshShape::Cube, {0.1f, 0.45f, 0.45f}, kMetal, {0.65f, 0.22f, 0});
  return {1.6f, 1.0f, 0.5f};
}

Vec3 Lamp(GameObject& p) {
  AddShape(p, "Pole", MeshShape::Cylinder, {0.14f, 2.6f, 0.14f}, {0.25f, 0.3f, 0.38f, 1}, {0, 1.3f, 0});
  AddShape(p, "Light", MeshShape::Sphere, {0.4f, 0.4f, 0.4f}, {1.0f, 0.95f, 0.75f, 1}, {0, 2.7f, 0});
  return {0.3f, 2.9f, 0.3f};
}

Vec3 Fence(GameObject& p) {
  for (float x : {-1.0f, 0.0f, 1.0f}) AddShape(p, "Post", MeshShape::Cube, {0.14f, 0.8f, 0.14f}, kWhite, {x, 0.4f, 0});
  AddShape(p, "Rail", MeshShape::Cube, {2.2f, 0.12f, 0.08f}, kWhite, {0, 0.6f, 0});
  AddShape(p, "Rail", MeshShape::Cube, {2.2f, 0.12f, 0.08f}, kWhite, {0, 0.3f, 0});
  return {2.2f, 0.8f, 0.2f};
}

Vec3 Flowers(GameObject& p) {
  AddShape(p, "Bed", MeshShape::Cylinder, {1.4f, 0.2f, 1.4f}, kDarkWood, {0, 0.1f, 0});
  const Color colours[] = {kRed, kYellow, kWhite, {0.85f, 0.45f, 0.85f, 1}};
  // The first test picks the side in x and the second the side in z, which puts one flower in each
  // quarter of the bed: 0 at (-0.35, 0.35), 3 at (0.35, -0.35).
  for (int i = 0; i < 4; ++i)
    AddShape(p, "Flower", MeshShape::Sphere, Vec3(0.32f), colours[i],
             {0.35f * (i % 2 ? 1.0f : -1.0f), 0.3f, 0.35f * (i < 2 ? 1.0f : -1.0f)});
  return {1.4f, 0.4f, 1.4f};
}

// Blocks around the pole only; the shade hangs overhead and the towel can be walked on.
Vec3 Parasol(GameObject& p) {
  AddShape(p, "Pole", MeshShape::Cylinder, {0.08f, 2.0f, 0.08f}, kWhite, {0, 1.0f, 0});
  AddShape(p, "Shade", MeshShape::Cone, {2.2f, 0.5f, 2.2f}, kRed, {0, 2.1f, 0});
  AddShape(p, "Towel", MeshShape::Cube, {0.7f, 0.02f, 1.5f}, kBlue, {0.6f, 0.01f, 0.4f});
  return {0.3f, 2.3f, 0.3f};
}

Vec3 Stall(GameObject& p) {
  AddShape(p, "Counter", MeshShape::Cube, {2.0f, 0.9f, 1.0f}, kWood, {0, 0.45f, 0});
  for (float x : {-0.95f, 0.95f}) AddShape(p, "Post", MeshShape::Cube, {0.1f, 2.0f, 0.1f}, kWhite, {x, 1.0f, 0.45f});
  // Strips 0.55 wide set 0.55 apart meet edge to edge, from -0.82 to 0.83 at their centres, with
  // red on the even ones.
  for (int i = 0; i < 4; ++i)
    AddShape(p, "Awning", MeshShape::Cube, {0.55f, 0.12f, 1.3f}, i % 2 ? kWhite : kRed,
             {-0.82f + 0.55f * static_cast<float>(i), 2.0f, 0});
  AddShape(p, "Fruit", MeshShape::Sphere, {0.5f, 0.3f, 0.4f}, kYellow, {-0.4f, 0.98f, -0.1f});
  AddShape(p, "Fruit", MeshShape::Sphere, {0.5f, 0.3f, 0.4f}, {0.5f, 0.8f, 0.3f, 1}, {0.4f, 0.98f, -0.1f});
  return {2.0f, 2.1f, 1.0f};
}

Vec3 Crates(GameObject& p) {
  AddShape(p, "Crate", MeshShape::Cube, Vec3(0.8f), kWood, {0, 0.4f, 0});
  AddShape(p, "Crate", MeshShape::Cube, Vec3(0.7f), kDarkWood, {0.85f, 0.35f, 0.1f});
  // Its centre at 1.1 less half its size, 0.3, is 0.8, just the top of the first crate.
  AddShape(p, "Crate", MeshShape::Cube, Vec3(0.6f), kWood, {0.1f, 1.1f, 0.05f});
  return {1.7f, 1.4f, 0.9f};
}

Vec3 Barrel(GameObject& p) {
  AddShape(p, "Barrel", MeshShape::Cylinder, {0.7f, 0.9f, 0.7f}, {0.3f, 0.5f, 0.75f, 1}, {0, 0.45f, 0});
  // Slightly wider than the barrel, so the band stands out 0.02 all round instead of sharing its
  // surface.
  AddShape(p, "Band", MeshShape::Cylinder, {0.74f, 0.08f, 0.74f}, kMetal, {0, 0.7f, 0});
  return {0.7f, 0.9f, 0.7f};
}

Vec3 Boat(GameObject& p) {
  // The hull's centre is lower than half its height, so its bottom lies 0.15 under the ground and
  // the boat looks settled in.
  AddShape(p, "Hull", MeshShape::Sphere, {1.4f, 0.7f, 3.4f}, kWhite, {0, 0.2f, 0});
  AddShape(p, "Stripe", MeshShape::Sphere, {1.42f, 0.2f, 3.3f}, kBlue, {0, 0.32f, 0});
  AddShape(p, "Cabin", MeshShape::Cube, {0.9f, 0.6f, 1.0f}, kWhite, {0, 0.8f, -0.3f});
  return {1.4f, 1.1f, 3.4f};
}

Vec3 Tent(GameObject& p) {
  AddShape(p, "Tent", MeshShape::Cone, {2.0f, 1.6f, 2.0f}, {0.95f, 0.55f, 0.2f, 1}, {0, 0.8f, 0});
  AddShape(p, "Door", MeshShape::Cube, {0.5f, 0.8f, 0.05f}, {0.35f, 0.22f, 0.12f, 1}, {0, 0.4f, -0.55f});
  return {1.6f, 1.6f, 1.6f};
}

Vec3 Campfire(GameObject& p) {
  AddShape(p, "Stones", MeshShape::Cylinder, {1.0f, 0.15f, 1.0f}, {0.6f, 0.6f, 0.62f, 1}, {0, 0.07f, 0});
  AddShape(p, "Log", MeshShape::Cube, {0.9f, 0.15f, 0.15f}, kDarkWood, {0, 0.2f, 0});
  AddShape(p, "Flame", MeshShape::Cone, {0.4f, 0.6f, 0.4f}, {1.0f, 0.6f, 0.15f, 1}, {0, 0.5f, 0});
  // At 0.6 this is just over the walk-over limit, so a fire is walked around.
  return {1.0f, 0.6f, 1.0f};
}

Vec3 Car(GameObject& p) {
  AddShape(p, "Body", MeshShape::Cube, {1.6f, 0.6f, 3.0f}, kBlue, {0, 0.55f, 0});
  AddShape(p, "Roof", MeshShape::Cube, {1.4f, 0.5f, 1.6f}, {0.82f, 0.9f, 0.98f, 1}, {0, 1.1f, -0.1f});
  for (float x : {-0.8f, 0.8f})
    for (float z : {-1.0f, 1.0f}) {
      GameObject& wheel =
          AddShape(p, "Wheel", MeshShape::Cylinder, {0.6f, 0.25f, 0.6f}, {0.15f, 0.15f, 0.17f, 1}, {x, 0.3f, z});
      // A cylinder stands along y; the quarter turn about z lays its axle across the car, and its
      // height of 0.25 becomes the tyre's width. The centre at 0.3, half of 0.6, sets the wheel on
      // the ground.
      wheel.transform.SetLocalEulerAngles({0, 0, 90});
    }
  return {1.8f, 1.4f, 3.0f};
}

Vec3 Bollard(GameObject& p) {
  AddShape(p, "Post", MeshShape::Cylinder, {0.35f, 0.6f, 0.35f}, {0.25f, 0.28f, 0.32f, 1}, {0, 0.3f, 0});
  AddShape(p, "Cap", MeshShape::Sphere, {0.4f, 0.25f, 0.4f}, {0.25f, 0.28f, 0.32f, 1}, {0, 0.6f, 0});
  return {0.4f, 0.7f, 0.4f};
}

Vec3 Track(GameObject& p) {
  for (float x : {-0.6f, 0.6f}) AddShape(p, "Rail", MeshShape::Cube, {0.1f, 0.12f, 6.0f}, kMetal, {x, 0.1f, 0});
  // Centres run from -2.8 to -2.8 + 7 * 0.8 = 2.8, so the outer sleepers end at 2.95, just inside
  // the rails' 3.0.
  for (int i = 0; i < 8; ++i)
    AddShape(p, "Sleeper", MeshShape::Cube, {1.7f, 0.08f, 0.3f}, kDarkWood,
             {0, 0.04f, -2.8f + 0.8f * static_cast<float>(i)});
  return {1.7f, 0.2f, 6.0f};
}

Vec3 Flag(GameObject& p) {
  AddShape(p, "Pole", MeshShape::Cylinder, {0.1f, 3.0f, 0.1f}, kWhite, {0, 1.5f, 0});
  AddShape(p, "Flag", MeshShape::Cube, {0.9f, 0.55f, 0.04f}, kYellow, {0.45f, 2.7f, 0});
  return {0.2f, 3.0f, 0.2f};
}

// The footprint covers the pole alone, as the board's lower edge is at 2.5.
Vec3 Hoop(GameObject& p) {
  AddShape(p, "Pole", MeshShape::Cylinder, {0.15f, 2.8f, 0.15f}, kMetal, {0, 1.4f, 0});
  AddShape(p, "Board", MeshShape::Cube, {1.2f, 0.8f, 0.08f}, kWhite, {0, 2.9f, -0.1f});
  AddShape(p, "Ring", MeshShape::Cylinder, {0.5f, 0.05f, 0.5f}, {1.0f, 0.5f, 0.15f, 1}, {0, 2.6f, -0.4f});
  return {0.3f, 3.3f, 0.3f};
}

// The names are the kinds that placed props ask for, so renaming one breaks the maps that use it.
// The table is made on the first call, then shared.
const std::map<std::string, Builder>& Builders() {
  static const std::map<std::string, Builder> builders = {
      {"barrel", Barrel}, {"bench", Bench},   {"boat", Boat},       {"bollard", Bollard}, {"campfire", Campfire},
      {"car", Car},       {"crates", Crates}, {"fence", Fence},     {"flag", Flag},       {"flowers", Flowers},
      {"hoop", Hoop},     {"lamp", Lamp},     {"parasol", Parasol}, {"pine", Pine},       {"stall", Stall},
      {"tent", Tent},     {"track", Track},   {"tree", Tree}};
  return builders;
}

}  // namespace

// Gathers both tables once and keeps the list. Each kind needs an entry in a table to show up
// here.
const std::vector<std::string>& PropKinds() {
  static const std::vector<std::string> kinds = [] {
    std::vector<std::string> names;
    for (const auto& [name, builder] : Builders()) names.push_back(name);
    for (const auto& [name, builder] : ThemePropBuilders()) names.push_back(name);
    // Two lists joined end to end are not in order as a whole, even if each one is.
    std::sort(names.begin(), names.end());
    return names;
  }();
  return kinds;
}

void BuildProp(GameObject& parent, const PlacedProp& prop) {
  GameObject& object = parent.scene()->CreateObject("Prop_" + prop.kind, &parent.transform);
  object.transform.SetLocalPosition(prop.position);
  // Turning the object turns its shapes and its collider together, so builders work as if the prop
  // were never turned.
  object.transform.SetLocalEulerAngles({0, prop.turn, 0});
  // A shared kind wins over a theme prop of the same name. Any other kind is expected to be in the
  // theme table.
  const auto shared = Builders().find(prop.kind);
  const Vec3 footprint =
      shared != Builders().end() ? shared->second(object) : ThemePropBuilders().at(prop.kind)(object);
  // Both limits are strict: a height of exactly 1.8 does not fade, and one of exactly 0.5 still
  // blocks. A stall at 2.1 does both, a tent at 1.6 only blocks.
  if (footprint.y > kTallHeight) FadeNearView(object);
  // Flower beds (0.4) and tracks (0.2) leave here without a collider.
  if (footprint.y < kWalkOverHeight) return;
  auto& collider = object.AddComponent<platform::BoxCollider>();
  collider.size = footprint;
  // The box is placed by its middle, so half the height lifts it to stand on the ground.
  collider.center = {0, footprint.y * 0.5f, 0};
}

}  // namespace content
