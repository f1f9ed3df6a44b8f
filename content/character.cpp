#include "content/character.h"

#include "content/shapes.h"

namespace content {

using platform::AnimatedProperty;

std::shared_ptr<const platform::AnimatorController> BuildCharacter(platform::GameObject& character,
                                                                   const GameSettings& game) {
  const float h = game.playerHeight;
  const float w = game.playerRadius * 2;
  platform::GameObject& body = AddShape(character, "Body", platform::MeshShape::Capsule, {w, h * 0.7f, w},
                                        game.playerColor, {0, h * 0.35f, 0});
  AddShape(body, "Head", platform::MeshShape::Sphere, {0.7f, 0.45f, 0.7f}, {0.98f, 0.85f, 0.7f, 1}, {0, 0.72f, 0});
  AddShape(body, "Cap", platform::MeshShape::Cylinder, {0.75f, 0.12f, 0.75f}, {0.2f, 0.35f, 0.8f, 1}, {0, 0.95f, 0});

  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip idle("human_idle", 1.2f, true);
  idle.AddKey("Body", AnimatedProperty::Position, 0, {0, h * 0.35f, 0});
  idle.AddKey("Body", AnimatedProperty::Position, 0.6f, {0, h * 0.35f + 0.03f, 0});
  idle.AddKey("Body", AnimatedProperty::Position, 1.2f, {0, h * 0.35f, 0});
  platform::AnimationClip run("human_run", 0.4f, true);
  run.AddKey("Body", AnimatedProperty::Position, 0, {0, h * 0.35f, 0});
  run.AddKey("Body", AnimatedProperty::Position, 0.1f, {0, h * 0.35f + 0.12f, 0});
  run.AddKey("Body", AnimatedProperty::Position, 0.2f, {0, h * 0.35f, 0});
  run.AddKey("Body", AnimatedProperty::Position, 0.3f, {0, h * 0.35f + 0.12f, 0});
  run.AddKey("Body", AnimatedProperty::Position, 0.4f, {0, h * 0.35f, 0});
  run.AddKey("Body", AnimatedProperty::Rotation, 0, {8, 0, 0});
  controller->AddState("human_idle", std::move(idle));
  controller->AddState("human_run", std::move(run));
  return controller;
}

}  // namespace content
