/*
 * Builds the places where bags are unloaded. Truck, ground zone and dump are separate objects
 * under the map, tied together by pointers: Carry on the zone points to the truck's landing point
 * and its MoveCart, while MoveCart points to the dump's point and the lid's animator. The dump is
 * therefore made first, the truck second and the zone last. The dust box stands apart from them,
 * with its own trigger and target point.
 */
#include "content/objects/cart_builder.h"

#include <memory>

#include "content/models/landing_puff.h"
#include "content/models/shapes.h"
#include "disposal/Carry.h"
#include "disposal/Dustbox.h"
#include "disposal/MoveCart.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::GameObject;
using platform::MeshShape;
using platform::Vec3;

constexpr platform::Color kZoneColor{0.95f, 0.8f, 0.25f, 1};
constexpr platform::Color kCartColor{0.2f, 0.5f, 0.3f, 1};
constexpr platform::Color kLidColor{0.15f, 0.4f, 0.25f, 1};
constexpr platform::Color kCabColor{0.96f, 0.96f, 0.93f, 1};
constexpr platform::Color kGlassColor{0.35f, 0.55f, 0.75f, 1};
constexpr platform::Color kStripeColor{1.0f, 0.8f, 0.24f, 1};
constexpr platform::Color kWheelColor{0.12f, 0.12f, 0.14f, 1};
constexpr platform::Color kDumpColor{0.35f, 0.3f, 0.25f, 1};
constexpr Vec3 kZoneSize{3, 2, 3};
// The truck from wheel to wheel and from the back of the box to the bumper. At home it stands
// clear of its zone beside it, so the zone can still be walked into.
constexpr Vec3 kTruckSize{1.85f, 1.5f, 3.5f};
// The box reaches back to z -1.2 and the bumper forward to 2.26, so the middle lies ahead of the
// root: 0.52 plus and minus 1.75 covers -1.23 to 2.27. Moving the shapes in AddCart means
// adjusting this and the size.
constexpr Vec3 kTruckCenter{0, 0.75f, 0.52f};
constexpr float kLidSeconds = 0.4f;
// Raising the lid's front edge: the hinge sits at the back of the box.
constexpr Vec3 kLidOpen{-110, 0, 0};

std::shared_ptr<const platform::AnimatorController> LidAnimations() {
  // Made on the first call and shared by later ones. The key paths start at the object that holds
  // the Animator, so "Body/LidHinge" has to match the names AddCart gives to the children of the
  // root.
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    platform::AnimationClip close("GarbageCart_Close", kLidSeconds, false);
    close.AddKey("Body/LidHinge", AnimatedProperty::Rotation, 0, kLidOpen);
    close.AddKey("Body/LidHinge", AnimatedProperty::Rotation, kLidSeconds, {0, 0, 0});
    platform::AnimationClip open("GarbageCart_Open", kLidSeconds, false);
    open.AddKey("Body/LidHinge", AnimatedProperty::Rotation, 0, {0, 0, 0});
    open.AddKey("Body/LidHinge", AnimatedProperty::Rotation, kLidSeconds, kLidOpen);
    c->AddState("GarbageCart_Close", std::move(close));
    c->AddState("GarbageCart_Open", std::move(open));
    return c;
  }();
  return controller;
}

GameObject& AddPoint(GameObject& parent, const std::string& name, const Vec3& localPosition) {
  GameObject& point = parent.scene()->CreateObject(name, &parent.transform);
  point.transform.SetLocalPosition(localPosition);
  return point;
}

// Hands BuildCart the two parts of the truck that Carry needs; it holds references and owns
// neither.
struct Cart {
  MoveCart& moveCart;
  // Where loaded bags land; its parent, the body, carries them on the trip.
  GameObject& landing;
};

