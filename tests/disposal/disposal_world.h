// DisposalWorld: the pieces the cart zone, cart and coins work with — pump, full indicator,
// vacuum, bush bookkeeper, wallet, sound holder and camera rig — around a map part, with the
// cart, spawner, pump and vacuum built by the real content builders, and a player that can be
// put anywhere.
#pragma once

#include <string>

#include "cleaning/BushManeger.h"
#include "cleaning/Full.h"
#include "cleaning/PlayerManeger.h"
#include "cleaning/Pump.h"
#include "cleaning/Vacuum.h"
#include "content/models/equipment_models.h"
#include "content/objects/cart_builder.h"
#include "content/objects/money_spawner.h"
#include "disposal/Carry.h"
#include "disposal/MoveCart.h"
#include "disposal/Throwpoint.h"
#include "flow/AssetManeger.h"
#include "platform/animation.h"
#include "platform/audio.h"
#include "platform/physics.h"
#include "platform/prefs_store.h"
#include "platform/ui.h"
#include "platform/virtual_camera.h"
#include "presentation/SoundManeger.h"
#include "presentation/camerafix.h"
#include "saved/SavedKeys.h"
#include "tests/support/harness.h"
#include "tests/support/shipped_data.h"

namespace testing_support {

inline const content::CartData kCart{
    {-8, 0, -5}, {{-10.5f, 0, -5}, {-10.5f, 0, -9}, {-8, 0, -12}, {-4, 0, -13}}, {-1.5f, 0, -13.6f}};
inline const platform::Vec3 kSpawner{0, 0, 0};
inline const platform::Vec3 kMoneyTarget{0, 8, -3};
// Far from the zone and from where coins land.
inline const platform::Vec3 kAway{20, 0, 20};

// What the store holds when the world starts.
struct Saved {
  int totalmassbush = 0;
  int moneyhadtake = 0;
  float moneycanspawn = 0;
};

class DisposalWorld {
public:
  explicit DisposalWorld(Saved saved = {}) {
    platform::PrefsStore::SetInt(keys::totalmassbush, saved.totalmassbush);
    if (saved.moneyhadtake) platform::PrefsStore::SetInt(keys::moneyhadtake, saved.moneyhadtake);
    if (saved.moneycanspawn != 0) platform::PrefsStore::SetFloat(keys::moneycanspawn, saved.moneycanspawn);
    h.Make("Game", [&](platform::GameObject& o) { BuildGame(o); });
    h.Make("Spawner", [&](platform::GameObject& o) { content::BuildMoneySpawner(o, kSpawner); });
    h.Make("Map", [&](platform::GameObject& o) {
      map = &o;
      content::BuildCart(o, kCart);
    });
    h.Step();
  }

  Pump& pump() { return *Pump::PumpManeger; }
  Carry& zone() { return *Carry::CarryManager; }
  MoveCart& cart() { return *MoveCart::MoveCartManeger; }
  Throwpoint& spawner() { return *Throwpoint::throwpoint; }
  AssetManeger& wallet() { return *AssetManeger::Maneger; }
  platform::Transform& cartBody() { return *cart().transform().Find("Body"); }

  void PutPlayer(const platform::Vec3& at) { player->transform.SetPosition(at); }
  void GiveBags(int count) {
    for (int i = 0; i < count; ++i) pump().SpawnBag();
  }

  Harness h;
  platform::GameObject* player = nullptr;
  platform::GameObject* map = nullptr;

private:
  void BuildGame(platform::GameObject& root) {
    platform::Scene& scene = h.scene();
    auto child = [&](const std::string& name) -> platform::GameObject& {
      return scene.CreateObject(name, &root.transform);
    };
    player = &child("Player");
    player->tag = "Player";
    auto& body = player->AddComponent<platform::CharacterController>();
    body.radius = 0.4f;
    body.height = 1.6f;
    body.center = {0, 0.8f, 0};
    player->transform.SetPosition(kAway);

    child("Levels").AddComponent<PlayerManeger>().SetEnabled(false);
    platform::GameObject& full = child("Full");
    full.AddComponent<Full>().animator = &full.AddComponent<platform::Animator>();
    // The first vacuum and pump models, as shipped.
    content::VacuumModel(0, ShippedData().equipment, ShippedData().game.upgradeBars[1]).build(child("Vacuum"));
    content::PumpModel(0, ShippedData().equipment, ShippedData().game.upgradeBars[0]).build(child("Pump"));
    child("Bushes").AddComponent<BushManeger>();

    platform::GameObject& target = child("MoneyTarget");
    target.transform.SetPosition(kMoneyTarget);
    auto& wallet = child("Wallet").AddComponent<AssetManeger>();
    wallet.moneytxt = &child("MoneyText").AddComponent<platform::Text>();
    wallet.screwtxt = &child("ScrewText").AddComponent<platform::Text>();
    wallet.postarget = &target;

    platform::GameObject& sound = child("Sound");
    auto& sounds = sound.AddComponent<SoundManeger>();
    auto& effects = sound.AddComponent<platform::AudioSource>();
    effects.playOnAwake = false;
    sounds.audioSource = &effects;
    sounds.MoneyPickup = platform::SynthesizeTone("MoneyPickup", 1000, 0.05f);
    sounds.DropGarbage = platform::SynthesizeTone("DropGarbage", 200, 0.05f);

    // Starts pulled back, as if a panel were open, so a release shows.
    auto& vcam = child("Camera").AddComponent<platform::VirtualCamera>();
    vcam.framing = platform::FramingTransposer{0.5f, 0.3f, 20};
    child("CameraRig").AddComponent<camerafix>().virtualCamera = &vcam;
  }
};

}  // namespace testing_support
