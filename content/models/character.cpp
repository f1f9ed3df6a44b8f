/*
 * Builds figures out of simple shapes, and the clips that move the cleaner. BuildFigure hangs a
 * body and two hip pivots under the figure; BuildCharacter dresses that body, then keys an idle
 * and a run clip that find the parts by path, such as "Body/ArmRight". Part names and rest poses
 * are therefore written twice, in the shapes and in the keys, and must change together. The
 * controller is only returned here, not attached to the character.
 */
#include "content/models/character.h"

#include <cmath>

#include "content/models/shapes.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::MeshShape;

constexpr platform::Color kSkin{0.98f, 0.82f, 0.66f, 1};
constexpr platform::Color kCap{0.18f, 0.44f, 0.89f, 1};
constexpr platform::Color kWorkTrousers{0.2f, 0.3f, 0.5f, 1};
constexpr platform::Color kBoots{0.22f, 0.2f, 0.2f, 1};
// A share of the body's width, measured from the middle to each hip: a body 0.8 wide has its hips
// at 0.16 either side.
constexpr float kHipWidth = 0.2f;
constexpr float kStrideDegrees = 35;

void AddLeg(platform::GameObject& figure, const std::string& name, float side, const FigureLook& look) {
  // An empty pivot at hip height, so that turning it swings leg and shoe together from the top.
  platform::GameObject& hip = figure.scene()->CreateObject(name, &figure.transform);
  hip.transform.SetLocalPosition({side * kHipWidth * look.width, kLegLength + 0.1f, 0});
  // A plain cylinder: its ends hide in the body and the shoe, and it costs less to draw.
  AddShape(hip, "Leg", MeshShape::Cylinder, {0.22f, 0.36f, 0.22f}, look.trousers, {0, -0.15f, 0});
  // The hip is at 0.25 + 0.1 = 0.35, so the shoe's middle is at 0.05 and its sole, half of 0.1
  // lower, touches the ground at 0.
  AddDetail(hip, "Shoe", MeshShape::Cube, {0.24f, 0.1f, 0.32f}, look.shoes, {0, -0.3f, 0.05f});
}

}  // namespace

platform::Vec3 BodyRest(const FigureLook& look) { return {0, kLegLength + look.height * 0.35f, 0}; }

platform::GameObject& BuildFigure(platform::GameObject& figure, const FigureLook& look) {
  platform::GameObject& body = AddShape(figure, "Body", MeshShape::Capsule,
                                        {look.width, look.height * 0.7f, look.width}, look.clothes, BodyRest(look));
  // Sizes below are in the body's own box. A big head (a third of the height) keeps a figure
  // readable at phone size.
  AddShape(body, "Head", MeshShape::Sphere, {0.8f, 0.55f, 0.8f}, kSkin, {0, 0.78f, 0});
  for (float side : {-1.0f, 1.0f})
    AddDetail(body, "Eye", MeshShape::Cube, {0.09f, 0.08f, 0.05f}, {0.12f, 0.12f, 0.16f, 1},
              {0.14f * side, 0.8f, 0.39f});
  // AddStride looks the legs up by these names.
  AddLeg(figure, "LegLeft", -1, look);
  AddLeg(figure, "LegRight", 1, look);
  return body;
}

void AddStride(platform::AnimationClip& clip, float seconds, float degrees) {
  // The opposite signs keep the legs in opposite phase. With 0.4 seconds and 35 degrees the left
  // leg is at 35 at 0.1 and -35 at 0.3, the right leg the reverse.
  for (const auto& [leg, sign] : {std::pair{"LegLeft", 1.0f}, std::pair{"LegRight", -1.0f}}) {
    clip.AddKey(leg, AnimatedProperty::Rotation, 0, {0, 0, 0});
    clip.AddKey(leg, AnimatedProperty::Rotation, seconds * 0.25f, {sign * degrees, 0, 0});
    clip.AddKey(leg, AnimatedProperty::Rotation, seconds * 0.75f, {-sign * degrees, 0, 0});
    clip.AddKey(leg, AnimatedProperty::Rotation, seconds, {0, 0, 0});
  }
}

