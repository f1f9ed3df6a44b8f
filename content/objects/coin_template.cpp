#include "content/objects/coin_template.h"

#include <memory>

#include "content/models/glint.h"
#include "content/models/shapes.h"
#include "disposal/Money.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "platform/physics.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::GameObject;

constexpr platform::Color kGold{1, 0.78f, 0.24f, 1};
constexpr platform::Color kRim{0.88f, 0.6f, 0.12f, 1};
constexpr platform::Color kHighlight{1, 0.91f, 0.63f, 1};
constexpr float kModelHeight = 0.45f;
// As long as the rise, so the flight starts when the coin is at the top.
constexpr float kRiseSeconds = 1;

std::shared_ptr<const platform::AnimatorController> CoinAnimations() {
  static const auto controller = [] {
    auto c = std::make_shared<platform::AnimatorController>();
    // A resting state first, so switching the animator on does not start the rise by itself.
    c->AddState("Money_idle", platform::AnimationClip("Money_idle", 0.1f, false));
    platform::AnimationClip rise("Money_loopOut", kRiseSeconds, false);
    rise.AddKey("Model", AnimatedProperty::Rotation, 0, {0, 0, 0});
    rise.AddKey("Model", AnimatedProperty::Rotation, kRiseSeconds * 0.5f, {0, 360, 0});
    rise.AddKey("Model", AnimatedProperty::Rotation, kRiseSeconds, {0, 720, 0});
    rise.AddEvent(kRiseSeconds, [](GameObject& coin) {
      if (auto* money = coin.GetComponent<Money>()) money->Movemoney();
    });
    c->AddState("Money_loopOut", std::move(rise));
    return c;
  }();
  return controller;
}

}  // namespace

platform::Template CoinTemplate() {
  // Counts the coins made, so that each starts its glint at another point of the turn.
  return {"Coin", [made = std::make_shared<int>(0)](GameObject& root) {
            GameObject& model = root.scene()->CreateObject("Model", &root.transform);
            model.transform.SetLocalPosition({0, kModelHeight, 0});
            // A thick disc with a darker rim and a raised bar, turning slowly so the bar and the
            // sparkle show it is a coin even lying flat.
            GameObject& look = root.scene()->CreateObject("Look", &model.transform);
            AddShape(look, "Rim", platform::MeshShape::Cylinder, {0.7f, 0.12f, 0.7f}, kRim);
            AddShape(look, "Face", platform::MeshShape::Cylinder, {0.56f, 0.15f, 0.56f}, kGold);
            AddShape(look, "Mark", platform::MeshShape::Cube, {0.1f, 0.18f, 0.32f}, kHighlight);
            AddGlint(look, {.at = {0.33f, 0, 0.1f},
                            .size = 0.45f,
                            .periodSeconds = 2.4f,
                            .phase = static_cast<float>(++*made) * 0.37f,
                            .motion = GlintMotion::Turning});

            auto& trigger = root.AddComponent<platform::SphereCollider>();
            trigger.isTrigger = true;
            trigger.center = {0, kModelHeight, 0};
            trigger.radius = 0.5f;
            // Light and damped, so a thrown coin settles a few units from the spawner.
            auto& body = root.AddComponent<platform::Rigidbody>();
            body.mass = 1;
            body.drag = 0.5f;
            auto& animator = root.AddComponent<platform::Animator>();
            animator.controller = CoinAnimations();
            auto& glitter = root.AddComponent<platform::ParticleSystem>();
            glitter.loop = true;
            glitter.duration = 0.8f;
            glitter.burstCount = 5;
            glitter.color = {1, 0.95f, 0.6f, 1};
            glitter.startSize = 0.1f;
            glitter.startLifetime = 0.6f;
            glitter.startSpeed = 0.6f;

            auto& money = root.AddComponent<Money>();
            money.money = &model;
            money.collidermoney = &trigger;
            money.animator = &animator;
            money.particle = &glitter;
            money.rigidbody = &body;
          }};
}

}  // namespace content
