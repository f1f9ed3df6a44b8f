/*
 * Gives a pickup a looping clip in which a small star child grows out of nothing and vanishes once
 * a period, while the pickup itself may turn. The clip reaches the pickup through an empty part
 * name and the star through "Sparkle", so the child must keep that name.
 */
#include "content/glint.h"

#include <cmath>
#include <memory>

#include "content/shapes.h"
#include "platform/animation.h"

namespace content {
namespace {

using platform::AnimatedProperty;

constexpr platform::Color kSparkle{1, 1, 1, 1};
// The flash takes this part of the period: out of nothing, to full size and back.
constexpr float kFlashStart = 0.7f;
// Start and length together must stay within 1, or the last key would fall after the clip's end.
constexpr float kFlashLength = 0.18f;

std::shared_ptr<const platform::AnimatorController> GlintAnimation(float seconds, GlintMotion motion) {
  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip turn("glint", seconds, true);
  // The first and last keys are the same pose, so the turn repeats without a jump.
  if (motion == GlintMotion::Turning)
    for (float part : {0.0f, 0.5f, 1.0f}) turn.AddKey("", AnimatedProperty::Rotation, seconds * part, {0, 360 * part, 0});
  const platform::Vec3 none{0, 0, 0};
  // With a period of 2 seconds the star stays at nothing until 1.4, is full at 1.58 and gone again
  // at 1.76.
  turn.AddKey("Sparkle", AnimatedProperty::Scale, 0, none);
  turn.AddKey("Sparkle", AnimatedProperty::Scale, seconds * kFlashStart, none);
  turn.AddKey("Sparkle", AnimatedProperty::Scale, seconds * (kFlashStart + kFlashLength * 0.5f), {1, 1, 1});
  turn.AddKey("Sparkle", AnimatedProperty::Scale, seconds * (kFlashStart + kFlashLength), none);
  controller->AddState("glint", std::move(turn));
  return controller;
}

}  // namespace

void AddGlint(platform::GameObject& look, const platform::Vec3& sparkleAt, float sparkleSize, float periodSeconds,
              float phase, GlintMotion motion) {
  platform::GameObject& sparkle = look.scene()->CreateObject("Sparkle", &look.transform);
  sparkle.transform.SetLocalPosition(sparkleAt);
  // Starts at nothing, so the star does not show before the clip first poses it.
  sparkle.transform.SetLocalScale({0, 0, 0});
  // Three thin bars across each other read as a star from any side.
  const float thin = sparkleSize * 0.2f;
  for (const platform::Vec3& size : {platform::Vec3{sparkleSize, thin, thin}, platform::Vec3{thin, sparkleSize, thin},
                                     platform::Vec3{thin, thin, sparkleSize}})
    AddDetail(sparkle, "Ray", platform::MeshShape::Cube, size, kSparkle);
  auto& animator = look.AddComponent<platform::Animator>();
  animator.controller = GlintAnimation(periodSeconds, motion);
  // Only the fraction of the phase counts: 1.25 starts at 0.25, and -0.25 at 0.75.
  animator.Play("glint", phase - std::floor(phase));
}

}  // namespace content
