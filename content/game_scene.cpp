/*
 * Registers the "GameDay" scene as a function that fills an empty scene with the player and his
 * equipment, the HUD, the request panel, the camera, the sound objects and the game manager.
 * Nothing is built at registration; the work happens when the scene manager runs the function.
 */
#include "content/game_scene.h"

#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "content/camera_rig.h"
#include "content/character.h"
#include "content/hud.h"
#include "content/request_panel.h"
#include "content/sounds.h"
#include "flow/GameManager.h"
#include "platform/particles.h"

namespace content {
namespace {

using platform::GameObject;

// Makes an effect one unit above its parent's origin. It does not play by itself, so whoever
// receives the reference decides when it fires.
platform::ParticleSystem& AddBurst(GameObject& parent, const std::string& name, platform::Vec4 color) {
  GameObject& object = parent.scene()->CreateObject(name, &parent.transform);
  object.transform.SetLocalPosition({0, 1, 0});
  auto& burst = object.AddComponent<platform::ParticleSystem>();
  burst.playOnAwake = false;
  burst.color = color;
  return burst;
}

void BuildPlayer(platform::Scene& scene, const GameSettings& game) {
  GameObject& player = scene.CreateObject("Player");
  player.tag = "Player";
  auto& controller = player.AddComponent<platform::CharacterController>();
  controller.radius = game.playerRadius;
  controller.height = game.playerHeight;
  // Half the height as centre puts the bottom of the controller on the player's origin, where the
  // body built by BuildCharacter also stands.
  controller.center = {0, game.playerHeight * 0.5f, 0};
  auto& animator = player.AddComponent<platform::Animator>();
  // The shapes go under the same object that holds the animator, because the clips look for "Body"
  // from there.
  animator.controller = BuildCharacter(player, game);
  auto& component = player.AddComponent<Player>();
  component.speed = game.playerSpeed;
  component.myanimator = &animator;
  component.characterController = &controller;

  // A child of the player, so the equipment and both effects travel with him.
  GameObject& equipment = scene.CreateObject("Equipment", &player.transform);
  auto& manager = equipment.AddComponent<PlayerManeger>();
  manager.particle = &AddBurst(equipment, "UpgradeEffect", {1, 0.9f, 0.3f, 1});
  manager.particleboost = &AddBurst(equipment, "BoostEffect", {0.4f, 0.8f, 1, 1});
}

}  // namespace

void RegisterGameScene(const GameData& data) {
  // The copies are captured by value because the function outlives the data passed in, which
  // RegisterContent keeps only as a local.
  const GameSettings game = data.game;
  const EquipmentData equipment = data.equipment;
  platform::SceneManager::Register("GameDay", [game, equipment](platform::Scene& scene) {
    BuildPlayer(scene, game);
    BuildHud(scene, equipment);
    BuildRequestPanel(scene);
    BuildCameraRig(scene, game);
    BuildSoundHolder(scene);
    BuildMusic(scene);
    GameObject& manager = scene.CreateObject("GameManager");
    manager.AddComponent<GameManager>().particle = &AddBurst(manager, "Celebration", {1, 0.8f, 0.2f, 1});
  });
}

}  // namespace content
