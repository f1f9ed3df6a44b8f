#include "content/models/equipment_models.h"

#include <algorithm>
#include <memory>
#include <string>

#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"
#include "content/models/character.h"
#include "content/models/landing_puff.h"
#include "content/models/shapes.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "presentation/SuctionStream.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::GameObject;
using platform::Vec3;

// A full model tips by degrees about its part's pivot (positive leans its top forward); the
// default pose is its rest.
std::shared_ptr<const platform::AnimatorController> ModelAnimations(const std::string& part, float degrees) {
  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip rest("Player_def", 0.2f, false);
  rest.AddKey(part, AnimatedProperty::Rotation, 0, {0, 0, 0});
  platform::AnimationClip full("Player_full", 0.2f, false);
  full.AddKey(part, AnimatedProperty::Rotation, 0, {0, 0, 0});
  full.AddKey(part, AnimatedProperty::Rotation, 0.2f, {degrees, 0, 0});
  controller->AddState("Player_def", std::move(rest));
  controller->AddState("Player_full", std::move(full));
  return controller;
}

constexpr platform::Color kDark{0.2f, 0.22f, 0.26f, 1};
constexpr platform::Color kSteel{0.78f, 0.81f, 0.85f, 1};
constexpr platform::Color kTrim{0.97f, 0.97f, 0.93f, 1};
constexpr platform::Color kNeedle{0.94f, 0.32f, 0.31f, 1};
// Near white, so it reads as lit from inside whatever the sun does.
constexpr platform::Color kGlow{1, 1, 0.78f, 1};
// A full pump sags back under its load (leaning forward it would push into his head); a
// full vacuum's nozzle lifts off the ground, as it takes nothing more.
constexpr float kFullPumpLean = -15;
constexpr float kFullNozzleLift = -15;
// Where the cleaner's back and hands are, standing on his legs.
constexpr float kBackZ = -0.36f;
constexpr Vec3 kHands{0.3f, kLegLength + 0.6f, 0.5f};

// A bar's steps but the last: the last one changes the model instead. A damaged bar length
// still gives a model that can be drawn.
int MarksFor(int steps) { return std::clamp(steps - 1, 0, 20); }

constexpr platform::Color kStepLit{0.98f, 0.8f, 0.22f, 1};

// A dark gauge strip along the top of the tank's back with a light for each power step, lit
// from the left: seen over his shoulders from above, whichever way he faces.
void AddPowerSteps(GameObject& body, const Vec3& size, int marks) {
  const float width = size.x * 0.9f;
  const float top = size.y * 0.92f;
  const float back = -size.z * 0.92f;
  AddDetail(body, "Gauge strip", platform::MeshShape::Cube, {width, 0.07f, 0.1f}, kDark, {0, top, back});
  GameObject& steps = body.scene()->CreateObject("Steps", &body.transform);
  const float spacing = marks > 0 ? width / static_cast<float>(marks) : width;
  const float light = std::min(0.08f, spacing * 0.75f);
  for (int k = 0; k < marks; ++k)
    AddDetail(steps, "Step", platform::MeshShape::Sphere, Vec3(light), kStepLit,
              {-width * 0.5f + spacing * (static_cast<float>(k) + 0.5f), top + 0.035f, back - 0.02f})
        .SetActive(false);
}

// A band round the wand for each range step, from the hands down toward the head.
void AddRangeSteps(GameObject& nozzle, const Vec3& head, float thickness, int marks) {
  GameObject& steps = nozzle.scene()->CreateObject("Steps", &nozzle.transform);
  const float span = 0.7f / static_cast<float>(std::max(marks, 1));
  for (int k = 0; k < marks; ++k) {
    const float from = 0.08f + span * static_cast<float>(k);
    AddShapeBetween(steps, "Step", platform::MeshShape::Cylinder, head * from, head * (from + span * 0.45f),
                    thickness * 1.45f, kStepLit)
        .SetActive(false);
  }
}

