#include "content/game_scene.h"

#include "cleaning/Full.h"
#include "cleaning/Player.h"
#include "cleaning/PlayerManeger.h"
#include "content/character.h"
#include "content/ui_builders.h"
#include "flow/GameManager.h"
#include "platform/particles.h"
#include "platform/virtual_camera.h"

namespace content {
namespace {

using platform::AnimatedProperty;
using platform::GameObject;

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
  controller.center = {0, game.playerHeight * 0.5f, 0};
  auto& animator = player.AddComponent<platform::Animator>();
  animator.controller = BuildCharacter(player, game);
  auto& component = player.AddComponent<Player>();
  component.speed = game.playerSpeed;
  component.myanimator = &animator;
  component.characterController = &controller;

  GameObject& equipment = scene.CreateObject("Equipment", &player.transform);
  auto& manager = equipment.AddComponent<PlayerManeger>();
  manager.particle = &AddBurst(equipment, "UpgradeEffect", {1, 0.9f, 0.3f, 1});
  manager.particleboost = &AddBurst(equipment, "BoostEffect", {0.4f, 0.8f, 1, 1});
}

std::shared_ptr<const platform::AnimatorController> FullAnimations() {
  auto controller = std::make_shared<platform::AnimatorController>();
  platform::AnimationClip show("Full_Show", 0.3f, false);
  show.AddKey("Badge", AnimatedProperty::Scale, 0, {0, 0, 1});
  show.AddKey("Badge", AnimatedProperty::Scale, 0.2f, {1.15f, 1.15f, 1});
  show.AddKey("Badge", AnimatedProperty::Scale, 0.3f, {1, 1, 1});
  platform::AnimationClip hide("Full_Hide", 0.2f, false);
  hide.AddKey("Badge", AnimatedProperty::Scale, 0, {1, 1, 1});
  hide.AddKey("Badge", AnimatedProperty::Scale, 0.2f, {0, 0, 1});
  controller->AddState("Full_Hide", std::move(hide));
  controller->AddState("Full_Show", std::move(show));
  return controller;
}

void BuildHud(platform::Scene& scene, const EquipmentData& equipment) {
  GameObject& canvas = AddCanvas(scene, "HUD", 10);
  GameObject& full = AddRect(canvas, "Full", {0.5f, 1}, {0, -150}, {220, 70});
  platform::Image& badge = AddImage(full, "Badge", {0.5f, 0.5f}, {0, 0}, {220, 70}, equipment.fullColor);
  badge.raycastTarget = false;
  badge.transform().SetLocalScale({0, 0, 1});
  AddText(badge.gameObject(), "Label", {0.5f, 0.5f}, {0, 0}, {220, 70}, "FULL", 40);
  auto& animator = full.AddComponent<platform::Animator>();
  animator.controller = FullAnimations();
  animator.SetEnabled(false);
  full.AddComponent<Full>().animator = &animator;
}

void BuildCamera(platform::Scene& scene, const GameSettings& game) {
  GameObject& camera = scene.CreateObject("FollowCamera");
  camera.transform.SetEulerAngles({game.cameraPitch, 0, 0});
  auto& vcam = camera.AddComponent<platform::VirtualCamera>();
  vcam.follow = scene.Find("Player");
  vcam.fieldOfView = game.cameraFieldOfView;
  vcam.framing = platform::FramingTransposer{};
  vcam.framing->cameraDistance = game.cameraDistance;
}

}  // namespace

void RegisterGameScene(const GameData& data) {
  const GameSettings game = data.game;
  const EquipmentData equipment = data.equipment;
  platform::SceneManager::Register("GameDay", [game, equipment](platform::Scene& scene) {
    BuildHud(scene, equipment);
    BuildPlayer(scene, game);
    BuildCamera(scene, game);
    GameObject& manager = scene.CreateObject("GameManager");
    manager.AddComponent<GameManager>().particle = &AddBurst(manager, "Celebration", {1, 0.8f, 0.2f, 1});
  });
}

}  // namespace content
