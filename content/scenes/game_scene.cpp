/*
 * Registers the main game scene and puts it together from the builders of the player, interface,
 * camera and sound. The player comes first, since the camera and the celebration are attached to
 * it, and the game manager follows. The last step walks the finished scene and hands its canvases
 * to the UIManeger on the HUD, so it has to stay behind the builders that create them.
 */
#include "content/scenes/game_scene.h"

#include <vector>

#include "cleaning/PlayerManeger.h"
#include "content/objects/player_builder.h"
#include "content/scenes/camera_rig.h"
#include "content/sounds/sounds.h"
#include "content/ui/boost_panel.h"
#include "content/ui/hud.h"
#include "content/ui/request_panel.h"
#include "content/ui/settings_window.h"
#include "content/ui/sliding_panel.h"
#include "content/ui/tutorial_hints.h"
#include "content/ui/upgrade_panel.h"
#include "flow/GameManager.h"
#include "platform/particles.h"
#include "platform/ui.h"
#include "presentation/CelebrationHop.h"
#include "presentation/EquipmentSteps.h"
#include "presentation/UIManeger.h"

namespace content {
namespace {

using platform::GameObject;

// Makes a silent particle system one unit above its parent. With playOnAwake off it waits until it
// is started, and callers then adjust the returned burst to their needs.
platform::ParticleSystem& AddBurst(GameObject& parent, const std::string& name, platform::Vec4 color) {
  GameObject& object = parent.scene()->CreateObject(name, &parent.transform);
  object.transform.SetLocalPosition({0, 1, 0});
  auto& burst = object.AddComponent<platform::ParticleSystem>();
  burst.playOnAwake = false;
  burst.color = color;
  return burst;
}

// Every canvas under the object, so the tap switch reaches the whole interface however it is split.
void AddCanvases(GameObject& object, std::vector<platform::Ref<platform::Canvas>>& canvases) {
  // The walk goes on below a canvas it has found, so nested canvases are listed too, each parent
  // ahead of its children.
  if (auto* canvas = object.GetComponent<platform::Canvas>()) canvases.emplace_back(canvas);
  for (std::size_t i = 0; i < object.transform.childCount(); ++i)
    AddCanvases(object.transform.GetChild(i).gameObject, canvases);
}

// The equipment is a child of the player, so it and its two effects move along with it. The
// manager holds pointers to both effects, which hang under its own object.
GameObject& BuildPlayerWithEquipment(platform::Scene& scene, const GameSettings& game) {
  GameObject& player = BuildPlayer(scene, game);
  GameObject& equipment = scene.CreateObject("Equipment", &player.transform);
  auto& manager = equipment.AddComponent<PlayerManeger>();
  equipment.AddComponent<EquipmentSteps>();
  manager.particle = &AddBurst(equipment, "UpgradeEffect", {1, 0.9f, 0.3f, 1});
  // Bursts again and again for as long as a boost is held, not once when it is taken.
  platform::ParticleSystem& boost = AddBurst(equipment, "BoostEffect", {0.4f, 0.8f, 1, 1});
  boost.loop = true;
  manager.particleboost = &boost;
  return player;
}

// Confetti in the game's bright colours, bursting up from the cleaner and raining down.
platform::ParticleSystem& AddCelebration(GameObject& player) {
  platform::ParticleSystem& confetti = AddBurst(player, "Celebration", {1, 0.8f, 0.2f, 1});
  confetti.palette = {{1, 0.78f, 0.24f, 1},     {0.94f, 0.32f, 0.31f, 1}, {0.18f, 0.44f, 0.89f, 1},
                      {0.18f, 0.62f, 0.36f, 1}, {1, 0.54f, 0.24f, 1},     {0.8f, 0.4f, 0.9f, 1}};
  // One throw of 60 pieces. The lifetime and the duration are both 1.8, so the system runs as long
  // as its pieces do; change them together.
  confetti.burstCount = 60;
  confetti.startSpeed = 6;
  confetti.gravity = 7;
  confetti.startSize = 0.3f;
  confetti.endSizeScale = 0.6f;
  confetti.startLifetime = 1.8f;
  confetti.duration = 1.8f;
  confetti.gameObject().AddComponent<CelebrationHop>();
  return confetti;
}

}  // namespace

void RegisterGameScene(const GameData& data) {
  // Only these two parts of the data are copied and captured, so the scene can be built again
  // later without the caller's GameData.
  const GameSettings game = data.game;
  const EquipmentData equipment = data.equipment;
  platform::SceneManager::Register("GameDay", [game, equipment](platform::Scene& scene) {
    GameObject& player = BuildPlayerWithEquipment(scene, game);
    BuildHud(scene, equipment);
    BuildUpgradePanel(PanelsCanvas(scene), game.upgradeBars);
    BuildBoostPanel(scene);
    BuildTutorial(scene, game.tutorialHints);
    BuildSettingsWindow(scene);
    BuildRequestPanel(scene);
    // The rig finds its target by the name "Player", so the player must already be in the scene.
    BuildCameraRig(scene, game);
    BuildSoundHolder(scene);
    BuildMusic(scene);
    GameObject& manager = scene.CreateObject("GameManager");
    // The celebration bursts around the cleaner, where the camera looks.
    manager.AddComponent<GameManager>().particle = &AddCelebration(player);
    // Neither the HUD nor its component is checked for null here, so BuildHud must have run and
    // put a UIManeger on an object named "HUD".
    auto& ui = *scene.Find("HUD")->GetComponent<UIManeger>();
    // Starts from each root object, because canvases such as the panels' are not all under the
    // HUD. A canvas created after this loop is not in the list.
    for (const auto& root : scene.roots()) AddCanvases(*root, ui.tapInput);
  });
}

}  // namespace content