// Each level keeps the parts of the one below and adds one: a band round the tank (1), a
// gauge on top (2), a second tank (3), fins and a glowing light (4).
void AddTank(GameObject& body, const std::string& name, const Vec3& size, float x, int index,
             const platform::Color& color) {
  AddShape(body, name, platform::MeshShape::Capsule, size, color, {x, size.y * 0.5f, -size.z * 0.5f});
  AddDetail(body, "Cap", platform::MeshShape::Cylinder, {size.x * 0.4f, 0.08f, size.x * 0.4f}, kSteel,
            {x, size.y + 0.02f, -size.z * 0.5f});
  if (index >= 1)
    AddDetail(body, "Band", platform::MeshShape::Cylinder, {size.x * 1.06f, size.y * 0.12f, size.z * 1.06f},
              index >= 4 ? kTrim : kDark, {x, size.y * 0.55f, -size.z * 0.5f});
}

platform::Template PumpModelOf(int index, const PumpLook& look, const platform::Template& bag, int marks) {
  return {"pumplv" + std::to_string(index), [index, look, bag, marks](GameObject& root) {
            // The body is a pivot at the bottom of the back, so a full pump tips from there.
            GameObject& body = root.scene()->CreateObject("Body", &root.transform);
            body.transform.SetLocalPosition({0, kLegLength + 0.35f, kBackZ});
            const Vec3 size = look.size;
            AddShape(body, "Plate", platform::MeshShape::Cube, {size.x * 0.9f, size.y * 0.8f, 0.06f}, kDark,
                     {0, size.y * 0.45f, 0});
            if (index >= 3) {
              const Vec3 twin{size.x * 0.52f, size.y, size.z};
              AddTank(body, "Tank", twin, -size.x * 0.26f, index, look.color);
              AddTank(body, "Tank", twin, size.x * 0.26f, index, look.color);
            } else {
              AddTank(body, "Tank", size, 0, index, look.color);
            }
            if (index >= 2) {
              const Vec3 gauge{size.x * 0.5f, size.y + 0.06f, -size.z * 0.2f};
              AddDetail(body, "Gauge", platform::MeshShape::Cylinder, {0.2f, 0.05f, 0.2f}, kTrim, gauge);
              AddDetail(body, "Needle", platform::MeshShape::Cube, {0.03f, 0.03f, 0.09f}, kNeedle,
                        gauge + Vec3{0, 0.03f, 0.02f});
            }
            if (index >= 4) {
              for (float x : {-0.5f, 0.0f, 0.5f})
                AddDetail(body, "Fin", platform::MeshShape::Cube, {0.05f, size.y * 0.5f, 0.22f}, kTrim,
                          {x * size.x, size.y * 0.4f, -size.z - 0.08f});
              AddDetail(body, "Light", platform::MeshShape::Sphere, {0.2f, 0.2f, 0.2f}, kGlow,
                        {-size.x * 0.3f, size.y + 0.1f, -size.z * 0.5f});
            }
            AddPowerSteps(body, size, marks);
            GameObject& anchor = root.scene()->CreateObject("Anchor", &root.transform);
            anchor.transform.SetLocalPosition({0, 0.35f, -0.7f});
            root.AddComponent<platform::Animator>().controller = ModelAnimations("Body", kFullPumpLean);
            auto& pump = root.AddComponent<Pump>();
            pump.prefabBag = bag;
            pump.PosSpawn = &anchor;
          }};
}

// Garbage bits flying into the nozzle's mouth while a pile is drawn in.
void AddSuctionStream(platform::GameObject& root, const Vec3& mouthPosition) {
  platform::GameObject& mouth = root.scene()->CreateObject("SuctionStream", &root.transform);
  mouth.transform.SetLocalPosition(mouthPosition);
  auto& particle = mouth.AddComponent<platform::ParticleSystem>();
  particle.playOnAwake = false;
  particle.loop = true;
  particle.inflow = true;
  particle.inflowSpread = 0.4f;
  particle.duration = 0.05f;
  particle.burstCount = 4;
  particle.startLifetime = 0.35f;
  particle.startSize = 0.24f;
  particle.endSizeScale = 0.5f;
  particle.color = {0.42f, 0.36f, 0.28f, 1};
  mouth.AddComponent<SuctionStream>().particle = &particle;
}

