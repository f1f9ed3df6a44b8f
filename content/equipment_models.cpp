/*
 * Makes the templates for the garbage bag, the pumps and the vacuums: each is a name with a
 * function that builds the model under a given root. Those functions hold copies of their look, so
 * they can run after the equipment data is gone. Single models and registered ones come from the
 * same two helpers, so they cannot drift apart.
 */
#include "content/equipment_models.h"

#include <memory>
#include <string>

#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"
#include "content/landing_puff.h"
#include "content/shapes.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "presentation/SuctionStream.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::Vec3;

// A full model tips forward under the load; the default pose is its rest.
std::shared_ptr<const platform::AnimatorController> ModelAnimations(const std::string& part) {
  // The part must be the name of a child shape of the model: "Body" for pumps, "Nozzle" for
  // vacuums. Rename a shape and its clip key has to follow.
  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip rest("Player_def", 0.2f, false);
  rest.AddKey(part, AnimatedProperty::Rotation, 0, {0, 0, 0});
  // Tips the part from upright to 18 degrees in 0.2 seconds. The clip does not loop, so the tilt
  // is not replayed while the model stays full.
  platform::AnimationClip full("Player_full", 0.2f, false);
  full.AddKey(part, AnimatedProperty::Rotation, 0, {0, 0, 0});
  full.AddKey(part, AnimatedProperty::Rotation, 0.2f, {18, 0, 0});
  controller->AddState("Player_def", std::move(rest));
  controller->AddState("Player_full", std::move(full));
  return controller;
}

platform::Template PumpModelOf(int index, const PumpLook& look, const platform::Template& bag) {
  return {"pumplv" + std::to_string(index), [look, bag](platform::GameObject& root) {
            AddShape(root, "Body", platform::MeshShape::Cube, look.size, look.color, {0, 1.0f, -0.45f});
            platform::GameObject& anchor = root.scene()->CreateObject("Anchor", &root.transform);
            // Forward is positive z, so this point lies behind the model, further back than the
            // centre of the pump's body at -0.45.
            anchor.transform.SetLocalPosition({0, 0.35f, -0.7f});
            root.AddComponent<platform::Animator>().controller = ModelAnimations("Body");
            auto& pump = root.AddComponent<Pump>();
            pump.prefabBag = bag;
            pump.PosSpawn = &anchor;
          }};
}

// Shared by the nozzle shape and the suction stream, so the bits keep flying to the nozzle if it
// is moved.
constexpr Vec3 kNozzle{0.35f, 0.6f, 0.45f};

// Garbage bits flying into the nozzle while a pile is drawn in.
void AddSuctionStream(platform::GameObject& root) {
  // Parented to the root and not to the nozzle shape, so the tilt of a full model does not turn
  // the stream.
  platform::GameObject& mouth = root.scene()->CreateObject("SuctionStream", &root.transform);
  mouth.transform.SetLocalPosition(kNozzle);
  auto& particle = mouth.AddComponent<platform::ParticleSystem>();
  // The stream stays off when the model appears; it has to be started through the component that
  // gets it below.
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

platform::Template VacuumModelOf(int index, const VacuumLook& look) {
  return {"vacuumlv" + std::to_string(index), [look](platform::GameObject& root) {
            AddShape(root, "Nozzle", platform::MeshShape::Cylinder, look.nozzle, look.color, kNozzle);
            AddSuctionStream(root);
            auto& range = root.AddComponent<platform::SphereCollider>();
            range.isTrigger = true;
            // A longer reach moves the trigger sphere further ahead of the model; it does not
            // widen it.
            range.center = {0, 0.5f, look.reach};
            root.AddComponent<platform::Animator>().controller = ModelAnimations("Nozzle");
            root.AddComponent<Vacuum>().collider = &range;
          }};
}

}  // namespace

platform::Template BagTemplate(const EquipmentData& equipment) {
  const Vec3 size = equipment.bagSize;
  const platform::Color color = equipment.bagColor;
  return {"Bag", [size, color](platform::GameObject& root) {
            // Raising the sack by half its height puts its underside on the root's origin, so the
            // bag stands on the ground where the root is placed.
            AddShape(root, "Sack", platform::MeshShape::Sphere, size, color, {0, size.y * 0.5f, 0});
            AddLandingPuff(root);
          }};
}

platform::Template PumpModel(int index, const EquipmentData& equipment) {
  // The checked lookup throws std::out_of_range for an index with no entry.
  return PumpModelOf(index, equipment.pumps.at(index), BagTemplate(equipment));
}

platform::Template VacuumModel(int index, const EquipmentData& equipment) {
  return VacuumModelOf(index, equipment.vacuums.at(index));
}

void RegisterEquipmentModels(const EquipmentData& equipment) {
  const platform::Template bag = BagTemplate(equipment);
  // The plain indexing here needs at least kModelCount entries in both lists. The index also
  // becomes the name, so entry 0 is "Pump/pumplv0" and entry 4 "Pump/pumplv4".
  for (int i = 0; i < kModelCount; ++i) {
    platform::Resources::Register("Pump/pumplv" + std::to_string(i), PumpModelOf(i, equipment.pumps[i], bag));
    platform::Resources::Register("Vacuum/vacuumlv" + std::to_string(i), VacuumModelOf(i, equipment.vacuums[i]));
  }
}

}  // namespace content
