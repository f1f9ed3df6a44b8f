// CleaningWorld: the cleaning loop — the equipment levels, the HUD's full indicator, the player
// carrying the shipped vacuum and pump models, and the bush bookkeeper — so a test can put bushes
// (copies of the shipped bush template) and bags where it wants and drive the components
// directly. Built from the game's own content builders, so it cannot drift from the game.
#pragma once

#include <functional>
#include <string>

#include "cleaning/Bush.h"
#include "cleaning/BushManeger.h"
#include "cleaning/Full.h"
#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"
#include "content/models/equipment_models.h"
#include "content/objects/bush_template.h"
#include "content/objects/player_builder.h"
#include "content/ui/hud.h"
#include "content/ui/ui_builders.h"
#include "platform/animation.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_data.h"

namespace testing_support {

class CleaningWorld {
public:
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

  // A bush made by the shipped bush template, as the map templates make them, with the level and
  // mass the test needs; it starts at the next frame.
  platform::GameObject& MakeBush(const platform::Vec3& at, float level = 0, int mass = 1) {
    static const platform::Template leaves = content::BushTemplate("leaves", ShippedData().bushes);
    return h.Make(leaves.name, [&](platform::GameObject& o) {
      leaves.build(o);
      o.transform.SetPosition(at);
      Bush& bush = *o.GetComponent<Bush>();
      bush.level = level;
      bush.mass = mass;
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
    // Its models are copied in below rather than loaded.
    child("Levels").AddComponent<PlayerManeger>().SetEnabled(false);
    content::BuildFull(content::AddCanvas(scene, "HUD", 10, &root.transform), ShippedData().equipment);

    body = &content::BuildPlayer(scene, ShippedData().game, &root.transform);

    // The first pump and vacuum models, as the equipment manager places them.
    content::VacuumModel(0, ShippedData().equipment, ShippedData().game.upgradeBars[1])
        .build(child("Vacuum", &body->transform));
    content::PumpModel(0, ShippedData().equipment, ShippedData().game.upgradeBars[0])
        .build(child("Pump", &body->transform));

    child("Bushes").AddComponent<BushManeger>();
  }
};

}  // namespace testing_support
