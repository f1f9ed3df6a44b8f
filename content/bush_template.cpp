/*
 * Builds the template from which bush copies of one kind are made. Its recipe hangs a visual shape
 * under a tagged root, then gives the root a collider, the shake animation and a Bush linked to
 * that visual. The animations are shared by all kinds, the dark material by the copies of one
 * template.
 */
#include "content/bush_template.h"

#include <memory>

#include "cleaning/Bush.h"
#include "content/shapes.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace content {
namespace {

std::shared_ptr<const platform::AnimatorController> BushAnimations() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    platform::AnimationClip rest("bush_Def", 0.1f, false);
    rest.AddKey("Visual", platform::AnimatedProperty::Position, 0, {0, 0, 0});
    platform::AnimationClip shake("bush_Run", 0.3f, true);
    shake.AddKey("Visual", platform::AnimatedProperty::Position, 0, {0, 0, 0});
    // The swing peaks at a quarter and three quarters of the 0.3 s; equal first and last keys let
    // it repeat without a jump.
    shake.AddKey("Visual", platform::AnimatedProperty::Position, 0.075f, {0.08f, 0, 0});
    shake.AddKey("Visual", platform::AnimatedProperty::Position, 0.225f, {-0.08f, 0, 0});
    shake.AddKey("Visual", platform::AnimatedProperty::Position, 0.3f, {0, 0, 0});
    c->AddState("bush_Def", std::move(rest));
    c->AddState("bush_Run", std::move(shake));
    return c;
  }();
  return controller;
}

}  // namespace

platform::Template BushTemplate(const std::string& kindName, const BushData& bushes) {
  const BushKind kind = bushes.kinds.at(kindName);
  const float radius = bushes.colliderRadius;
  const auto dark = platform::Material::Make("bush dark", bushes.darkColor);
  // Captured by value, so the recipe can run later without leaning on the bushes reference.
  return {"Bush_" + kindName, [kind, radius, dark](platform::GameObject& root) {
            root.tag = "Bush";
            // The name must match the one the clips' keys use.
            platform::GameObject& visual = AddShape(root, "Visual", kind.shape, kind.size, kind.color,
                                                    {0, kind.size.y * 0.5f, 0});
            auto& collider = root.AddComponent<platform::SphereCollider>();
            collider.radius = radius;
            auto& animator = root.AddComponent<platform::Animator>();
            animator.controller = BushAnimations();
            // Vacuum takes an enabled animator to mean a shaking pile, so a new bush starts with
            // it off.
            animator.SetEnabled(false);
            auto& bush = root.AddComponent<Bush>();
            bush.level = kind.level;
            bush.mass = kind.mass;
            bush.BlackMaterial = dark;
            bush.bush = &visual;
            bush.bushRenderer = visual.GetComponent<platform::MeshRenderer>();
          }};
}

}  // namespace content
