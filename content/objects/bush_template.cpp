#include "content/objects/bush_template.h"

#include <memory>

#include "cleaning/Bush.h"
#include "content/models/garbage_pile_model.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace content {
namespace {

std::shared_ptr<const platform::AnimatorController> BushAnimations() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    platform::AnimationClip rest("bush_Def", 0.1f, false);
    rest.AddKey("Visual", platform::AnimatedProperty::Position, 0, {0, 0, 0});
    rest.AddKey("Visual", platform::AnimatedProperty::Scale, 0, {1, 1, 1});
    platform::AnimationClip shake("bush_Run", 0.3f, true);
    shake.AddKey("Visual", platform::AnimatedProperty::Position, 0, {0, 0, 0});
    shake.AddKey("Visual", platform::AnimatedProperty::Position, 0.075f, {0.08f, 0, 0});
    shake.AddKey("Visual", platform::AnimatedProperty::Position, 0.225f, {-0.08f, 0, 0});
    shake.AddKey("Visual", platform::AnimatedProperty::Position, 0.3f, {0, 0, 0});
    // Pulled at but not taken, it squashes and stretches as it shakes.
    shake.AddKey("Visual", platform::AnimatedProperty::Scale, 0, {1, 1, 1});
    shake.AddKey("Visual", platform::AnimatedProperty::Scale, 0.075f, {1.1f, 0.9f, 1.1f});
    shake.AddKey("Visual", platform::AnimatedProperty::Scale, 0.225f, {0.93f, 1.08f, 0.93f});
    shake.AddKey("Visual", platform::AnimatedProperty::Scale, 0.3f, {1, 1, 1});
    c->AddState("bush_Def", std::move(rest));
    c->AddState("bush_Run", std::move(shake));
    return c;
  }();
  return controller;
}

}  // namespace

platform::Template BushTemplate(const std::string& kindName, const BushData& bushes, std::uint32_t seed, int mapIndex) {
  const BushKind kind = bushes.kinds.at(kindName);
  const float radius = bushes.colliderRadius;
  const auto dark = platform::Material::Make("bush dark", bushes.darkColor);
  // Each pile built from this template looks different from the last.
  auto built = std::make_shared<std::uint32_t>(0);
  return {"Bush_" + kindName, [kind, radius, dark, seed, built, mapIndex](platform::GameObject& root) {
            root.tag = "Bush";
            platform::GameObject& visual = root.scene()->CreateObject("Visual", &root.transform);
            const GarbagePile pile = BuildGarbagePile(visual, kind, seed * 7919u + (*built)++, mapIndex);
            auto& collider = root.AddComponent<platform::SphereCollider>();
            collider.radius = radius;
            auto& animator = root.AddComponent<platform::Animator>();
            animator.controller = BushAnimations();
            animator.SetEnabled(false);
            auto& bush = root.AddComponent<Bush>();
            bush.level = kind.level;
            bush.mass = kind.mass;
            bush.BlackMaterial = dark;
            // Spawned piles get a random turn on every axis; a heap tipped on its side would
            // float, so the turn lands on an empty pivot and the seed varies the look instead.
            bush.bush = &root.scene()->CreateObject("Turn", &visual.transform);
            bush.bushRenderer = pile.patch;
            for (platform::MeshRenderer* piece : pile.pieces) bush.pieces.emplace_back(piece);
          }};
}

}  // namespace content
