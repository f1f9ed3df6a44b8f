/*
 * Turns the data of one map into a template that builds the whole playing field under a single
 * root. Registering only stores the templates by name; the ground, props, bushes, unloading
 * places, zones, client and day settings come into being when a template's build function runs on
 * a root. Bushes take two routes: single ones are built at once at their given places, while
 * groups are handed to SpawnBush as templates with a centre and a count.
 */
#include "content/objects/map_templates.h"

#include <cstdint>
#include <memory>
#include <string>

#include "cleaning/BushManeger.h"
#include "cleaning/SpawnBush.h"
#include "content/models/prop_models.h"
#include "content/models/shapes.h"
#include "content/objects/bush_template.h"
#include "content/objects/cart_builder.h"
#include "content/objects/client_builder.h"
#include "content/objects/fence_builder.h"
#include "content/objects/money_spawner.h"
#include "content/objects/progression_zones.h"
#include "content/objects/screw_builder.h"
#include "content/objects/theme_builder.h"
#include "content/scenes/camera_rig.h"
#include "flow/DayManager.h"
#include "platform/animation.h"
#include "platform/assets.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Vec3;

constexpr float kMarkerHeight = 4;

// The marker bobs over the cart zone while the map presents itself, showing the player
// where the bags go; it holds its pose once the presentation switches it off.
std::shared_ptr<const platform::AnimatorController> MarkerAnimation() {
  // The empty path means the animated object itself. The keys set its whole local position, so
  // each has to include kMarkerHeight, or the marker would drop to the ground. First and last key
  // are equal, which lets the loop repeat without a jump.
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    platform::AnimationClip bob("Map_intro", 1, true);
    bob.AddKey("", platform::AnimatedProperty::Position, 0, {0, kMarkerHeight, 0});
    bob.AddKey("", platform::AnimatedProperty::Position, 0.5f, {0, kMarkerHeight + 0.8f, 0});
    bob.AddKey("", platform::AnimatedProperty::Position, 1, {0, kMarkerHeight, 0});
    c->AddState("Map_intro", std::move(bob));
    return c;
  }();
  return controller;
}

// The day settings, with the presentation's marker and the start sign that appears after it.
void BuildDayManager(GameObject& root, const MapData& map) {
  platform::Scene& scene = *root.scene();
  // The anchor carries the zone's position and the marker moves beneath it. With a single object,
  // the clip's position keys would overwrite the place over the zone.
  GameObject& anchor = scene.CreateObject("CartMarker", &root.transform);
  anchor.transform.SetPosition(map.cart.zone);
  GameObject& marker = scene.CreateObject("Marker", &anchor.transform);
  marker.transform.SetLocalPosition({0, kMarkerHeight, 0});
  AddShape(marker, "Arrow", platform::MeshShape::Cone, {0.8f, 1.0f, 0.8f}, {1, 0.55f, 0.15f, 1})
      .transform.SetLocalEulerAngles({180, 0, 0});
  FadeNearView(marker);
  auto& animator = marker.AddComponent<platform::Animator>();
  animator.controller = MarkerAnimation();
  // Left off here; DayManager receives this animator below, along with the sign.
  animator.SetEnabled(false);

  GameObject& sign = scene.CreateObject("StartSign", &root.transform);
  sign.transform.SetPosition({2.5f, 0, -2.5f});
  AddShape(sign, "Post", platform::MeshShape::Cylinder, {0.15f, 1.6f, 0.15f}, {0.45f, 0.32f, 0.2f, 1}, {0, 0.8f, 0});
  AddShape(sign, "Board", platform::MeshShape::Cube, {1.4f, 0.7f, 0.1f}, {0.95f, 0.9f, 0.75f, 1}, {0, 1.6f, 0});

  auto& day = scene.CreateObject("DayManager", &root.transform).AddComponent<DayManager>();
  day.ischangeScene = map.day.ischangeScene;
  day.state = map.day.state;
  day.changeCam = map.day.changeCam;
  day.animator = &animator;
  day.asset = &sign;
}

}  // namespace

platform::Template MapTemplate(int index, const MapData& map, const BushData& bushes, const ThemeData& theme) {
  // The lambda keeps its own copies of the map, bush and theme data, so a template stays valid
  // after the caller's data is gone, and later changes to that data don't reach it.
  return {
      "Map" + std::to_string(index), [index, map, bushes, theme](platform::GameObject& root) {
        platform::Scene& scene = *root.scene();
        // Centred at half its thickness below zero, which puts the walking surface at y 0.
        AddShape(root, "Ground", platform::MeshShape::Cube, {map.size, 0.1f, map.size}, map.groundColor, {0, -0.05f, 0})
            .GetComponent<platform::MeshRenderer>()
            ->castShadows = false;
        BuildFence(root, map.size);
        KeepCameraOnGround(scene, map.size);
        platform::GameObject& props = scene.CreateObject("Props", &root.transform);
        for (const PlacedProp& prop : map.props) BuildProp(props, prop);
        BuildTheme(root, map, theme, static_cast<std::uint32_t>(index));
        root.AddComponent<BushManeger>();

        platform::GameObject& placed = scene.CreateObject("Bushes", &root.transform);
        // These piles are built by hand from their template, each with a fresh one whose counter
        // starts at 0. The index as seed is what tells two of the same kind apart: bush 2 gets 2 *
        // 7919 = 15838 for its look.
        for (std::size_t i = 0; i < map.bushes.size(); ++i) {
          const auto source = BushTemplate(map.bushes[i].kind, bushes, static_cast<std::uint32_t>(i), index);
          platform::GameObject& bush = scene.CreateObject(source.name, &placed.transform);
          source.build(bush);
          bush.transform.SetLocalPosition(map.bushes[i].position);
        }

        auto& spawner = scene.CreateObject("BushGroups", &root.transform).AddComponent<SpawnBush>();
        spawner.n = map.density;
        // The spawner's four lists run in parallel: entry g of each describes the same group, so
        // they have to grow together. Seeds start at 1000 to stay clear of the placed bushes
        // above, as long as there are no more than 1000 of those. A group's template is shared by
        // its piles, whose looks differ by the template's own counter.
        for (std::size_t g = 0; g < map.groups.size(); ++g) {
          spawner.bush.push_back(BushTemplate(map.groups[g].kind, bushes, static_cast<std::uint32_t>(1000 + g), index));
          spawner.pos.push_back(map.groups[g].center);
          spawner.count.push_back(map.groups[g].count);
          spawner.gameObjects.push_back(
              &scene.CreateObject("Group" + std::to_string(g), &spawner.gameObject().transform));
        }

        BuildCart(root, map.cart);
        // The dust box is optional; a map without one gets no object for it.
        if (map.dustBox) BuildDustBox(root, *map.dustBox);
        BuildMoneySpawner(root, map.moneySpawner);
        BuildUpgradeZone(root, map.upgradeZone);
        BuildBoostZone(root, map.boostZone);
        BuildScrews(root, map.screws);
        BuildClient(root, map.client);
        BuildDayManager(root, map);
      }};
}

// Theme i belongs to map i, so both lists need kMapCount entries in the same order. The name used
// for registering is the same "Map" plus index that the template carries.
void RegisterMapTemplates(const GameData& data) {
  for (int i = 0; i < kMapCount; ++i)
    platform::Addressables::Register("Map" + std::to_string(i),
                                     MapTemplate(i, data.maps[i], data.bushes, data.themes[i]));
}

}  // namespace content
