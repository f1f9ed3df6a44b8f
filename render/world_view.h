// What the renderer reads of a world, all of it read-only: drawing a frame never changes the game.
#pragma once

#include "engine/world.h"

namespace render {

struct WorldView {
  // Not explicit: wherever the renderer takes a world, it takes it through this view. The world
  // hands its parts out as plain references; from here on they are const.
  WorldView(platform::World& world)
      : surviving(world.survivingScene()),
        active(world.activeScene()),
        cameras(world.cameras()),
        ui(world.ui()),
        joystick(world.joystick()) {}

  const platform::Scene& surviving;
  const platform::Scene& active;
  const platform::VirtualCameraSystem& cameras;
  const platform::UiSystem& ui;
  const platform::Joystick& joystick;
};

}  // namespace render
