#include "content/objects/screw_builder.h"

#include <string>

#include "content/models/glint.h"
#include "content/models/shapes.h"
#include "disposal/Screw.h"
#include "disposal/ScrewManeger.h"
#include "platform/physics.h"

namespace content {

using platform::GameObject;

namespace {
constexpr platform::Color kSteel{0.72f, 0.76f, 0.82f, 1};
constexpr platform::Color kHead{0.55f, 0.6f, 0.68f, 1};
constexpr platform::Color kSlot{0.25f, 0.27f, 0.32f, 1};
constexpr float kHeadRadius = 0.27f;
constexpr float kPickupRadius = 0.5f;
}  // namespace

void BuildScrews(platform::GameObject& map, const std::vector<PlacedScrew>& screws) {
  platform::Scene& scene = *map.scene();
  platform::GameObject& holder = scene.CreateObject("Screws", &map.transform);
  holder.AddComponent<ScrewManeger>().sumscrew = static_cast<int>(screws.size());
  for (const PlacedScrew& placed : screws) {
    platform::GameObject& screw = scene.CreateObject("Screw" + std::to_string(placed.id), &holder.transform);
    screw.tag = "Screw";
    screw.transform.SetPosition(placed.position);
    // Stood up and a little large, so it reads as a pickup from the game camera's height.
    GameObject& look = scene.CreateObject("Look", &screw.transform);
    AddShape(look, "Shank", platform::MeshShape::Cylinder, {0.18f, 0.6f, 0.18f}, kSteel, {0, 0.3f, 0});
    // A hexagon is three bars across it, each as wide as a side, turned by a sixth of a turn.
    for (float degrees : {0.0f, 60.0f, 120.0f})
      AddShape(look, "Head", platform::MeshShape::Cube, {kHeadRadius, 0.14f, kHeadRadius * 1.732f}, kHead,
               {0, 0.66f, 0})
          .transform.SetLocalEulerAngles({0, degrees, 0});
    AddDetail(look, "Slot", platform::MeshShape::Cube, {0.36f, 0.04f, 0.07f}, kSlot, {0, 0.735f, 0});
    AddGlint(look, {.at = {0.22f, 0.8f, 0},
                    .size = 0.65f,
                    .periodSeconds = 3.2f,
                    .phase = static_cast<float>(placed.id) * 0.29f,
                    .motion = GlintMotion::Still});
    auto& trigger = screw.AddComponent<platform::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = kPickupRadius;
    trigger.center = {0, 0.4f, 0};
    screw.AddComponent<Screw>().id = placed.id;
  }
}

}  // namespace content
