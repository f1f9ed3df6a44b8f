// CleaningWorld: the cleaning loop built by hand — the equipment levels, the full indicator,
// a player body carrying the vacuum, a pump with its bag anchor and the bush bookkeeper — so
// a test can put bushes and bags where it wants and drive the components directly.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "cleaning/Bush.h"
#include "cleaning/BushManeger.h"
#include "cleaning/Full.h"
#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"
#include "platform/animation.h"
#include "platform/physics.h"
#include "platform/rendering.h"
#include "tests/support/harness.h"

namespace testing_support {

// The named states after a "rest" state, which the animator enters by default.
inline std::shared_ptr<const platform::AnimatorController> States(std::initializer_list<const char*> names) {
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->AddState("rest", platform::AnimationClip("rest", 0.2f, false));
  for (const char* name : names) controller->AddState(name, platform::AnimationClip(name, 0.2f, false));
  return controller;
}

inline const auto kOwnLook = platform::Material::Make("own", {0.3f, 0.7f, 0.2f, 1});
inline const auto kDarkLook = platform::Material::Make("dark", {0.1f, 0.1f, 0.1f, 1});

class CleaningWorld {
public:
  // The pump model stands at the player's origin; its anchor one unit above it.
  static constexpr float kAnchorHeight = 1;

  // store: what the store holds before the components read it.
  explicit CleaningWorld(const std::function<void()>& store = {}) {
    if (store) store();
    h.Make("Game", [&](platform::GameObject& o) { Build(o); });
    h.Step();
  }

  Pump& pump() { return *Pump::PumpManeger; }
  Vacuum& vacuum() { return *Vacuum::VacuumManeger; }
  Full& full() { return *Full::full; }
  BushManeger& bushes() { return *BushManeger::Maneger; }
  PlayerManeger& levels() { return *PlayerManeger::Maneger; }
  Player& player() { return *Player::PlayerManager; }
  platform::Animator& animatorOf(platform::Component& component) {
    return *component.gameObject().GetComponent<platform::Animator>();
  }
  platform::Vec3 anchor() { return pump().PosSpawn->transform.position(); }
  platform::Vec3 forward() { return pump().transform().forward(); }

  // A bush of the map, as the map templates make them; it starts at the next frame.
  platform::GameObject& MakeBush(const platform::Vec3& at, float level = 0, int mass = 1) {
    return h.Make("Bush", [&](platform::GameObject& o) {
      o.tag = "Bush";
      o.transform.SetPosition(at);
      platform::GameObject& visual = h.scene().CreateObject("Visual", &o.transform);
      auto& look = visual.AddComponent<platform::MeshRenderer>();
      look.material = kOwnLook;
      o.AddComponent<platform::SphereCollider>().radius = 0.3f;
      auto& animator = o.AddComponent<platform::Animator>();
      animator.controller = States({"bush_Run", "bush_Def"});
      animator.SetEnabled(false);
      auto& bush = o.AddComponent<Bush>();
      bush.level = level;
      bush.mass = mass;
      bush.BlackMaterial = kDarkLook;
      bush.bush = &visual;
      bush.bushRenderer = &look;
    });
  }

  Harness h;
  platform::GameObject* body = nullptr;

private:
  void Build(platform::GameObject& root) {
    platform::Scene& scene = h.scene();
    auto child = [&](const std::string& name, platform::Transform* parent = nullptr) -> platform::GameObject& {
      return scene.CreateObject(name, parent ? parent : &root.transform);
    };
    // Its models are placed here by hand, not loaded.
    child("Levels").AddComponent<PlayerManeger>().SetEnabled(false);
    platform::GameObject& indicator = child("Full");
    auto& show = indicator.AddComponent<platform::Animator>();
    show.controller = States({"Full_Show", "Full_Hide"});
    indicator.AddComponent<Full>().animator = &show;

    body = &child("Player");
    body->tag = "Player";
    auto& controller = body->AddComponent<platform::CharacterController>();
    controller.radius = 0.4f;
    controller.height = 1.6f;
    controller.center = {0, 0.8f, 0};
    auto& moves = body->AddComponent<platform::Animator>();
    moves.controller = States({"human_idle", "human_run"});
    auto& player = body->AddComponent<Player>();
    player.speed = 4;
    player.myanimator = &moves;
    player.characterController = &controller;

    platform::GameObject& nozzle = child("Vacuum", &body->transform);
    nozzle.AddComponent<platform::Animator>().controller = States({"Player_full", "Player_def"});
    auto& range = nozzle.AddComponent<platform::SphereCollider>();
    range.isTrigger = true;
    nozzle.AddComponent<Vacuum>().collider = &range;

    platform::GameObject& backpack = child("Pump", &body->transform);
    backpack.AddComponent<platform::Animator>().controller = States({"Player_full", "Player_def"});
    auto& pump = backpack.AddComponent<Pump>();
    pump.prefabBag = {"Bag", [](platform::GameObject&) {}};
    platform::GameObject& anchor = child("Anchor", &backpack.transform);
    anchor.transform.SetLocalPosition({0, kAnchorHeight, 0});
    pump.PosSpawn = &anchor;

    child("Bushes").AddComponent<BushManeger>();
  }
};

}  // namespace testing_support
