/*
 * Builds the player figure from primitive shapes under the given object and returns the controller
 * that moves it. Only the body hangs directly on the character; head, cap, eyes, arms and hands
 * are children of the body, so clips that key "Body" carry the whole figure. The caller puts the
 * returned controller on its own Animator, and the clips find their part by that name.
 */
#include "content/character.h"

#include "content/shapes.h"

namespace content {
namespace {

platform::Vec3 Vec3Of(float size) { return {size, size, size}; }

}  // namespace

using platform::AnimatedProperty;

std::shared_ptr<const platform::AnimatorController> BuildCharacter(platform::GameObject& character,
                                                                   const GameSettings& game) {
  const float h = game.playerHeight;
  const float w = game.playerRadius * 2;
  // The capsule is 0.7 of the height and its centre sits at half of that, so its foot rests on the
  // character's origin: a height of 2 gives a body of 1.4 centred at 0.7. The clips below repeat
  // the same h * 0.35f as their rest height, so change them together.
  platform::GameObject& body = AddShape(character, "Body", platform::MeshShape::Capsule, {w, h * 0.7f, w},
                                        game.playerColor, {0, h * 0.35f, 0});
  // Sizes below are in the body's own box. A big head (a third of the height) and clear
  // arms keep him readable at phone size.
  const platform::Color skin{0.98f, 0.82f, 0.66f, 1};
  const platform::Color cap{0.18f, 0.44f, 0.89f, 1};
  AddShape(body, "Head", platform::MeshShape::Sphere, {0.8f, 0.55f, 0.8f}, skin, {0, 0.78f, 0});
  AddShape(body, "Cap", platform::MeshShape::Cylinder, {0.84f, 0.14f, 0.84f}, cap, {0, 1.04f, 0});
  AddShape(body, "Brim", platform::MeshShape::Cube, {0.55f, 0.04f, 0.42f}, cap, {0, 0.99f, 0.4f});
  for (float side : {-1.0f, 1.0f})
    AddShape(body, "Eye", platform::MeshShape::Sphere, {0.1f, 0.08f, 0.06f}, {0.12f, 0.12f, 0.16f, 1},
             {0.14f * side, 0.8f, 0.39f});
  // Both arms reach forward to the nozzle held at the right hip.
  AddShape(body, "ArmRight", platform::MeshShape::Capsule, {0.2f, 0.42f, 0.2f}, game.playerColor, {0.45f, 0.12f, 0.3f})
      .transform.SetLocalEulerAngles({65, 0, 0});
  AddShape(body, "ArmLeft", platform::MeshShape::Capsule, {0.2f, 0.46f, 0.2f}, game.playerColor, {0.05f, 0.1f, 0.42f})
      .transform.SetLocalEulerAngles({70, 40, 0});
  // The offsets put the hands at x 0.18 and 0.42, a pair around x 0.3 instead of around the body's
  // middle.
  for (float side : {-1.0f, 1.0f})
    AddShape(body, "Hand", platform::MeshShape::Sphere, Vec3Of(0.18f), skin, {0.3f + 0.12f * side, 0.04f, 0.58f});

  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip idle("human_idle", 1.2f, true);
  idle.AddKey("Body", AnimatedProperty::Position, 0, {0, h * 0.35f, 0});
  idle.AddKey("Body", AnimatedProperty::Position, 0.6f, {0, h * 0.35f + 0.03f, 0});
  idle.AddKey("Body", AnimatedProperty::Position, 1.2f, {0, h * 0.35f, 0});
  // Two hops of 0.12 fit in one 0.4 second loop, one for each step. The first and last keys are
  // equal, so the loop closes without a jump.
  platform::AnimationClip run("human_run", 0.4f, true);
  run.AddKey("Body", AnimatedProperty::Position, 0, {0, h * 0.35f, 0});
  run.AddKey("Body", AnimatedProperty::Position, 0.1f, {0, h * 0.35f + 0.12f, 0});
  run.AddKey("Body", AnimatedProperty::Position, 0.2f, {0, h * 0.35f, 0});
  run.AddKey("Body", AnimatedProperty::Position, 0.3f, {0, h * 0.35f + 0.12f, 0});
  run.AddKey("Body", AnimatedProperty::Position, 0.4f, {0, h * 0.35f, 0});
  // A single key is enough for a lean that stays at 8 degrees through the whole clip.
  run.AddKey("Body", AnimatedProperty::Rotation, 0, {8, 0, 0});
  controller->AddState("human_idle", std::move(idle));
  controller->AddState("human_run", std::move(run));
  return controller;
}

}  // namespace content