Cart AddCart(GameObject& map, const CartData& cart, GameObject& dumpPoint) {
  platform::Scene& scene = *map.scene();
  GameObject& root = scene.CreateObject("GarbageCart", &map.transform);
  // The path needs at least two points, and the first two must differ, or there is no direction
  // for the truck to face.
  root.transform.SetPosition(cart.path[0]);
  root.transform.SetRotation(platform::LookRotation(cart.path[1] - cart.path[0]));

  GameObject& body = scene.CreateObject("Body", &root.transform);
  AddShape(body, "Box", MeshShape::Cube, {1.6f, 1.0f, 2.4f}, kCartColor, {0, 0.7f, 0});
  GameObject& landing = AddPoint(body, "BagTargetPoint", {0, 1.0f, 0});
  // The hinge lies on the box's top back edge: the top is at 0.7 + 0.5 = 1.2 and the back at -1.2.
  // The lid sits half its depth, 1.2, in front of the hinge, so turning the hinge swings the lid
  // about its back edge and not its middle.
  GameObject& hinge = AddPoint(body, "LidHinge", {0, 1.2f, -1.2f});
  AddShape(hinge, "Lid", MeshShape::Cube, {1.6f, 0.1f, 2.4f}, kLidColor, {0, 0.05f, 1.2f});
  // The cab in front makes the box a small garbage truck.
  AddShape(body, "Cab", MeshShape::Cube, {1.5f, 1.1f, 0.95f}, kCabColor, {0, 0.75f, 1.7f});
  AddShape(body, "Windscreen", MeshShape::Cube, {1.3f, 0.45f, 0.05f}, kGlassColor, {0, 1.0f, 2.18f});
  AddShape(body, "Bumper", MeshShape::Cube, {1.6f, 0.18f, 0.12f}, kWheelColor, {0, 0.3f, 2.2f});
  for (const float x : {-0.55f, 0.55f})
    AddShape(body, "Headlight", MeshShape::Sphere, {0.2f, 0.2f, 0.08f}, {1.0f, 0.95f, 0.7f, 1}, {x, 0.55f, 2.18f});
  // Slightly wider than the box, 1.64 against 1.6, so it shows 0.02 out on either side instead of
  // sharing the box's surface.
  AddShape(body, "Stripe", MeshShape::Cube, {1.64f, 0.16f, 2.2f}, kStripeColor, {0, 0.85f, 0});
  AddShape(body, "Beacon", MeshShape::Sphere, {0.25f, 0.2f, 0.25f}, {1.0f, 0.6f, 0.1f, 1}, {0, 1.38f, 1.7f});
  // The wheels hang on the root, not the body, so moving the body alone leaves them in place. The
  // quarter turn lays each cylinder's axis across the truck, and a centre at 0.25 rests a wheel
  // 0.5 across on the ground.
  for (const float x : {-0.85f, 0.85f})
    for (const float z : {-0.8f, 0.8f, 1.7f})
      AddShape(root, "Wheel", MeshShape::Cylinder, {0.5f, 0.15f, 0.5f}, kWheelColor, {x, 0.25f, z})
          .transform.SetLocalEulerAngles({0, 0, 90});

  auto& solid = root.AddComponent<platform::BoxCollider>();
  solid.size = kTruckSize;
  solid.center = kTruckCenter;

  auto& lid = root.AddComponent<platform::Animator>();
  lid.controller = LidAnimations();
  lid.SetEnabled(false);
  auto& moveCart = root.AddComponent<MoveCart>();
  moveCart.pathPoints = cart.path;
  // Two points bear the name BagTargetPoint: the cart gets the one at the dump, while Carry gets
  // the one in the truck's body.
  moveCart.BagTargetPoint = &dumpPoint;
  moveCart.myanimator = &lid;
  return {moveCart, landing};
}

}  // namespace

void BuildCart(GameObject& map, const CartData& cart) {
  platform::Scene& scene = *map.scene();
  GameObject& dump = scene.CreateObject("Dump", &map.transform);
  dump.transform.SetPosition(cart.dump);
  AddShape(dump, "Pit", MeshShape::Cube, {2.6f, 0.3f, 2.6f}, kDumpColor, {0, 0.15f, 0});
  // Level with the top of the pit, which is 0.3 high and stands on the ground.
  GameObject& dumpPoint = AddPoint(dump, "BagTargetPoint", {0, 0.3f, 0});

  const Cart built = AddCart(map, cart, dumpPoint);

  GameObject& zone = scene.CreateObject("CartZone", &map.transform);
  zone.transform.SetPosition(cart.zone);
  AddShape(zone, "Mark", MeshShape::Cube, {kZoneSize.x, 0.04f, kZoneSize.z}, kZoneColor, {0, 0.02f, 0})
      .GetComponent<platform::MeshRenderer>()
      ->castShadows = false;
  // Shares its width and depth with the painted mark, so the player sees just the area that
  // reacts. Raised by half its height, it spans y 0 to 2.
  auto& trigger = zone.AddComponent<platform::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = kZoneSize;
  trigger.center = {0, kZoneSize.y * 0.5f, 0};
  auto& carry = zone.AddComponent<Carry>();
  carry.BagTargetPoint = &built.landing;
  carry.particle = &AddLandingPuff(built.landing);
  carry.moveCart = &built.moveCart;
}

void BuildDustBox(GameObject& map, const Vec3& position) {
  GameObject& box = map.scene()->CreateObject("DustBox", &map.transform);
  box.tag = "DustBox";
  box.transform.SetPosition(position);
  // The bin is solid (a unit box scaled with it); its trigger reaches out past it to meet the cleaner.
  AddShape(box, "Bin", MeshShape::Cylinder, {1.4f, 1.2f, 1.4f}, {0.3f, 0.35f, 0.6f, 1}, {0, 0.6f, 0})
      .AddComponent<platform::BoxCollider>();
  // Half its width is 1.2 against the bin's 0.7, so it reaches 0.5 past the solid sides; at the
  // bin's own size the cleaner would be stopped at its edge.
  auto& trigger = box.AddComponent<platform::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = {2.4f, 2, 2.4f};
  trigger.center = {0, 1, 0};
  box.AddComponent<Dustbox>().BagTargetPoint = &AddPoint(box, "BagTargetPoint", {0, 1.2f, 0});
}

}  // namespace content