// The hose runs from the pump along his right side to the wand in his hands; the wand goes
// down and forward to the head on the ground, whose size is the level's nozzle size.
platform::Template VacuumModelOf(int index, const VacuumLook& look, int marks) {
  return {"vacuumlv" + std::to_string(index), [index, look, marks](GameObject& root) {
            const float thickness = 0.09f + 0.015f * static_cast<float>(index);
            AddShapeBetween(root, "Hose", platform::MeshShape::Capsule, {0.42f, kLegLength + 0.45f, kBackZ - 0.1f},
                            kHands + Vec3{0.1f, -0.05f, -0.1f}, thickness * 1.3f, kDark);
            GameObject& nozzle = root.scene()->CreateObject("Nozzle", &root.transform);
            nozzle.transform.SetLocalPosition(kHands);
            const Vec3 head{0, look.nozzle.y * 0.5f - kHands.y, look.reach + 0.2f - kHands.z};
            AddShapeBetween(nozzle, "Wand", platform::MeshShape::Cylinder, {0, 0, 0}, head, thickness, kSteel);
            // Lying across: the capsule's length is the head's width.
            AddShape(nozzle, "Head", platform::MeshShape::Capsule, {look.nozzle.y, look.nozzle.x, look.nozzle.z},
                     look.color, head)
                .transform.SetLocalEulerAngles({0, 0, 90});
            AddSuctionStream(root, kHands + head);
            if (index >= 1)
              AddShapeBetween(nozzle, "Band", platform::MeshShape::Cylinder, head * 0.45f, head * 0.55f,
                              thickness * 1.6f, look.color);
            if (index >= 2)
              AddShapeBetween(nozzle, "Motor", platform::MeshShape::Capsule, head * 0.15f, head * 0.35f,
                              thickness * 2.6f, look.color);
            if (index >= 3)
              for (float side : {-0.5f, 0.5f})
                AddDetail(nozzle, "Wheel", platform::MeshShape::Cylinder, {0.16f, 0.06f, 0.16f}, kDark,
                          head + Vec3{side * look.nozzle.x, -look.nozzle.y * 0.2f, -0.05f})
                    .transform.SetLocalEulerAngles({0, 0, 90});
            if (index >= 4)
              AddDetail(nozzle, "Light", platform::MeshShape::Sphere, {0.14f, 0.14f, 0.14f}, kGlow,
                        head + Vec3{0, look.nozzle.y * 0.5f, look.nozzle.z * 0.3f});
            AddRangeSteps(nozzle, head, thickness, marks);
            auto& range = root.AddComponent<platform::SphereCollider>();
            range.isTrigger = true;
            range.center = {0, 0.5f, look.reach};
            root.AddComponent<platform::Animator>().controller = ModelAnimations("Nozzle", kFullNozzleLift);
            root.AddComponent<Vacuum>().collider = &range;
          }};
}

}  // namespace

platform::Template BagTemplate(const EquipmentData& equipment) {
  const Vec3 size = equipment.bagSize;
  const platform::Color color = equipment.bagColor;
  return {"Bag", [size, color](platform::GameObject& root) {
            AddShape(root, "Sack", platform::MeshShape::Sphere, size, color, {0, size.y * 0.5f, 0});
            AddLandingPuff(root);
          }};
}

platform::Template PumpModel(int index, const EquipmentData& equipment, int steps) {
  return PumpModelOf(index, equipment.pumps.at(index), BagTemplate(equipment), MarksFor(steps));
}

platform::Template VacuumModel(int index, const EquipmentData& equipment, int steps) {
  return VacuumModelOf(index, equipment.vacuums.at(index), MarksFor(steps));
}

void RegisterEquipmentModels(const EquipmentData& equipment, const std::array<int, 3>& bars) {
  const platform::Template bag = BagTemplate(equipment);
  for (int i = 0; i < kModelCount; ++i) {
    platform::Resources::Register("Pump/pumplv" + std::to_string(i),
                                  PumpModelOf(i, equipment.pumps[i], bag, MarksFor(bars[0])));
    platform::Resources::Register("Vacuum/vacuumlv" + std::to_string(i),
                                  VacuumModelOf(i, equipment.vacuums[i], MarksFor(bars[1])));
  }
}

}  // namespace content