std::shared_ptr<const platform::AnimatorController> BuildCharacter(platform::GameObject& character,
                                                                   const GameSettings& game) {
  // The settings give a radius, the look wants a full width.
  const FigureLook look{game.playerHeight, game.playerRadius * 2, game.playerColor, kWorkTrousers, kBoots};
  platform::GameObject& body = BuildFigure(character, look);
  AddShape(body, "Cap", MeshShape::Cylinder, {0.84f, 0.14f, 0.84f}, kCap, {0, 1.04f, 0});
  AddDetail(body, "Brim", MeshShape::Cube, {0.55f, 0.04f, 0.42f}, kCap, {0, 0.99f, 0.4f});
  // Both arms reach forward to the nozzle held at the right hip.
  AddShape(body, "ArmRight", MeshShape::Capsule, {0.2f, 0.42f, 0.2f}, game.playerColor, {0.45f, 0.12f, 0.3f})
      .transform.SetLocalEulerAngles({65, 0, 0});
  AddShape(body, "ArmLeft", MeshShape::Capsule, {0.2f, 0.46f, 0.2f}, game.playerColor, {0.05f, 0.1f, 0.42f})
      .transform.SetLocalEulerAngles({70, 40, 0});
  for (float side : {-1.0f, 1.0f})
    AddDetail(body, "Hand", MeshShape::Cube, {0.16f, 0.14f, 0.16f}, kSkin, {0.3f + 0.12f * side, 0.04f, 0.58f});

  // Position keys replace the body's place rather than add to it, so each starts from the spot
  // BuildFigure used; without it the body would drop to the figure's origin.
  const platform::Vec3 rest = BodyRest(look);
  const platform::Vec3 hop = rest + platform::Vec3{0, 0.12f, 0};
  auto controller = std::make_shared<platform::AnimatorController>();
  // Standing, he breathes, sways a little and looks about.
  platform::AnimationClip idle("human_idle", 2.4f, true);
  // Five keys 0.6 apart fill the 2.4 seconds, and beat 4 repeats beat 0, so the loop closes
  // without a jump.
  for (int beat = 0; beat <= 4; ++beat) {
    const float t = 0.6f * static_cast<float>(beat);
    // Over beats 0 to 4 this gives 0, 1, 0, -1, 0: one sway to each side, through the middle.
    const float side = beat % 4 == 1 ? 1.0f : beat % 4 == 3 ? -1.0f : 0.0f;
    idle.AddKey("Body", AnimatedProperty::Position, t, rest + platform::Vec3{0, beat % 2 == 1 ? 0.03f : 0, 0});
    idle.AddKey("Body", AnimatedProperty::Rotation, t, {0, 0, 2.5f * side});
    idle.AddKey("Body/Head", AnimatedProperty::Rotation, t, {0, 12 * side, 0});
    // 65, and 70 with 40 below, are the arms' built angles. The absolute value eases both arms by
    // 4 degrees on either sway.
    idle.AddKey("Body/ArmRight", AnimatedProperty::Rotation, t, {65 - 4 * std::abs(side), 0, 0});
    idle.AddKey("Body/ArmLeft", AnimatedProperty::Rotation, t, {70 - 4 * std::abs(side), 40, 0});
  }
  // Zero degrees keys the legs at rest for the whole clip, so idle sets them too.
  AddStride(idle, 2.4f, 0);
  // Running, he hops and leans in, rolls from foot to foot and his arms work the nozzle.
  platform::AnimationClip run("human_run", 0.4f, true);
  for (int beat = 0; beat <= 4; ++beat) {
    const float t = 0.1f * static_cast<float>(beat);
    const float side = beat % 4 == 1 ? 1.0f : beat % 4 == 3 ? -1.0f : 0.0f;
    // Two hops in each loop, at 0.1 and 0.3 seconds, just when AddStride has the legs furthest
    // apart.
    run.AddKey("Body", AnimatedProperty::Position, t, beat % 2 == 1 ? hop : rest);
    run.AddKey("Body", AnimatedProperty::Rotation, t, {8, 0, 5 * side});
    run.AddKey("Body/Head", AnimatedProperty::Rotation, t, {beat % 2 == 1 ? -4.0f : 2.0f, 0, -3 * side});
    // Signed here, unlike in idle, so the arms work against each other: at beat 1 the right is at
    // 74 and the left at 61, at beat 3 they are at 56 and 79.
    run.AddKey("Body/ArmRight", AnimatedProperty::Rotation, t, {65 + 9 * side, 0, 0});
    run.AddKey("Body/ArmLeft", AnimatedProperty::Rotation, t, {70 - 9 * side, 40, 0});
  }
  // The length must match the clip's for the steps to stay in time with the hops.
  AddStride(run, 0.4f, kStrideDegrees);
  // The clips are moved from here, so all keys must be added before this.
  controller->AddState("human_idle", std::move(idle));
  controller->AddState("human_run", std::move(run));
  return controller;
}

}  // namespace content
