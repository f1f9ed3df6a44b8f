/*
 * Places a map's screws as pickups under one "Screws" holder. Each gets a steel shape, a trigger
 * sphere to be collected by, and a Screw component with the id from the map data.
 */
#include "content/screw_builder.h"

#include <string>

#include "content/shapes.h"
#include "disposal/Screw.h"
#include "disposal/ScrewManeger.h"
#include "platform/physics.h"

namespace content {

namespace {
constexpr platform::Color kSteel{0.72f, 0.76f, 0.82f, 1};
constexpr platform::Color kHead{0.55f, 0.6f, 0.68f, 1};
constexpr float kPickupRadius = 0.5f;
}  // namespace

void BuildScrews(platform::GameObject& map, const std::vector<PlacedScrew>& screws) {
  platform::Scene& scene = *map.scene();
  platform::GameObject& holder = scene.CreateObject("Screws", &map.transform);
  // The total is taken from the list before the screws are made, so it matches the number built
  // below, and is 0 for an empty list.
  holder.AddComponent<ScrewManeger>().sumscrew = static_cast<int>(screws.size());
  for (const PlacedScrew& placed : screws) {
    platform::GameObject& screw = scene.CreateObject("Screw" + std::to_string(placed.id), &holder.transform);
    screw.tag = "Screw";
    screw.transform.SetPosition(placed.position);
    // Stood up and a little large, so it reads as a pickup from the game camera's height.
    AddShape(screw, "Shank", platform::MeshShape::Cylinder, {0.18f, 0.6f, 0.18f}, kSteel, {0, 0.3f, 0});
    AddShape(screw, "Head", platform::MeshShape::Cylinder, {0.5f, 0.14f, 0.5f}, kHead, {0, 0.66f, 0});
    auto& trigger = screw.AddComponent<platform::SphereCollider>();
    // A trigger reports contact without blocking the way. Centred at 0.4 with radius 0.5, it
    // reaches from just below the ground to 0.9.
    trigger.isTrigger = true;
    trigger.radius = kPickupRadius;
    trigger.center = {0, 0.4f, 0};
    screw.AddComponent<Screw>().id = placed.id;
  }
}

}  // namespace content
