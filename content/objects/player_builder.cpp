/*
 * Assembles the player on one object, adding the controller and the animator before the Player
 * component because that is handed the addresses of both.
 */
#include "content/objects/player_builder.h"

#include "cleaning/Player.h"
#include "content/models/character.h"
#include "platform/animation.h"
#include "platform/physics.h"

namespace content {

platform::GameObject& BuildPlayer(platform::Scene& scene, const GameSettings& game, platform::Transform* parent) {
  platform::GameObject& player = scene.CreateObject("Player", parent);
  player.tag = "Player";
  auto& controller = player.AddComponent<platform::CharacterController>();
  controller.radius = game.playerRadius;
  controller.height = game.playerHeight;
  // Half the height up, so the controller stands on the object's origin: a height of 1.8 is
  // centred at 0.9 and spans 0 to 1.8.
  controller.center = {0, game.playerHeight * 0.5f, 0};
  auto& animator = player.AddComponent<platform::Animator>();
  animator.controller = BuildCharacter(player, game);
  auto& component = player.AddComponent<Player>();
  component.speed = game.playerSpeed;
  component.myanimator = &animator;
  component.characterController = &controller;
  return player;
}

}  // namespace content
